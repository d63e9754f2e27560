#pragma once
// What a UI component implements to take pointer events, and the listener lists controls raise. The UI system
// sends each event to the nearest object, from the one hit upwards, that has a component taking it.
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace Lumen::Engine {

// One pointer's press as the UI sees it. Positions are screen pixels, y down.
struct PointerData {
  int pointer = -1;
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;        // since the previous move
  Vec2 scrollDelta;  // wheel notches, y positive away from the user
  bool dragging = false;
  bool canceled = false;  // the press ended without a release (a lost button-up)
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(PointerData&) = 0;
};
// Sent to the object that took the press, wherever the pointer is released.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(PointerData&) = 0;
};
// A press and release on the same object without a drag in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(PointerData&) = 0;
};
// A drag starts once the pointer has moved past the threshold; from then on the press belongs to the dragger.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // At the press, before any movement (a scroll view stops its inertia here).
  virtual void onInitializePotentialDrag(PointerData&) {}
  virtual void onBeginDrag(PointerData&) = 0;
  virtual void onDrag(PointerData&) = 0;
  virtual void onEndDrag(PointerData&) = 0;
};
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void onScroll(PointerData&) = 0;
};
// Lets a graphic refuse a hit at some points (a mask with a hole in it).
class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  virtual bool isRaycastLocationValid(Vec2 screen) const = 0;
};

// A list of listeners. A listener added with an owner is dropped once the owner is destroyed; every call is
// guarded, so one failing listener is logged and the others still run.
template <class... A>
class Signal {
 public:
  int add(std::function<void(A...)> fn, Component* owner = nullptr) {
    listeners_.push_back({nextId_, Handle<Component>(owner), owner != nullptr, std::move(fn)});
    return nextId_++;
  }
  void remove(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
  }
  void clear() { listeners_.clear(); }
  size_t size() const { return listeners_.size(); }

  void emit(const Object& where, A... args) {
    std::erase_if(listeners_, [](const Listener& l) { return l.owned && !l.owner; });
    auto copy = listeners_;  // a listener may add or remove listeners
    for (auto& l : copy) {
      if (l.owned && !l.owner) continue;
      where.world().guarded(&where, "listener", [&] { l.fn(args...); });
    }
  }

 private:
  struct Listener {
    int id;
    Handle<Component> owner;
    bool owned;
    std::function<void(A...)> fn;
  };
  std::vector<Listener> listeners_;
  int nextId_ = 1;
};

}  // namespace Lumen::Engine
