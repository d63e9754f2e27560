// The boot from "Start" through the loading screen into "Main": the order of the managers (with stand-ins for those
// made elsewhere), a failed boot that leaves the save alone, the consent panel and the percentage count.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/assets.hpp"
#include "app/boot/boot_context.hpp"
#include "app/boot/game_boot.hpp"
#include "app/boot/scene_loading.hpp"
#include "app/game.hpp"
#include "core/game_manager.hpp"
#include "core/res/res.hpp"
#include "core/scenes/scenes_manager.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/clock.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

using namespace Lumen;
using namespace Lumen::Engine;

namespace {

// Boots the game from "Start" on a simulated clock and writes the calls to its fake host, state
// and managers into one list, so a test can compare both what happened and in which order. make
// builds the game without starting it, which leaves room to change the boot context or the
// preferences before start reads them. Frames then carry the game through "Loading" into "Main".
// The consent tests run the same setup over a table of cases, while the last fixture leaves the
// context untouched and boots with real tables, whole or damaged.
class BootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs side by side from sharing a save.
    dir = std::filesystem::temp_directory_path() / ("lumen-boot-" + std::to_string(getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    // The count runs on through the whole process, so only its growth during this test matters.
    errors = Log::errorCount();
  }
  // The game ends before the count is compared, so errors while it shuts down are caught, and
  // before the directory goes, because it saves as it ends.
  void TearDown() override {
    game.reset();
    EXPECT_EQ(Log::errorCount(), errors);
    std::filesystem::remove_all(dir);
  }

  // A game whose host and state are the fakes below; `adjust` changes them before the boot.
  Game& make(const std::function<void(BootContext&)>& adjust = {}) {
    GameSetup setup;
    setup.assets = findAssets();
    setup.saveDir = dir;
    setup.clock = &clock;
    setup.seed = 11;
    game = std::make_unique<Game>(setup);
    // A reference into the game's own context: changes made here hold because the boot has not run
    // yet.
    BootContext& ctx = game->boot();
    // Reads the member at each call, so a test may set inEu at any time before the question is
    // asked.
    ctx.host.IsEu = [this] { return inEu; };
    ctx.host.SetUserProperty = [this](const std::string& n, const std::string& v, bool once) {
      calls.push_back("property " + n + "=" + v + (once ? " once" : ""));
    };
    ctx.host.Event_login = [this](const std::string& step) { calls.push_back("login " + step); };
    ctx.host.OpenURL = [this](const std::string& url) { calls.push_back("open " + url); };
    // 0x1'0000'0007 is 4294967303, more than 32 bits can hold; its low 32 bits are 7, the value
    // the tests expect in the report.
    ctx.state.PlayerPrestige = [] { return int64_t{0x1'0000'0007}; };
    ctx.state.SaveBean = [this] { calls.push_back("SaveBean"); };
    // Without the tables the sounds are found by their names in the resource holder.
    ctx.state.GetSoundClip = nullptr;
    // A fake manager creates nothing and only records its name, which is enough to check the
    // order.
    auto fake = [this](const char* name) { return [this, name](GameBoot&) { calls.push_back(name); }; };
    // The real tables and player state: the main scene's stations read the building levels as they start.
    auto real = [this](const char* name, std::function<void(GameBoot&)> make) {
      return [this, name, make](GameBoot& boot) {
        calls.push_back(name);
        make(boot);
      };
    };
    // The present function is copied into the wrapper before the wrapper replaces it. A reference
    // to the field would make the step call itself without end.
    ctx.managers.DataManager = real("DataManager", ctx.managers.DataManager);
    ctx.managers.BeanManager = real("BeanManager", ctx.managers.BeanManager);
    ctx.managers.UIManagers = fake("UIManagers");
    // With no window manager the windows of the main scene stay unregistered.
    ctx.managers.RegisterWindow = [](Engine::Object&, Engine::Object&) {};
    ctx.managers.AchieveManager = fake("AchieveManager");
    ctx.managers.GuideManager = fake("GuideManager");
    ctx.managers.DataExchangeCenter = fake("DataExchangeCenter");
    ctx.managers.RedDotSystem = fake("RedDotSystem");
    // Runs last, so a test can replace any of the fakes above.
    if (adjust) adjust(ctx);
    return *game;
  }

  // The background load parses on a worker thread: while it has not reported, frames give it real time too.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      // There is no loading screen outside its scene, and it has no load before consent is given,
      // so both are checked before the progress is read.
      if (SceneLoading* l = loading(); l && l->loading() && l->loading()->progress() < 0.9f)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      // 16667 microseconds is one sixtieth of a second, in step with the delta given to the frame.
      clock.advance(std::chrono::microseconds(16667));
      game->frame(1 / 60.f, false);
    }
  }
  // Null when the current scene has no "UI" object or that object carries no loading screen, which
  // is how tests tell that the screen is gone.
  SceneLoading* loading() const {
    Object* ui = game->world().find("UI");
    return ui ? ui->get<SceneLoading>() : nullptr;
  }
  // Works only while the loading screen's objects exist, as nothing here checks for a missing one.
  std::string shown() const { return game->world().find("UI")->child("Slider/MultilingualTxt").require<Text>().text(); }

  std::filesystem::path dir;
  SimulatedClock clock{*LocalTime::parse("2026-03-02 09:00:00")};
  std::unique_ptr<Game> game;
  // Declared after the game and so destroyed before it. TearDown therefore ends the game
  // explicitly while the list can still take its last SaveBean.
  std::vector<std::string> calls;
  bool inEu = true;
  int errors = 0;
};

TEST_F(BootTest, ManagersComeInTheirOrderAndTheBootEndsInTheLoadingScene) {
  make().start("Start");
  const std::vector<std::string> order = {
      "FrameRate",      "Tweens",       "HostSwitches",  "DataExchangeCenter", "KeepAcrossScenes", "Console",
      "DataManager",    "BeanManager",  "ScenesManager", "SoundManager",       "TaskManager",      "UIManagers",
      "AchieveManager", "GuideManager", "RedDotSystem",  "UserProperties",     "LoadMain"};
  EXPECT_EQ(game->boot().trace, order);
  // The prestige goes as its low 32 bits; is_debug only once.
  const std::vector<std::string> made = {"DataExchangeCenter",
                                         "DataManager",
                                         "BeanManager",
                                         "UIManagers",
                                         "AchieveManager",
                                         "GuideManager",
                                         "RedDotSystem",
                                         "property last_start_date=",
                                         "property last_prestige_value=7",
                                         "property is_debug=0 once"};
  // Only the replaced steps and host calls land here; steps such as "Tweens" show up in the trace
  // alone.
  EXPECT_EQ(calls, made);
  ASSERT_NE(ScenesManager::Instance, nullptr);
  // The scenes manager already names the scene it is heading for, while the engine stays in
  // "Start" until the next frame and then passes through "Loading".
  EXPECT_EQ(ScenesManager::Instance->CurrentScene(), "Main");
  EXPECT_NE(SoundManager::Instance, nullptr);
  EXPECT_NE(TaskManager::Instance, nullptr);
  EXPECT_EQ(game->scenes().current(), "Start");
  frames(1);
  EXPECT_EQ(game->scenes().current(), "Loading");
  ASSERT_NE(GameManager::Instance, nullptr);
  EXPECT_FALSE(GameManager::Instance->console()->activeSelf());
  // Ended inside the test to look at what remains; the reset in TearDown then finds nothing to do.
  game.reset();
  // The managers end with the game, so the next game starts clean.
  EXPECT_EQ(GameManager::Instance, nullptr);
  EXPECT_EQ(ScenesManager::Instance, nullptr);
  EXPECT_EQ(SoundManager::Instance, nullptr);
  EXPECT_EQ(calls.back(), "SaveBean");
}

TEST_F(BootTest, AFailedBootSaysWhyAndLeavesTheSaveAsItWas) {
  make([this](BootContext& ctx) {
    ctx.managers.DataManager = [](GameBoot&) {
      throw std::runtime_error("table Adorn, row 3, field \"Group\": \"1OO\" is not a number");
    };
    // Would leave a mark if the boot went on past the manager that failed.
    ctx.managers.BeanManager = [this](GameBoot&) { calls.push_back("BeanManager"); };
    // A save from half-made managers would write their defaults over the player's progress.
    ctx.state.SaveBean = [this] {
      calls.push_back("SaveBean");
      // Should a save run after all, 200 would replace the 4200 set below, so the value on disk
      // shows it as well as the list of calls.
      game->prefs().setInt("PlayerSilver", 200);
    };
  });
  game->prefs().setInt("PlayerSilver", 4200);
  // Puts 4200 on disk before the boot fails; the check at the end reads the file and not this
  // game's memory.
  game->prefs().flush();
  try {
    game->start("Start");
    FAIL() << "the boot went on";
  } catch (const GameStartError& e) {
    EXPECT_NE(std::string(e.what()).find("table Adorn, row 3, field \"Group\""), std::string::npos) << e.what();
  }
  // A step enters the trace before it runs, so the last entry names the one that failed.
  EXPECT_EQ(game->boot().trace.back(), "DataManager");
  EXPECT_EQ(ScenesManager::Instance, nullptr);
  // After a good boot a pause saves, so this tries the first of the ways a save could still
  // happen.
  game->world().pause(true);
  game.reset();
  // Neither the pause, the quit nor the destruction saved, and nothing reached the disk.
  for (const std::string& c : calls) EXPECT_NE(c, "SaveBean");
  for (const std::string& c : calls) EXPECT_NE(c, "BeanManager");
  // A second store opened on the same directory sees only what was really written.
  auto opened = Preferences::open(dir, clock);
  ASSERT_TRUE(opened.store);
  EXPECT_EQ(opened.store->getInt("PlayerSilver"), 4200);
}

TEST_F(BootTest, PauseSavesAndReportsResumeReplaysTheMusic) {
  make([this](BootContext& ctx) {
    // True all through this test, since the list stays far below 100 entries; each save is
    // therefore preceded by "guide off".
    ctx.state.finishMailBoxGuid = [this] { return calls.size() < 100; };
    ctx.state.SetMailBoxGuid = [this](bool on) { calls.push_back(on ? "guide on" : "guide off"); };
    ctx.state.PlayerSilver = [] { return int64_t{250}; };
    // True until "first login" has been recorded, so the fake remembers the first report just as a
    // real state would.
    ctx.state.GetFirstLogin = [this] { return std::find(calls.begin(), calls.end(), "first login") == calls.end(); };
    ctx.state.SetFirstLogin = [this] { calls.push_back("first login"); };
  }).start("Start");
  // Drops what the boot recorded, so the lists below hold the pauses alone.
  calls.clear();
  game->world().pause(true);
  // The second pause saves and reports again but leaves out the first login: five entries, then
  // four.
  game->world().pause(true);
  const std::vector<std::string> twice = {
      "guide off", "SaveBean", "property last_bill=250", "property last_prestige_value=7", "first login",
      "guide off", "SaveBean", "property last_bill=250", "property last_prestige_value=7"};
  EXPECT_EQ(calls, twice);
  calls.clear();
  GameManager::Instance->OnRestartGame();
  // A restart saves the same way but reports no properties.
  EXPECT_EQ(calls, (std::vector<std::string>{"guide off", "SaveBean"}));
}

TEST_F(BootTest, DeveloperSwitchFromTheHost) {
  make().start("Start");
  GameManager& gm = *GameManager::Instance;
  // Capital letters are accepted for the switch.
  gm.OnDebug("TRUE");
  EXPECT_TRUE(gm.IsDebug);
  EXPECT_TRUE(gm.console()->activeSelf());
  // An unknown word throws before anything changes, so the flag and the console keep their earlier
  // state.
  EXPECT_THROW(gm.OnDebug("yes"), std::invalid_argument);
  EXPECT_TRUE(gm.IsDebug);
  EXPECT_TRUE(gm.console()->activeSelf());
}

TEST_F(BootTest, TheCountRunsOneStepAFrameOnlyOnceTheSceneIsReadyThenMainTakesOver) {
  make().start("Start");
  frames(1);
  ASSERT_NE(loading(), nullptr);
  EXPECT_EQ(shown(), "0%");
  std::vector<int> seen;
  int framesCounting = 0;
  // The screen is read before each frame, so the 0 is noted before the count moves. The limit ends
  // the loop if "Main" never comes.
  for (int i = 0; i < 2000 && game->scenes().current() == "Loading"; ++i) {
    SceneLoading* l = loading();
    const SceneLoad* op = l->loading();
    // Nothing is counted before the background load is ready and held.
    if (!op || op->progress() < 0.9f) {
      EXPECT_EQ(l->displayProgress(), 0);
    }
    // stoi stops at the percent sign: "42%" gives 42.
    int text = std::stoi(shown());
    if (seen.empty() || seen.back() != text) seen.push_back(text);
    if (l->displayProgress() > 0) ++framesCounting;
    frames(1);
  }
  ASSERT_EQ(game->scenes().current(), "Main")
      << loading()->displayProgress() << " shown " << shown() << " seen " << seen.size();
  // Only changes of the text are kept, so 101 entries matching 0 to 100 prove that no number was
  // skipped and the count never went back.
  ASSERT_EQ(seen.size(), 101u);
  for (int p = 0; p <= 100; ++p) EXPECT_EQ(seen[static_cast<size_t>(p)], p);
  // One step a frame, and about four steps in five wait a little more.
  EXPECT_GT(framesCounting, 150);
  // If a wait costs one frame, 100 steps and about 80 waits make about 180 frames, well inside
  // both bounds.
  EXPECT_LT(framesCounting, 260);
  EXPECT_EQ(calls[calls.size() - 2], "login loading_start");
  EXPECT_EQ(calls.back(), "login loading_complete");
  // The shared resource object is made once and stays under the game manager.
  Object& gm = GameManager::Instance->object();
  ASSERT_NE(gm.find("Resources"), nullptr);
  ASSERT_NE(Res::Instance, nullptr);
  EXPECT_EQ(Res::Instance->AudioClips.size(), 14u);
  // Goes through the loading scene a second time, which must find the shared resource object and
  // not make another.
  ScenesManager::Instance->LoadScene("Main");
  for (int i = 0; i < 2000 && !(game->scenes().current() == "Main" && !loading()); ++i) frames(1);
  frames(400);
  EXPECT_EQ(game->scenes().current(), "Main");
  int resources = 0;
  // Each comparison adds 0 or 1, so this counts the children of that name.
  for (Object* c : gm.children()) resources += c->name() == "Resources";
  EXPECT_EQ(resources, 1);
  // inEu is true here, so the player was never asked and nothing wrote the consent.
  EXPECT_FALSE(game->prefs().has(SceneLoading::kPrivacyKey));
}

struct ConsentCase {
  bool inEu;
  int privacyState;  // -1: never written
  bool asked;
};

class ConsentTest : public BootTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentTest, AskedOnlyOutsideTheEuUntilThePlayerAgreed) {
  const ConsentCase c = GetParam();
  inEu = c.inEu;
  make();
  // Skipped for -1, which leaves the key absent; absent and 0 must both count as not agreed.
  if (c.privacyState >= 0) game->prefs().setInt(SceneLoading::kPrivacyKey, c.privacyState);
  game->start("Start");
  // Clears the boot's records so that the first two entries can only be the opened pages.
  calls.clear();
  // One second of frames, in which a load that does not wait for consent has begun.
  frames(60);
  Object& panel = game->world().find("UI")->child("PrivacyPanel");
  EXPECT_EQ(panel.activeSelf(), c.asked);
  if (!c.asked) {
    EXPECT_NE(loading()->loading(), nullptr);
    return;
  }
  EXPECT_EQ(loading()->loading(), nullptr) << "the load began before the player agreed";
  EXPECT_EQ(shown(), "0%");
  // The links open their pages; no third page exists.
  loading()->OnPrivatcyServiceClicl(0);
  loading()->OnPrivatcyServiceClicl(1);
  loading()->OnPrivatcyServiceClicl(2);
  // Three calls but two entries: index 2 opens nothing.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], "open " + game->boot().host.privacyPolicyUrl);
  EXPECT_EQ(calls[1], "open " + game->boot().host.termsOfServiceUrl);
  // No frame runs after the click before the checks, so closing the panel, storing and flushing
  // the consent and starting the load all happen within the tap.
  panel.child("Agree").require<Button>().click();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(game->prefs().getInt(SceneLoading::kPrivacyKey), 1);
  EXPECT_EQ(game->prefs().pendingCount(), 0u) << "the consent was not flushed at once";
  EXPECT_EQ(calls.back(), "login loading_start");
  for (int i = 0; i < 2000 && game->scenes().current() != "Main"; ++i) frames(1);
  EXPECT_EQ(game->scenes().current(), "Main");
}

// Outside the EU an absent key and a 0 both ask, and a 1 does not. Inside the EU neither an absent
// key nor a 0 brings up the panel.
INSTANTIATE_TEST_SUITE_P(Consent, ConsentTest,
                         ::testing::Values(ConsentCase{false, -1, true}, ConsentCase{false, 0, true},
                                           ConsentCase{false, 1, false}, ConsentCase{true, -1, false},
                                           ConsentCase{true, 0, false}));

}  // namespace

namespace {

// The real tables, from a copy of the assets where one table is missing or damaged.
class RealBootTest : public BootTest {
 protected:
  std::filesystem::path assets() {
    auto copy = dir.parent_path() / (dir.filename().string() + "-assets");
    // The path is the same for each call in a test, so a second call throws away the earlier
    // damage and starts from whole tables. Links are removed without touching the assets they
    // point to.
    std::filesystem::remove_all(copy);
    std::filesystem::create_directories(copy);
    for (auto& entry : std::filesystem::directory_iterator(findAssets()))
      if (entry.path().filename() != "Datas")
        std::filesystem::create_directory_symlink(entry.path(), copy / entry.path().filename());
    // The tables are truly copied while the other entries are only linked, so a test can delete or
    // edit a table without changing the real assets.
    std::filesystem::copy(findAssets() / "Datas", copy / "Datas");
    copies.push_back(copy);
    return copy;
  }
  // Leaves the boot context as the game made it, so the real managers read the tables in `from`.
  Game& makeReal(const std::filesystem::path& from) {
    GameSetup setup;
    setup.assets = from;
    setup.saveDir = dir;
    setup.clock = &clock;
    setup.seed = 3;
    game = std::make_unique<Game>(setup);
    return *game;
  }
  void TearDown() override {
    // The game ends here first, so its assets stay in place for as long as it runs.
    BootTest::TearDown();
    for (auto& c : copies) std::filesystem::remove_all(c);
  }
  std::string startFailure() {
    try {
      game->start("Start");
    } catch (const GameStartError& e) {
      return e.what();
    }
    // An empty text means the boot went through, and the searches for a table's name then fail.
    // Exceptions of other types are not caught here.
    return {};
  }
  std::vector<std::filesystem::path> copies;
};

TEST_F(RealBootTest, AMissingOrDamagedTableStopsTheBootNamingItAndTheSaveStaysAsItWas) {
  makeReal(findAssets()).start("Start");
  // Ending the good game leaves a finished save on disk, the one both failed boots are measured
  // against.
  game.reset();
  auto bytes = [this] {
    std::ifstream in(dir / Preferences::kFileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string saved = bytes();
  // Two empty reads would be equal too, so the comparison at the end means something only if a
  // save exists.
  ASSERT_FALSE(saved.empty());
  auto missing = assets();
  std::filesystem::remove(missing / "Datas/Adorn.json");
  makeReal(missing);
  std::string why = startFailure();
  EXPECT_NE(why.find("Adorn"), std::string::npos) << why;
  EXPECT_EQ(ScenesManager::Instance, nullptr);
  // Ending the failed game gives it the chance to write; the comparison at the end covers this
  // game and the next.
  game.reset();

  auto damaged = assets();
  std::string text;
  {
    // The block closes the reader before the same file is written again.
    std::ifstream in(damaged / "Datas/Hair.json");
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The second row's group becomes a word.
  size_t first = text.find("\"Group\"");
  size_t second = text.find("\"Group\"", first + 1);
  ASSERT_NE(second, std::string::npos);
  // The value runs from behind the colon to the next comma or closing brace: "Group": 200, becomes
  // "Group": "two hundred", which is still valid JSON. The boot must therefore fail on the field's
  // type and can name the field.
  size_t value = text.find(':', second) + 1;
  size_t end = text.find_first_of(",}", value);
  text.replace(value, end - value, " \"two hundred\"");
  // The temporary stream is closed at the end of the statement, so the whole text is on disk
  // before the game reads it.
  std::ofstream(damaged / "Datas/Hair.json", std::ios::trunc) << text;
  makeReal(damaged);
  why = startFailure();
  EXPECT_NE(why.find("Hair"), std::string::npos) << why;
  EXPECT_NE(why.find("Group"), std::string::npos) << why;
  game.reset();
  EXPECT_TRUE(bytes() == saved) << "a failed boot changed the save";
}

}  // namespace
