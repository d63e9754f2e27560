#pragma once
// The base of every guest figure in the salon, customers and special visitors alike: it knows the guest's kind,
// whether the kind has been seen, and the pointing finger that may hang over the guest.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/ui_events.hpp"

namespace Lumen {

// The look of a pointing finger.
enum class FingerStyle : int { Normal = 0, Down = 1, Bang = 2 };

// A world-space pointer that follows an object (a guest, a bubble) and runs an action when pressed. It lives under
// the floor's layer of world-space UI.
//
//   <Object name="Finger"><RectTransform size="90,110"/><Image sprite="ui/finger"/><GameObjectFollower/></Object>
class GameObjectFollower : public Engine::Component, public Engine::PointerDownHandler {
 public:
  Engine::Handle<Engine::Object> target;
  Engine::Vec2 offset{};
  FingerStyle style = FingerStyle::Normal;
  // Run on a press; none: a press does nothing.
  std::function<void()> onDown;

  void Init(Engine::Object& follow, Engine::Vec2 offset, FingerStyle style);
  void onPointerDown(Engine::PointerData&) override;
  // Drawn after the figures have moved this frame.
  void lateUpdate() override;
};

class AbstractGuest : public Engine::Component {
 public:
  // The guest's kind: the group of its customer row, set on each template.
  int groupId = 0;
  // The finger shown over this guest, or none.
  Engine::Handle<GameObjectFollower> finger;

  bool IsExposed() const { return isExposed; }
  // Stores the value, and marks the kind's saved record attended when it is not yet.
  virtual void IsExposed(bool value);

  // Shows the finger over the guest in `fingerStyle`, its press running `handler`. A finger already shown keeps its
  // style and handler.
  void ShowFingerTip(FingerStyle fingerStyle, std::function<void()> handler);
  void HideFingerTip();

  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 protected:
  bool isExposed = false;
};

}  // namespace Lumen
