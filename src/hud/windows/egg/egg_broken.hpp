#pragma once
// The egg game: ten rows of four eggs. The player smashes one egg a row and wins what it holds, the other three
// break to show what was missed, and the next row slides in. Some rows hide a bomb in one egg: hitting it ends the
// run unless an advert (or an ad ticket) buys another pick on the same row. Between rows the player may cash out;
// at cash-out or after the tenth row the winnings are paid once, or twice after an advert.
//
// "EggBrokenPanel" is the entry (the HUD's egg icon opens it): five plays in all, a free start every 30 minutes and
// an advert or ticket start at any time once a play has been used. It opens "EggBrokenGamePanel", the game.
//
//   UIManagers::Instance->ShowWindow("", "EggBrokenPanel", {});
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/data_manager.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/platform/clock.hpp"

namespace Lumen {

namespace Engine {
class Button;
class Image;
class Layouts;
class Random;
class RectMask;
class SkeletonGraphic;
class Text;
}  // namespace Engine

class AdvertChoice;
class CountdownText;

namespace EggGame {
inline constexpr int kEggs = 4;
inline constexpr int kLevels = 10;
inline constexpr int kPlays = 5;
inline constexpr int kCoolDownMinutes = 30;
enum PrizeType : int { Silver = 0, Gems = 3 };

// One row: the prize in each egg (none where the bomb lies) and the bomb's egg, if the row has one.
struct Row {
  std::array<std::optional<DataManager::RewardStruct>, kEggs> prizes;
  int bomb = -1;
};
// Deals a row: the level's four prizes shuffled over the eggs, then, on a bomb level, one egg (any of the four)
// drawn to hold the bomb instead of its prize.
Row DealRow(const DataManager& data, int level, Engine::Random& random);
// What a prize pays: gems their value; silver the value times the salon's tip rate per minute, saturating.
int64_t PrizeAmount(const DataManager::RewardStruct& prize, int64_t tipRate);
// The silver picture by amount: 0 up to 500, 1 up to 1000, 2 above.
int CoinSize(int64_t amount);
}  // namespace EggGame

// The entry window: plays left, the free start's cool-down, and the three ways in.
class EggBrokenPanel : public BasicWindow {
 public:
  void Init() override;
  void UpdateUI() override;

  void OnStarGame();
  // An advert or ticket start: one play used (never below none), the cool-down untouched.
  void OnRewardVideoCompleted(const std::string&);

 private:
  void startGame();
  void coolDownEnded();
  Engine::Handle<Engine::Object> start_, startTime_;
  Engine::Handle<CountdownText> countdown_;
  Engine::Handle<Engine::Text> useCount_;
  Engine::Handle<AdvertChoice> choice_;
};

// The game window.
class EggBrokenGamePanel : public BasicWindow {
 public:
  std::array<Engine::Handle<Engine::Button>, EggGame::kEggs> Box;
  std::array<Engine::Handle<Engine::SkeletonGraphic>, EggGame::kEggs> EggAnimation, BoomIcon;
  std::array<Engine::Handle<Engine::Object>, EggGame::kEggs> Reward;
  std::array<Engine::Handle<Engine::Text>, EggGame::kEggs> RewardValue;
  std::array<Engine::Handle<Engine::Image>, EggGame::kEggs> RewardIcon;
  std::array<Engine::Handle<Engine::Object>, EggGame::kLevels> LevelTransform;
  Engine::Handle<Engine::Object> CurrentLVTag, EggGroup, RewardGroup, GetRewardTo, Description;
  Engine::Handle<Engine::Text> RewardCoin, RewardGem;
  Engine::Handle<Engine::Object> Result, Failer, Success, SuccessPSLGo, SuccessPSRGo;
  Engine::Handle<Engine::Text> FailerCoinNum, FailerGemNum, SuccessCoinNum, SuccessGemNum;
  // The three silver pictures (small, medium, large) and the gem picture, from the layout.
  std::array<std::string, 3> CoinIcon;
  std::string GemIcon;

  EggGame::Row BoxValue;
  int CurrentLv = 1;
  int SelectIdx = -1;
  bool IsKnockEgg = false;
  bool IsPlayOtherEgg = false;
  bool IsFailer = false;
  int64_t TotalCoin = 0;
  int32_t TotalGem = 0;

  void Init() override;
  void UpdateUI() override;
  void HideClick() override;
  void WindowHiding() override;
  void load(const Engine::Properties& p) override;

  // Lays out the current level.
  void Reset();
  void OnBoxClick(int idx);
  void ShowResultSuccess();
  void ShowResultFaile();
  void ShowAbout();
  void OnSuccessGetReward();
  void OnFailerCancel();

 private:
  void pickOpened();
  void othersOpened();
  Engine::Routine PlayOtherEggAnimation();
  Engine::Routine OnNextEggGroup();
  Engine::Routine OnBoomBooming();
  void credit(const DataManager::RewardStruct& prize);
  void slideIn();
  void markLevel(int level);
  void popPrize(int idx);
  void missed(int idx, bool on);
  void showCard(bool success);
  void pay(int multiple);
  void shown(Engine::Handle<Engine::Object>& o, bool on);
  Engine::Handle<AdvertChoice> failChoice_, doubleChoice_;
  Engine::Handle<Engine::RectMask> rowMask_;
  std::array<Engine::Vec3, EggGame::kEggs> boomHome_{};
  std::array<float, EggGame::kEggs> boomScale_{};
  Engine::RoutineId step_{};
  Engine::Sequence slide_;  // the next row sliding in
  // The context of a run hidden under a window it opened: back on top, the run goes on.
  struct Waiting {};
};

void registerEggTypes(Engine::Layouts& layouts);

}  // namespace Lumen
