// The sachet deal, and the stall and its game from their layouts over the small game of the window tests: a round is
// paid from the stall (or refused with a toast), each sachet pays its prize as it opens, the gem shop lies over a
// round without disturbing it, the summary plays again or leaves for the salon, and rounds come back on the clock.
#include "hud/windows/sachet/sachet_windows.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <string>

#include "../../window_game_fixture.hpp"
#include "core/tables/rows.hpp"
#include "engine/platform/random.hpp"

namespace Lumen::Testing {

// ---------------------------------------------------------------- the deal

// Every deal holds the drawn number of spice sachets and the fixed silver, gold and empty ones; silver and gold share
// their totals evenly with the remainder dropped; the order is fresh each time, so every kind lands everywhere about
// as often as its share says.
TEST(SachetRules, ADealHoldsTheRowsSachetsInAFreshOrder) {
  Sachet row;
  row.NumSpicesMin = 2;
  row.NumSpicesMax = 3;
  row.NumSilver = 4;
  row.TotalSilver = 1003;
  row.NumGold = 3;
  row.TotalGold = 10;
  row.EmptyItem = 3;
  Spices a, b;
  a.ID = 3;
  b.ID = 7;
  const std::vector<const Spices*> pool{&a, &b};
  Engine::Random random(7);
  std::set<size_t> sizes;
  std::set<int> spiceIds;
  std::map<int, int> goldAt;
  const int deals = 6000;
  for (int d = 0; d < deals; ++d) {
    const std::vector<SachetBag> bags = Sachets::Deal(row, pool, random);
    sizes.insert(bags.size());
    std::map<int, int> kinds;
    for (size_t i = 0; i < bags.size(); ++i) {
      const SachetBag& bag = bags[i];
      const int kind = bag.id >= 0 ? 0 : bag.id;
      ++kinds[kind];
      if (bag.id == SachetBag::kSilver) {
        ASSERT_EQ(bag.silverNum, 250);
      }
      if (bag.id == SachetBag::kGold) {
        ASSERT_EQ(bag.goldNum, 3);
        if (bags.size() == 12) ++goldAt[static_cast<int>(i)];
      }
      if (bag.id >= 0) {
        ASSERT_NE(bag.spices, nullptr);
        ASSERT_EQ(bag.spices->ID, bag.id);
        spiceIds.insert(bag.id);
      }
    }
    ASSERT_EQ(kinds[SachetBag::kSilver], 4);
    ASSERT_EQ(kinds[SachetBag::kGold], 3);
    ASSERT_EQ(kinds[SachetBag::kEmpty], 3);
  }
  EXPECT_EQ(sizes, (std::set<size_t>{12, 13}));
  EXPECT_EQ(spiceIds, (std::set<int>{3, 7}));
  // About half the deals hold twelve; in those each place holds a twelfth of the gold sachets.
  int twelve = 0;
  for (auto& [at, n] : goldAt) twelve += n;
  ASSERT_EQ(goldAt.size(), 12u);
  for (auto& [at, n] : goldAt) EXPECT_NEAR(static_cast<double>(n) * 12 / twelve, 1.0, 0.15) << "place " << at;
}

// ---------------------------------------------------------------- the windows

class SachetWindowsTest : public WindowGameTest {
 protected:
  void SetUp() override {
    std::string adorn = tableRows["Adorn"];
    adorn.erase(adorn.find_last_of(']'));
    tableRows["Adorn"] = adorn + R"(,{"ID":400,"Group":4000,"Level":0,"MiniGameMax":0},
      {"ID":401,"Group":4000,"Level":1,"MiniGameMax":3}])";
    // Twelve sachets: three spices of two kinds, five of 200 silver, two of 3 gold, two empty.
    tableRows["Sachet"] = R"([{"ID":1,"Level":1,"TotalSilver":1004,"NumSilver":5,"TotalGold":7,"NumGold":2,
      "EmptyItem":2,"NumSpicesMin":3,"NumSpicesMax":3,"TotalItem":12,"CostSilver":100,"OpenNum":3,"ViewAd":1}])";
    tableRows["Spices"] = R"([{"ID":3,"Odd":50,"Level":1},{"ID":7,"Odd":50,"Level":1}])";
    WindowGameTest::SetUp();
    ui.texts.en["key_shengyucishu"] = "Plays left: {0}";
    ui.texts.en["key_kaiqicishu"] = "Opens left: {0}";
    ui.texts.en["key_zengjiacisu"] = "Extra opens: {0}";
    ui.texts.en["key_huifushijian"] = "Next play in {0}";
    registerSachetTypes(*ui.layouts);
    startGame(false);
    addWindow("Prefabs/UI/Sachet/SachetPanel");
    addWindow("Prefabs/UI/Sachet/SachetGamePanel");
    addStandIn("ShopPanel");
    addStandIn("SpicesPanel");
    store->SetAdornLv(4000, 1);
    store->AddPlayerSilver(1000 - store->GetPlayerSilver());
  }

  Engine::Object& stall() { return windows->GetWindow("SachetPanel")->object(); }
  SachetGamePanel& game() { return windows->GetWindow("SachetGamePanel")->object().require<SachetGamePanel>(); }
  Engine::Object& gameObject() { return game().object(); }
  Engine::Object& bag(int i) { return gameObject().child("SachetContext/Sachet_" + std::to_string(i)); }
  void openStall() {
    windows->ShowWindow("", "SachetPanel", {});
    ui.run(0.6f);
  }
  // The first closed sachet of this kind (a spice: any id of 0 and above).
  int closedBag(int kind) {
    for (size_t i = 0; i < game().sachetBigs.size(); ++i) {
      const int id = game().sachetBigs[i].id;
      if ((kind >= 0 ? id >= 0 : id == kind) && !shown(bag(static_cast<int>(i)), "Opened")) return static_cast<int>(i);
    }
    return -1;
  }
  void open(int idx) {
    ui.tap(bag(idx));
    ui.run(0.5f);
  }
  bool onScreen(const std::string& words) {
    std::vector<Engine::Text*> all;
    ui.canvas->getAllInChildren<Engine::Text>(all);
    for (Engine::Text* t : all)
      if (t->text() == words && t->object().activeInHierarchy()) return true;
    return false;
  }
  std::chrono::seconds untilRecovery() const {
    return std::chrono::duration_cast<std::chrono::seconds>(store->refreshTime - clock.now());
  }
};

// The stall shows the price and the stock; with no round left or too little silver it says so and pays nothing; a
// paid round opens the game over the stacked stall, sends no spending event, and its round comes back ten minutes
// later, after which the timer goes and stays away.
TEST_F(SachetWindowsTest, TheStallPaysARoundOrSaysWhyNot) {
  openStall();
  EXPECT_EQ(text(stall(), "Info/Cost/Number"), "100");
  EXPECT_EQ(text(stall(), "Info/TimesNum"), "Plays left: 3/3");
  EXPECT_FALSE(shown(stall(), "Info/Timer"));

  // The toasts show their keys, which this salon's language table lacks.
  struct Refusal {
    int used;
    int64_t silver;
    const char* toast;
  };
  for (Refusal c : {Refusal{3, 1000, "key_fudaicishu"}, Refusal{0, 99, "key_notenoughsilver"}}) {
    store->timesNum = c.used;
    store->AddPlayerSilver(c.silver - store->GetPlayerSilver());
    ui.tap(stall().child("Info/Enter"));
    ui.run(0.3f);
    EXPECT_TRUE(onScreen(c.toast)) << c.toast;
    EXPECT_EQ(store->GetPlayerSilver(), c.silver) << c.toast;
    EXPECT_EQ(store->timesNum, c.used) << c.toast;
    EXPECT_FALSE(isShown("SachetGamePanel")) << c.toast;
    ui.run(2.f);  // the toast goes
  }

  store->timesNum = 0;
  store->refreshTime = {};
  store->AddPlayerSilver(1000 - store->GetPlayerSilver());
  ui.tap(stall().child("Info/Enter"));
  ui.run(0.6f);
  EXPECT_TRUE(isShown("SachetGamePanel"));
  EXPECT_FALSE(isShown("SachetPanel"));
  EXPECT_EQ(store->GetPlayerSilver(), 900);
  EXPECT_EQ(store->timesNum, 1);
  EXPECT_EQ(untilRecovery(), std::chrono::minutes(10));
  EXPECT_EQ(host.count("Event_bill_use"), 0);

  // Its close button goes back to the stall, which counts down to the round's return.
  ui.tap(gameObject().child("Bg/Close"));
  ui.run(1.6f);
  ASSERT_TRUE(isShown("SachetPanel"));
  EXPECT_EQ(text(stall(), "Info/TimesNum"), "Plays left: 2/3");
  EXPECT_TRUE(shown(stall(), "Info/Timer"));
  EXPECT_EQ(text(stall(), "Info/Timer"), "Next play in 00:10:00");
  clock.advance(std::chrono::minutes(10));
  ui.run(1.1f);
  EXPECT_EQ(store->timesNum, 0);
  EXPECT_EQ(text(stall(), "Info/TimesNum"), "Plays left: 3/3");
  EXPECT_FALSE(shown(stall(), "Info/Timer"));
  ui.run(3.f);
  EXPECT_FALSE(shown(stall(), "Info/Timer"));

  // "Spices" opens the collection over the stall, and closing it comes back.
  ui.tap(stall().child("Spices"));
  ui.run(0.6f);
  EXPECT_TRUE(isShown("SpicesPanel"));
  EXPECT_FALSE(isShown("SachetPanel"));
}

// Each opened sachet pays what it holds at once and shows it in the burst; no open is left after three; the gem shop
// opens for a gem open that cannot be paid and, closed, gives back the round as it was (not the stall); a paid gem
// open leaves 0 gems; an empty last sachet goes straight to the summary, which shows the round's winnings.
TEST_F(SachetWindowsTest, ARoundPaysEachSachetAndTheGemShopLeavesItAsItWas) {
  openStall();
  ui.tap(stall().child("Info/Enter"));
  ui.run(0.6f);
  Engine::Object& g = gameObject();
  EXPECT_EQ(text(g, "ClickNum/Num"), "Opens left: 3");
  EXPECT_EQ(text(g, "ViewAdNum"), "Extra opens: 1");
  ASSERT_EQ(game().sachetBigs.size(), 12u);

  const int64_t silver = store->GetPlayerSilver();
  int spice = -1;
  for (int kind : {SachetBag::kSilver, SachetBag::kGold, 0}) {
    const int idx = closedBag(kind);
    ASSERT_GE(idx, 0);
    if (kind == 0) spice = game().sachetBigs[static_cast<size_t>(idx)].id;
    open(idx);
    EXPECT_TRUE(shown(bag(idx), "Opened")) << kind;
    EXPECT_FALSE(shown(bag(idx), "Icon")) << kind;
    ASSERT_TRUE(shown(g, "LuckDog")) << kind;
    EXPECT_EQ(shown(g, "LuckDog/LuckDog/Number"), kind != 0) << kind;
    if (kind == SachetBag::kSilver) {
      EXPECT_EQ(text(g, "LuckDog/LuckDog/Number"), "+ 200");
    }
    ui.tap(g.child("LuckDog/LuckDog"));
    ui.frame();
    EXPECT_FALSE(shown(g, "LuckDog")) << kind;
  }
  EXPECT_EQ(store->GetPlayerSilver(), silver + 200);
  EXPECT_EQ(store->GetPlayerGold(), 3);
  EXPECT_EQ(store->GetSpicesNum(spice), 1);
  EXPECT_EQ(text(g, "ClickNum/Num"), "Opens left: 0");
  // An extra open is still for sale: no summary yet, and a fourth sachet stays tied.
  EXPECT_FALSE(shown(g, "FinalPanel"));
  const int tied = closedBag(SachetBag::kEmpty);
  open(tied);
  EXPECT_FALSE(shown(bag(tied), "Opened"));

  store->AddPlayerGems(9 - store->GetPlayerGems());
  ui.tap(g.child("ViewAd"));
  ui.run(0.6f);
  ASSERT_TRUE(isShown("ShopPanel"));
  EXPECT_TRUE(isShown("SachetGamePanel"));
  ui.tap(windows->GetWindow("ShopPanel")->object().child("Close"));
  ui.run(0.6f);
  EXPECT_FALSE(isShown("ShopPanel"));
  EXPECT_TRUE(isShown("SachetGamePanel"));
  EXPECT_FALSE(isShown("SachetPanel"));
  EXPECT_EQ(text(g, "ClickNum/Num"), "Opens left: 0");
  EXPECT_EQ(text(g, "ViewAdNum"), "Extra opens: 1");
  EXPECT_EQ(store->GetPlayerGems(), 9);
  int opened = 0;
  for (int i = 0; i < 12; ++i) opened += shown(bag(i), "Opened");
  EXPECT_EQ(opened, 3);

  store->AddPlayerGems(1);
  ui.tap(g.child("ViewAd"));
  ui.frame();
  EXPECT_EQ(store->GetPlayerGems(), 0);
  EXPECT_EQ(text(g, "ClickNum/Num"), "Opens left: 1");
  EXPECT_EQ(text(g, "ViewAdNum"), "Extra opens: 0");

  open(tied);
  EXPECT_TRUE(shown(bag(tied), "Opened"));
  EXPECT_FALSE(shown(g, "LuckDog"));
  ASSERT_TRUE(shown(g, "FinalPanel"));
  EXPECT_EQ(text(g, "FinalPanel/Image/Informat/GetCurrency/GetSliver/CostNum"), "+ 200");
  EXPECT_EQ(text(g, "FinalPanel/Image/Informat/GetCurrency/GetGold/CostNum"), "+ 3");
  EXPECT_EQ(text(g, "FinalPanel/Image/CostNumGo/CostNum"), "100");
  EXPECT_EQ(text(g, "FinalPanel/Image/ClickNum"), "Plays left: 2");
  EXPECT_FALSE(shown(g, "FinalPanel/Image/Informat/NullGet"));
  EXPECT_TRUE(shown(g, "FinalPanel/Image/Informat/SpicesGo/Icon_0/SpicesIcon"));
  EXPECT_EQ(text(g, "FinalPanel/Image/Informat/SpicesGo/Icon_0/Num"), "1");
  EXPECT_FALSE(shown(g, "FinalPanel/Image/Informat/SpicesGo/Icon_1/SpicesIcon"));
}

// The summary's play again pays a new round in place (all sachets tied again, opens back, the spending reported,
// the next round back five minutes on when the recovery was due); leaving early asks first, and the summary's exit
// closes everything, the stall included.
TEST_F(SachetWindowsTest, TheSummaryPlaysAgainOrLeavesForTheSalon) {
  openStall();
  ui.tap(stall().child("Info/Enter"));
  ui.run(0.6f);
  Engine::Object& g = gameObject();
  ui.tap(g.child("Exit"));
  ui.frame();
  ASSERT_TRUE(shown(g, "ExitPanel"));
  ui.tap(g.child("ExitPanel/Cancel"));
  ui.frame();
  EXPECT_FALSE(shown(g, "ExitPanel"));
  EXPECT_FALSE(shown(g, "FinalPanel"));
  open(closedBag(SachetBag::kSilver));
  ui.tap(g.child("LuckDog/LuckDog"));
  ui.tap(g.child("Exit"));
  ui.frame();
  ui.tap(g.child("ExitPanel/Confirm"));
  ui.run(0.4f);
  ASSERT_TRUE(shown(g, "FinalPanel"));
  EXPECT_TRUE(shown(g, "FinalPanel/Image/Informat/NullGet"));
  EXPECT_FALSE(shown(g, "FinalPanel/Image/Informat/SpicesGo"));
  EXPECT_EQ(text(g, "FinalPanel/Image/Informat/GetCurrency/GetGold/CostNum"), "+ 0");

  // The first round's recovery falls due while the summary is up: that round comes back, and the next one paid
  // here is due five minutes later.
  clock.advance(std::chrono::minutes(11));
  ui.run(1.1f);
  EXPECT_EQ(text(g, "FinalPanel/Image/ClickNum"), "Plays left: 3");
  const int64_t silver = store->GetPlayerSilver();
  ui.tap(g.child("FinalPanel/Image/Confirm"));
  ui.run(0.4f);
  EXPECT_EQ(store->GetPlayerSilver(), silver - 100);
  EXPECT_EQ(store->timesNum, 1);
  EXPECT_EQ(untilRecovery(), std::chrono::minutes(5));
  EXPECT_EQ(host.count("Event_bill_use"), 1);
  EXPECT_FALSE(shown(g, "FinalPanel"));
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(shown(bag(i), "Opened")) << i;
  EXPECT_EQ(text(g, "ClickNum/Num"), "Opens left: 3");

  ui.tap(g.child("Exit"));
  ui.frame();
  ui.tap(g.child("ExitPanel/Confirm"));
  ui.run(0.4f);
  ui.tap(g.child("FinalPanel/Image/Exit"));
  ui.run(0.6f);
  EXPECT_FALSE(isShown("SachetGamePanel"));
  EXPECT_FALSE(isShown("SachetPanel"));
  EXPECT_EQ(windows->StackCount(), 0);
}

}  // namespace Lumen::Testing
