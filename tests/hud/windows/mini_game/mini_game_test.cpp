// The card game's rules, and its two windows from their layouts over a small salon: the tutorial's fixture with a
// store, the advert bridge on a host the test finishes adverts on, a stand-in for the shop, and a stand-in for the
// celebrity that only counts her departures.
#include "hud/windows/mini_game/mini_game.hpp"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../../bridge/recording_host.hpp"
#include "../../../tutorial/guide_fixture.hpp"
#include "../../hud_prefab.hpp"
#include "bridge/bridge_settings.hpp"
#include "bridge/host.hpp"
#include "bridge/kelm_manager.hpp"
#include "bridge/vexo_bridge.hpp"
#include "core/widgets/multilingual.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/random.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "floor/visitors/special_visitor.hpp"
#include "hud/window_parts/window_parts.hpp"

namespace Lumen::Testing {

// ---------------------------------------------------------------- the rules

// Every kind comes up; silver is 100-200 times the tip box in 64 bits, prestige 2-15, a product one of the four
// gifts; a draw of another kind keeps the last product's group.
TEST(MiniGameRules, ThePrizeIsDrawnByKindAndSilverOutgrows32Bits) {
  Engine::Random r(11);
  const int64_t tips = 30'000'000;  // 200 times this is past what 32 bits hold
  MiniGameResult result;
  std::set<int> kinds, groups;
  std::set<int64_t> prestige;
  int64_t top = 0;
  for (int i = 0; i < 3000; ++i) {
    int lastGroup = result.MiniGameGroup;
    MiniGame::DrawPrize(result, r, tips);
    kinds.insert(result.MiniGameType);
    switch (result.MiniGameType) {
      case MiniGame::Silver:
        ASSERT_EQ(result.MiniGameAward % tips, 0);
        ASSERT_GE(result.MiniGameAward, 100 * tips);
        ASSERT_LE(result.MiniGameAward, 200 * tips);
        top = std::max(top, result.MiniGameAward);
        ASSERT_EQ(result.MiniGameGroup, lastGroup);
        break;
      case MiniGame::Prestige:
        prestige.insert(result.MiniGameAward);
        ASSERT_EQ(result.MiniGameGroup, lastGroup);
        break;
      default:
        ASSERT_EQ(result.MiniGameAward, 1);
        groups.insert(result.MiniGameGroup);
    }
  }
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(groups, (std::set<int>{1001, 1002, 1003, 1004}));
  EXPECT_EQ(*prestige.begin(), 2);
  EXPECT_EQ(*prestige.rbegin(), 15);
  EXPECT_EQ(top, 200 * tips);
  EXPECT_GT(top, std::numeric_limits<int32_t>::max());

  // An empty tip box offers nothing; a boundless one saturates instead of wrapping.
  for (int64_t box : {int64_t{0}, std::numeric_limits<int64_t>::max() / 50}) {
    do MiniGame::DrawPrize(result, r, box);
    while (result.MiniGameType != MiniGame::Silver);
    EXPECT_EQ(result.MiniGameAward, box == 0 ? 0 : std::numeric_limits<int64_t>::max()) << box;
  }
  result.MiniGameAward = std::numeric_limits<int64_t>::max() / 2 + 1;
  EXPECT_EQ(MiniGame::Paid(result, 2), std::numeric_limits<int64_t>::max());
}

// The shuffle starts and ends with every card on its own place, and between its steps the three cards sit on three
// different places, the one going over lifted.
TEST(MiniGameRules, TheShuffleCrossesTheCardsAndBringsThemHome) {
  const std::array<Engine::Vec2, 3> homes{Engine::Vec2{-290, 0}, Engine::Vec2{0, 0}, Engine::Vec2{290, 0}};
  for (float t : {0.f, 1.f}) {
    auto poses = CardShuffle::PoseAt(t, homes, 100);
    for (size_t c = 0; c < 3; ++c) {
      EXPECT_FLOAT_EQ(poses[c].offset.x, homes[c].x) << t;
      EXPECT_NEAR(poses[c].lift, 0, 1e-3) << t;
    }
  }
  int moved = 0;
  for (int step = 1; step < 5; ++step) {
    auto poses = CardShuffle::PoseAt(step / 5.f - 1e-4f, homes, 100);
    std::set<float> places;
    for (auto& p : poses) places.insert(std::round(p.offset.x));
    EXPECT_EQ(places.size(), 3u) << step;
    auto mid = CardShuffle::PoseAt((step - 0.5f) / 5.f, homes, 100);
    for (size_t c = 0; c < 3; ++c) moved += std::abs(mid[c].lift) > 50;
  }
  EXPECT_GE(moved, 8);
}

// ---------------------------------------------------------------- the windows

class ShopStandIn : public BasicWindow {};

// Counts how often the game sends her away.
class CelebrityStandIn : public SpecialVisitor {
 public:
  int left = 0;
  void Leave() override { ++left; }
};

class MiniGameWindowsTest : public GuideTest {
 protected:
  void SetUp() override {
    GuideTest::SetUp();
    Layouts& l = *ui.layouts;
    prepareHudPrefab(l, ui.world());
    l.registerType<AdvertChoice>("AdvertChoice");
    registerMiniGameTypes(l);
    fs::path d = root / "assets" / "Datas";
    std::ofstream(d / "Product.json") << R"([{"ID":1,"Group":1001,"Level":-1,"Icon":"card"},
      {"ID":2,"Group":1002,"Level":-1,"Icon":"samplebox"},{"ID":3,"Group":1003,"Level":-1,"Icon":"bouquet"},
      {"ID":4,"Group":1004,"Level":-1,"Icon":"stamp"},{"ID":5,"Group":1005,"Level":-1}])";
    data = std::make_unique<DataManager>(root / "assets", random, clock);
    DataManager::Instance = data.get();
    logSink = Log::addSink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors.push_back(line);
    });
    prefs->setInt("Guide", 22);
    windows = std::make_unique<UIManagers>();
    startGuide();
    settings = BridgeSettings::load(std::filesystem::path(LUMEN_SOURCE_DIR) / "assets" / "settings.json");
    analytics = std::make_unique<KelmManager>(host, settings);
    KelmManager::Instance = analytics.get();
    host.skipCommon = true;
    if (GameManager::Instance) GameManager::Instance->IsUseSdk = true;
    bridge = &ui.world().create(VexoBridge::kObjectName).add<VexoBridge>(host, *prefs, *analytics, settings);
    for (const char* name : {"MiniGameDialogPanel", "MiniGamePanel"})
      add(ui.layouts->instantiate(std::string("Prefabs/UI/MiniGame/") + name, ui.canvas));
    Engine::Object& shop = ui.world().create("ShopPanel", ui.canvas);
    RectTransform::of(shop).sizeDelta = {300, 300};
    shop.add<ColorRect>();
    Engine::Object& close = ui.world().create("Close", &shop);
    close.add<ColorRect>();
    close.add<Button>();
    shop.add<ShopStandIn>();
    add(shop);
    Engine::Object& her = ui.world().create("Celebrity");
    celebrity = &her.add<CelebrityStandIn>();
    made.push_back(&her);
  }
  void TearDown() override {
    Log::removeSink(logSink);
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (Engine::Object* o : made) o->destroy();
    if (bridge) bridge->object().destroy();
    ui.frame();
    if (KelmManager::Instance == analytics.get()) KelmManager::Instance = nullptr;
    analytics.reset();
    windows.reset();
    GuideTest::TearDown();
  }
  void add(Engine::Object& o) {
    made.push_back(&o);
    ui.frame();
    o.require<Windows>().OnStart(ui.shield);
  }

  MiniGameDialogPanel& dialog() { return window("MiniGameDialogPanel").require<MiniGameDialogPanel>(); }
  MiniGamePanel& table() { return window("MiniGamePanel").require<MiniGamePanel>(); }
  Engine::Object& window(const char* name) { return windows->GetWindow(name)->object(); }
  bool isShown(const char* name) { return windows->GetWindow(name)->IsShow(); }
  bool on(Engine::Object& root, const char* path) { return root.child(path).activeInHierarchy(); }
  std::string text(Engine::Object& root, const char* path) { return root.child(path).require<Text>().text(); }
  Engine::Object& cardAt(int i) { return window("MiniGamePanel").child("Bg/Card_" + std::to_string(i)); }

  // The offer, drawn again until it holds a prize of `kind`.
  void offer(int kind) {
    do {
      windows->ShowWindow("", "MiniGameDialogPanel", static_cast<SpecialVisitor*>(celebrity));
      if (dialog().result.MiniGameType != kind) windows->HideAllWindow();
      ui.run(0.6f);
    } while (dialog().result.MiniGameType != kind);
  }
  // From the offer to the table, through the pulse, the wait and the shuffle, until the cards take taps.
  void play() {
    ui.tap(window("MiniGameDialogPanel").child("Confirm"));
    ui.run(0.6f);
    ASSERT_TRUE(isShown("MiniGamePanel"));
    deal();
  }
  void deal() {
    ui.run(0.9f + 2.f + 1.5f + 1.6f);
    ASSERT_TRUE(table().card[0]->interactable);
  }
  int loser() { return table().WinnerAt() == 0 ? 1 : 0; }

  std::unique_ptr<UIManagers> windows;
  RecordingHost host;
  BridgeSettings settings;
  std::unique_ptr<KelmManager> analytics;
  VexoBridge* bridge = nullptr;
  CelebrityStandIn* celebrity = nullptr;
  std::vector<Engine::Object*> made;
  int logSink = 0;
  std::vector<std::string> errors;
};

// The offer shows the prize with play and decline and sends her away once it has appeared; the table deals face
// up, takes no taps until the shuffle is done, and the winner wins; taking the prize once pays it once, clears the
// stack and closes everything.
TEST_F(MiniGameWindowsTest, AHitPaysThePrizeOnceAndLeavesNoWindowBehind) {
  store->SetTipBalance(30'000'000);
  offer(MiniGame::Silver);
  Engine::Object& d = window("MiniGameDialogPanel");
  EXPECT_EQ(celebrity->left, 1);
  EXPECT_TRUE(on(d, "Award"));
  EXPECT_FALSE(on(d, "AwardGet"));
  EXPECT_TRUE(on(d, "Confirm"));
  EXPECT_TRUE(on(d, "Cancel"));
  EXPECT_FALSE(on(d, "ConfirmGet"));
  EXPECT_FALSE(on(d, "jumpAd"));
  EXPECT_TRUE(on(d, "Bg/Close"));
  const int64_t prize = dialog().result.MiniGameAward;
  EXPECT_EQ(text(d, "Award/Num"), " x " + std::to_string(prize));
  const int fails = host.count("npc_fail"), wins = host.count("npc_success");

  ui.tap(d.child("Confirm"));
  ui.run(0.6f);
  ASSERT_TRUE(isShown("MiniGamePanel"));
  EXPECT_FALSE(isShown("MiniGameDialogPanel"));
  MiniGamePanel& t = table();
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(t.cardF[i]->object().activeSelf()) << i;
  EXPECT_EQ(t.cardF[static_cast<size_t>(t.WinnerAt())]->sprite(), &ui.ui->sprite("ui/mini_game/card_win"));
  // A tap before the shuffle is over is caught by the shield.
  ui.tap(cardAt(t.WinnerAt()));
  ui.frame();
  EXPECT_TRUE(isShown("MiniGamePanel"));
  deal();
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(t.cardF[i]->object().activeSelf()) << i;
  ui.run(1.5f);  // the shield goes behind the cards

  const int64_t silver = store->GetPlayerSilver();
  ui.tap(cardAt(t.WinnerAt()));
  ui.run(0.6f);
  ASSERT_TRUE(isShown("MiniGameDialogPanel"));
  EXPECT_FALSE(isShown("MiniGamePanel"));
  EXPECT_EQ(windows->StackCount(), 0);
  EXPECT_FALSE(on(d, "Bg/Close"));
  EXPECT_TRUE(on(d, "AwardGet"));
  EXPECT_TRUE(on(d, "ConfirmGet"));
  EXPECT_TRUE(on(d, "jumpAd"));
  EXPECT_FALSE(on(d, "Award"));
  EXPECT_FALSE(on(d, "Confirm"));
  EXPECT_EQ(d.child("Info").require<Multilingual>().Key(), "key_minigameok");

  ui.tap(d.child("CancelGet"));
  ui.run(0.6f);
  EXPECT_EQ(store->GetPlayerSilver(), silver + prize);
  EXPECT_FALSE(isShown("MiniGameDialogPanel"));
  EXPECT_EQ(windows->GetShowedWindow(), nullptr);
  EXPECT_EQ(windows->StackCount(), 0);
  EXPECT_TRUE(host.sent("Event_bill_get", "npc_mnhg " + std::to_string(std::numeric_limits<int32_t>::max())));
  // The offer giving way to the table was a loss so far; the win reports at the payment and at the hide.
  EXPECT_EQ(host.count("npc_fail"), fails + 1);
  EXPECT_EQ(host.count("npc_success"), wins + 2);
}

// A miss offers a new deal; a ticket buys one, which deals all three again with the buttons hidden; with no ticket
// left the shop opens and spends nothing (the table deals afresh when it comes back); the exit gives the lost
// result, which pays nothing and closes to the salon.
TEST_F(MiniGameWindowsTest, AMissDealsAgainForATicketAndTheExitLoses) {
  offer(MiniGame::Prestige);
  play();
  MiniGamePanel& t = table();
  Engine::Object& o = t.object();
  ui.run(1.5f);
  ui.tap(cardAt(loser()));
  ui.frame();
  EXPECT_TRUE(on(o, "BtnGroup"));
  EXPECT_TRUE(on(o, "BtnGroup/jumpAd"));
  EXPECT_EQ(t.dialog->Key(), "key_minigameerror");
  EXPECT_EQ(host.count("q7mg2a"), 1);
  EXPECT_FALSE(t.card[0]->interactable);

  store->AddPlayerAdRoll(1 - store->GetPlayerAdRoll());
  ui.tap(o.child("BtnGroup/jumpAd"));
  ui.frame();
  EXPECT_EQ(store->GetPlayerAdRoll(), 0);
  EXPECT_FALSE(on(o, "BtnGroup"));
  EXPECT_EQ(t.dialog->Key(), "key_minigamebegan");
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(t.cardF[i]->object().activeSelf()) << i;
  deal();
  ui.run(1.5f);
  ui.tap(cardAt(loser()));
  ui.frame();
  ui.tap(o.child("BtnGroup/jumpAd"));
  ui.run(0.6f);
  EXPECT_TRUE(isShown("ShopPanel"));
  EXPECT_FALSE(isShown("MiniGamePanel"));
  EXPECT_EQ(store->GetPlayerAdRoll(), 0);
  // Back from the shop the table deals afresh.
  windows->GetWindow("ShopPanel")->HideWindow("ShopPanel");
  ui.run(0.6f);
  ASSERT_TRUE(isShown("MiniGamePanel"));
  EXPECT_FALSE(on(o, "BtnGroup"));
  deal();
  ui.run(1.5f);
  ui.tap(cardAt(loser()));
  ui.frame();

  const int64_t prestige = store->GetPlayerPrestige();
  ui.tap(o.child("BtnGroup/Exit"));
  ui.run(0.6f);
  Engine::Object& d = window("MiniGameDialogPanel");
  ASSERT_TRUE(isShown("MiniGameDialogPanel"));
  EXPECT_EQ(d.child("Info").require<Multilingual>().Key(), "key_minigamefail");
  EXPECT_FALSE(on(d, "AwardGet"));
  EXPECT_FALSE(on(d, "ConfirmGet"));
  EXPECT_FALSE(on(d, "CancelGet"));
  EXPECT_FALSE(on(d, "Confirm"));
  EXPECT_TRUE(on(d, "Bg/Close"));
  EXPECT_EQ(windows->StackCount(), 0);
  ui.tap(d.child("Bg/Close"));
  ui.run(0.6f);
  EXPECT_EQ(windows->GetShowedWindow(), nullptr);
  EXPECT_EQ(store->GetPlayerPrestige(), prestige);

  // The next game starts with the buttons hidden again.
  offer(MiniGame::Prestige);
  play();
  EXPECT_FALSE(on(table().object(), "BtnGroup"));
}

// Taking a won prize twice by advert pays nothing while the advert is out (a cancelled one leaves the result as it
// was) and twice the prize when it completes; a product prize goes into the bag.
TEST_F(MiniGameWindowsTest, TheAdvertDoublesAWonPrizeOnlyWhenItCompletes) {
  offer(MiniGame::Product);
  const int group = dialog().result.MiniGameGroup;
  EXPECT_EQ(window("MiniGameDialogPanel").child("Award/Icon").require<Image>().sprite(),
            &ui.ui->sprite("ui/mini_game/product_" + data->GetProduct(group, -1).Icon));
  play();
  ui.run(1.5f);
  ui.tap(cardAt(table().WinnerAt()));
  ui.run(0.6f);
  Engine::Object& d = window("MiniGameDialogPanel");
  ASSERT_TRUE(isShown("MiniGameDialogPanel"));
  ui.tap(d.child("ConfirmGet"));
  ui.run(0.6f);
  EXPECT_EQ(host.adverts, 1);
  EXPECT_EQ(store->GetBagBeanNum(group, -1), 0);
  EXPECT_TRUE(isShown("MiniGameDialogPanel"));
  EXPECT_TRUE(on(d, "ConfirmGet"));

  host.finishAdvert();
  ui.run(0.6f);
  EXPECT_EQ(store->GetBagBeanNum(group, -1), 2);
  EXPECT_EQ(dialog().multipleNum, 2);
  EXPECT_EQ(windows->GetShowedWindow(), nullptr);
}

// Closing the table brings the offer back from the window stack, safely after she has left the floor; the offer
// made again pays nothing.
TEST_F(MiniGameWindowsTest, ClosingTheTableAfterSheLeftReturnsToTheOffer) {
  offer(MiniGame::Prestige);
  const int64_t prestige = store->GetPlayerPrestige();
  ui.tap(window("MiniGameDialogPanel").child("Confirm"));
  ui.run(0.6f);
  ASSERT_TRUE(isShown("MiniGamePanel"));
  celebrity->object().destroy();
  made.pop_back();
  ui.frame();
  ui.tap(window("MiniGamePanel").child("Close"));
  ui.run(0.6f);
  EXPECT_FALSE(isShown("MiniGamePanel"));
  ASSERT_TRUE(isShown("MiniGameDialogPanel"));
  EXPECT_TRUE(on(window("MiniGameDialogPanel"), "Confirm"));
  windows->HideAllWindow();
  ui.run(0.6f);
  EXPECT_EQ(windows->GetShowedWindow(), nullptr);
  EXPECT_EQ(store->GetPlayerPrestige(), prestige);
}

}  // namespace Lumen::Testing
