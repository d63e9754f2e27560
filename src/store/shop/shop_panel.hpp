#pragma once
// The shop: the player's four balances over a scrolled list of packs in sections (ad tickets, time capsules, gems,
// gems to silver) with the newbie pack on top until it is bought. Other windows open it on a section when the
// player is short of something:
//
//   UIManagers::Instance->ShowWindow(shown, "ShopPanel", ShopItemEnum::Gems);  // or OpenShopOn(ShopItemEnum::Gems)
//   ShopPanel::MoveTo(ShopItemEnum::Gems);  // also while the shop is closed: the next plain opening shows it there
//
// Layout (Prefabs/UI/Shop/ShopPanel): the close button "Info/Image/Close", the balances "Info/<Currency>/Number",
// the section counts ".../Content/TimeSpeed/TimeSpeedNum" and ".../Content/AdRoll/AdRollNum", and the references
// below as attributes.
#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"
#include "engine/tween/tweens.hpp"
#include "hud/window_parts/shop_section.hpp"

namespace Lumen::Engine {
class Text;
}

namespace Lumen {

class ShopPanel final : public BasicWindow {
 public:
  // The shop of the main scene, from the moment its layout is built; null without one.
  static ShopPanel* Instance;

  // The list's frame, inset at the top while the newbie row shows.
  Engine::Handle<Engine::Object> Packages;
  Engine::Handle<Engine::Object> NewbieGo;
  // The ad-ticket section, hidden once the no-ads pack is bought.
  Engine::Handle<Engine::Object> AdRoll;
  Engine::Handle<Engine::Text> PlayerSliver, PlayerGold, PlayerPrestige, PlayerGems;
  Engine::Handle<Engine::Text> TimeSpeedNum, AdRollNum;
  Engine::Handle<Engine::Object> packageContent;
  Engine::Handle<Engine::Object> Gem2CoinContent, GemContent, TimeContent, AdRollContent;

  // How far the list frame's top moves down for the newbie row, and how long the inset and a scroll take.
  static constexpr float kNewbieInset = 379;
  static constexpr float kInsetSeconds = 0.3f;
  static constexpr float kScrollSeconds = 0.5f;

  // Scrolls the shop's list to a section, shown or not. Nothing without a shop.
  static void MoveTo(ShopItemEnum idx);
  // The scroll position of a section's top: what MoveTo moves the list's content to.
  float SectionOffset(ShopItemEnum idx) const;
  // The refresh, for buttons in the layout and for the rows after a purchase.
  void RefushUI() { UpdateUI(); }

  ShopPanel();
  ~ShopPanel() override;
  Engine::Button* HideButton() override;
  void Init() override;
  void UpdateUI() override;
  void WindowShowing() override;
  void WindowsDestroy() override;
  void load(const Engine::Properties& p) override;

 private:
  void bindTexts();
  void Move(ShopItemEnum idx);
  void Inset(bool newbie);
  Engine::Tween inset_, scroll_;
};

}  // namespace Lumen
