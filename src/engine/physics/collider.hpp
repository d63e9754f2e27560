#pragma once
// Colliders give a scene object an outline that can be pressed, that can notice other outlines touching it
// (a trigger), and that queries can find. They follow the object's transform (position, scale, rotation) and
// are measured in world units, y up; a screen-space collider (on a UI object, say a copy being dragged) is
// measured in screen pixels, y down, as pointer positions are, and is turned into the world through the camera's
// view to meet world colliders.
//
// Events go to the components on the collider's object that implement `Pressable` or `TriggerHandler`, and only
// while those components are active and enabled. The `Colliders` system must exist before colliders are enabled.
//
//   <Object name="Coin" tag="coin">
//     <CircleCollider radius="0.3" offset="0,0.1" isTrigger="true"/>
//   </Object>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/shape.hpp"
#include "engine/render/world_renderable.hpp"

namespace Lumen::Engine {

class Collider;
class Layouts;

// Maps a point of a screen-space collider's object (its own space) to screen pixels, y down.
using ScreenMapping = std::function<Vec2(const Object&, Vec2 local)>;

// What a collider's outline is measured against in one check: the camera's view, and for screen-space colliders
// the map to screen pixels (none: the object's transform read as screen pixels).
struct ShapeSpace {
  View view;
  const ScreenMapping* toScreen = nullptr;
};

// Presses routed to a collider's object. A press that ends over a UI element, or away from the collider it began
// on, still ends with `onPressUp` but is no tap.
class Pressable {
 public:
  virtual ~Pressable() = default;
  virtual void onPressDown() {}
  virtual void onPressUp() {}
  // Released over the same collider the press began on, like a button.
  virtual void onTapped() {}
};

// Contacts reported to a trigger collider's object. `other` is valid for the length of the call; keep a Handle to
// hold on to it.
class TriggerHandler {
 public:
  virtual ~TriggerHandler() = default;
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
};

class Collider : public Component {
 public:
  Vec2 offset{};
  bool isTrigger = false;
  bool screenSpace = false;

  // The object's tag ("coin", "garbage"), for handlers that want only some colliders.
  const std::string& tag() const;

  // The outline in world units (the space matters only to screen-space colliders). A circle takes the larger of
  // its mapped radii, so a non-uniform scale gives the circle of the larger scale, not an ellipse.
  void computeShape(const ShapeSpace& space, Shape& out) const;

  void onEnable() override;
  void onDisable() override;
  void load(const Properties& p) override;

  // The outline computed by the last check or query; used by the collider system.
  const Shape& shape() const { return shape_; }
  void refreshShape(const ShapeSpace& space) { computeShape(space, shape_); }

 protected:
  // The outline in the object's own space, offset included.
  virtual void localShape(Shape& out) const = 0;

 private:
  Shape shape_;
};

class BoxCollider : public Collider {
 public:
  Vec2 size{1, 1};
  void load(const Properties& p) override;

 protected:
  void localShape(Shape& out) const override;
};

class CircleCollider : public Collider {
 public:
  float radius = 0.5f;
  void load(const Properties& p) override;

 protected:
  void localShape(Shape& out) const override;
};

// Points in order around the outline, at least three; concave outlines are fine. In layouts: points="0,0 1,0 0,1".
class PolygonCollider : public Collider {
 public:
  std::vector<Vec2> points;
  void load(const Properties& p) override;

 protected:
  void localShape(Shape& out) const override;
};

// Makes BoxCollider, CircleCollider and PolygonCollider known to layouts.
void registerPhysicsTypes(Layouts& layouts);

}  // namespace Lumen::Engine
