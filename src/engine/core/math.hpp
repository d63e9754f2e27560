/*
 * Value types for colours, with float channels where 1 is full strength, and for rectangles, held
 * as a corner plus a size.
 */
#pragma once
// Small value types shared by every part of the engine.
#include <algorithm>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Lumen::Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static Color rgb(uint32_t hex, float alpha = 1) {
    // Reads 0xRRGGBB: 0xFF8000 gives r = 1, g = 128/255, b = 0. Bits above the low 24 are ignored.
    return {((hex >> 16) & 0xFF) / 255.f, ((hex >> 8) & 0xFF) / 255.f, (hex & 0xFF) / 255.f, alpha};
  }
  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  Rect intersect(const Rect& o) const {
    float l = std::max(x, o.x), t = std::max(y, o.y);
    float r = std::min(x + w, o.x + o.w), b = std::min(y + h, o.y + o.h);
    // Without overlap the size is clamped to zero: spans 0..10 and 20..30 give l = 20, r = 10, w =
    // 0.
    return {l, t, std::max(0.f, r - l), std::max(0.f, b - t)};
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace Lumen::Engine
