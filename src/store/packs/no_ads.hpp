#pragma once
// The no-ads pack: its window (adverts removed for good, gems, the benefits it brings and the time the offer has
// left) and the countdown on the HUD's "NoAds" button, which hides the button when the offer runs out.
//
//   UIManagers::Instance->ShowWindow("", "NoAdsPanel", {});
//   <NoAdsLimitTime/> on the HUD button, with its child "LeaveTime" (a Text with a CountdownText)
#include <string>
#include <vector>

#include "core/windows/windows.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Button;
class Image;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

class CountdownText;
class Multilingual;
class PurchaseListener;

class NoAdsPanel final : public BasicWindow {
 public:
  // The `Package` row sold, and the shop's kind of item (no ads).
  int ID = 0;
  std::string SKU;
  int ItemType = 4;
  Engine::Handle<Engine::Button> BuyBtn;
  Engine::Handle<Engine::Text> BuyNum, ItmeNum;
  Engine::Handle<CountdownText> TimeLeave;
  Engine::Handle<PurchaseListener> Listener;
  // The benefits list: an icon and a title a row.
  std::vector<Engine::Handle<Engine::Image>> ItemIcons;
  std::vector<Engine::Handle<Multilingual>> ItemTitles;
  std::vector<std::string> ItemIcon;  // sprite names, as many as the icons
  static const std::vector<std::string>& KeyString();

  Engine::Button* HideButton() override;
  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;
  void OnBuy();
  // The grant of a completed purchase of SKU.
  void Purchased();

  void load(const Engine::Properties& p) override;
};

class NoAdsLimitTime final : public Engine::Component {
 public:
  int ID = 0;  // kept with the button; the offer is always package 0's
  Engine::Handle<CountdownText> LeaveTime;

  void load(const Engine::Properties& p) override;
  void onEnable() override;
};

}  // namespace Lumen
