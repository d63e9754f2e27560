/*
 * Exercises the daily sign-in window end to end: what each tile shows, what a claim pays, how
 * doubling by advert or ticket works, and when a claim must pay nothing. The window reads its day
 * and claimed flag from the player's store, and a claim writes the reward and the next day back
 * there, so the checks compare the store and the visible widgets. A doubled claim goes through the
 * advert bridge to a recording host, and pays only when the test ends the advert. The store has to
 * be open before the window is built, because the services and the bridge take the preferences it
 * opens.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../../../bridge/recording_host.hpp"
#include "../../../core/ui_fixture.hpp"
#include "../../../state/state_fixture.hpp"
#include "bridge/bridge_settings.hpp"
#include "bridge/kelm_manager.hpp"
#include "bridge/vexo_bridge.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/game_services.hpp"
#include "engine/platform/clock.hpp"
#include "hud/window_parts/advert_choice.hpp"
#include "hud/windows/signin/signin_item.hpp"
#include "hud/windows/signin/signin_panel.hpp"
#include "state/bean_manager.hpp"

namespace Lumen::Testing {

namespace {

// Seven days: silver, gold, a decoration, three capsules, gems, a bag item, a decoration.
const char* kSignin = R"([
  {"ID":0,"Date":1,"CurrencyAward":800,"CurrencyType":0,"ItemAward":"-1","DecorationsAward":-1},
  {"ID":1,"Date":2,"CurrencyAward":10,"CurrencyType":1,"ItemAward":"-1","DecorationsAward":-1},
  {"ID":2,"Date":3,"CurrencyAward":0,"CurrencyType":-1,"ItemAward":"-1","DecorationsAward":112},
  {"ID":3,"Date":4,"CurrencyAward":0,"CurrencyType":-1,"ItemAward":"1005,3","DecorationsAward":-1},
  {"ID":4,"Date":5,"CurrencyAward":30,"CurrencyType":3,"ItemAward":"-1","DecorationsAward":-1},
  {"ID":5,"Date":6,"CurrencyAward":20,"CurrencyType":1,"ItemAward":"-1","DecorationsAward":-1},
  {"ID":6,"Date":7,"CurrencyAward":0,"CurrencyType":-1,"ItemAward":"-1","DecorationsAward":101}])";

}  // namespace

// The sign-in window from its layout on a real screen, over the player's state, the advert bridge on a host the
// test drives, and the analytics.
class SigninWindowsTest : public ::testing::Test, protected TempSave {
 protected:
  void SetUp() override {
    auto tables = fixtureTables();
    tables["Signin"] = kSignin;
    // Groups 112 and 101 are the ones the decoration days award, and group 1005 at level -1 below
    // matches the capsule gift, so each gift that names an item finds a row.
    tables["Decorations"] = R"([{"ID":1,"Group":112,"Name":"key_a","Icon":"deco_look_1"},
                                {"ID":2,"Group":101,"Name":"key_a","Icon":"deco_lanterns"}])";
    tables["Product"] = R"([{"ID":1,"Group":1005,"Level":-1,"Name":"key_a","Icon":"capsule"}])";
    tables["Language"] = R"([{"ID":1,"Key":"key_signinday","English":"Day {0}"}])";
    makeFolder("signin", tables);
    ASSERT_NO_FATAL_FAILURE(openStore());
    World& w = ui.world();
    w.addSystem<GameServices>(random, *prefs);
    ui.layouts->registerType<AdvertChoice>("AdvertChoice");
    ui.layouts->registerType<SigninPanel>("SigninPanel");
    ui.layouts->registerType<SigninItem>("SigninItem");
    GameManager::Instance->IsUseSdk = true;
    settings = BridgeSettings::load(std::filesystem::path(LUMEN_SOURCE_DIR) / "assets" / "settings.json");
    analytics = std::make_unique<KelmManager>(host, settings);
    // The global points at an object this fixture owns, so TearDown has to clear it before that
    // object is freed.
    KelmManager::Instance = analytics.get();
    bridge = &w.create(VexoBridge::kObjectName).add<VexoBridge>(host, *prefs, *analytics, settings);
    ui.texts.en["key_signinday"] = "Day {0}";
    ui.frame();
    Object& o = ui.layouts->instantiate("Prefabs/UI/Signin/SigninPanel", ui.canvas);
    ui.frame();
    panel = &o.require<SigninPanel>();
    panel->OnStart(ui.shield);
  }
  // The window and the bridge go first, with a frame to finish their destruction, because the
  // bridge was given a reference to the analytics object that is freed afterwards.
  void TearDown() override {
    panel->object().destroy();
    bridge->object().destroy();
    ui.frame();
    if (KelmManager::Instance == analytics.get()) KelmManager::Instance = nullptr;
    analytics.reset();
    closeSave();
  }
  // Starts the store again over what it saved; the tables stay, so the tiles keep their rows.
  void openStore() {
    ASSERT_NO_FATAL_FAILURE(openPrefs());
    // Tables are read on the first call only; later calls reopen the preferences and the store
    // alone.
    if (!data) readTables();
    startStore();
  }
  void open() {
    ui.manager.ShowWindow("", "SigninPanel", {});
    ui.run(0.5f);
  }
  // Half a second of frames follows the tap, so callers can check its result straight away.
  void tap(const char* path) {
    ui.tap(panel->object().child(path));
    ui.run(0.5f);
  }
  // False also when only a parent is hidden, so a button under "Double" counts as hidden along
  // with its group.
  bool shown(const char* path) { return panel->object().child(path).activeInHierarchy(); }
  std::string text(const char* path) { return panel->object().child(path).require<Text>().text(); }

  UiWorld ui;
  RecordingHost host;
  BridgeSettings settings;
  // Built from the host and the settings, which are declared earlier and so outlive it.
  std::unique_ptr<KelmManager> analytics;
  // Not owned here: the bridge and the panel belong to their world objects, which TearDown
  // destroys.
  VexoBridge* bridge = nullptr;
  SigninPanel* panel = nullptr;
};

// The stored day counts from zero: at 2, the first two gifts are taken, Item3 is today's and Item4
// is next. The seventh tile has a background of its own.
TEST_F(SigninWindowsTest, TilesShowEachDaysGiftAndWhichDayIsToday) {
  store->SetSigninDay(2, false);
  open();
  EXPECT_EQ(text("Item1/Day"), "Day 1");
  EXPECT_EQ(text("Item1/Number"), "x800");
  EXPECT_EQ(text("Item3/Number"), "1");
  EXPECT_EQ(text("Item4/Number"), "x3");
  auto bg = [this](const char* path) { return panel->object().child(path).require<Image>().sprite(); };
  // Backgrounds are compared by address, which works because the library hands out one sprite per
  // name.
  auto drawing = [this](const char* name) { return &ui.world().system<SpriteLibrary>().get(name); };
  EXPECT_EQ(bg("Item2"), drawing("ui/signin/tile_taken"));
  EXPECT_EQ(bg("Item3"), drawing("ui/signin/tile_today"));
  EXPECT_EQ(bg("Item4"), drawing("ui/signin/tile_next"));
  EXPECT_EQ(bg("Item7"), drawing("ui/signin/tile_last"));
}

TEST_F(SigninWindowsTest, EachKindOfGiftPaysItsAmountTimesTheMultiplier) {
  // Day, how it is taken, and what the store shows afterwards.
  struct Case {
    // Zero-based, so it equals the ID of the table row. Day 1 doubled gives 10 x 2 = 20 gold, and
    // day 3 doubled gives 3 x 2 = 6 capsules.
    int day;
    bool doubled;
    int64_t silver, gold, gems, capsules;
  } cases[] = {
      {0, false, 200 + 800, 0, 0, 0},
      {1, true, 200, 20, 0, 0},
      {3, true, 200, 0, 0, 6},
      {4, false, 200, 0, 30, 0},
  };
  for (const Case& c : cases) {
    openStore();
    // The add calls take a difference, and balances carry over from the previous case through the
    // save. Adding 200 minus the current amount sets exactly 200, so a wrong payment in any
    // currency shows up.
    store->AddPlayerSilver(200 - store->GetPlayerSilver());
    store->AddPlayerGold(-store->GetPlayerGold());
    store->AddPlayerGems(-store->GetPlayerGems());
    if (int held = store->GetBagBeanNum(1005, -1)) store->AddBagBeanNum(1005, -1, -held, 3);
    store->SetSigninDay(c.day, false);
    open();
    if (c.doubled) {
      tap("Double/DGetBtn");
      // The tap only starts the advert; the doubled gift is paid once the host reports its end.
      host.finishAdvert();
      ui.run(0.5f);
    } else {
      tap("GetBtn");
    }
    EXPECT_EQ(store->GetSigninDay(), c.day + 1) << c.day;
    EXPECT_TRUE(store->GetSigninToday()) << c.day;
    EXPECT_EQ(store->GetPlayerSilver(), c.silver) << c.day;
    EXPECT_EQ(store->GetPlayerGold(), c.gold) << c.day;
    EXPECT_EQ(store->GetPlayerGems(), c.gems) << c.day;
    EXPECT_EQ(store->GetBagBeanNum(1005, -1), c.capsules) << c.day;
    ui.run(0.5f);
  }
}

// Two claims compete for one day: the plain one pays 10 gold first, and the advert ending later
// must add nothing and must not move the day past 2.
TEST_F(SigninWindowsTest, ADayPaysOnceHoweverLateTheAdvertEnds) {
  store->SetSigninDay(1, false);
  open();
  tap("Double/DGetBtn");
  // While the advert plays the plain claim is taken in the window opened again.
  ui.manager.GetWindow("SigninPanel")->HideWindow("SigninPanel");
  ui.run(0.5f);
  open();
  tap("GetBtn");
  EXPECT_EQ(store->GetPlayerGold(), 10);
  host.finishAdvert();
  ui.run(0.5f);
  EXPECT_EQ(store->GetPlayerGold(), 10);
  EXPECT_EQ(store->GetSigninDay(), 2);

  // Opened again the same day: only the mark that today's gift is in.
  open();
  EXPECT_FALSE(shown("GetBtn"));
  EXPECT_FALSE(shown("Double/DGetBtn"));
  EXPECT_FALSE(shown("Double/jumpAd"));
  EXPECT_TRUE(shown("Geted"));
  // Calls the claim directly, since the buttons are hidden, to show that the payout itself refuses
  // a second claim on the same day.
  panel->GetAward(2);
  EXPECT_EQ(store->GetSigninDay(), 2);
  EXPECT_EQ(store->GetPlayerGold(), 10);
}

TEST_F(SigninWindowsTest, ADecorationDayIsNotDoubledSpendsNoTicketAndKeepsTheLookSelected) {
  // One ticket is in hand so that spending it by mistake would show in the count.
  store->AddPlayerAdRoll(1);
  store->SetSigninDay(2, false);
  open();
  EXPECT_FALSE(shown("Double/DGetBtn"));
  EXPECT_TRUE(shown("Double/NoDouble/DGetBtn"));
  tap("Double/NoDouble/DGetBtn");
  tap("Double/NoDouble/jumpAd");
  // The handler is called as well as the greyed buttons tapped, so the refusal can't rest on the
  // buttons alone.
  panel->OnGetDoubleAward();
  ui.run(0.5f);
  EXPECT_EQ(store->GetPlayerAdRoll(), 1);
  EXPECT_EQ(store->GetSigninDay(), 2);
  EXPECT_EQ(host.adverts, 0);
  tap("GetBtn");
  EXPECT_EQ(store->GetSigninDay(), 3);
  EXPECT_TRUE(store->GetNewYearAdornUnlocked(112));
  EXPECT_TRUE(store->GetNewYearAdornSelected(112));
  // The selection is in the save: a restart still wears the new look.
  ui.run(0.5f);
  // Rebuilds the store from the save, so the two checks below read what was persisted, not what
  // was in memory.
  openStore();
  EXPECT_TRUE(store->GetNewYearAdornSelected(112));
  EXPECT_EQ(store->GetSigninDay(), 3);
}

TEST_F(SigninWindowsTest, TheTicketDoublesAndAfterTheSeventhDayNothingPays) {
  store->AddPlayerAdRoll(1);
  store->SetSigninDay(4, false);
  open();
  tap("Double/jumpAd");
  EXPECT_EQ(store->GetPlayerAdRoll(), 0);
  // Day index 4 gives 30 gems, doubled to 60 at once: no advert has to finish when a ticket is
  // used.
  EXPECT_EQ(store->GetPlayerGems(), 60);
  EXPECT_EQ(host.count("Event_ticket_use"), 1);
  ui.run(0.5f);

  // Seven is one past the last row, ID 6. Today is marked unclaimed, so the claim can be refused
  // only because the days have run out.
  store->SetSigninDay(7, false);
  const int64_t silver = store->GetPlayerSilver();
  open();
  EXPECT_TRUE(shown("Geted"));
  panel->GetAward(1);
  EXPECT_EQ(store->GetSigninDay(), 7);
  EXPECT_EQ(store->GetPlayerSilver(), silver);
}

}  // namespace Lumen::Testing
