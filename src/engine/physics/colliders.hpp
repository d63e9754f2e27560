#pragma once
// The collider system: it routes presses on the world to the collider under the finger, reports trigger contacts
// once a frame, and answers "what lies here" queries.
//
// Presses. It is a pointer handler of the input system at priority 0, below the UI (100), so the UI gets the
// first chance. A press goes to the front collider under the point among those whose object has an active
// Pressable; colliders without one let presses through. "Front" is, in this order:
//   1. a screen-space collider before a world one (it sits on the UI, drawn over the world);
//   2. the higher sorting layer, then the higher sorting order, of what is drawn on the object (see `DrawOrderOf`;
//      an object with nothing drawn counts as layer 0, order 0);
//   3. the object later in the tree (depth first, in sibling order; a child after its parent; objects kept across
//      scenes after the scene's), since it is drawn later.
// The release ends the press with onPressUp; it is a tap (onTapped) when the front pressable collider under the
// release is the one pressed and the release is not over a UI element. A cancelled press is no tap.
//
// Triggers. After the frame's update, each trigger collider whose object has an active TriggerHandler is checked
// against every other collider (not those of its own object). A new overlap is reported once with
// onTriggerEnter; its end once with onTriggerExit: when the outlines part, or the other collider is disabled or
// deactivated (at the next check), or destroyed (at once, while it can still be read). A trigger that stops
// taking part drops its contacts, reporting their ends only to handlers still active.
//
// Screen and world meet through the view, a function given to the system because the camera lives elsewhere;
// without one the view is the default `View` (centre at the origin, 100 pixels a unit) on the renderer's screen.
// A screen-space collider's points reach screen pixels through the screen mapping; without one the object's
// transform is read as screen pixels, y down.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/world_renderable.hpp"

namespace Lumen::Engine {

struct DrawOrder {
  int layer = 0;
  int order = 0;
  auto operator<=>(const DrawOrder&) const = default;
};

// The sorting layer and order of what is drawn on an object, if anything is. The game passes
// `renderableDrawOrder` (engine/physics/renderable_draw_order.hpp), which reads the object's WorldRenderables.
using DrawOrderOf = std::function<std::optional<DrawOrder>(const Object&)>;

class Colliders : public System, public PointerHandler {
 public:
  static constexpr int kInputPriority = 0;

  // Registers with `input`. Like every system it lives as long as the world.
  Colliders(World& world, Input& input, std::function<View()> view = {}, DrawOrderOf drawOrder = {});
  Colliders(const Colliders&) = delete;
  Colliders& operator=(const Colliders&) = delete;

  void setView(std::function<View()> view) { view_ = std::move(view); }
  void setDrawOrder(DrawOrderOf drawOrder) { drawOrder_ = std::move(drawOrder); }
  // How screen-space colliders reach screen pixels; the UI passes its rectangles' local-to-screen map.
  void setScreenMapping(ScreenMapping toScreen) { toScreen_ = std::move(toScreen); }
  View view() const;
  ShapeSpace space() const { return {view(), &toScreen_}; }

  // ---- Queries, in world units, over every enabled collider on an active object, triggers included; an empty
  // tag takes every collider. Front first (the order presses use).
  std::vector<Collider*> overlapPoint(Vec2 world, std::string_view tag = {});
  std::vector<Collider*> overlapCircle(Vec2 center, float radius, std::string_view tag = {});
  // The collider a press at this screen point would go to, or nullptr.
  Collider* pressableAt(Vec2 screen);
  // Whether `a` is drawn in front of `b`, by the rule above.
  bool inFront(const Collider& a, const Collider& b) const;

  size_t colliderCount() const { return colliders_.size(); }
  size_t contactCount() const { return contacts_.size(); }

  // ---- PointerHandler.
  bool hits(Vec2 screen) override;
  void pointerDown(const PointerEvent& e) override;
  void pointerUp(const PointerEvent& e) override;

  // ---- System.
  void afterUpdate() override;
  void objectDestroyed(Object& object) override;

  // Called by colliders as they start and stop taking part.
  void add(Collider& c);
  void remove(Collider& c);

 private:
  struct Contact {
    Collider* trigger;
    Collider* other;
    bool entered;
  };
  struct Press {
    int pointer;
    Handle<Collider> collider;
  };
  std::vector<Collider*> sortedFront(std::vector<Collider*> found) const;
  Collider* frontPressable(Vec2 world);
  DrawOrder orderOf(const Object& o) const;
  void sendExit(Collider& trigger, Collider& other);
  void sendEnter(Collider& trigger, Collider& other);

  World& world_;
  Input& input_;
  std::function<View()> view_;
  DrawOrderOf drawOrder_;
  ScreenMapping toScreen_;
  std::vector<Collider*> colliders_;
  std::vector<Contact> contacts_;
  std::vector<Press> presses_;
};

}  // namespace Lumen::Engine
