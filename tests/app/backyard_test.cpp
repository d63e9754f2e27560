// The back yard in the real game: a manufactory's batch from the production window to the bag, its capsule finish
// (and the spice garden's, which is the same), and the display shelf taking products and customers using them up.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "../bridge/bridge_rig.hpp"
#include "app/assets.hpp"
#include "app/boot/scene_loading.hpp"
#include "app/game.hpp"
#include "core/tables/data_manager.hpp"
#include "core/windows/dialogs.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/clock.hpp"
#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "floor/backyard/capsule_finish.hpp"
#include "floor/backyard/display_shelf.hpp"
#include "floor/backyard/manufactory.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "floor/stations/service.hpp"
#include "floor/yard/spice_garden_object.hpp"
#include "state/bean_manager.hpp"

using namespace Lumen;
using namespace Lumen::Engine;

namespace {

// Plays the back yard in a full Game over a temporary save, with a hidden display and a clock that
// moves only when a test moves it. The fixture writes the save's preferences first, starts the
// game and runs frames until "Main" is current. A test then changes the player's store or taps a
// component, runs a few frames so that windows open and the components' own checks come round, and
// reads back store, state and window texts. Batch times are compared with the clock, so a test
// jumps over minutes by moving the clock and needs only a few frames afterwards.
std::string adornRow(int group, int level) {
  // Gives one member of a JSON object without the outer braces, so rows can be joined with commas:
  // adornRow(2700, 1) begins "2700":{"AdornGroup":2700,"AdornLevel":1. With the year-one
  // ProductTime the works start out Waiting.
  return "\"" + std::to_string(group) + "\":{\"AdornGroup\":" + std::to_string(group) +
         ",\"AdornLevel\":" + std::to_string(level) +
         ",\"UsedCount\":0,\"ProductTime\":\"01/01/0001 00:00:00\",\"ParyAdCount\":0,"
         "\"ParyFreeCd\":false,\"ParyTime\":\"01/01/0001 00:00:00\",\"AdVidwCount\":0,\"FirstUse\":false,"
         "\"FirstAdShowCount\":0}";
}

// The main scene over a save whose back yard is open: chair 100, the lotion and wig works and the shelf at level 1.
class BackyardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("lumen-backyard-" + std::to_string(getpid()));
    // Files left under the same process id would otherwise be loaded as this test's save.
    std::filesystem::remove_all(dir);
    // The last argument 0 keeps a driver already set in the environment.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Display::Config config;
    config.width = 540;
    config.height = 960;
    config.hidden = true;
    display.emplace(config);
    GameSetup setup;
    setup.assets = findAssets();
    setup.saveDir = dir;
    // The game gets plain pointers to the display and the clock, so both must outlive it.
    setup.display = &*display;
    setup.clock = &clock;
    setup.seed = 5;
    game = std::make_unique<Game>(setup);
    game->renderer().enabled = false;
    game->scenes().finishParsingEachFrame = true;
    // The preferences must be in place before start, since the boot and the main scene read them.
    // A consent already given lets the loading screen go on without a tap on its panel.
    game->prefs().setInt(SceneLoading::kPrivacyKey, 1);
    game->prefs().setInt("Guide", 22);
    game->prefs().setText("TherapeuticCentre", "True");
    game->prefs().setText("Adorn", "{" + adornRow(100, 1) + "," + adornRow(2700, 1) + "," + adornRow(2800, 1) + "," +
                                       adornRow(2600, 1) + "}");
    game->start("Start");
    // The limit of 3000 frames, 300 simulated seconds, turns a load that never ends into a failed
    // assertion instead of a hang.
    for (int i = 0; i < 3000 && game->scenes().current() != "Main"; ++i) frames(1);
    ASSERT_EQ(game->scenes().current(), "Main");
    frames(5);
  }
  // The game goes first because it uses the display and may still write to the save directory as
  // it ends. The log is checked last, so errors during shutdown count too.
  void TearDown() override {
    game.reset();
    display.reset();
    std::filesystem::remove_all(dir);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  }
  // The clock and the frame's delta move by the same 0.1 s, so ten frames are one second for
  // timers of either kind.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.advance(std::chrono::milliseconds(100));
      game->frame(0.1f, false);
    }
  }
  manufactoryServerComponent& works() {
    return game->world().find("v2_backyard")->child("shengFaYe_2700_Server").require<manufactoryServerComponent>();
  }
  ZhanJiaServer& shelf() { return game->world().find("v2_backyard")->child("ZhanJiaServer").require<ZhanJiaServer>(); }
  BeanManager& store() { return *BeanManager::Instance; }
  // Null both for a window that does not exist yet and for one that is hidden, so a test can use
  // the result as a plain yes or no.
  Windows* shown(const std::string& name) {
    Windows* w = UIManagers::Instance->GetWindow(name);
    return w && w->IsShow() ? w : nullptr;
  }
  // The window must exist already; callers check shown() first.
  std::string dialogText(const std::string& name, const std::string& path) {
    return UIManagers::Instance->GetWindow(name)->object().child(path).require<Text>().text();
  }
  // Capsules lie in the bag under group 1005 and level -1, while products use a real level, such
  // as (100, 1) for the lotion.
  int capsules() { return store().GetBagBeanNum(1005, -1); }

  Testing::LogLines log;
  std::filesystem::path dir;
  std::optional<Display> display;
  SimulatedClock clock{*LocalTime::parse("2026-03-02 09:00:00")};
  std::unique_ptr<Game> game;
};

TEST_F(BackyardTest, ABatchIsOrderedPaidWorkedAndCollectedIntoTheBag) {
  manufactoryServerComponent& m = works();
  ASSERT_EQ(m.currentState, manufactoryServerComponent::ManuState::Waiting);
  const Adorn& row = *DataManager::Require().GetAdorn(2700, 1);
  // Adds the difference, which may be negative, so that exactly MakeCost is held whatever the save
  // began with.
  store().AddPlayerSilver(row.MakeCost - store().GetPlayerSilver());

  m.OnTargetClick();
  frames(5);
  Windows* panel = shown("ProducePanel");
  ASSERT_TRUE(panel);
  panel->object().child("Confirm").require<Button>().click();
  frames(5);
  // Exactly the cost is enough, and leaves nothing.
  EXPECT_EQ(store().GetPlayerSilver(), 0);
  EXPECT_EQ(m.currentState, manufactoryServerComponent::ManuState::Working);
  // The end was set at the confirm and up to five frames have passed since, so the time left is a
  // little under MakeTime; one minute of slack covers that.
  EXPECT_EQ(store().GetAdornProductTime(2700) - store().Now() > std::chrono::minutes(row.MakeTime - 1), true);
  // With no silver the window's confirm is off.
  m.currentState = manufactoryServerComponent::ManuState::Waiting;
  // The state was forced to Waiting while the stored end time still runs, so this tap opens the
  // production window again instead of offering to finish the batch.
  m.OnTargetClick();
  frames(5);
  ASSERT_TRUE(shown("ProducePanel"));
  EXPECT_FALSE(shown("ProducePanel")->object().child("Confirm").require<Button>().interactable);
  EXPECT_TRUE(shown("ProducePanel")->object().child("Confirm/Disable").activeSelf());
  shown("ProducePanel")->HideWindow("ProducePanel");
  // Init works the state out again from the stored end time, which undoes the forced Waiting.
  m.Init();
  frames(10);
  EXPECT_EQ(m.currentState, manufactoryServerComponent::ManuState::Working);

  // The end time itself counts as done, however it came (here: the clock reaching it).
  clock.set(store().GetAdornProductTime(2700));
  // Completion is noticed by a check that runs during frames, not by the clock change itself.
  frames(6);
  EXPECT_EQ(m.currentState, manufactoryServerComponent::ManuState::Completed);
  int before = store().GetBagBeanNum(100, 1);
  m.OnTargetClick();
  // No frame runs between the tap and these checks: the product, the cleared end time and the
  // state all change within the tap.
  EXPECT_EQ(store().GetBagBeanNum(100, 1), before + 1);
  EXPECT_EQ(store().GetAdornProductTime(2700), LocalTime{});
  EXPECT_EQ(m.currentState, manufactoryServerComponent::ManuState::Waiting);
  frames(5);
}

TEST_F(BackyardTest, TheCapsuleFinishCostsByTimeLeftAndTakesNoneOnceTheWorkIsDone) {
  manufactoryServerComponent& m = works();
  // Puts the end time in the store and lets Init pick it up, so each part begins with a running
  // batch of known length without paying for one.
  auto startFor = [&](std::chrono::seconds left) {
    store().SetAdornProductTime(2700, store().Now() + std::chrono::duration_cast<Ticks>(left));
    m.Init();
    frames(1);
  };
  // 90 minutes left cost 5; with 4 held the shop is offered for the one missing, at ten gems.
  store().AddBagBeanNum(1005, -1, 4 - capsules(), 1);
  startFor(std::chrono::minutes(90));
  m.OfferFinish(TakeCapsules);
  frames(5);
  ASSERT_TRUE(shown("Dialog2Panel"));
  std::string message = dialogText("Dialog2Panel", "MessageBg/MessageTxt");
  EXPECT_NE(message.find("(1)"), std::string::npos) << message;
  EXPECT_NE(message.find("10 gems"), std::string::npos) << message;
  // Offering takes nothing yet; capsules go only on a confirm.
  EXPECT_EQ(capsules(), 4);
  shown("Dialog2Panel")->HideWindow("Dialog2Panel");
  frames(5);

  // 15 minutes left cost 1: the confirm takes it and the batch is done at the next check.
  startFor(std::chrono::minutes(15));
  m.OfferFinish(TakeCapsules);
  frames(5);
  ASSERT_TRUE(shown("Dialog3Panel"));
  EXPECT_EQ(dialogText("Dialog3Panel", "Cost/TimeSpeedNumber"), "1");
  // The wig works, working too, leaves the open dialog's time to the lotion works.
  store().SetAdornProductTime(2800, store().Now() + std::chrono::duration_cast<Ticks>(std::chrono::minutes(50)));
  // Had this works written to the dialog, its 50 minutes would show there instead of the lotion
  // works' time.
  game->world().find("v2_backyard")->child("jiaFaZhiZao_2800_Server").require<manufactoryServerComponent>().Init();
  frames(6);
  // Twelve frames have run since the 15 minutes were set, so about 14:58.8 is left and the hours
  // and minutes read 00:14.
  EXPECT_EQ(dialogText("Dialog3Panel", "time").substr(0, 5), "00:14");
  shown("Dialog3Panel")->object().child("Confirm").require<Button>().click();
  frames(6);
  EXPECT_EQ(capsules(), 3);
  EXPECT_EQ(m.currentState, manufactoryServerComponent::ManuState::Completed);
  // Collecting clears the finished batch before the next part starts another.
  m.OnTargetClick();

  // A dialog left open while the batch ends by itself takes nothing on its confirm.
  startFor(std::chrono::minutes(20));
  m.OfferFinish(TakeCapsules);
  frames(5);
  ASSERT_TRUE(shown("Dialog3Panel"));
  EXPECT_EQ(dialogText("Dialog3Panel", "Cost/TimeSpeedNumber"), "2");
  // One minute past the 20-minute end. The dialog stays open with its price of 2, so the confirm
  // has to look at the batch again before it charges.
  clock.advance(std::chrono::minutes(21));
  frames(6);
  shown("Dialog3Panel")->object().child("Confirm").require<Button>().click();
  frames(5);
  EXPECT_EQ(capsules(), 3);
  EXPECT_EQ(m.currentState, manufactoryServerComponent::ManuState::Completed);
}

TEST_F(BackyardTest, ALevelChangeKeepsTheRunningBatchAndWorksOnAtTheNewLevel) {
  manufactoryServerComponent& m = works();
  LocalTime end = store().Now() + std::chrono::duration_cast<Ticks>(std::chrono::minutes(8));
  store().SetAdornProductTime(2700, end);
  m.Init();
  frames(1);
  // The animation's last digit follows the building level, which is how the test sees the level
  // the works runs at.
  ASSERT_EQ(m.skAnimation->currentName(), "shengchan1");
  store().SetAdornLv(2700, 2);
  // Init is not called here: the works has to notice the new level by itself while frames run.
  frames(6);
  EXPECT_EQ(m.currentState, manufactoryServerComponent::ManuState::Working);
  // Exactly equal, so the change neither restarts nor shortens the batch.
  EXPECT_EQ(store().GetAdornProductTime(2700), end);
  EXPECT_EQ(m.skAnimation->currentName(), "shengchan2");
  // Once done, the bubble offers the product of the new level.
  clock.set(end);
  frames(6);
  m.OnTargetClick();
  EXPECT_EQ(store().GetBagBeanNum(100, 2), 1);
  EXPECT_EQ(m.skAnimation->currentName(), "daiji2");
}

TEST_F(BackyardTest, APickedBagItemOtherThanCapsulesCannotFinishABatch) {
  manufactoryServerComponent& m = works();
  store().SetAdornProductTime(2700, store().Now() + std::chrono::duration_cast<Ticks>(std::chrono::minutes(5)));
  m.Init();
  frames(1);
  bool usedCalled = false;
  // The callback only notes that it was called, since a refused item must not be reported as used
  // in any form.
  m.PickWhileWorking(DataManager::Require().GetProduct(1002, -1), [&](bool, int) { usedCalled = true; });
  frames(5);
  EXPECT_TRUE(shown("DialogPanel"));
  EXPECT_FALSE(shown("Dialog3Panel"));
  EXPECT_FALSE(usedCalled);
  EXPECT_EQ(m.currentState, manufactoryServerComponent::ManuState::Working);
}

TEST_F(BackyardTest, TheShelfFillsFromTheFirstFreeSlotAndRefusesItemsAndAFourthProduct) {
  ZhanJiaServer& s = shelf();
  const DataManager& data = DataManager::Require();
  const Product& lotion = data.GetProduct(100, 1);
  int used = 0;
  // Counts only what was really used, so a refusal passes whether the shelf skips the callback or
  // calls it with false.
  auto use = [&](bool really, int n) {
    if (really) used += n;
  };
  // A special item is refused and the bag keeps it.
  s.ShowMiniBig(data.GetProduct(1005, -1), use);
  frames(5);
  ASSERT_TRUE(shown("DialogPanel"));
  // Closed here so that the check for the same window at the end can only see a new refusal.
  shown("DialogPanel")->HideWindow("DialogPanel");
  frames(5);
  EXPECT_EQ(used, 0);
  // Slot 0 taken, so the next goes to slot 1 and the one after to slot 2.
  store().AddProductToPlatform(0, lotion);
  // The first product went straight into the store, so the shelf must be told to rebuild its scene
  // list.
  s.RefreshProducts();
  s.ShowMiniBig(data.GetProduct(200, 2), use);
  s.ShowMiniBig(data.GetProduct(400, 1), use);
  EXPECT_EQ(used, 2);
  ProductList& beans = store().GetAllProductBeans();
  ASSERT_EQ(beans.size(), 3u);
  EXPECT_EQ(beans[1].posIdx, 1);
  EXPECT_EQ(beans[1].product->Group, 200);
  EXPECT_EQ(beans[2].posIdx, 2);
  // Products placed through the shelf itself show up without another RefreshProducts.
  EXPECT_EQ(s.sceneProductList.size(), 3u);
  // All three slots are taken, so the fourth product is refused and the count stays at 2.
  s.ShowMiniBig(lotion, use);
  frames(5);
  EXPECT_TRUE(shown("DialogPanel"));
  EXPECT_EQ(used, 2);
}

TEST_F(BackyardTest, TheBuiltShelfTakesCustomersWhateverItHoldsAndHintsWhileEmpty) {
  ZhanJiaServer& s = shelf();
  Object& hint = *s.zhanjiaEmptyTips;
  EXPECT_TRUE(s.CanAcceptGuest());
  EXPECT_TRUE(hint.activeSelf());
  store().AddProductToPlatform(0, DataManager::Require().GetProduct(100, 1));
  frames(1);
  EXPECT_TRUE(s.CanAcceptGuest());
  EXPECT_FALSE(hint.activeSelf());
  // The reference is to the store's own list, so clearing it empties the shelf's stock.
  store().GetAllProductBeans().clear();
  s.RefreshProducts();
  // Level 0 makes the shelf unbuilt: it then takes no customers and shows no hint, although it is
  // empty.
  s.services.front()->currentLevel = 0;
  frames(1);
  EXPECT_FALSE(s.CanAcceptGuest());
  EXPECT_FALSE(hint.activeSelf());
}

TEST_F(BackyardTest, CustomersUseUpAProductAfterItsUsesAndTheUsesSurviveARestart) {
  ZhanJiaServer& s = shelf();
  const Product& tonic = DataManager::Require().GetProduct(600, 1);  // four uses
  store().AddProductToPlatform(0, tonic);
  s.RefreshProducts();
  ASSERT_EQ(s.sceneProductList.size(), 1u);
  Tourist* guest = TouristsManager::Instance->Tourists().empty() ? nullptr : TouristsManager::Instance->Tourists()[0];
  // ConsumeProduct needs a customer. If none has come yet, up to 600 frames, one simulated minute,
  // are given for the first to arrive.
  for (int i = 0; i < 60 && !guest; ++i) {
    frames(10);
    if (!TouristsManager::Instance->Tourists().empty()) guest = TouristsManager::Instance->Tourists()[0];
  }
  ASSERT_TRUE(guest);
  // Runs UseNum - 1 times: with four uses, usedNum reaches 3 and the product is still there. The
  // call further down is the fourth and removes it.
  for (int use = 1; use < tonic.UseNum; ++use) s.ConsumeProduct(*guest);
  EXPECT_EQ(store().GetAllProductBeans().front().usedNum, tonic.UseNum - 1);
  // The uses so far are saved: a fresh load of the store sees them.
  EXPECT_NE(game->prefs().getText("ProductBean").find("\"usedNum\":" + std::to_string(tonic.UseNum - 1)),
            std::string::npos)
      << game->prefs().getText("ProductBean");
  s.ConsumeProduct(*guest);
  EXPECT_TRUE(store().GetAllProductBeans().empty());
  s.RefreshProducts();
  EXPECT_TRUE(s.sceneProductList.empty());
}

TEST_F(BackyardTest, TheGardensCapsuleFinishChargesTheCountShownAtTheTap) {
  store().SetAdornLv(3600, 1);
  store().PlantSpiceGarden({&DataManager::Require().GetSpices(1)});
  // Set after planting, so the 20 minutes hold whatever growth time the planting gave.
  store().SetSpiceGardenGrowthTime(store().Now() + std::chrono::duration_cast<Ticks>(std::chrono::minutes(20)));
  // Brings the count to exactly 5, so a charge of 2 leaves 3 and a charge of 1 would leave 4.
  store().AddBagBeanNum(1005, -1, 5 - capsules(), 1);
  auto& garden = game->world().find("v3_infrastructure")->findDeep("xiangliaoyuan")->require<XiangliaoyuanComponent>();
  garden.SpeedUp();
  frames(5);
  ASSERT_TRUE(shown("Dialog3Panel"));
  EXPECT_EQ(dialogText("Dialog3Panel", "Cost/TimeSpeedNumber"), "2");
  // Eight minutes left at the confirm would cost one; the dialog said two, and two are taken.
  clock.advance(std::chrono::minutes(12));
  frames(2);
  shown("Dialog3Panel")->object().child("Confirm").require<Button>().click();
  frames(5);
  EXPECT_EQ(capsules(), 3);
  // Not an exact match, because frames have moved the clock on since the confirm; a growth time
  // that is not in the future means the spices are ready.
  EXPECT_LE(store().GetSpiceGardenGrowthTime(), store().Now());
}

}  // namespace
