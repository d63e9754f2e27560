#pragma once
// The world's drawing: every enabled WorldRenderable, seen through the main camera, in the order of sorting layer
// and order. A SortingGroup draws its subtree together as one item; a y-sorting group puts what stands lower on the
// screen in front. Sprite masks clip what is flagged to show only inside them. Also moves the cameras after
// their virtual cameras once the frame's scripts have run.
//
// Add it to the world after the Renderer and before any scene is built:
//   world.addSystem<WorldPass>(world, renderer);
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/world.hpp"
#include "engine/render/world_renderable.hpp"

namespace Lumen::Engine {

class Camera;
class Renderer;
class DrawList;

// Draws its subtree's renderables as one block among the others, at its own layer and order.
class SortingGroup : public Component {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;
  // Inside the group, items of equal layer and order are ordered by their sort point's height: lower is in front.
  bool ySort = false;
  void load(const Properties& p) override;
};

// A rectangle (in its object's space, centred on `offset`) that masked renderables show through.
class SpriteMask : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset{0, 0};
  Rect worldRect() const;
  void onEnable() override;
  void onDisable() override;
  void load(const Properties& p) override;
};

class WorldPass : public System {
 public:
  WorldPass(World& world, Renderer& renderer);

  // The main camera's view; without a camera, the origin at 100 pixels a unit.
  View view() const;
  Camera* camera() const { return cameras_.empty() ? nullptr : cameras_.front(); }

  void lateUpdate() override;
  void drawInto(DrawList& list);
  int lastDrawn() const { return lastDrawn_; }

  // Used by the components themselves.
  void add(WorldRenderable& r);
  void remove(WorldRenderable& r);
  void addCamera(Camera& c);
  void removeCamera(Camera& c);
  void addMask(SpriteMask& m);
  void removeMask(SpriteMask& m);

 private:
  World& world_;
  Renderer& renderer_;
  std::vector<WorldRenderable*> renderables_;
  std::vector<Camera*> cameras_;
  std::vector<SpriteMask*> masks_;
  uint64_t seq_ = 0;
  int lastDrawn_ = 0;
};

}  // namespace Lumen::Engine
