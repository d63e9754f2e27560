#pragma once
// The wishing pool's window: the day's free wishes, then its advert wishes (an advert or an ad ticket each), both
// set by the pool's level. A wish plays the pool's wish and pays one product drawn by weight (a bag item, or silver
// or prestige for the currency prizes); the first wish ever, the first three advert wishes and every fourth advert
// wish after them pay fixed prizes. After the day's first wish the window counts down to midnight, when the wishes
// come back. The pool's first wish is the back yard's first tutorial step: it unlocks the mail box.
//
//   UIManagers::Instance->ShowWindow("", "ParyPanel", ParyResult{[](const Product& won) { ... }});
#include <optional>

#include "core/windows/pary_result.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/math.hpp"
#include "state/saved_records.hpp"

namespace Lumen::Engine {
class Button;
class Object;
class SkeletonGraphic;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

class AdvertChoice;

class ParyPanel : public BasicWindow {
 public:
  static constexpr int kPool = 2500;
  static constexpr int kMailBox = 3100;
  static constexpr int kFirstWish = 1004;

  std::optional<ParyContext> context;
  ParyResult paryResult;
  // The prize being paid, until its flight ends.
  const Product* product = nullptr;
  Engine::Handle<Engine::Button> confirm;
  Engine::Handle<Engine::Object> freeTxt, adTxt, disable, jumpAd, cdTime;
  Engine::Handle<Engine::Text> adTxtText, cdTimeText;
  Engine::Handle<Engine::SkeletonGraphic> parySpine;
  Engine::Handle<AdvertChoice> advert;
  Engine::Color GreenColor{0.25f, 0.48f, 0.23f, 1}, GrayColor{0.45f, 0.45f, 0.45f, 1};

  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;
  void WindowHided() override;
  void Refresh();
  void OnConfirmClick();
  void AdCompletehandler();
  void RefreshProduct();
  // The weighted draw over the product table; null past its last row.
  const Product* GetProduct();
  void UnlockNextAdorn();
  void ParySpineComplete();

  void load(const Engine::Properties& p) override;

 private:
  // Pays `won`: currency prizes into the wallet, anything else one piece into the bag; then plays the wish.
  void pay(const Product& won);
  // The buttons go grey and the pool plays its wish; the window hides after it.
  void playWish();
  void setButtonsIdle(bool tappable);
  void outline(const Engine::Color& c);
  void countDown();
  void showCountdown();
  void flyPrize(const Product& won);
  void riseAmount(Engine::Vec3 at, int64_t amount);
  bool firstUse() const;
  Engine::RoutineId timer_{};
};

}  // namespace Lumen
