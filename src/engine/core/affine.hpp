#pragma once
// A 2D affine transform (rotation, scale and translation), shared by bones, UI rectangles and anything that nests
// transforms: p' = (a*x + c*y + x0, b*x + d*y + y0).
#include "engine/core/math.hpp"

namespace Lumen::Engine {

struct Affine {
  float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + x, b * p.x + d * p.y + y}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // This after `o`.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.x + c * o.y + x, b * o.x + d * o.y + y};
  }
  // The inverse; a singular transform (a zero scale) gives the zero transform.
  Affine inverse() const;
  static Affine translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  // Position, rotation (degrees, counter-clockwise) and scale, applied scale first.
  static Affine trs(Vec2 position, float degrees, Vec2 scale);
};

}  // namespace Lumen::Engine
