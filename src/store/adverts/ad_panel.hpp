#pragma once
// "ADPanel", the buff window: opened from a buff icon of the HUD with one advert buff at its level, it says what the
// buff does and how many more adverts lift it a level, and grants it for a rewarded advert or an ad ticket. Great
// wealth pays its silver at once; the other buffs run until their end time while the salon applies them.
//
//   UIManagers::Instance->ShowWindow("GaoFeng", "ADPanel", &data.GetAdvertising(300, level));   // the row alone
//   UIManagers::Instance->ShowWindow("MenuAdIcon_3", "ADPanel", BuffOffer{&row, callback});     // run after a grant
//
// A grant goes to the buff shown when its advert started, even when the window was opened again meanwhile.
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "bridge/vexo_bridge.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Object;
class Random;
}  // namespace Lumen::Engine

namespace Lumen {

class AdvertChoice;
class Multilingual;
struct Advertising;

// The placement a buff group's advert plays: great wealth to care by their own placements, the walking boost by the
// promotion's.
AdsPage BuffAdvertPage(int group);
// The place the ticket-use analytics names for a buff group; empty for the walking boost, which reports none.
std::string BuffTicketPlace(int group);
// Great wealth's silver: tips a minute x a value drawn from the row's Rate list x its Percent entry for the level
// (the last entry beyond the list), at least 0.
int64_t GreatWealthSilver(int64_t tipsPerMinute, const Advertising& row, int level, Engine::Random& random);

class ADPanel final : public BasicWindow {
 public:
  static constexpr int kGreatWealth = 100;
  static constexpr int kWalkBoost = 700;
  static constexpr int kRewardedAdverts = 6;  // the main-task kind that counts rewarded adverts
  static constexpr int kFlyingIcons = 10;

  Engine::Handle<Multilingual> title, infoTxt, info2, multiply, number, tips;
  Engine::Handle<Engine::Object> confirm, cancel;
  Engine::Handle<Engine::Object> bigMessageBg, smallMessageBg;
  Engine::Handle<AdvertChoice> choice;
  const Advertising* advertising = nullptr;
  std::function<void()> CallFunc;
  // Great wealth's silver on offer, drawn again at every opening.
  int64_t TipsNum = 0;

  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;
  void WindowHided() override;

  // The grant of the buff the advert or ticket was for.
  void OnRewardVideoCompleted(const std::string& str);

 private:
  struct Offer {
    const Advertising* row = nullptr;
    std::function<void()> callFunc;
    int64_t silver = 0;
  };
  void grant(const Offer& offer);
  void hidePictures();
  Offer shown_, requested_;
};

}  // namespace Lumen
