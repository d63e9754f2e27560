#pragma once
// The celebrity's card game: her offer and its result ("MiniGameDialogPanel") and the card table ("MiniGamePanel").
// Her tap opens the offer with her as the context; the offer draws a prize, the table deals three cards face up with
// the winner pulsing, turns and shuffles them, and the player picks one. A hit opens the result, which pays the prize
// once or, after an advert or an ad ticket, twice; a miss offers a new deal for an advert or a ticket, or an exit
// that ends the game lost. Both windows hand one `MiniGameResult` between them as their context.
//
//   UIManagers::Instance->ShowWindow("", "MiniGameDialogPanel", static_cast<SpecialVisitor*>(&serelle));
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/scenes/icon_fly_control.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/tween/tweens.hpp"

namespace Lumen {

namespace Engine {
class Layouts;
class Button;
class Image;
class Random;
struct Sprite;
}  // namespace Engine

class AdvertChoice;
class BeanManager;
class Multilingual;
class SpecialVisitor;

// One game's prize and outcome, shared by the two windows.
struct MiniGameResult {
  bool Victory = false;
  int MiniGameType = 0;  // 0 silver, 1 prestige, 2 product
  // A silver prize is up to 200 times the tip box, which can outgrow 32 bits: it is kept and paid in 64.
  int64_t MiniGameAward = 0;
  int MiniGameGroup = -1;  // the product of the last product prize
};

namespace MiniGame {
enum Kind : int { Silver = 0, Prestige = 1, Product = 2 };
inline constexpr std::array<int, 4> kProductIds{1001, 1002, 1003, 1004};
// Attribution tokens: a pick that missed, and a new deal asked for by advert.
inline constexpr const char* kMissToken = "q7mg2a";
inline constexpr const char* kRetryToken = "r4mg9k";
inline constexpr const char* kPlace = "npc_mnhg";

// Draws a new prize into `result` (the kind, then its amount, from `random`); Victory is left alone.
void DrawPrize(MiniGameResult& result, Engine::Random& random, int64_t tipBalance);
// The prize times `multiple`, saturating.
int64_t Paid(const MiniGameResult& result, int multiple);
// Pays the prize `multiple` times into the store (a product up to its bag entry's room); returns what was paid.
int64_t Pay(BeanManager& store, const MiniGameResult& result, int multiple);
// The fly-icon kind of a silver or prestige prize.
IconFlyControl::ResType FlyKind(int kind);
}  // namespace MiniGame

// The offer (context: the celebrity) and the result (context: the MiniGameResult).
class MiniGameDialogPanel : public BasicWindow {
 public:
  MiniGameResult result;
  MiniGameResult* miniGameResult = &result;
  IconFlyControl::ResType resType = IconFlyControl::ResType::Silver;
  int multipleNum = 1;

  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;
  void WindowHided() override;

  void GetAward(int multiple);
  void OnAdComplete(const std::string&);
  void OnJumpAd();
  // The picture of the held prize.
  const Engine::Sprite* PrizeIcon();

 private:
  void Offer();
  void Result();
  void FlyReward();
  Engine::Handle<Engine::Object> award_, awardGet_, confirm_, cancel_, confirmGet_, cancelGet_, lost_;
  Engine::Handle<Engine::Image> awardIcon_, awardGetIcon_;
  Engine::Handle<Engine::Object> awardNum_, awardGetNum_;
  Engine::Handle<Multilingual> info_;
  Engine::Handle<AdvertChoice> choice_;
  Engine::Handle<SpecialVisitor> visitor_;
  bool paid_ = false;
};

// Plays the table's shuffle when its trigger "Open" is set: the three cards fly over and under each other between
// the three places for `duration` seconds and land back on their own.
//
//   <CardShuffle cards="Bg/Card_0 Bg/Card_1 Bg/Card_2" duration="1.5" height="90"/>
class CardShuffle : public Engine::Component {
 public:
  std::array<Engine::Handle<Engine::Object>, 3> cards;
  float duration = 1.5f;
  float height = 90;
  // Kept over the cards while they cross (the table's shield), when it lies over them.
  Engine::Handle<Engine::Object> keepOver;

  void SetTrigger(const std::string& name);
  bool Playing() const { return playing_; }
  // Where each card is at `t` (0..1) of the shuffle: its place's offset, lift and tilt.
  struct Pose {
    Engine::Vec2 offset;
    float lift = 0;
    float tilt = 0;
  };
  static std::array<Pose, 3> PoseAt(float t, const std::array<Engine::Vec2, 3>& homes, float height);

  void load(const Engine::Properties& p) override;

 private:
  void apply(float t);
  std::array<Engine::Vec2, 3> homes_{};
  bool playing_ = false;
  int step_ = -1;
};

// The card table.
class MiniGamePanel : public BasicWindow {
 public:
  std::array<Engine::Handle<Engine::Button>, 3> card;
  std::array<Engine::Handle<Engine::Image>, 3> cardF;
  std::vector<int> cards{0, 1, 2};
  std::vector<std::string> cardSprites;
  Engine::Handle<Engine::Object> sheild, btnGroup;
  Engine::Handle<Multilingual> dialog;
  MiniGameResult* miniGameResult = nullptr;

  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;
  void load(const Engine::Properties& p) override;

  void OnCardClick(int idx);
  void OnAnimationFinish();
  Engine::Routine StartAnimator();
  void OnAdComplete(const std::string&);
  void OnJumpAd();
  void OnExit();
  // The position of the winning card now.
  int WinnerAt() const;

 private:
  void shieldOver(bool over);
  void tappable(bool on);
  void faces(bool shown);
  void flip(int idx);
  Engine::Handle<AdvertChoice> choice_;
  Engine::Handle<CardShuffle> shuffle_;
  Engine::RoutineId deal_;
  Engine::Sequence pulse_;
};

// The game's components: the two windows and the shuffle.
void registerMiniGameTypes(Engine::Layouts& layouts);

}  // namespace Lumen
