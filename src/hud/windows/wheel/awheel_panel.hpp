#pragma once
// The lucky wheel ("AwheelPanel") and its cat page. One spin is free every 12 hours and otherwise costs 30 gems;
// ten cost 270. The disc turns, slows and stops with the won sector under the pointer; the reward page then shows
// what was won and pays it (silver, gems, time capsules or a cat who walks into the salon). Below the wheel stand
// the cats owned, each adding 10 % to the salon's income; a tap on one shows its card. While the window is up the
// pop-ups the player did not ask for wait. A spin that was paid for is paid out even when the window closes or the
// game quits before the disc stops.
//
//   UIManagers::Instance->ShowWindow("", "AwheelPanel", {});
//
// "ADCatPanel" is a small notice with a cat; its only button "Confirm" closes it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/tween/tweens.hpp"
#include "hud/windows/wheel/wheel_rules.hpp"

namespace Lumen {

namespace Engine {
class Button;
class Image;
class Layouts;
class Text;
struct Sprite;
}  // namespace Engine

class AwheelPanel;
class Multilingual;

// One sector's face on the disc: its prize icon and amount.
class WhellItem : public Engine::Component {
 public:
  int Index = 0;
  int64_t number = 0;
  int Type = 0;
  Engine::Handle<Engine::Image> Icon;
  Engine::Handle<Engine::Text> Number;

  void SetData(int idx, int64_t num, const Engine::Sprite* sprite, int type);
  void awake() override;
};

// One cell of the reward page: the prize of one spin, paid once when the page has been up a second.
class RewardItems : public Engine::Component {
 public:
  int Index = 0;
  const WhellItem* Item = nullptr;
  Engine::Handle<Engine::Image> Icon, Quality;
  Engine::Handle<Engine::Text> Number;
  // Frames: [0] the usual one, [3] a cat's.
  std::vector<std::string> QualityS;

  void SetData(int idx, int count, const WhellItem& whellItem, AwheelPanel& panel);
  void load(const Engine::Properties& p) override;
};

class AwheelPanel : public BasicWindow {
 public:
  static AwheelPanel* Instance;

  // Spin tuning, from the layout.
  float rotateDuration = 5;
  int extraSpins = 6;
  Wheel::Odds Odds = Wheel::kDefaultOdds;

  bool IsStart = false;
  bool CanCloseRewardPanel = true;
  bool Free = false;
  int Index = 0;
  int SpinCount = 1;
  std::vector<int> Indexs;
  std::array<Engine::Handle<WhellItem>, Wheel::kSectors> WhellItems;
  std::vector<Engine::Handle<RewardItems>> Rewards;
  // Pictures by cat id: the page's cats, and the ones a reward cell shows.
  std::vector<std::string> CatSprites;

  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;
  void WindowHided() override;
  void load(const Engine::Properties& p) override;
  void onQuit() override;
  void onDestroy() override;

  void BeginSpin(int count);
  void ShowReward();
  void ShowRewardPanel();
  void HideRewardPanel();
  void ShowCat(int idx);
  void HideCatPanel();
  void ReflushCats();
  void ReflushSpinFreeTime();

  // The disc's angle now (degrees, counter-clockwise).
  float WheelAngle() const;
  // Spun prizes not paid yet, by sector.
  const std::vector<int>& Unpaid() const { return unpaid_; }
  // Pays one spun prize of `sector` (once); `from` is the cell it flies from, when shown.
  void Pay(int sector, Engine::Object* from);
  // Pays every spun prize still owed, without flights.
  void PayOwed();

 private:
  Engine::Routine SpinWheel(int id);
  Engine::Routine PayRewards();
  void ResetWheel();
  void fillSectors();
  void flyFrom(Engine::Object* from, int type, int64_t amount);
  void note(const std::string& key, int64_t amount);
  bool enoughGems(int price);
  Engine::Handle<Engine::Object> wheel_, pointer_, closeButton_;
  Engine::Handle<Engine::Object> rewardPanel_, catPanel_, gemSpin_, freeSpin_, freeTime_;
  Engine::Handle<Engine::Object> getAllCats_;
  Engine::Handle<Engine::Text> catNumber_, inComeAdd_, cdTime_;
  Engine::Handle<Engine::Image> catIcon_;
  Engine::Handle<Multilingual> catName_, catFood_, catDesc_;
  std::vector<Engine::Handle<Engine::Button>> catsBtn_;
  std::vector<Engine::Handle<Engine::Image>> catsIcon_;
  std::vector<int> unpaid_;
  Engine::RoutineId spin_{}, payout_{}, countdown_{};
  Engine::Tween back_;
  Engine::Sequence pop_;
  Engine::Routine TimeLoss();
  // Shows the time left to the next free spin; false once it has come.
  bool showCountdown();
};

// A small notice with a cat; "Confirm" closes it.
class ADCatPanel : public BasicWindow {
 public:
  Engine::Button* HideButton() override;
};

// The wheel's components.
void registerWheelTypes(Engine::Layouts& layouts);

}  // namespace Lumen
