#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../hud/window_game_fixture.hpp"
#include "core/utils/utils.hpp"
#include "engine/platform/clock.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "hud/window_parts/purchase_listener.hpp"
#include "state/bean_manager.hpp"
#include "store/register_store_types.hpp"
#include "store/shop/gems_add_btn.hpp"
#include "store/shop/shop_package_item.hpp"
#include "store/shop/shop_panel.hpp"

namespace Lumen::Testing {

namespace {

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

constexpr const char* kGemsSku = "vt_tovr120584002.150gems.099";
constexpr const char* kTicketsSku = "vt_tovr120584002.15coupons.199";
constexpr const char* kNoAdsSku = "vt_tovr120584002.noadspack.1599";

}  // namespace

// The real shop layout on a screen, over the game's own pack table, with the player's state, the store purchase
// front on a host the test drives, and the analytics.
class ShopTest : public WindowGameTest {
 protected:
  void SetUp() override {
    tableRows["Package"] = readFile(fs::path(LUMEN_SOURCE_DIR) / "assets" / "Datas" / "Package.json");
    WindowGameTest::SetUp();
    registerStoreTypes(*ui.layouts);
    ui.texts.en["key_hastimespeed"] = "Time capsules: {0}";
    ui.texts.en["key_hasadroll"] = "Ad tickets: {0}";
    startStore();
    // Each analytics call without the player values every event starts with.
    host.skipCommon = true;
    startAnalytics();
    startBilling();
    // The shop is built with the scene, registered (and so hidden) by the UI root, and never shown yet.
    shop = &ui.layouts->instantiate("Prefabs/UI/Shop/ShopPanel", ui.canvas);
    panel = &shop->require<ShopPanel>();
    panel->OnStart(ui.shield);
    ui.frame();
  }
  void TearDown() override {
    shop->destroy();
    ui.frame();
    EXPECT_EQ(ShopPanel::Instance, nullptr);
    WindowGameTest::TearDown();
  }

  void open(std::any context = {}) {
    ui.manager.ShowWindow("", "ShopPanel", std::move(context));
    ui.run(0.6f);
  }
  Object& content() { return shop->child("ShopInfo/Packages/Viewport/Content"); }
  Object& row(const std::string& section, const std::string& name) {
    return content().child(section + "/Rows/" + name);
  }
  float scroll() { return RectTransform::of(content()).anchoredPosition.y; }
  float frameTop() {
    RectTransform& r = RectTransform::of(shop->child("ShopInfo/Packages"));
    return r.anchoredPosition.y + r.sizeDelta.y * (1 - r.pivot.y);
  }
  int64_t capsules() { return store->GetBagBeanNum(1005, -1); }

  Object* shop = nullptr;
  ShopPanel* panel = nullptr;
};

TEST_F(ShopTest, TheRefreshShowsBalancesCountsAndMakesRoomForTheNewbiePackUntilBought) {
  store->AddPlayerSilver(12840);
  store->AddPlayerGems(120);
  store->AddPlayerAdRoll(4);
  store->AddBagBeanNum(1005, -1, 3, 1);
  // Made with the scene, the list already leaves the newbie pack its room: the first opening slides nothing.
  EXPECT_FLOAT_EQ(frameTop(), -ShopPanel::kNewbieInset);
  open();
  EXPECT_EQ(ShopPanel::Instance, panel);
  EXPECT_EQ(text(*shop, "Info/Silver/Number"), Utils::BigNumberToString(store->GetPlayerSilver()));
  EXPECT_GT(store->GetPlayerSilver(), 12840);
  EXPECT_EQ(text(*shop, "Info/Gems/Number"), "120");
  EXPECT_EQ(text(content(), "TimeSpeed/TimeSpeedNum"), "Time capsules: 3");
  EXPECT_EQ(text(content(), "AdRoll/AdRollNum"), "Ad tickets: 4");
  EXPECT_TRUE(shop->child("ShopInfo/NewbieGo").activeSelf());
  EXPECT_FLOAT_EQ(frameTop(), -ShopPanel::kNewbieInset);
  EXPECT_TRUE(content().child("AdRoll").activeSelf());

  // The newbie pack bought through its row: the row goes and the list's frame moves up in the inset's time.
  billing->SuccessCallBack("vt_tovr120584002.specialpack.399");
  EXPECT_TRUE(store->GetPackageIsBuy(2));
  EXPECT_FALSE(shop->child("ShopInfo/NewbieGo").activeSelf());
  ui.run(0.1f);
  EXPECT_LT(frameTop(), 0);
  ui.run(0.3f);
  EXPECT_FLOAT_EQ(frameTop(), 0);
  EXPECT_FLOAT_EQ(RectTransform::of(shop->child("ShopInfo/Packages")).anchoredPosition.y -
                      RectTransform::of(shop->child("ShopInfo/Packages")).sizeDelta.y * 0.5f,
                  0);  // the bottom edge stays put
}

TEST_F(ShopTest, RowsShowTheirPriceAndAmountAndTicketRowsLockOnceTheAdvertsAreGone) {
  open();
  struct Case {
    const char *section, *row, *price, *amount;
    bool gem;
  } cases[] = {{"Gems", "Gems1", "$ 0.99", "150", false},
               {"Gems", "Gems5", "$ 49.99", "12000", false},
               {"AdRoll", "Tickets2", "$ 6.99", "60", false},
               {"TimeSpeed", "Capsules1", "50", "5", true},
               {"Gem2Money", "Silver3", "800", "500.00K", true}};
  for (const Case& c : cases) {
    Object& r = row(c.section, c.row);
    EXPECT_EQ(text(r, "BuyBtn/Price/BuyNum"), c.price) << c.row;
    EXPECT_EQ(text(r, "ItmeNum"), c.amount) << c.row;
    EXPECT_EQ(r.child("BuyBtn/Price/Gem").activeSelf(), c.gem) << c.row;
    EXPECT_TRUE(r.child("BuyBtn").require<Button>().interactable) << c.row;
  }
  EXPECT_FALSE(row("AdRoll", "NoAds").child("ItmeNum").activeSelf());
  // A money row's button asks the store for its product.
  ui.tap(row("AdRoll", "Tickets1").child("BuyBtn"));
  ui.run(0.2f);
  EXPECT_EQ(host.paid, std::vector<std::string>{kTicketsSku});

  // Only the section's no-ads entry owned: the section stays, its buttons cannot be pressed, others still can.
  store->SetPackageIsBuy(11, true);
  panel->RefushUI();
  EXPECT_TRUE(content().child("AdRoll").activeSelf());
  for (const char* r : {"Tickets1", "Tickets3", "NoAds"})
    EXPECT_FALSE(row("AdRoll", r).child("BuyBtn").require<Button>().interactable) << r;
  EXPECT_TRUE(row("Gems", "Gems2").child("BuyBtn").require<Button>().interactable);

  // The no-ads pack itself hides the whole section.
  store->SetPackageIsBuy(0, true);
  panel->RefushUI();
  EXPECT_FALSE(content().child("AdRoll").activeSelf());
}

TEST_F(ShopTest, GemPricedRowsSpendGemsOrScrollToTheGemsWhenShort) {
  open();
  Object& capsule = row("TimeSpeed", "Capsules1");  // 5 capsules for 50 gems
  store->AddPlayerGems(49);
  capsule.require<ShopPackageItem>().OnBuy();
  ui.run(0.6f);
  EXPECT_EQ(store->GetPlayerGems(), 49);
  EXPECT_EQ(capsules(), 0);
  EXPECT_FLOAT_EQ(scroll(), panel->SectionOffset(ShopItemEnum::Gems));
  EXPECT_GT(scroll(), 0);

  store->AddPlayerGems(1);
  host.calls.clear();
  capsule.require<ShopPackageItem>().OnBuy();
  EXPECT_EQ(store->GetPlayerGems(), 0);
  EXPECT_EQ(capsules(), 5);
  EXPECT_EQ(host.with("Event_"), (std::vector<std::string>{"Event_gem_use capsule 50", "Event_capsule_get gem_buy 5"}));
  EXPECT_EQ(text(content(), "TimeSpeed/TimeSpeedNum"), "Time capsules: 5");
  EXPECT_EQ(text(*shop, "Info/Gems/Number"), "0");

  // Silver for gems: no analytics event, and the store is never asked.
  store->AddPlayerGems(250);
  int64_t silver = store->GetPlayerSilver();
  host.calls.clear();
  row("Gem2Money", "Silver2").require<ShopPackageItem>().OnBuy();  // 100000 silver for 200 gems
  EXPECT_EQ(store->GetPlayerGems(), 50);
  EXPECT_EQ(store->GetPlayerSilver(), silver + 100000);
  EXPECT_TRUE(host.with("Event_").empty());
  EXPECT_TRUE(host.paid.empty());
  EXPECT_EQ(text(*shop, "Info/Silver/Number"), Utils::BigNumberToString(silver + 100000));
}

TEST_F(ShopTest, StorePurchasesGrantTheirOwnRowOnlyAndReportItsPrice) {
  // The shop was never opened: its rows listen from the scene's set-up all the same.
  ShopPackageItem& gems = row("Gems", "Gems1").require<ShopPackageItem>();
  gems.OnBuy();
  EXPECT_EQ(host.paid, std::vector<std::string>{kGemsSku});
  EXPECT_EQ(store->GetPlayerGems(), 0);  // nothing before the store reports it

  billing->SuccessCallBack("vt_tovr120584002.unknown");
  billing->SuccessCallBack("");
  EXPECT_EQ(store->GetPlayerGems(), 0);
  EXPECT_TRUE(host.with("total_iap_revenue").empty());

  billing->SuccessCallBack(kGemsSku);
  EXPECT_EQ(store->GetPlayerGems(), 150);
  // The grant's event first, then the purchase's own reports.
  ASSERT_GE(host.calls.size(), 10u);
  EXPECT_EQ(host.calls[host.calls.size() - 10], "Event_gem_get purchase 150");
  EXPECT_EQ(host.calls[host.calls.size() - 9].rfind("Event_UserSetOnceDate first_purchase_date", 0), 0u);
  EXPECT_EQ(host.calls.back().rfind("Event_UserSet last_purchase_prestige", 0), 0u);
  EXPECT_EQ(host.with("total_iap_revenue"), std::vector<std::string>{"Event_UserAdd total_iap_revenue 0.99"});
  EXPECT_EQ(host.with("first_purchase_type"), std::vector<std::string>{"Event_UserSetOnce first_purchase_type 2"});

  billing->SuccessCallBack(kTicketsSku);
  EXPECT_EQ(store->GetPlayerAdRoll(), 15);
  EXPECT_EQ(host.with("Event_ticket_get"), std::vector<std::string>{"Event_ticket_get purchase 15"});

  // The section's no-ads entry records itself as bought and grants no tickets.
  EXPECT_FALSE(store->GetPackageIsBuy(11));
  billing->SuccessCallBack(kNoAdsSku);
  EXPECT_TRUE(store->GetPackageIsBuy(11));
  EXPECT_TRUE(store->IsCanRemoveAd());
  EXPECT_EQ(store->GetPlayerAdRoll(), 15);
  EXPECT_EQ(store->GetPlayerGems(), 150);
}

TEST_F(ShopTest, ASectionContextScrollsTheListAndAPlainOpeningKeepsItWhereItWas) {
  float time = panel->SectionOffset(ShopItemEnum::TimeSpeed), gems = panel->SectionOffset(ShopItemEnum::Gems);
  EXPECT_GT(time, 0);
  EXPECT_GT(gems, time);
  EXPECT_FLOAT_EQ(panel->SectionOffset(ShopItemEnum::AdRoll), 0);
  EXPECT_FLOAT_EQ(panel->SectionOffset(ShopItemEnum::Gem2Money), 0);

  // Moved while closed: the next plain opening shows the gem section.
  ShopPanel::MoveTo(ShopItemEnum::Gems);
  ui.run(0.6f);
  open();
  EXPECT_FLOAT_EQ(scroll(), gems);
  ui.manager.GetWindow("ShopPanel")->HideWindow("ShopPanel");
  ui.run(0.3f);

  open(ShopItemEnum::AdRoll);
  EXPECT_FLOAT_EQ(scroll(), 0);
  panel->HideWindow("ShopPanel");
  ui.run(0.3f);
  open(ShopItemEnum::TimeSpeed);
  EXPECT_FLOAT_EQ(scroll(), time);
  panel->HideWindow("ShopPanel");
  ui.run(0.3f);
  open(std::string("not a section"));
  EXPECT_FLOAT_EQ(scroll(), time);

  // With the ticket section hidden the time capsules are at the top.
  store->SetPackageIsBuy(0, true);
  panel->RefushUI();
  EXPECT_FLOAT_EQ(panel->SectionOffset(ShopItemEnum::TimeSpeed), 0);
  EXPECT_FLOAT_EQ(panel->SectionOffset(ShopItemEnum::Gems), gems - time);
}

TEST_F(ShopTest, TheAddButtonsOpenTheShopOnTheirSection) {
  GemsAddBtn::ShowTimeSpeed();
  ui.run(0.6f);
  EXPECT_TRUE(panel->IsShow());
  EXPECT_FLOAT_EQ(scroll(), panel->SectionOffset(ShopItemEnum::TimeSpeed));
  panel->HideWindow("ShopPanel");
  ui.run(0.3f);
  GemsAddBtn::ShowShop();
  ui.run(0.6f);
  EXPECT_FLOAT_EQ(scroll(), panel->SectionOffset(ShopItemEnum::Gems));
}

}  // namespace Lumen::Testing
