#include <gtest/gtest.h>
#include <stdlib.h>

#include <any>
#include <memory>
#include <string>

#include "../../../core/ui_fixture.hpp"
#include "../../../state/state_fixture.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/platform/clock.hpp"
#include "hud/windows/main_task/main_task_panel.hpp"
#include "state/bean_manager.hpp"

namespace Lumen::Testing {

namespace {

// Four goals: a chair level, a hairstyle, the employee of task 55 and the last, a prestige count.
const char* kMainTasks = R"([
  {"ID":0,"Name":"key_t0","Description":"key_d","Tag":"key_tag","Finished":"100,1","FinishedType":"1","Reward":150,"RewardType":0},
  {"ID":1,"Name":"key_t1","Description":"key_d","Tag":"key_tag","Finished":"100,1","FinishedType":"2","Reward":5,"RewardType":1},
  {"ID":2,"Name":"key_t2","Description":"key_d","Tag":"key_tag","Finished":"100,1","FinishedType":"4","Reward":300,"RewardType":0},
  {"ID":3,"Name":"key_t3","Description":"key_d","Tag":"key_tag","Finished":"500","FinishedType":"8","Reward":20,"RewardType":1}])";

// A window standing in for a link's target: it keeps what it was opened with.
class LinkTarget : public BasicWindow {
 public:
  Engine::Button* close = nullptr;
  std::string row;
  Engine::Button* HideButton() override { return close; }
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so at most one
  // branch writes. A context of another type leaves the previous text in place. An Adorn of group
  // 100 gives "adorn 100".
  void UpdateUI() override {
    if (auto* a = std::any_cast<const Adorn*>(&Object)) row = "adorn " + std::to_string((*a)->Group);
    if (auto* h = std::any_cast<const Hair*>(&Object)) row = "hair " + std::to_string((*h)->Group);
    if (auto* e = std::any_cast<const Employee*>(&Object)) row = "employee " + std::to_string((*e)->Group);
  }
};

}  // namespace

class MainTaskWindowsTest : public ::testing::Test, protected TempSave {
 protected:
  void SetUp() override {
    auto tables = fixtureTables();
    tables["MainTask"] = mainTasks();
    tables["Hair"] = R"([{"ID":1,"Group":100,"Level":0,"Name":"key_h"},{"ID":2,"Group":100,"Level":1,"Name":"key_h"}])";
    tables["Employee"] =
        R"([{"ID":1,"Group":100,"Level":0,"Name":"key_e"},{"ID":2,"Group":100,"Level":1,"Name":"key_e"}])";
    makeFolder("maintask", tables);
    ASSERT_NO_FATAL_FAILURE(openSave());
    ui.layouts->registerType<MainTaskPanel>("MainTaskPanel");
    for (const char* target : {"AdornInfoPanel", "HairInfoPanel", "EmployeeInfoPanel", "ADDialogPanel"}) {
      Object& w = ui.world().create(target, ui.canvas);
      RectTransform::of(w);
      LinkTarget& t = w.add<LinkTarget>();
      t.close = &ui.world().create("Close", &w).add<Button>();
      t.OnStart(ui.shield);
      targets[target] = &t;
    }
    Object& p = ui.layouts->instantiate("Prefabs/UI/MainTask/MainTaskPanel", ui.canvas);
    ui.frame();
    panel = &p.require<MainTaskPanel>();
    panel->OnStart(ui.shield);
  }
  // Called from SetUp rather than from a constructor, where virtual dispatch would not yet reach a
  // derived fixture's override.
  virtual std::string mainTasks() const { return kMainTasks; }
  void TearDown() override {
    ui.frame();
    closeSave();
  }
  void open() {
    ui.manager.ShowWindow("", "MainTaskPanel", {});
    ui.run(0.5f);
  }
  std::string text(const char* path) { return panel->object().child(path).require<Text>().text(); }
  // Gives an empty string when no window is shown, so comparisons need no null check.
  std::string shownWindow() {
    Windows* w = ui.manager.GetShowedWindow();
    return w ? w->object().name() : "";
  }

  UiWorld ui;
  std::map<std::string, LinkTarget*> targets;
  MainTaskPanel* panel = nullptr;
};

// Reward type 0 pays silver and type 1 pays gold: task 0 adds 150 silver, then task 1 adds 5 gold.
// Checking silver again after the second claim shows that the first reward was not repeated.
TEST_F(MainTaskWindowsTest, AClaimPaysOnceMovesOnAndStaysOpenOnAFinishedSuccessor) {
  store->SetMainTaskFinish(0, true);
  store->SetMainTaskFinish(1, true);
  const int64_t silver = store->GetPlayerSilver(), gold = store->GetPlayerGold();
  open();
  EXPECT_EQ(text("NameBg/Name"), "key_t0");
  EXPECT_EQ(text("GetBtn/GetTxt"), "key_get");
  EXPECT_EQ(text("RewardBg/Reward/Num"), "150");
  panel->OnGetClick();
  EXPECT_EQ(store->GetPlayerSilver(), silver + 150);
  EXPECT_EQ(store->GetCurrentMainTask(), 1);
  EXPECT_TRUE(store->GetMainTaskGetReward(0));
  // The successor is already reached: the window stays on it, ready to claim.
  ui.run(0.5f);
  EXPECT_EQ(shownWindow(), "MainTaskPanel");
  EXPECT_EQ(text("NameBg/Name"), "key_t1");
  EXPECT_EQ(text("GetBtn/GetTxt"), "key_get");
  panel->OnGetClick();
  EXPECT_EQ(store->GetPlayerGold(), gold + 5);
  EXPECT_EQ(store->GetPlayerSilver(), silver + 150);
  // Task 2 is not reached: the window closes.
  ui.run(0.5f);
  EXPECT_NE(shownWindow(), "MainTaskPanel");
}

// Claiming task 3 moves the current task to 4, which has no row in the table, so the window falls
// back to the text of task 3.
TEST_F(MainTaskWindowsTest, PastTheLastGoalTheWindowKeepsTheLastOneAndPaysNothingMore) {
  store->SetCurrentMainTask(3);
  store->SetMainTaskFinish(3, true);
  open();
  panel->OnGetClick();
  EXPECT_EQ(store->GetCurrentMainTask(), 4);
  // Read after the first claim, so the 20 gold it pays is already included and any later change
  // would be a second payment.
  const int64_t gold = store->GetPlayerGold();
  ui.run(0.5f);
  open();
  EXPECT_EQ(text("NameBg/Name"), "key_t3");
  panel->OnGetClick();
  EXPECT_EQ(store->GetPlayerGold(), gold);
}

// None of these tasks is marked finished, so OnGetClick follows the link instead of paying. All
// three goals read "100,1"; only FinishedType 1, 2 or 4 selects the window.
TEST_F(MainTaskWindowsTest, LinksOpenTheGoalsWindowAtItsCurrentLevel) {
  store->SetHairLv(100, 1);
  struct Case {
    int task;
    const char* window;
    const char* row;
  } cases[] = {
      {0, "AdornInfoPanel", "adorn 100"},
      {1, "HairInfoPanel", "hair 100"},
      {2, "EmployeeInfoPanel", "employee 100"},
  };
  for (const Case& c : cases) {
    store->SetCurrentMainTask(c.task);
    open();
    panel->OnGetClick();
    ui.run(0.5f);
    EXPECT_EQ(shownWindow(), c.window) << c.task;
    EXPECT_EQ(targets[c.window]->row, c.row) << c.task;
    // Clears the target window so the next case's result cannot be left over from this one.
    ui.manager.HideAllWindow();
    ui.run(0.5f);
  }
}

// A chain as long as the real one's, whose task 55 asks for an employee level.
class LongChainTest : public MainTaskWindowsTest {
 protected:
  // Builds 56 rows with IDs 0 to 55, leaving out the comma before the first so the JSON array
  // stays valid. Every row has the same employee goal, so task 55 differs only by its ID.
  std::string mainTasks() const override {
    std::string rows = "[";
    for (int id = 0; id <= 55; ++id)
      rows += (id ? "," : "") + std::string(R"({"ID":)") + std::to_string(id) +
              R"(,"Name":"key_t","Description":"key_d","Tag":"key_tag","Finished":"100,1","FinishedType":"4",)" +
              R"("Reward":1,"RewardType":0})";
    return rows + "]";
  }
};

// The current task stays at 55 throughout and only the advert lock changes between the two
// openings, so the lock alone decides which window the link reaches.
TEST_F(LongChainTest, TheEmployeeGoalOfTask55OffersTheAdvertWhileTheEmployeeIsLocked) {
  store->SetCurrentMainTask(55);
  store->SetEmployeeADLock(100, true);
  open();
  panel->OnLinkClick();
  ui.run(0.5f);
  EXPECT_EQ(shownWindow(), "ADDialogPanel");
  EXPECT_EQ(targets["ADDialogPanel"]->row, "employee 100");
  ui.manager.HideAllWindow();
  ui.run(0.5f);
  // Unlocked, or any other task of the kind: the employee's own window.
  store->SetEmployeeADLock(100, false);
  open();
  panel->OnLinkClick();
  ui.run(0.5f);
  EXPECT_EQ(shownWindow(), "EmployeeInfoPanel");
}

}  // namespace Lumen::Testing
