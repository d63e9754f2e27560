#include "store/shop/shop_panel.hpp"

#include <any>
#include <vector>

#include "bridge/billing_manager.hpp"
#include "core/utils/utils.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "state/bean_manager.hpp"
#include "store/packs/pack_texts.hpp"
#include "store/shop/shop_package_item.hpp"

namespace Lumen {

using namespace Engine;

ShopPanel* ShopPanel::Instance = nullptr;

namespace {

constexpr int kNoAdsPack = 0;
constexpr int kNewbiePack = 2;

// The bottom and top edges of a rectangle as insets from its anchors (y up): what a stretched frame moves.
Vec2 verticalOffsets(const RectTransform& r) {
  float bottom = r.anchoredPosition.y - r.sizeDelta.y * r.pivot.y;
  return {bottom, bottom + r.sizeDelta.y};
}
void setVerticalOffsets(RectTransform& r, Vec2 edges) {
  r.sizeDelta.y = edges.y - edges.x;
  r.anchoredPosition.y = edges.x + r.sizeDelta.y * r.pivot.y;
}

}  // namespace

ShopPanel::ShopPanel() = default;

ShopPanel::~ShopPanel() {
  if (Instance == this) Instance = nullptr;
}

void ShopPanel::load(const Properties& p) {
  BasicWindow::load(p);
  // The shop is reachable from the moment the scene's layout made it, before it ever shows.
  Instance = this;
  auto ref = [&p](const char* name, Handle<Engine::Object>& to) {
    if (!p.has(name)) p.fail(std::string("the shop needs its ") + name);
    p.reference(name, [&to](Engine::Object& o) { to = Handle<Engine::Object>(&o); });
  };
  ref("packages", Packages);
  ref("newbie", NewbieGo);
  ref("adRoll", AdRoll);
  ref("content", packageContent);
  ref("gem2Coin", Gem2CoinContent);
  ref("gems", GemContent);
  ref("time", TimeContent);
  ref("adRollContent", AdRollContent);
}

Button* ShopPanel::HideButton() { return &object().child("Info/Image/Close").require<Button>(); }

void ShopPanel::bindTexts() {
  PlayerSliver = object().requireAt<Text>("Info/Silver/Number");
  PlayerGold = object().requireAt<Text>("Info/Gold/Number");
  PlayerPrestige = object().requireAt<Text>("Info/Prestige/Number");
  PlayerGems = object().requireAt<Text>("Info/Gems/Number");
  TimeSpeedNum = object().requireAt<Text>("ShopInfo/Packages/Viewport/Content/TimeSpeed/TimeSpeedNum");
  AdRollNum = object().requireAt<Text>("ShopInfo/Packages/Viewport/Content/AdRoll/AdRollNum");
}

void ShopPanel::Init() {
  bindTexts();
  // The list starts where the saved state puts it, so that the first opening does not slide it into place.
  if (BeanManager* store = BeanManager::Instance; store && Packages && NewbieGo) {
    if (store->GetPackageIsBuy(kNewbiePack)) NewbieGo->setActive(false);
    setVerticalOffsets(RectTransform::of(*Packages), {0, NewbieGo->activeSelf() ? -kNewbieInset : 0});
  }
  // A purchase reaches every buyer of its product (a shop row and a pack window can sell the same one), and they
  // grant in turn; an open shop shows the balances after all of them. The buyers subscribed as the scene was built,
  // before the windows were registered, so this runs after them.
  if (BillingManager* billing = BillingManager::Instance)
    billing->PaySuccessCallBack.add(
        [this](const std::string&) {
          if (IsShow()) RefushUI();
        },
        this);
}

void ShopPanel::UpdateUI() {
  BeanManager* store = BeanManager::Instance;
  if (!store) throw NullReferenceError("BeanManager is NUll");
  if (!PlayerSliver) bindTexts();
  PlayerSliver->setText(Utils::BigNumberToString(store->GetPlayerSilver()));
  PlayerGold->setText(Utils::BigNumberToString(store->GetPlayerGold()));
  PlayerPrestige->setText(Utils::BigNumberToString(store->GetPlayerPrestige()));
  PlayerGems->setText(Utils::BigNumberToString(store->GetPlayerGems()));
  TimeSpeedNum->setText(FormatKey("key_hastimespeed", Utils::BigNumberToString(store->GetBagBeanNum(1005, -1))));
  AdRollNum->setText(FormatKey("key_hasadroll", Utils::BigNumberToString(store->GetPlayerAdRoll())));
  if (store->GetPackageIsBuy(kNewbiePack) && NewbieGo) NewbieGo->setActive(false);
  Inset(NewbieGo && NewbieGo->activeSelf());
  if (store->GetPackageIsBuy(kNoAdsPack) && AdRoll) AdRoll->setActive(false);
  // The rows' buttons follow a purchase made while the shop is open (the no-ads entry locks the ticket rows).
  if (packageContent) {
    std::vector<ShopPackageItem*> rows;
    packageContent->getAllInChildren(rows);
    for (ShopPackageItem* row : rows) row->Fill();
  }
}

void ShopPanel::Inset(bool newbie) {
  if (!Packages) return;
  inset_.kill();
  RectTransform& frame = RectTransform::of(*Packages);
  Vec2 to{0, newbie ? -kNewbieInset : 0};
  Handle<RectTransform> rect(&frame);
  inset_ = world().system<Tweens>().to(
      frame,
      [rect] {
        return rect ? verticalOffsets(*rect) : Vec2{0, 0};
      },
      [rect](Vec2 v) {
        if (rect) setVerticalOffsets(*rect, v);
      },
      to, kInsetSeconds);
}

void ShopPanel::WindowShowing() {
  if (const auto* section = std::any_cast<ShopItemEnum>(&Object)) MoveTo(*section);
}

void ShopPanel::WindowsDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ShopPanel::MoveTo(ShopItemEnum idx) {
  if (Instance) Instance->Move(idx);
}

float ShopPanel::SectionOffset(ShopItemEnum idx) const {
  // A section's height as its layout wants it: right also while the shop has never been laid out. A hidden
  // section takes no room in the list, so it moves nothing.
  float width = packageContent ? RectTransform::of(*packageContent).size().x : 0;
  auto height = [width](const Handle<Engine::Object>& section) {
    if (!section || !section->activeSelf()) return 0.f;
    return preferredSizeOf(*section, {width, 1e6f}).y;
  };
  bool ticketsShown = AdRoll && AdRoll->activeSelf();
  float tickets = ticketsShown ? height(AdRollContent) : 0;
  switch (idx) {
    case ShopItemEnum::TimeSpeed:
      return tickets;
    case ShopItemEnum::Gems:
      return tickets + height(TimeContent);
    case ShopItemEnum::AdRoll:
    case ShopItemEnum::Gem2Money:
      return 0;
  }
  return 0;
}

void ShopPanel::Move(ShopItemEnum idx) {
  if (!packageContent) return;
  auto& tweens = world().system<Tweens>();
  scroll_.kill();
  tweens.kill(*packageContent);
  if (Engine::Object* view = packageContent->parent())
    if (auto* scroll = view->get<ScrollRect>()) scroll->stopMovement();
  RectTransform& content = RectTransform::of(*packageContent);
  Handle<RectTransform> rect(&content);
  scroll_ = tweens.to(
      *packageContent, [rect] { return rect ? rect->anchoredPosition.y : 0.f; },
      [rect](float y) {
        if (rect) rect->anchoredPosition.y = y;
      },
      SectionOffset(idx), kScrollSeconds);
}

}  // namespace Lumen
