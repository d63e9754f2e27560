/*
 * Builds scrolling materials, maps the named floats to their fields, and combines speed, time and
 * those floats into one picture offset.
 */
#include "engine/render/material.hpp"

#include <cmath>

#include "engine/core/errors.hpp"

namespace Lumen::Engine {

Material Material::scrolling(float speed, float degrees) {
  float r = degrees * 3.14159265f / 180.f;
  Material m{Kind::Scrolling};
  // Sine goes to x because 0 degrees is up: 90 degrees at speed 2 gives about (2, 0).
  m.scrollSpeed = {speed * std::sin(r), speed * std::cos(r)};
  return m;
}

void Material::setFloat(const std::string& name, float value) {
  if (name == "_uvx") {
    uvx = value;
  } else if (name == "_uvy") {
    uvy = value;
  } else if (name == "_Progress") {
    progress = value;
  } else {
    throw NotFoundError("a material has no float \"" + name + "\"");
  }
}

float Material::getFloat(const std::string& name) const {
  if (name == "_uvx") return uvx;
  if (name == "_uvy") return uvy;
  if (name == "_Progress") return progress;
  throw NotFoundError("a material has no float \"" + name + "\"");
}

Vec2 Material::offset(double time) const {
  if (kind != Kind::Scrolling) return {0, 0};
  // Wraps negatives upwards too: -0.25 becomes 0.75. Narrowing to float after wrapping keeps the
  // fraction precise at large times.
  auto wrap = [](double v) { return static_cast<float>(v - std::floor(v)); };
  return {wrap(uvx + progress + scrollSpeed.x * time), wrap(uvy + scrollSpeed.y * time)};
}

}  // namespace Lumen::Engine
