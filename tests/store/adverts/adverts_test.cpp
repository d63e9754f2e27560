/*
 * Checks the buff window from offer to effect, along with the silver calculation, the promotion
 * texts and the promotion's own ticket. The fixture writes its tables, reopens the store and
 * builds the panel, which tests then open with a buff row or with an offer that also carries a
 * callback. A ticket takes effect on the press, an advert only once the host finishes it. Effects
 * are read from the store as an end time, a use count, a level or paid silver.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "../packs/packs_fixture.hpp"
#include "bridge/vexo_bridge.hpp"
#include "core/tables/rows.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/multilingual.hpp"
#include "hud/ad_icons/buff_offer.hpp"
#include "store/adverts/ad_panel.hpp"
#include "store/adverts/advertise_click_panel.hpp"
#include "store/adverts/advertise_panel.hpp"

namespace Lumen::Testing {

using namespace Engine;

namespace {

// The buff window over the packs' world, with a few buffs and the advert bridge.
class AdvertsTest : public PacksTest {
 protected:
  void SetUp() override {
    PacksTest::SetUp();
    // LvUpdate is the number of uses that lifts a buff to its next level: group 200 needs two.
    // Group 100 has a WorkTime of -1 and pays silver instead of running for a time. A Description2
    // of -1 leaves that line of the window hidden.
    std::ofstream(root / "assets" / "Datas" / "Advertising.json") << R"([
      {"ID":1,"Group":100,"Level":1,"Name":"key_a","Description1":"key_a","Description2":"-1","Description3":"key_left",
       "Percent":"10,20","Rate":"2,3","WorkTime":-1,"LvUpdate":3,"Image":"Wealth","Background":"MessageBg"},
      {"ID":2,"Group":100,"Level":2,"Name":"key_a","Description1":"key_a","Description2":"-1","Description3":"key_left",
       "Percent":"10,20","Rate":"2,3","WorkTime":-1,"LvUpdate":0,"Image":"Wealth","Background":"MessageBg"},
      {"ID":3,"Group":200,"Level":1,"Name":"key_a","Description1":"key_a","Description2":"key_guests",
       "Description3":"key_left","Percent":"-1","Rate":"1","WorkTime":300,"AddTime":20,"LvUpdate":2,"Image":"Discount",
       "Background":"MessageBg_big"},
      {"ID":4,"Group":200,"Level":2,"Name":"key_a","Description1":"key_a","Description2":"key_guests",
       "Description3":"key_left","Percent":"-1","Rate":"1","WorkTime":360,"AddTime":18,"LvUpdate":0,"Image":"Discount",
       "Background":"MessageBg_big"},
      {"ID":5,"Group":300,"Level":1,"Name":"key_a","Description1":"key_rate","Description2":"-1",
       "Description3":"key_left","Percent":"-1","Rate":"2","WorkTime":300,"LvUpdate":3,"Image":"Price",
       "Background":"MessageBg_big"},
      {"ID":6,"Group":700,"Level":1,"Name":"key_a","Description1":"key_rate","Description2":"-1",
       "Description3":"key_left","Percent":"-1","Rate":"2","WorkTime":180,"LvUpdate":5,"Image":"Walk",
       "Background":"MessageBg"}])";
    // Tips of 120 a minute from the waiter's row.
    std::ofstream(root / "assets" / "Datas" / "Employee.json")
        << R"([{"ID":1,"Group":1000,"Level":0},{"ID":2,"Group":1000,"Level":1},{"ID":3,"Group":1100,"Level":0},
               {"ID":4,"Group":300,"Level":0,"SkillVal1":120}])";
    // Comes after both tables are written, so that the reopened store works from these rows.
    reopenStore();
    ui.texts.en["key_left"] = "{0} to go";
    ui.texts.en["key_rate"] = "x{0} for {1} min";
    ui.texts.en["key_guests"] = "a guest every {0} s for {1} min";
    // The type has to be registered before the panel's layout is built below.
    ui.layouts->registerType<AdvertChoice>("AdvertChoice");
    bridge = &ui.world().create(VexoBridge::kObjectName).add<VexoBridge>(host, *prefs, *analytics, settings);
    bridge->showToast = [](const std::string&) {};
    auto doc = LayoutDocument::parse(
        "<Layout><Object name=\"Holder\"><Object template=\"Prefabs/UI/Adverts/ADPanel\"/></Object></Layout>",
        "ad.xml");
    Object* holder = ui.layouts->build(*doc, ui.canvas).front();
    made.push_back(holder);
    ui.frame();
    panel = &holder->child(0).require<ADPanel>();
    panel->OnStart(ui.shield);
    ui.frame();
  }
  void TearDown() override {
    // GoogleTest runs TearDown even when SetUp failed fatally, so the bridge may not exist yet. It
    // was built on the fixture's host and settings and therefore goes before the base class tears
    // down.
    if (bridge) bridge->object().destroy();
    PacksTest::TearDown();
  }
  void open(std::any context) {
    ui.manager.ShowWindow("", "ADPanel", std::move(context));
    ui.run(0.5f);
  }
  void tap(const char* path) {
    panel->object().child(path).require<Button>().onClick.emit(panel->object());
    ui.run(0.5f);
  }
  std::string shownText(const char* path) { return panel->object().child(path).require<Text>().text(); }

  VexoBridge* bridge = nullptr;
  ADPanel* panel = nullptr;
};

}  // namespace

TEST(GreatWealth, TipsAMinuteTimesADrawnRateTimesTheLevelsPercent) {
  Advertising row;
  row.Rate = "2,3";
  row.Percent = "10,20";
  // The fixed seed makes the draws repeatable, and sixty of them are ample to meet both rates; the
  // set folds the repeats.
  Random random(5);
  std::set<int64_t> seen;
  for (int i = 0; i < 60; ++i) seen.insert(GreatWealthSilver(120, row, 2, random));
  // Level 2 takes the second percent, 20: 120 * 2 * 20 = 4800 and 120 * 3 * 20 = 7200.
  EXPECT_EQ(seen, (std::set<int64_t>{4800, 7200}));
  // With the last percent, 20, either rate gives a multiple of 120 * 20 = 2400.
  EXPECT_EQ(GreatWealthSilver(120, row, 9, random) % 2400, 0);  // a level beyond the list takes its last entry
  row.Rate = "x";
  // A rate that is not a number raises an error instead of counting as zero.
  EXPECT_THROW(GreatWealthSilver(120, row, 1, random), std::invalid_argument);
}

TEST_F(AdvertsTest, ATicketStartsTheBuffUntilItsEndTimeCountsAUseAndTheStateSurvivesARestart) {
  store->AddPlayerAdRoll(2);
  open(&data->GetAdvertising(200, 1));
  // The row's AddTime of 20 fills the first place, and its WorkTime of 300 seconds becomes 5
  // minutes in the second.
  EXPECT_EQ(shownText("Info2"), "a guest every 20 s for 5 min");
  // Uses left until the next level: LvUpdate is 2 and none has been counted yet.
  EXPECT_EQ(shownText("Tips"), "2 to go");
  EXPECT_TRUE(shown(panel->object(), "MessageBg_big/Discount"));
  EXPECT_FALSE(shown(panel->object(), "MessageBg_big/Price"));
  tap("ButtonGroup/jumpAd");
  EXPECT_FALSE(panel->IsShow());
  EXPECT_EQ(store->GetPlayerAdRoll(), 1);
  EXPECT_TRUE(store->GetAdvertisingShow(200));
  // The end is kept as a point in time, not as a remaining duration. The exact match relies on the
  // fixture's clock standing still while the press runs the UI.
  EXPECT_EQ(store->GetShowTime(200), clock.now() + std::chrono::seconds(300));
  EXPECT_EQ(store->GetAdvertisingClick(200), 1);

  // The second use lifts the level and starts the count again.
  open(&data->GetAdvertising(200, 1));
  tap("ButtonGroup/jumpAd");
  // The count went from 1 to 2, reaching LvUpdate, so the level rises and the count returns to 0.
  EXPECT_EQ(store->GetAdvertisingLV(200), 2);
  EXPECT_EQ(store->GetAdvertisingClick(200), 0);

  const LocalTime end = store->GetShowTime(200);
  reopenStore();
  // The reopened store must restore both the running state and the same end time, without starting
  // the 300 seconds afresh.
  EXPECT_TRUE(store->GetAdvertisingShow(200));
  EXPECT_EQ(store->GetShowTime(200), end);
}

TEST_F(AdvertsTest, TheAdvertGrantsTheBuffItStartedForAndRunsTheOpenersCallbackOnlyWhenOneWasHandedIn) {
  int calls = 0;
  // The callback captures a local by reference, which is fine because the window uses it only
  // within this test.
  open(BuffOffer{&data->GetAdvertising(300, 1), [&] { ++calls; }});
  EXPECT_EQ(shownText("Info/InfoTxt"), "x2 for 5 min");
  EXPECT_FALSE(shown(panel->object(), "Info2"));
  tap("ButtonGroup/Confirm");
  EXPECT_EQ(calls, 0);  // the window stays up while the advert plays
  EXPECT_TRUE(panel->IsShow());
  host.finishAdvert();
  ui.run(0.5f);
  EXPECT_TRUE(store->GetAdvertisingShow(300));
  EXPECT_EQ(calls, 1);

  open(&data->GetAdvertising(300, 1));  // a buff icon's row alone: no callback
  tap("ButtonGroup/Confirm");
  host.finishAdvert();
  ui.run(0.5f);
  // A callback kept from the first offer would have raised this to 2.
  EXPECT_EQ(calls, 1);
  // Both adverts counted as uses; LvUpdate is 3 for this row, so the count has not been reset.
  EXPECT_EQ(store->GetAdvertisingClick(300), 2);
}

TEST_F(AdvertsTest, TheWalkingBoostPlaysThePromotionsAdvertAndRunsUntilItsEndTime) {
  EXPECT_EQ(BuffAdvertPage(700), AdsPage::advertising);
  EXPECT_EQ(BuffTicketPlace(700), "");
  EXPECT_EQ(BuffTicketPlace(300), "rise_in_price");
  open(&data->GetAdvertising(700, 1));
  // A row with a single rate shows it outright, and the silver picture stays hidden because this
  // buff pays none.
  EXPECT_EQ(shownText("MessageBg_small/Multiply"), "X2");
  EXPECT_FALSE(shown(panel->object(), "MessageBg_small/Image_1"));
  tap("ButtonGroup/Confirm");
  host.finishAdvert();
  ui.run(0.5f);
  EXPECT_TRUE(store->GetAdvertisingShow(700));
  EXPECT_EQ(store->GetShowTime(700), clock.now() + std::chrono::seconds(180));
}

TEST_F(AdvertsTest, GreatWealthShowsItsSilverAndPaysItWithoutRunningWithTheNoAdsPurchaseSpendingNoTicket) {
  store->SetPackageIsBuy(0, true);  // the no-ads pack
  const int64_t before = store->GetPlayerSilver();
  open(&data->GetAdvertising(100, 1));
  // Two rates are possible, so the window shows a question mark in place of the multiplier.
  EXPECT_EQ(shownText("MessageBg_small/Multiply"), "X?");
  // Level 1 takes the first percent, 10: 120 * 2 * 10 = 2400 or 120 * 3 * 10 = 3600. The draw is
  // made on opening, and the amount shown must be the amount paid below.
  EXPECT_TRUE(panel->TipsNum == 2400 || panel->TipsNum == 3600) << panel->TipsNum;
  EXPECT_TRUE(shown(panel->object(), "MessageBg_small/Image_1"));
  EXPECT_EQ(shownText("MessageBg_small/Image_1/Number"), Utils::BigNumberToString(panel->TipsNum));
  tap("ButtonGroup/jumpAd");
  EXPECT_EQ(store->GetPlayerAdRoll(), 0);
  EXPECT_EQ(store->GetPlayerSilver(), before + panel->TipsNum);
  EXPECT_FALSE(store->GetAdvertisingShow(100));
  // An untouched default time: a buff that pays at once must leave no end time behind.
  EXPECT_EQ(store->GetShowTime(100), LocalTime{});
}

TEST_F(AdvertsTest, APromotionRowListsItsReachThenTheCustomersItBringsAndItsTaps) {
  std::ofstream(root / "assets" / "Datas" / "Customer.json")
      << R"([{"ID":1,"Group":300,"Name":"key_c1"},{"ID":2,"Group":400,"Name":"key_c2"}])";
  // Reopened again because the customer table was written after the fixture's setup.
  reopenStore();
  ui.texts.en["key_getnpc"] = "Brings: ";
  ui.texts.en["key_Advertise_click"] = "every {0} taps";
  ui.texts.en["key_c1"] = "Ann";
  ui.texts.en["key_c2"] = "Bo";
  ui.texts.en["key_near"] = "Near";
  Advertise row;
  row.NpcRange = "key_near";
  row.ClickNum = 5;
  // These numbers match the customers' Group, not their ID; the names are looked up and joined in
  // this order.
  row.NPC = "300,400";
  EXPECT_EQ(PromotionLines(row), (std::vector<std::string>{"Near", "Brings: Ann,Bo", "every 5 taps"}));
  row.NPC = "-1";
  // With -1 the whole line about customers drops out, rather than leaving its heading with no
  // names.
  EXPECT_EQ(PromotionLines(row), (std::vector<std::string>{"Near", "every 5 taps"}));
}

TEST_F(AdvertsTest, ThePromotionsTicketSpendsOneAndReportsItsUseAlsoWithTheNoAdsPurchase) {
  auto doc = LayoutDocument::parse(
      "<Layout><Object name=\"Holder2\"><Object "
      "template=\"Prefabs/UI/Adverts/AdvertiseClickPanel\"/></Object></Layout>",
      "click.xml");
  Object* holder = ui.layouts->build(*doc, ui.canvas).front();
  made.push_back(holder);
  ui.frame();
  auto& offer = holder->child(0).require<AdvertiseClickPanel>();
  offer.OnStart(ui.shield);
  store->AddPlayerAdRoll(1);
  // Called directly, without showing the window or pressing its button.
  offer.OnJumpAd();
  EXPECT_EQ(store->GetPlayerAdRoll(), 0);
  EXPECT_EQ(host.count("advertising"), 1);
  store->SetPackageIsBuy(0, true);
  // No ticket is left by now, so this use rests on the purchase alone; the balance stays at 0
  // while the report count still rises to 2.
  offer.OnJumpAd();
  EXPECT_EQ(store->GetPlayerAdRoll(), 0);
  EXPECT_EQ(host.count("advertising"), 2);
}

}  // namespace Lumen::Testing
