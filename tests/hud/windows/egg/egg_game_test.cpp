// The egg game's rules, and its two windows from their layouts over a small salon whose tip rate is 20 a minute:
// ten levels with bombs on levels 3 and 10, the advert bridge on a host the test finishes adverts on, and a stand-in
// for the shop.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <limits>
#include <set>
#include <string>

#include "../../window_game_fixture.hpp"
#include "core/utils/utils.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/platform/random.hpp"
#include "hud/windows/egg/egg_broken.hpp"

namespace Lumen::Testing {

namespace {

// Level L holds silver L, 2L, 3L (times the tip rate) and gems L; levels 3 and 10 hide a bomb.
std::string eggLevels() {
  std::string rows = "[";
  for (int lv = 1; lv <= 10; ++lv) {
    rows += fmt::format(R"({}{{"ID":{},"Level":{},"HasBoom":{},"RewardA":"0,{}","RewardB":"0,{}","RewardC":"0,{}",)"
                        R"("RewardD":"3,{}"}})",
                        lv > 1 ? "," : "", lv, lv, lv == 3 || lv == 10 ? 1 : 0, lv, 2 * lv, 3 * lv, lv);
  }
  return rows + "]";
}

}  // namespace

class EggGameTest : public WindowGameTest {
 protected:
  void SetUp() override {
    tableRows["EggBroken"] = eggLevels();
    tableRows["Employee"] = R"([{"ID":1,"Group":300,"Level":0,"SkillVal1":20}])";
    // What the HUD's own buttons ask about.
    tableRows["Package"] = R"([{"ID":0,"LimitTime":48}])";
    std::string adorn = "[";
    int id = 0;
    for (int group : {200, 300, 700, 900, 1200, 1300, 2000, 2200, 2300}) {
      ++id;
      adorn += fmt::format(R"({}{{"ID":{},"Group":{},"Level":0}})", id > 1 ? "," : "", id, group);
    }
    tableRows["Adorn"] = adorn + "]";
    tableRows["Hair"] = R"([{"ID":1,"Group":900,"Level":0},{"ID":2,"Group":900,"Level":1}])";
    tableRows["Language"] = R"([{"ID":1,"Key":"key_jrcs","English":"Plays left: {0}"}])";
    WindowGameTest::SetUp();
    startGame(false);
    registerEggTypes(*ui.layouts);
    addStandIn("ShopPanel");
    addWindow("Prefabs/UI/Egg/EggBrokenPanel");
    addWindow("Prefabs/UI/Egg/EggBrokenGamePanel");
  }

  Object& entry() { return UIManagers::Instance->GetWindow("EggBrokenPanel")->object(); }
  EggBrokenGamePanel& game() {
    return UIManagers::Instance->GetWindow("EggBrokenGamePanel")->object().require<EggBrokenGamePanel>();
  }
  void openEntry() {
    UIManagers::Instance->ShowWindow("", "EggBrokenPanel", {});
    ui.run(0.5f);
  }
  void advertEnds() {
    host.finishAdvert();
    ui.frame();
    ui.run(0.5f);
  }
  // A fresh run straight from the game window.
  EggBrokenGamePanel& startRun() {
    UIManagers::Instance->ShowWindow("", "EggBrokenGamePanel", {});
    ui.run(0.6f);
    return game();
  }
  Object& egg(int i) { return game().object().child("Row/EggGroup/Egg_" + std::to_string(i)); }
  // Smashes egg `i` and lets the row play out (the prize, the other eggs, the credit and the next row).
  void pick(int i) {
    ui.tap(egg(i));
    ui.run(9.f);
  }
  int safeEgg() { return game().BoxValue.bomb == 0 ? 1 : 0; }
  int64_t prizeOf(int i) { return EggGame::PrizeAmount(*game().BoxValue.prizes[static_cast<size_t>(i)], 20); }
};

// ---------------------------------------------------------------- the rules

// A bomb level puts the bomb in each of the four eggs about equally often (the last one too) and keeps the other
// three prizes; a level without one deals all four prizes.
TEST_F(EggGameTest, TheBombLandsInAnyOfTheFourEggsAlike) {
  Engine::Random r(5);
  std::array<int, 4> hits{};
  const int deals = 8000;
  for (int n = 0; n < deals; ++n) {
    EggGame::Row row = EggGame::DealRow(*data, 3, r);
    ASSERT_GE(row.bomb, 0);
    ++hits[static_cast<size_t>(row.bomb)];
    std::multiset<int> values;
    for (size_t i = 0; i < 4; ++i) {
      ASSERT_EQ(row.prizes[i].has_value(), static_cast<int>(i) != row.bomb);
      if (row.prizes[i]) values.insert(row.prizes[i]->Type * 100 + row.prizes[i]->Value);
    }
    ASSERT_EQ(values.size(), 3u);
  }
  for (int h : hits) EXPECT_NEAR(h, deals / 4, deals / 4 * 0.1) << h;

  EggGame::Row calm = EggGame::DealRow(*data, 2, r);
  EXPECT_EQ(calm.bomb, -1);
  std::multiset<int> all;
  for (auto& p : calm.prizes) all.insert(p->Type * 100 + p->Value);
  EXPECT_EQ(all, (std::multiset<int>{2, 4, 6, 302}));
}

TEST(EggGameRules, PrizesPayByTypeAndSilverSaturates) {
  using P = DataManager::RewardStruct;
  struct Case {
    P prize;
    int64_t rate, paid;
  } cases[] = {{{0, 5}, 20, 100},
               {{3, 7}, 20, 7},
               {{1, 5}, 20, 0},  // a type the game does not pay
               {{0, 90}, 0, 0},
               {{0, 2}, std::numeric_limits<int64_t>::max() / 2 + 1, std::numeric_limits<int64_t>::max()}};
  for (const Case& c : cases) EXPECT_EQ(EggGame::PrizeAmount(c.prize, c.rate), c.paid) << c.prize.Type;
  for (auto [amount, size] : {std::pair{0, 0}, {500, 0}, {501, 1}, {1000, 1}, {1001, 2}})
    EXPECT_EQ(EggGame::CoinSize(amount), size) << amount;
}

// ---------------------------------------------------------------- the entry

// A new save offers the free start alone; it uses a play, starts the 30-minute cool-down and opens the game; then
// the free start does nothing until the cool-down ends, while the advert start opens the game at once.
TEST_F(EggGameTest, TheFreeStartCoolsDownAndTheAdvertStartDoesNot) {
  openEntry();
  Object& e = entry();
  EXPECT_EQ(text(e, "UseCount"), "Plays left: 5");
  EXPECT_FALSE(shown(e, "StartNow"));
  EXPECT_FALSE(shown(e, "JumpAd"));
  EXPECT_FALSE(shown(e, "StartTime"));

  ui.tap(e.child("Start"));
  ui.run(0.6f);
  EXPECT_EQ(store->GetEggBrokenCount(), 4);
  EXPECT_EQ(store->GetEggBrokenCDTime(), clock.now() + std::chrono::minutes(30));
  EXPECT_TRUE(isShown("EggBrokenGamePanel"));
  EXPECT_FALSE(isShown("EggBrokenPanel"));
  ui.tap(game().object().child("Bg/Close"));
  ui.run(0.6f);

  openEntry();
  EXPECT_EQ(text(e, "UseCount"), "Plays left: 4");
  EXPECT_TRUE(shown(e, "StartNow"));
  EXPECT_TRUE(shown(e, "StartTime"));
  EXPECT_EQ(text(e, "StartTime").substr(text(e, "StartTime").size() - 8), "00:30:00");
  e.require<EggBrokenPanel>().OnStarGame();
  EXPECT_EQ(store->GetEggBrokenCount(), 4);
  EXPECT_TRUE(isShown("EggBrokenPanel"));

  const LocalTime coolDown = store->GetEggBrokenCDTime();
  ui.tap(e.child("StartNow"));
  advertEnds();
  EXPECT_EQ(store->GetEggBrokenCount(), 3);
  EXPECT_EQ(store->GetEggBrokenCDTime(), coolDown);
  EXPECT_TRUE(isShown("EggBrokenGamePanel"));
  ui.tap(game().object().child("Bg/Close"));
  ui.run(0.6f);

  // Past the cool-down the countdown ends and clears it, and the free start works again.
  clock.advance(std::chrono::minutes(31));
  openEntry();
  ui.run(1.1f);
  EXPECT_FALSE(shown(e, "StartTime"));
  EXPECT_TRUE(store->GetEggBrokenCDTime().isZero());
  ui.tap(e.child("Start"));
  ui.run(0.6f);
  EXPECT_EQ(store->GetEggBrokenCount(), 2);
}

// With no play left the free start is closed for good; the advert start still opens the game and the plays stay 0;
// a ticket start with no ticket opens the shop and uses nothing.
TEST_F(EggGameTest, NoPlaysLeftStillLetsAdvertsInAndNoTicketOpensTheShop) {
  store->SetEggBrokenCount(0);
  openEntry();
  Object& e = entry();
  e.require<EggBrokenPanel>().OnStarGame();
  EXPECT_TRUE(isShown("EggBrokenPanel"));
  store->AddPlayerAdRoll(-store->GetPlayerAdRoll());
  ui.tap(e.child("JumpAd"));
  ui.run(0.6f);
  EXPECT_TRUE(isShown("ShopPanel"));
  EXPECT_EQ(store->GetEggBrokenCount(), 0);
  UIManagers::Instance->GetWindow("ShopPanel")->HideWindow("ShopPanel");
  ui.run(0.6f);
  ASSERT_TRUE(isShown("EggBrokenPanel"));
  ui.tap(e.child("StartNow"));
  advertEnds();
  EXPECT_TRUE(isShown("EggBrokenGamePanel"));
  EXPECT_EQ(store->GetEggBrokenCount(), 0);
}

// The HUD's egg icon counts the plays left and, while the free start cools down, the time left; with no play left
// its badge goes.
TEST_F(EggGameTest, TheHudIconShowsThePlaysLeftAndTheCoolDown) {
  store->SetEggBrokenCount(3);
  store->SetEggBrokenCDTime(clock.now() + std::chrono::minutes(10));
  addHud();
  ui.run(1.1f);
  Object& icon = hud->child("LeftMenu/SubLeftMenu/PlayEggIcon");
  EXPECT_TRUE(shown(icon, "Badge"));
  EXPECT_EQ(text(icon, "Badge/Count/Txt"), "3");
  ASSERT_TRUE(shown(icon, "Badge/CDtime"));
  const std::string left = text(icon, "Badge/CDtime/Txt");
  EXPECT_TRUE(left == "00:10:00" || left == "00:09:59") << left;
  clock.advance(std::chrono::minutes(11));
  store->SetEggBrokenCount(0);
  ui.run(1.1f);
  EXPECT_FALSE(shown(icon, "Badge/CDtime"));
  EXPECT_FALSE(shown(icon, "Badge"));
  EXPECT_EQ(text(icon, "Badge/Count/Txt"), "0");
}

// ---------------------------------------------------------------- the game

// Ten safe picks: each row credits its pick once its other eggs have broken, the tag walks the markers, and the
// success card opens after the tenth row with its prize counted. Taking pays the totals once and closes the game.
TEST_F(EggGameTest, AWholeRunPaysEveryPickTheTenthToo) {
  EggBrokenGamePanel& g = startRun();
  EXPECT_TRUE(g.HoldsPopups);
  int64_t coin = 0, gems = 0;
  for (int lv = 1; lv <= 10; ++lv) {
    ASSERT_EQ(g.CurrentLv, lv);
    EXPECT_TRUE(shown(g.object(), ("Levels/Lv_" + std::to_string(lv) + "/CurrentLv").c_str())) << lv;
    EXPECT_EQ(g.BoxValue.bomb >= 0, lv == 3 || lv == 10) << lv;
    const int i = safeEgg();
    const auto prize = *g.BoxValue.prizes[static_cast<size_t>(i)];
    (prize.Type == EggGame::Gems ? gems : coin) += prizeOf(i);
    pick(i);
    if (lv < 10) {
      EXPECT_EQ(g.TotalCoin, coin) << lv;
      EXPECT_EQ(g.TotalGem, gems) << lv;
      EXPECT_EQ(text(g.object(), "Totals/Coin/Num"), Utils::BigNumberToString(coin)) << lv;
      EXPECT_FALSE(g.IsKnockEgg) << lv;
    }
  }
  EXPECT_EQ(g.TotalCoin, coin);
  EXPECT_EQ(g.TotalGem, gems);
  EXPECT_TRUE(shown(g.object(), "Result/Success"));
  EXPECT_EQ(text(g.object(), "Result/Success/Coin/Num"), Utils::BigNumberToString(coin));
  // The card takes the close button's place.
  g.HideClick();
  EXPECT_TRUE(isShown("EggBrokenGamePanel"));

  const int64_t silver = store->GetPlayerSilver(), jewels = store->GetPlayerGems();
  ui.tap(g.object().child("Result/Success/SuccessGetReward"));
  g.OnSuccessGetReward();  // a second tap pays nothing
  ui.run(0.6f);
  EXPECT_EQ(store->GetPlayerSilver(), silver + coin);
  EXPECT_EQ(store->GetPlayerGems(), jewels + gems);
  EXPECT_FALSE(isShown("EggBrokenGamePanel"));
}

// The bomb goes off into the failure card, which holds the game open; a ticket buys a pick on the same row with the
// bomb's egg still open and refusing taps; cashing out after the next row pays twice after an advert.
TEST_F(EggGameTest, TheBombEndsTheRunUnlessATicketBuysAnotherPick) {
  EggBrokenGamePanel& g = startRun();
  pick(safeEgg());
  pick(safeEgg());
  ASSERT_EQ(g.CurrentLv, 3);
  const int64_t coin = g.TotalCoin;
  const int32_t gems = g.TotalGem;
  const int bomb = g.BoxValue.bomb;
  ASSERT_GE(bomb, 0);
  ui.tap(egg(bomb));
  ui.run(1.5f);
  EXPECT_TRUE(g.BoomIcon[static_cast<size_t>(bomb)]->object().activeInHierarchy());
  ui.run(3.f);
  ASSERT_TRUE(shown(g.object(), "Result/Failer"));
  EXPECT_TRUE(g.IsFailer);
  EXPECT_EQ(text(g.object(), "Result/Failer/Coin/Num"), Utils::BigNumberToString(coin));
  ui.tap(g.object().child("Bg/Close"));
  ui.run(0.6f);
  EXPECT_TRUE(isShown("EggBrokenGamePanel"));

  store->AddPlayerAdRoll(1 - store->GetPlayerAdRoll());
  ui.tap(g.object().child("Result/Failer/jumpAd"));
  ui.run(0.6f);
  EXPECT_EQ(store->GetPlayerAdRoll(), 0);
  EXPECT_FALSE(shown(g.object(), "Result"));
  EXPECT_FALSE(g.IsKnockEgg);
  EXPECT_EQ(g.CurrentLv, 3);
  EXPECT_FALSE(shown(g.object(), "GetRewardTo"));
  g.OnBoxClick(bomb);
  EXPECT_FALSE(g.IsKnockEgg);

  const int next = bomb == 0 ? 1 : 0;
  const int64_t won = prizeOf(next);
  const bool isGem = g.BoxValue.prizes[static_cast<size_t>(next)]->Type == EggGame::Gems;
  pick(next);
  ASSERT_EQ(g.CurrentLv, 4);
  EXPECT_EQ(g.TotalCoin, coin + (isGem ? 0 : won));
  EXPECT_EQ(g.TotalGem, gems + (isGem ? won : 0));
  ui.tap(g.object().child("GetRewardTo"));
  ui.run(0.6f);
  ASSERT_TRUE(shown(g.object(), "Result/Success"));
  const int64_t silver = store->GetPlayerSilver(), jewels = store->GetPlayerGems();
  ui.tap(g.object().child("Result/Success/SuccessGetRewardDouble"));
  advertEnds();
  EXPECT_EQ(store->GetPlayerSilver(), silver + 2 * g.TotalCoin);
  EXPECT_EQ(store->GetPlayerGems(), jewels + 2 * g.TotalGem);
  EXPECT_FALSE(isShown("EggBrokenGamePanel"));
}

// Giving up after the bomb pays nothing; cashing out before any pick shows nought and pays nought; a new showing
// starts afresh at level 1.
TEST_F(EggGameTest, GivingUpLosesTheRunAndANewShowingStartsAgain) {
  EggBrokenGamePanel& g = startRun();
  pick(safeEgg());
  pick(safeEgg());
  ui.tap(egg(g.BoxValue.bomb));
  ui.run(4.5f);
  const int64_t silver = store->GetPlayerSilver(), jewels = store->GetPlayerGems();
  ui.tap(g.object().child("Result/Failer/FailerCancel"));
  ui.run(0.6f);
  EXPECT_FALSE(isShown("EggBrokenGamePanel"));
  EXPECT_EQ(store->GetPlayerSilver(), silver);
  EXPECT_EQ(store->GetPlayerGems(), jewels);

  startRun();
  EXPECT_EQ(g.CurrentLv, 1);
  EXPECT_EQ(g.TotalCoin, 0);
  EXPECT_EQ(text(g.object(), "Totals/Coin/Num"), "0");
  EXPECT_TRUE(shown(g.object(), "Levels/Lv_1/CurrentLv"));
  EXPECT_FALSE(shown(g.object(), "Levels/Lv_3/CurrentLv"));
  EXPECT_TRUE(shown(g.object(), "Levels/Lv_3/Bomb"));
  EXPECT_FALSE(shown(g.object(), "Levels/Lv_2/Bomb"));
  ui.tap(g.object().child("GetRewardTo"));
  ui.run(0.6f);
  EXPECT_EQ(text(g.object(), "Result/Success/Coin/Num"), "0");
  ui.tap(g.object().child("Result/Success/SuccessGetReward"));
  ui.run(0.6f);
  EXPECT_EQ(store->GetPlayerSilver(), silver);
  EXPECT_FALSE(isShown("EggBrokenGamePanel"));
}

// With no ticket left, a card's ticket button opens the shop over the game; closing the shop comes back to the same
// card with the same winnings, not to a new run.
TEST_F(EggGameTest, TheShopOpenedFromACardComesBackToTheSameRun) {
  EggBrokenGamePanel& g = startRun();
  pick(safeEgg());
  const int64_t coin = g.TotalCoin;
  const int32_t gems = g.TotalGem;
  ui.tap(g.object().child("GetRewardTo"));
  ui.run(0.6f);
  store->AddPlayerAdRoll(-store->GetPlayerAdRoll());
  ui.tap(g.object().child("Result/Success/jumpAd"));
  ui.run(0.6f);
  ASSERT_TRUE(isShown("ShopPanel"));
  EXPECT_FALSE(isShown("EggBrokenGamePanel"));
  UIManagers::Instance->GetWindow("ShopPanel")->HideWindow("ShopPanel");
  ui.run(0.6f);
  ASSERT_TRUE(isShown("EggBrokenGamePanel"));
  EXPECT_EQ(g.CurrentLv, 2);
  EXPECT_TRUE(shown(g.object(), "Result/Success"));
  const int64_t silver = store->GetPlayerSilver(), jewels = store->GetPlayerGems();
  ui.tap(g.object().child("Result/Success/SuccessGetReward"));
  ui.run(0.6f);
  EXPECT_EQ(store->GetPlayerSilver(), silver + coin);
  EXPECT_EQ(store->GetPlayerGems(), jewels + gems);
}

// A run waiting under the shop is no longer the run to come back to once the game is opened anew from its entry
// (over the shop, or after every window was hidden at once): that showing starts a new run which plays, the game
// leaves the window stack, and its close does not bring it straight back.
TEST_F(EggGameTest, AGameOpenedAnewWhileARunWaitsUnderTheShopStartsANewRun) {
  for (bool hideAll : {false, true}) {
    SCOPED_TRACE(hideAll ? "every window hidden at once" : "the entry opened over the shop");
    store->SetEggBrokenCount(5);
    store->SetEggBrokenCDTime(LocalTime());
    EggBrokenGamePanel& g = startRun();
    pick(safeEgg());
    ui.tap(g.object().child("GetRewardTo"));
    ui.run(0.6f);
    store->AddPlayerAdRoll(-store->GetPlayerAdRoll());
    ui.tap(g.object().child("Result/Success/jumpAd"));
    ui.run(0.6f);
    ASSERT_TRUE(isShown("ShopPanel"));
    if (hideAll) {
      UIManagers::Instance->HideEveryWindow();
      ui.run(0.6f);
      UIManagers::Instance->ShowWindow("", "EggBrokenPanel", {});
    } else {
      UIManagers::Instance->ShowWindow("ShopPanel", "EggBrokenPanel", {});
    }
    ui.run(0.6f);
    ui.tap(entry().child("Start"));
    ui.run(0.6f);
    ASSERT_TRUE(isShown("EggBrokenGamePanel"));
    EXPECT_EQ(g.CurrentLv, 1);
    EXPECT_EQ(g.TotalCoin + g.TotalGem, 0);
    EXPECT_FALSE(g.IsKnockEgg);
    EXPECT_FALSE(shown(g.object(), "Result"));
    for (const auto& w : UIManagers::Instance->WindowStack) EXPECT_NE(w.get(), &g);
    pick(safeEgg());
    EXPECT_EQ(g.CurrentLv, 2);
    EXPECT_FALSE(g.IsKnockEgg);
    ui.tap(g.HideButton()->object());
    ui.run(1.f);
    EXPECT_FALSE(isShown("EggBrokenGamePanel"));
    if (isShown("ShopPanel")) UIManagers::Instance->GetWindow("ShopPanel")->HideWindow("ShopPanel");
    ui.run(0.6f);
    EXPECT_FALSE(isShown("EggBrokenGamePanel"));
  }
}

}  // namespace Lumen::Testing
