#pragma once
// The bubble over a seated customer showing the hairstyle he wants: a tap on it starts his haircut. During the
// barber rush it shows a plug instead, taps do nothing and the player drops a hairstyle from the rush window on it.
// While the apprentice works or a custom order runs it confirms itself after half a second.
//
//   <Object name="HairBubble"><RectTransform size="150,150"/><Image sprite="ui/bubble"/><ChoosehairBubble
//     hairstyle="Icon" plugIcon="Plug" bubbleOffset="0.2,1.9"/> ...</Object>
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/pool/object_pool.hpp"
#include "engine/ui/ui_events.hpp"

namespace Lumen {

namespace Engine {
class Image;
}

class Tourist;
struct Hair;

class ChoosehairBubble : public Engine::Component, public Engine::PointerClickHandler, public Engine::Poolable {
 public:
  static constexpr float kAutoConfirmDelay = 0.5f;
  static constexpr float kOrderCheckPeriod = 0.5f;

  Engine::Handle<Engine::Image> hairstyle;
  Engine::Handle<Engine::Image> plugIcon;
  Engine::Vec2 bubbleOffset{0.2f, 1.9f};
  std::function<void()> StartWorkAction;
  Engine::Handle<Tourist> followTourist;
  bool isConfirmed = false;
  Engine::RoutineId AutoConfirm;

  // Sets the bubble up over `t` with the hairstyle icon `sprite` (a drawing's path; empty: none).
  void Init(Tourist& t, const std::string& sprite, std::function<void()> startWork);
  // The player's tap.
  void OnPointerClick();
  void onPointerClick(Engine::PointerData&) override { OnPointerClick(); }
  // A hairstyle dropped on the bubble during the rush.
  void OnBegin(const Hair& hair);
  void StartAutoConfirm();
  // Back to the pool, out of the waiting record and without the time-out finger.
  void Release();

  void update() override;
  void onDespawn() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 private:
  void confirm();
  void follow();
  Engine::Routine autoConfirm();
};

// The bar over a customer in the chair that fills while his hair is cut, then goes back to the pool.
//
//   <Object name="HaircutProgress"><RectTransform size="140,22"/><HaircutProgressbar fill="Fill" offset="0,2.1"/>
//     <Object name="Fill"><Image type="filled" fillMethod="horizontal"/></Object></Object>
class HaircutProgressbar : public Engine::Component {
 public:
  Engine::Handle<Engine::Image> fill;
  Engine::Vec2 offset{0, 2.1f};
  float duration = 1;
  Engine::Handle<Engine::Object> followTran;

  void Init(Engine::Object& follow, float duration);
  float Progress() const { return duration > 0 ? elapsed_ / duration : 1; }

  void update() override;
  void load(const Engine::Properties& p) override;

 private:
  void place();
  float elapsed_ = 0;
  bool running_ = false;
};

}  // namespace Lumen
