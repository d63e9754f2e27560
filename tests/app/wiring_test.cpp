// The real boot's wiring into the main scene: the store's reports reach the analytics log, purchases go through the
// billing front, and rewards fly to the balances along the top, which follow the store.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "../bridge/bridge_rig.hpp"
#include "app/assets.hpp"
#include "app/boot/boot_context.hpp"
#include "app/boot/scene_loading.hpp"
#include "app/game.hpp"
#include "bridge/billing_manager.hpp"
#include "bridge/kelm_manager.hpp"
#include "core/scenes/canvas_m.hpp"
#include "core/sound/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/clock.hpp"
#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/text.hpp"
#include "state/bean_manager.hpp"

using namespace Lumen;
using namespace Lumen::Engine;

namespace {

// Boots a whole game on a hidden display for each test and runs it until the main scene is up, so
// the tests act on the wiring the real start makes. Tests move time only through frame(), which
// advances the simulated clock and the game together, and read the screen through shown(). The log
// is kept from before the boot until after the shutdown, and a single error in it fails the test.
class WiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep the save folders of parallel runs and of the tests
    // in this class apart.
    dir = std::filesystem::temp_directory_path() / ("lumen-wiring-" + std::to_string(getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Display::Config config;
    config.width = 540;
    config.height = 960;
    config.hidden = true;
    display = std::make_unique<Display>(config);
    GameSetup setup;
    setup.assets = findAssets();
    setup.saveDir = dir;
    setup.display = display.get();
    setup.clock = &clock;
    setup.seed = 5;
    game = std::make_unique<Game>(setup);
    game->renderer().enabled = false;
    game->scenes().finishParsingEachFrame = true;
    game->prefs().setInt(SceneLoading::kPrivacyKey, 1);  // consent given on an earlier start
    game->start("Start");
    // Loading is spread over frames, so the boot is stepped until the scene changes. The limit of
    // 3000 frames, 50 simulated seconds, turns a stuck boot into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 3000 && game->scenes().current() != "Main"; ++i) frame();
    ASSERT_EQ(game->scenes().current(), "Main");
    frame();
  }
  void TearDown() override {
    // The game was given a plain pointer to the display, so it goes first. A test that already
    // reset the game makes this a harmless repeat.
    game.reset();
    display.reset();
    std::filesystem::remove_all(dir);
    // Read after the game is gone, so errors logged during shutdown count too. The message is
    // evaluated only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  }
  void frame(bool draw = false) {
    clock.advance(std::chrono::microseconds(16667));
    // Drawing is switched on for this one frame and off again afterwards, which keeps the long
    // runs of frames cheap.
    game->renderer().enabled = draw;
    game->frame(1 / 60.f, draw);
    game->renderer().enabled = false;
  }
  // A missing node gives a readable text instead of a crash, so the comparison fails and names the
  // path.
  std::string shown(const std::string& path) const {
    Object* o = game->world().find("Canvas")->find(path);
    return o ? o->require<Text>().text() : "(missing " + path + ")";
  }

  // Declared before the display and the game, so it listens before either exists and is destroyed
  // after both.
  Testing::LogLines log;
  std::filesystem::path dir;
  SimulatedClock clock{*LocalTime::parse("2026-03-02 09:00:00")};
  std::unique_ptr<Display> display;
  std::unique_ptr<Game> game;
};

TEST_F(WiringTest, StoreReportsReachTheAnalyticsLogAndPurchasesGoThroughBilling) {
  BeanManager& store = *BeanManager::Instance;
  ASSERT_TRUE(store.AddPlayerGold(40));
  int64_t gold = store.GetPlayerGold();
  EXPECT_TRUE(log.any(log.infos, "analytics Event_UserSet(\"last_coin\", " + std::to_string(gold) + ")"));
  EXPECT_TRUE(log.any(log.infos, "analytics Event_UserAdd(\"total_get_coin\", 40)"));
  // Spending is a negative amount, but the log reports it as a positive sum under another name:
  // -15 arrives as 15.
  ASSERT_TRUE(store.AddPlayerGold(-15));
  EXPECT_TRUE(log.any(log.infos, "analytics Event_UserAdd(\"total_use_coin\", 15)"));
  EXPECT_TRUE(log.any(log.infos, "analytics OnEvent(\"\", \"\")"));  // the first gold spend, token unwritten

  // The store SDK is off on the desktop: a purchase is granted at once and counted as the first.
  ASSERT_NE(BillingManager::Instance, nullptr);
  // The callback writes into this local by reference, and the value is checked right after OnPay
  // with no frame in between, so the grant has to happen within the call.
  std::string granted;
  BillingManager::Instance->PaySuccessCallBack.add([&](const std::string& sku) { granted = sku; });
  BillingManager::Instance->OnPay("vt_tovr120584002.150gems.099");
  EXPECT_EQ(granted, "vt_tovr120584002.150gems.099");
  EXPECT_EQ(game->prefs().getInt(BillingManager::kFirstPayKey), 1);

  // Ending the game must also clear both singletons, or a later game in the same process would
  // find stale pointers.
  game.reset();
  EXPECT_EQ(BillingManager::Instance, nullptr);
  EXPECT_EQ(KelmManager::Instance, nullptr);
}

TEST_F(WiringTest, EverySoundKeyPlaysItsOwnClipAndTheShownKeysHaveEnglish) {
  BootState& state = game->boot().state;
  for (const char* key : {"BGM", "BtnClick", "NewYearBGM", "Awheel", "Silver", "Gold", "Cut", "Haircutcompleted",
                          "Rubbish", "Attack", "Clown", "putup", "Yanhua", "AwheelAward"})
    EXPECT_EQ(state.GetSoundClip(key)->name, key);
  for (const char* key : {"key_privacy_title",   "key_privacy_text",  "key_privacy_agree", "key_privacy_policy",
                          "key_privacy_terms",   "key_BuChong_4",     "key_need",          "key_qsjn",
                          "key_unlockdailytask", "key_unlocktupfa2",  "key_wufafangzhi",   "key_dialogtitle",
                          "key_paiduiman",       "key_information",   "key_full",          "key_moneyplug",
                          "key_goldplug",        "key_shengwangplug", "key_gems",          "key_timespeed",
                          "key_yingye"}) {
    // Getting the key itself back counts as a missing text, just as an empty one does.
    std::string text = state.GetLanguageTxt(key);
    EXPECT_FALSE(text.empty() || text == key) << key;
  }
  // The callers fill these.
  EXPECT_NE(state.GetLanguageTxt("key_qsjn").find("{1}"), std::string::npos);
  EXPECT_NE(state.GetLanguageTxt("key_yingye").find("{0}"), std::string::npos);
  // Texts handed whole to the message dialog carry its title and message.
  EXPECT_NE(state.GetLanguageTxt("key_unlockdailytask").find(','), std::string::npos);
}

TEST_F(WiringTest, CountersFollowTheStoreAndFlyingIconsArriveThenGo) {
  BeanManager& store = *BeanManager::Instance;
  EXPECT_EQ(shown("TopBar/Silver/MultilingualTxt"), std::to_string(store.GetPlayerSilver()));
  EXPECT_EQ(shown("TopBar/Prestige/MultilingualTxt"), std::to_string(store.GetPlayerPrestige()));
  // No frame is run between these changes and the checks below, so the counters have to follow the
  // store at once.
  ASSERT_TRUE(store.AddPlayerGems(7));
  ASSERT_TRUE(store.AddBagBeanNum(1005, -1, 3, 0));
  EXPECT_EQ(shown("TopBar/Gems/MultilingualTxt"), std::to_string(store.GetPlayerGems()));
  EXPECT_EQ(shown("TopBar/TimeSpeed/MultilingualTxt"), "3");

  CanvasM& canvas = *CanvasM::Instance;
  Object& root = canvas.object();
  for (auto& counter : canvas.Currency) ASSERT_TRUE(counter);
  frame();  // lay the bar out
  const Vec3 target = canvas.Currency[1]->position();
  const Vec3 from = root.find("BulletBubble")->position();
  canvas.FlyIcon(IconFlyControl::ResType::Gold, from, target, "250", 10);

  // Looks the icons up afresh on each call, because they are removed during the flight and a kept
  // list would hold dead pointers.
  auto icons = [&] {
    std::vector<Object*> out;
    for (Object* child : root.children())
      if (child->name() == "IconFlyControl") out.push_back(child);
    return out;
  };
  ASSERT_EQ(icons().size(), 10u);
  EXPECT_EQ(shown("incomeText"), "Gold +250");

  // Each icon's last place before it went, and the flight seen half way.
  std::map<const Object*, float> lastDistance;
  const char* shots = std::getenv("LUMEN_SHOT_DIR");
  for (int i = 0; i < 60 && !icons().empty(); ++i) {
    // Frame 24 is the 25th step, about 0.42 seconds into the flight. The picture is taken only
    // when the environment names a folder for it.
    bool draw = i == 24 && shots;
    frame(draw);
    if (draw) display->screenshot((std::filesystem::path(shots) / "fly_icons.png").string());
    for (Object* icon : icons()) {
      Vec3 p = icon->position();
      // Overwritten each frame while the icon lives, so what remains is its distance from the
      // counter in the last frame it was seen.
      lastDistance[icon] = std::hypot(p.x - target.x, p.y - target.y);
      if (i == 24) {
        EXPECT_GT(lastDistance[icon], 1.f) << "the icons are still on the way half through";
      }
    }
  }
  EXPECT_TRUE(icons().empty()) << "the icons are gone within a second";
  // Ten entries show that every icon was still there after at least one frame, so none escapes the
  // distance check below.
  EXPECT_EQ(lastDistance.size(), 10u);
  for (auto& [icon, distance] : lastDistance) EXPECT_LT(distance, 60.f) << "an icon went before it reached the counter";
  // Two more seconds, since the label outlives the icons.
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_EQ(root.find("incomeText"), nullptr) << "the amount label goes after it rose";
}

}  // namespace
