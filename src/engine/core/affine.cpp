/*
 * Inverts a transform through its determinant and builds one from position, angle and scale.
 */
#include "engine/core/affine.hpp"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace Lumen::Engine {

Affine Affine::inverse() const {
  float det = a * d - b * c;
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  // The new offset is the old one put through the inverted matrix and negated: scale 2 with x = 10
  // gives ia = 0.5 and an offset of -5.
  return {ia, ib, ic, id, -(ia * x + ic * y), -(ib * x + id * y)};
}

Affine Affine::trs(Vec2 position, float degrees, Vec2 scale) {
  float cs = 1, sn = 0;
  if (degrees != 0) {
    float r = glm::radians(degrees);
    cs = std::cos(r);
    sn = std::sin(r);
  }
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

}  // namespace Lumen::Engine
