#pragma once
// How a sprite's pixels are drawn: as they are, grey (its desaturated twin, for locked things), or scrolling
// through its picture, which wraps around. A scrolling material moves by its speed every second and can also be
// driven frame by frame through its named floats ("_uvx", "_uvy", and "_Progress", a horizontal 0..1 offset).
#include <string>

#include "engine/core/math.hpp"

namespace Lumen::Engine {

struct Material {
  enum class Kind { Normal, Grey, Scrolling };
  Kind kind = Kind::Normal;
  Vec2 scrollSpeed{0, 0};  // picture widths and heights per second; +y scrolls towards the picture's top
  float uvx = 0, uvy = 0, progress = 0;

  static Material grey() { return {Kind::Grey}; }
  // `speed` pictures per second in the direction `degrees` (0 is up, 90 is right).
  static Material scrolling(float speed, float degrees);

  // The named floats; another name is a NotFoundError, so a typo never silently does nothing.
  void setFloat(const std::string& name, float value);
  float getFloat(const std::string& name) const;
  // The offset into the picture at `time` seconds, each part in 0..1.
  Vec2 offset(double time) const;
  bool operator==(const Material&) const = default;
};

}  // namespace Lumen::Engine
