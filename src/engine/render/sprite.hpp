#pragma once
// A sprite: a region of a texture with the size it was drawn at, its pivot and its nine-slice borders.
#include "engine/core/math.hpp"

namespace Lumen::Engine {

class Texture;

struct SpriteBorder {
  float left = 0, top = 0, right = 0, bottom = 0;  // art pixels kept unscaled by nine-slicing
  bool any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

struct Sprite {
  const Texture* texture = nullptr;
  Rect region;             // texture pixels
  Vec2 size{0, 0};         // art pixels (the drawing's own units; 100 art pixels are one world unit)
  Vec2 pivot{0.5f, 0.5f};  // 0..1 from the left and from the bottom
  SpriteBorder border;
  const Sprite* grey = nullptr;  // its desaturated twin, once one was made
  float density = 1;             // texture pixels per art pixel
};

}  // namespace Lumen::Engine
