#pragma once
// The finger over a character or a bubble on the salon floor (see tutorial/finger_follower.hpp for its use): it shows
// the picture of its style, follows its target each frame and runs its action when pressed. It never destroys itself;
// its owner does.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/ui_events.hpp"
#include "tutorial/finger_follower.hpp"

namespace Lumen {

class GameObjectFollower final : public Engine::Component, public FingerFollower, public Engine::PointerDownHandler {
 public:
  Engine::Vec2 offset{};
  // One picture per style (Normal, Down, Bang), the children "Normal", "Down" and "Bang" when not set.
  std::vector<Engine::Handle<Engine::Object>> fingers;
  Engine::Handle<Engine::Object> followTran;

  void Init(Engine::Object* target, Engine::Vec2 offset, FingerStyle fingerStyle) override;
  void onPointerDown(Engine::PointerData&) override;
  void awake() override;
  void lateUpdate() override { Place(); }

 private:
  void Place();
};

}  // namespace Lumen
