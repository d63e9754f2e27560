#pragma once
// The camera that shows the world, and its rig. A Camera is orthographic: `size` is half the view's height in
// world units. It follows a VirtualCamera (the point and size the game moves and tweens) and stays inside a
// confining CameraBounds, which can be switched at run time; a view larger than the bounds is centred on them.
//
//   auto& cam = world.create("Main Camera").add<Camera>();
//   cam.virtualCamera = &world.create("Virtual").add<VirtualCamera>();
//   cam.setConfiner(&smallArea);   // later: cam.setConfiner(&bigArea)
//   Vec2 p = cam.screenToWorld(pointer.position);
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/world_renderable.hpp"

namespace Lumen::Engine {

// Where the game wants the camera: its object's position and this size.
class VirtualCamera : public Component {
 public:
  float size = 5;
  void load(const Properties& p) override;
};

// A convex polygon in its object's space (a rectangle is four points) that the view must stay inside.
class CameraBounds : public Component {
 public:
  std::vector<Vec2> points;
  // Centred on `center`, in the object's space.
  void setRect(Vec2 center, Vec2 size);
  std::vector<Vec2> worldPoints() const;
  // Throws std::invalid_argument for fewer than three points or a polygon that is not convex.
  void check() const;
  void load(const Properties& p) override;
};

class Camera : public Component {
 public:
  float size = 5;                       // half the view's height, world units
  Handle<VirtualCamera> virtualCamera;  // followed when set
  // Sorts everything outside a sorting group by height, lower in front, as one room: figures under one root and
  // furniture under another then stand in front of or behind each other as they should.
  bool ySort = false;

  void setConfiner(CameraBounds* bounds) { confiner_ = bounds; }
  CameraBounds* confiner() const { return confiner_.get(); }

  View view() const;
  Vec2 screenToWorld(Vec2 screen) const { return view().toWorld(screen); }
  Vec2 worldToScreen(Vec2 world) const { return view().toScreen(world); }

  // Takes the virtual camera's place and size, held inside the confiner. The world pass calls it late in every
  // frame; call it after moving the rig by hand to see the result at once.
  void track();
  // The nearest centre to `wanted` whose view of `halfSize` stays inside the polygon (see CameraBounds).
  static Vec2 confine(Vec2 wanted, Vec2 halfSize, const std::vector<Vec2>& polygon);

  void onEnable() override;
  void onDisable() override;
  void load(const Properties& p) override;

 private:
  Vec2 screenSize() const;
  Handle<CameraBounds> confiner_;
};

}  // namespace Lumen::Engine
