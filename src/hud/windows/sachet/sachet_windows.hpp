#pragma once
// The sachet stall in the perfume quarter: its window ("SachetPanel") shows the price of a round, the rounds left and
// the time until the next one comes back, and opens the spice collection; paying a round opens the game
// ("SachetGamePanel"), twelve tied sachets holding spices, silver, gold or nothing. The player opens a few of them
// (more for gems), each prize is paid as its sachet pops open, and a summary ends the round, from which the next one
// can be paid at once. Rounds are a stock that refills one every five minutes while a window of the stall is open
// and for the time the game was closed.
//
//   UIManagers::Instance->ShowWindow("", "SachetPanel", {});
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace Lumen {

namespace Engine {
class Button;
class Image;
class Layouts;
class Object;
class Random;
class SkeletonGraphic;
class Text;
}  // namespace Engine

class BeanManager;
class Multilingual;
struct Sachet;
struct Spices;

// One sachet of a round.
struct SachetBag {
  static constexpr int kSilver = -1, kGold = -2, kEmpty = -3;
  int id = kEmpty;  // the spice's ID for a spice sachet
  const Spices* spices = nullptr;
  int64_t silverNum = 0;
  int goldNum = 0;
};

namespace Sachets {

inline constexpr int kStall = 4000;
inline constexpr int kBags = 12;
inline constexpr int kGemsPerOpen = 10;
inline constexpr int kRecoveryMinutes = 5;
inline constexpr const char* kPlace = "fortune_bag";

// A round's sachets in a fresh random order: a drawn number of spice sachets (each spice drawn from `pool`, so one
// can come twice), then the silver, gold and empty ones; silver and gold share the row's totals evenly.
std::vector<SachetBag> Deal(const Sachet& row, const std::vector<const Spices*>& pool, Engine::Random& random);
// The stall's level, its sachet row and the size of its stock of rounds.
int Level(const BeanManager& store);
const Sachet& Row(const BeanManager& store);
int MaxPlays(const BeanManager& store);
int PlaysLeft(const BeanManager& store);
// Pays one round: refused with a toast when none is left or the silver is short. Otherwise a round is used and, when
// the recovery time has passed, the next one comes back `minutes` from now.
bool PayPlay(BeanManager& store, int minutes);
// One second of the stock's recovery: a round whose time has passed comes back, the one after it five minutes on.
// True when one came back.
bool Recover(BeanManager& store);

}  // namespace Sachets

// The recovery both windows run while they are shown: once a second, from their first frame, a round that is due
// comes back and the window rewrites its texts.
class SachetWindow : public BasicWindow {
 protected:
  void startRecovery();
  void stopRecovery();
  // The rounds left as the window writes them, and its timer text ("Next play in 00:04:59"), hidden when nothing
  // is owed.
  virtual void WritePlaysLeft() = 0;
  void writeTimer(Engine::Object& timer);

 private:
  Engine::Routine recovery();
  Engine::RoutineId recovery_{};
};

class SachetPanel : public SachetWindow {
 public:
  static constexpr int SACHET = Sachets::kStall;
  // Minutes to the first recovery after a round paid here.
  int Interval = 10;

  void Init() override;
  void UpdateUI() override;
  void WindowHided() override { stopRecovery(); }
  void OnEnterGame();
  void load(const Engine::Properties& p) override;

 protected:
  void WritePlaysLeft() override;

 private:
  Engine::Handle<Engine::Text> cost_, timesNum_;
  Engine::Handle<Engine::Object> timer_;
};

class SachetGamePanel : public SachetWindow {
 public:
  static constexpr int SACHET = Sachets::kStall;

  int openedNum = 0;  // opens left in this round
  int viewNum = 0;    // extra opens still for sale in this round
  int64_t totalSilverNum = 0;
  int totalGoldNum = 0;
  std::vector<SachetBag> sachetBigs;       // position i is sachet button i
  std::vector<const Spices*> totalSpices;  // won in this round
  std::vector<const Spices*> allSpices;    // won since the window was shown, for the flight when it hides

  void Init() override;
  void UpdateUI() override;
  void WindowHided() override;

  void OnEnterGame();
  void RefreshItem();
  void OnSachetClick(int idx);
  void ShowItem(int idx);
  void ShowLuckDog();
  void ShowFinalDialog();
  void OnAdComplete();
  void OnViewAd();

 protected:
  void WritePlaysLeft() override;

 private:
  struct BagButton {
    Engine::Handle<Engine::Button> button;
    Engine::Handle<Engine::Object> opened, icon;
    Engine::Handle<Engine::Image> prize;  // what the open sachet shows inside, when the layout has the picture
  };
  void newRound();
  void writeOpens();
  void closeBags();
  void popOpen(int idx);
  void hideLuckDog();
  bool roundOver() const { return openedNum <= 0 && viewNum <= 0; }
  void flySpices();

  std::array<BagButton, Sachets::kBags> bags_{};
  Engine::Handle<Multilingual> clickNum_, viewAdNum_, finalPlays_;
  Engine::Handle<Engine::Object> luckDog_, luckNumber_, luckName_, exitPanel_, finalPanel_, finalTimer_, nullGet_,
      spicesGo_;
  Engine::Handle<Engine::SkeletonGraphic> luckSpine_;
  Engine::Handle<Engine::Image> luckIcon_;
  Engine::Handle<Engine::Text> luckNumberText_, finalCost_, finalSilver_, finalGold_;
  std::array<Engine::Handle<Engine::Image>, 3> slotIcons_{};
  std::array<Engine::Handle<Engine::Object>, 3> slotNums_{};
};

void registerSachetTypes(Engine::Layouts& layouts);

}  // namespace Lumen
