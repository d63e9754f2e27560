/*
 * Runs one row of the shop, from its layout attributes to the goods it grants. The item type
 * splits the rows in two. Rows paid in gems are charged and granted at once in OnBuy. Rows paid in
 * money get a PurchaseListener in load; OnBuy only passes the click to it, and the grant happens
 * in Purchased when the listener reports back. Both ways end by refreshing the shop, so that the
 * other rows see the new balance.
 */
#include "store/shop/shop_package_item.hpp"

#include <fmt/format.h>

#include "bridge/kelm_manager.hpp"
#include "core/scenes/canvas_m.hpp"
#include "core/scenes/icon_fly_control.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/multilingual.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "hud/window_parts/purchase_listener.hpp"
#include "state/bean_manager.hpp"
#include "store/shop/shop_panel.hpp"

namespace Lumen {

using namespace Engine;

namespace {

constexpr int kTimeCapsuleGroup = 1005;
constexpr int kTimeCapsuleLevel = -1;
// The ad-ticket section's own no-ads entry: buying it removes the adverts.
constexpr int kNoAdsEntry = 11;

int32_t whole(double v) { return static_cast<int32_t>(v); }

}  // namespace

void ShopPackageItem::load(const Properties& p) {
  ID = p.integer("id", ID);
  SKU = p.text("sku", SKU);
  ItemType = p.choice("itemType",
                      {{"Gems", ShopPackageItemType::Gems},
                       {"TimeSpeed", ShopPackageItemType::TimeSpeed},
                       {"AdRoll", ShopPackageItemType::AdRoll},
                       {"GrowingPackage", ShopPackageItemType::GrowingPackage},
                       {"NoAds", ShopPackageItemType::NoAds},
                       {"Gem2Money", ShopPackageItemType::Gem2Money}},
                      ItemType);
  showAmount = p.flag("showAmount", showAmount);
  if (ID < 0) p.fail("a shop row needs its package row (id)");
  // The two sides must be equal: a gem-paid row has no sku and a money row has one. A Gems row
  // without a sku gives false != true and is reported, and so is a TimeSpeed row with one.
  if (PaidWithGems(ItemType) != SKU.empty())
    p.fail(PaidWithGems(ItemType) ? "a row paid with gems sells no store product (no sku)"
                                  : "a row paid with money needs its store product (sku)");
  if (p.has("picture")) {
    std::string picture = p.text("picture");
    p.layouts().defer([this, picture] { object().child("Icon/Picture").require<Image>().setSprite(picture); });
  }
  // The Listener check keeps a second load from adding another listener, which would grant one
  // purchase twice. The sku and package are set before Listen is called.
  if (!SKU.empty() && !Listener) {
    // Listening starts with the scene's set-up, not with the shop's first showing.
    auto& listener = object().add<PurchaseListener>();
    listener.SKU = SKU;
    listener.package = ID;
    // The type code stays the shop rows' "2".
    listener.Listen();
    listener.Purchased.add([this] { Purchased(); }, this);
    Listener = Handle<PurchaseListener>(&listener);
  }
}

// Only empty handles are looked up, so awake, start and Fill can each call this first, in whatever
// order they run.
void ShopPackageItem::find() {
  if (!BuyBtn) BuyBtn = Handle<Button>(&object().child("BuyBtn").require<Button>());
  if (!BuyNum) BuyNum = Handle<Text>(&object().child("BuyBtn/Price/BuyNum").require<Text>());
  if (!ItmeNum) ItmeNum = Handle<Text>(&object().child("ItmeNum").require<Text>());
}

void ShopPackageItem::awake() {
  find();
  if (Listener) Listener->Listen();
  if (DataManager::Instance)
    if (Object* name = object().find("Name"))
      for (const Package& row : DataManager::Instance->GetAllPackages())
        if (row.ID == ID) name->require<Multilingual>().SetKey(row.Name);
}

void ShopPackageItem::start() {
  find();
  BuyBtn->onClick.add([this] { OnBuy(); }, this);
}

void ShopPackageItem::Fill() {
  find();
  DataManager& data = DataManager::Require();
  // The gem picture belongs to prices in gems; store prices carry their "$" in the text.
  if (Object* gem = object().find("BuyBtn/Price/Gem")) gem->setActive(PaidWithGems(ItemType));
  ItmeNum->object().setActive(showAmount);
  switch (ItemType) {
    case ShopPackageItemType::Gems:
      BuyNum->setText(fmt::format("$ {}", data.GetSellingPrice(ID)));
      ItmeNum->setText(fmt::format("{}", data.GetGemsNum(ID)));
      break;
    case ShopPackageItemType::TimeSpeed:
      BuyNum->setText(fmt::format("{}", data.GetGemsPirce(ID)));
      ItmeNum->setText(fmt::format("{}", data.GetTimeSpeedNum(ID)));
      break;
    case ShopPackageItemType::AdRoll:
      BuyNum->setText(fmt::format("$ {}", data.GetSellingPrice(ID)));
      ItmeNum->setText(fmt::format("{}", data.GetAdRollNum(ID)));
      // With the adverts gone there is nothing left to skip, and the no-ads entry is owned.
      BuyBtn->interactable = !BeanManager::Require().IsCanRemoveAd();
      break;
    case ShopPackageItemType::Gem2Money:
      BuyNum->setText(fmt::format("{}", data.GetGemsPirce(ID)));
      ItmeNum->setText(Utils::BigNumberToString(data.GetCoinNum(ID)));
      break;
    // These two kinds get no price or amount here and keep the texts of their layout.
    case ShopPackageItemType::GrowingPackage:
    case ShopPackageItemType::NoAds:
      break;
  }
}

void ShopPackageItem::OnBuy() {
  if (PaidWithGems(ItemType)) {
    DataManager& data = DataManager::Require();
    BeanManager& bean = BeanManager::Require();
    double price = data.GetGemsPirce(ID);
    // A balance equal to the price is enough. With 80 gems and a price of 100 the shop moves to
    // its gem section, and nothing is spent or granted.
    if (price > static_cast<double>(bean.GetPlayerGems())) {
      ShopPanel::MoveTo(ShopItemEnum::Gems);
      refreshShop();
      return;
    }
    // The store refuses a spend beyond the balance; then nothing is granted either.
    if (bean.AddPlayerGems(-static_cast<int64_t>(price))) {
      if (ItemType == ShopPackageItemType::Gem2Money) {
        int coins = data.GetCoinNum(ID);
        bean.AddPlayerSilver(coins);
        fly(static_cast<int>(IconFlyControl::ResType::Silver), coins, 10);
      } else {
        int capsules = data.GetTimeSpeedNum(ID);
        KelmManager* k = KelmManager::Instance;
        // The Event_ calls are skipped without a KelmManager; neither the charge nor the grant
        // depends on them.
        if (k) k->Event_gem_use("capsule", whole(price));
        bean.AddBagBeanNum(kTimeCapsuleGroup, kTimeCapsuleLevel, capsules, 1);
        if (k) k->Event_capsule_get("gem_buy", capsules);
        fly(static_cast<int>(IconFlyControl::ResType::TimeSpeed), capsules, 10);
      }
    }
  } else {
    if (!Listener) throw NullReferenceError(object().path() + " sells no store product");
    // Nothing is granted on this path. The refresh below follows the click, and Purchased does its
    // own once the purchase completes.
    Listener->OnBuy();
  }
  refreshShop();
}

// Grants only what was paid for in money. Gem-paid rows have no listener and do not come here, and
// the GrowingPackage and NoAds kinds get just the refresh.
void ShopPackageItem::Purchased() {
  DataManager& data = DataManager::Require();
  BeanManager& bean = BeanManager::Require();
  KelmManager* k = KelmManager::Instance;
  if (ItemType == ShopPackageItemType::Gems) {
    int gems = data.GetGemsNum(ID);
    bean.AddPlayerGems(gems);
    if (k) k->Event_gem_get("purchase", gems);
    fly(static_cast<int>(IconFlyControl::ResType::Gems), gems, 10);
  } else if (ItemType == ShopPackageItemType::AdRoll && ID == kNoAdsEntry) {
    // This entry is an AdRoll row as well, so it must be tested before the general AdRoll branch,
    // which would hand out tickets instead of recording the pack.
    bean.SetPackageIsBuy(kNoAdsEntry, true);
  } else if (ItemType == ShopPackageItemType::AdRoll) {
    int tickets = data.GetAdRollNum(ID);
    bean.AddPlayerAdRoll(tickets);
    if (k) k->Event_ticket_get("purchase", tickets);
  }
  refreshShop();
}

// resType is both the icon type and the index into Currency, so the two must keep the same order.
// `amount` is only the text shown, and `count` is passed on separately: 500 coins still fly with a
// count of 10. Without the canvas or the counter nothing flies, but the goods have already been
// granted.
void ShopPackageItem::fly(int resType, int amount, int count) const {
  CanvasM* canvas = CanvasM::Instance;
  if (!canvas) return;
  const Handle<Object>& counter = canvas->Currency.at(static_cast<size_t>(resType));
  if (!counter) return;
  canvas->FlyIcon(static_cast<IconFlyControl::ResType>(resType), object().position(), counter->position(),
                  std::to_string(amount), count);
}

void ShopPackageItem::refreshShop() const {
  // A purchase can complete while no shop panel exists, so the refresh is optional.
  if (ShopPanel::Instance) ShopPanel::Instance->RefushUI();
}

}  // namespace Lumen
