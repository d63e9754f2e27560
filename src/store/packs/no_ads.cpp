/*
 * Sells a no-ads pack in a window that lists its benefits beside a countdown to the end of the
 * offer, and runs the countdown on the button object that goes away when the offer ends. Load
 * collects the benefit slots from the layout, and UpdateUI pairs each with an icon name and a
 * title key by position. The purchase comes back through the PurchaseListener to Purchased, which
 * pays the gems and sets the flag. Both countdowns take their clock from PackNow and their end
 * from BeanManager.
 */
#include "store/packs/no_ads.hpp"

#include <fmt/format.h>

#include "bridge/kelm_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/widgets/multilingual.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "hud/menu_panel.hpp"
#include "hud/window_parts/countdown_text.hpp"
#include "hud/window_parts/purchase_listener.hpp"
#include "state/bean_manager.hpp"
#include "store/packs/pack_texts.hpp"

namespace Lumen {

using namespace Engine;

namespace {}  // namespace

// The order matters: the key at position i titles the i-th child of "Benefits" and goes with the
// i-th icon name.
const std::vector<std::string>& NoAdsPanel::KeyString() {
  static const std::vector<std::string> keys = {"key_doubleincome", "key_wish",       "key_wheel",
                                                "key_edd",          "key_investment", "key_hair",
                                                "key_dezb",         "key_sign",       "key_doublereward"};
  return keys;
}

void NoAdsPanel::load(const Properties& p) {
  ID = p.integer("package", 0);
  std::string icons = p.text("icons");
  // Splits on spaces and drops empty pieces. With "a  b", the first pass stores "a" and moves to
  // 2; the second finds a space right there, stores nothing and moves to 3; the third finds no
  // space, takes the end as 4 and stores "b".
  for (size_t at = 0; at < icons.size();) {
    size_t end = icons.find(' ', at);
    if (end == std::string::npos) end = icons.size();
    if (end > at) ItemIcon.push_back(icons.substr(at, end - at));
    at = end + 1;
  }
  std::string title = p.text("title", "key_pack_noads");
  // The frame is "background" here; the children exist once the whole tree is built.
  p.layouts().defer([this, title] {
    Engine::Object& w = object();
    w.child("background/TitleBG/Title").require<Multilingual>().SetKey(title);
    BuyBtn = w.requireAt<Button>("BuyBtn");
    BuyNum = w.requireAt<Text>("BuyBtn/Price");
    ItmeNum = w.requireAt<Text>("Gems/Num");
    TimeLeave = w.requireAt<CountdownText>("TimeLeave");
    Listener = w.requireAt<PurchaseListener>("BuyBtn");
    SKU = Listener->SKU;
    Listener->Purchased.add([this] { Purchased(); }, this);
    for (Engine::Object* item : w.child("Benefits").children()) {
      ItemIcons.push_back(item->requireAt<Image>("Icon"));
      ItemTitles.push_back(item->requireAt<Multilingual>("Title"));
    }
    // Keeps the indexing in UpdateUI within bounds. There are nine keys, so a tenth benefit
    // throws, as does one more benefit than icon names; surplus icon names are accepted and go
    // unused.
    if (ItemIcon.size() < ItemIcons.size() || ItemIcons.size() > KeyString().size())
      throw NotFoundError(w.path() + ": every benefit needs its icon and its title");
  });
}

Button* NoAdsPanel::HideButton() {
  Engine::Object* button = object().find("background/Close");
  return button ? button->get<Button>() : nullptr;
}

void NoAdsPanel::Init() {
  BuyBtn->onClick.add([this] { OnBuy(); }, this);
}

void NoAdsPanel::UpdateUI() {
  const DataManager* data = DataManager::Instance;
  if (!data) throw NullReferenceError("DataManager is NUll");
  BuyNum->setText(DollarText(data->GetSellingPrice(ID)));
  ItmeNum->setText(fmt::format("x {}", data->GetGemsNum(ID)));
  for (size_t i = 0; i < ItemIcons.size(); ++i) {
    ItemTitles[i]->SetKey(KeyString()[i]);
    ItemIcons[i]->setSprite(ItemIcon[i]);
  }
  WindowShowed();
}

void NoAdsPanel::WindowShowed() {
  // Whole hours, never below zero: the offer's end counted down each second while the window is open.
  TimeLeave->format = FormatKey("key_leavetime", "{0}");
  // The clock is set before the end, so any time left worked out in SetEnd already uses it.
  TimeLeave->Now = [] { return PackNow(); };
  TimeLeave->SetEnd(BeanManager::Require().GetNoAdsPackageLimitTime());
}

void NoAdsPanel::OnBuy() { Listener->OnBuy(); }

void NoAdsPanel::Purchased() {
  BeanManager& store = BeanManager::Require();
  const DataManager* data = DataManager::Instance;
  if (!data) throw NullReferenceError("DataManager is NUll");
  int gems = data->GetGemsNum(ID);
  store.AddPlayerGems(gems);
  if (KelmManager::Instance) KelmManager::Instance->Event_gem_get("purchase", gems);
  store.SetPackageIsBuy(ID, true);
  // The menu icon follows package 0 whatever ID this window sells, and is read after the flag is
  // set so that buying package 0 hides it at once.
  if (MenuPanel::Instance && MenuPanel::Instance->NoAdsPackageIcon)
    MenuPanel::Instance->NoAdsPackageIcon->setActive(!store.GetPackageIsBuy(0));
  FlyReward(object(), 3, gems);
  // The purchase may complete while the window is hidden, in which case there is nothing to close.
  if (IsShow()) close();
}

void NoAdsLimitTime::load(const Properties& p) {
  ID = p.integer("id", 0);
  p.layouts().defer([this] {
    LeaveTime = object().requireAt<CountdownText>("LeaveTime");
    // At the end of the offer the button goes (and its countdown with it).
    LeaveTime->Finished.add([this] { object().setActive(false); }, this);
  });
}

void NoAdsLimitTime::onEnable() {
  // Enabling can come before the deferred lookup or before the store exists; the countdown is then
  // left alone until the next enabling, which reads the end time afresh.
  if (!LeaveTime || !BeanManager::Instance) return;
  LeaveTime->Now = [] { return PackNow(); };
  LeaveTime->SetEnd(BeanManager::Instance->GetNoAdsPackageLimitTime());
}

}  // namespace Lumen
