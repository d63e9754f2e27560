#pragma once
// The two labels that hang over a producing building on the floor's world-space UI layer: the bubble (what the idle
// building makes, then the finished product waiting to be collected) and the countdown (the time left; a tap offers
// to finish at once for time capsules). A manufactory makes one of each from its templates; the spice garden uses
// the countdown too.
//
//   <Object name="ManufactoryBubble"><RectTransform size="150,150"/><ManuFactoryBuildBubble image="Icon"
//     ingredientSp="ui/backyard/bubble_idle"/>...</Object>
//   <Object name="ManufactoryCountDown"><RectTransform size="236,74"/><ManuFactoryCountDown timeText="Time"/>...
//
//   countDown.Init(building, {0, 2});
//   countDown.EndTime = [] { return garden.end; };      // only where no manufactory is followed
//   countDown.FinishNow = [] { garden.end = now; };
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/platform/clock.hpp"

namespace Lumen::Engine {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace Lumen::Engine

namespace Lumen {

class manufactoryServerComponent;

class ManuFactoryBuildBubble : public Engine::Component {
 public:
  // How high it hangs over the followed building's foot, whatever its owner asks: on the roof, below the smoke of
  // the ridge and the chimneys, and low enough to stay clear of the HUD's top bar when the view is at the top of the
  // back yard.
  static constexpr float kHeight = 1.7f;
  Engine::Vec2 offset{0, kHeight};
  Engine::Handle<Engine::Object> followTran;
  Engine::Handle<Engine::Image> image;
  // The idle bubble's picture: what the building needs to start.
  std::string ingredientSp;

  // Shows the idle picture over `follow` and pops the bubble in after a short pause.
  void Init(Engine::Object& follow, Engine::Vec2 offset);
  void SetProduct(const Engine::Sprite* sp);
  void FollowTarget();

  void lateUpdate() override { FollowTarget(); }
  void load(const Engine::Properties& p) override;
};

class ManuFactoryCountDown : public Engine::Component {
 public:
  // The name the spice garden's object has: its countdown finishes the growth, not a production.
  static constexpr const char* kGardenName = "xiangliaoyuan";

  Engine::Vec2 offset{0, 2};
  Engine::Handle<Engine::Object> followTran;
  Engine::Handle<manufactoryServerComponent> followFactory;
  Engine::Handle<Engine::Text> timeText;
  // Its own button (a ButtonScale on the same object).
  Engine::Handle<Engine::Button> SelfBtn;
  // Where a followed object that is no manufactory keeps its end time and how it is finished now (the garden).
  std::function<Engine::LocalTime()> EndTime;
  std::function<void()> FinishNow;
  // The analytics place of a finish that follows no manufactory.
  std::string place = "cultivate";

  void Init(Engine::Object& follow, Engine::Vec2 offset);
  // Offers to finish the followed timer for time capsules.
  void OnBtnClick();
  void FollowTarget();

  void lateUpdate() override { FollowTarget(); }
  void load(const Engine::Properties& p) override;

 private:
  // The button is bound once, however often the label is set up.
  bool bound_ = false;
};

}  // namespace Lumen
