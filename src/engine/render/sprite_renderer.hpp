#pragma once
// A sprite in the world: drawn at its object's place, turned and scaled with it, 100 art pixels to a world unit.
// Simple draws the picture at its own size; Sliced stretches a nine-slice picture to `size` keeping its borders;
// Tiled repeats the picture over `size` (floors and walls are tiles, never one huge picture). The material draws
// it normally, from its grey twin, or scrolling through the picture.
//
//   auto& s = object.add<SpriteRenderer>();
//   s.setSprite(&library.get({"floor/chair", 3, {{"seat", Color::rgb(0xA786D1)}}}));
//   s.sortingOrder = 1;
#include <string>

#include "engine/render/material.hpp"
#include "engine/render/world_renderable.hpp"

namespace Lumen::Engine {

struct Sprite;

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public WorldRenderable {
 public:
  Color color;
  bool flipX = false, flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1, 1};  // world units, for Sliced and Tiled
  Material material;

  const Sprite* sprite() const { return sprite_; }
  void setSprite(const Sprite* sprite);
  // Through the world's SpriteLibrary; a missing drawing is a NotFoundError.
  void setSprite(const std::string& name);

  // The drawn size in the object's units (before its scale): the picture's own size, or `size`.
  Vec2 drawnSize() const;

  void drawWorld(DrawList& list, const View& view) override;
  bool worldBounds(Rect& out) const override;
  void load(const Properties& p) override;

 private:
  const Sprite* drawnSprite();
  const Sprite* sprite_ = nullptr;
  const Sprite* grey_ = nullptr;
};

}  // namespace Lumen::Engine
