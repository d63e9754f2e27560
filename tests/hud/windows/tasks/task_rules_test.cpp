// The task window's rules on a small store: which rewards need the dialog, a claim paid once however it is
// confirmed, the all-dailies count, an empty day and the appointment countdown.
#include "hud/windows/tasks/task_rules.hpp"

#include <gtest/gtest.h>

#include "../../../state/state_fixture.hpp"

namespace Lumen::Testing {
namespace {

using TaskRules::Claim;
using TaskRules::RowState;

// Runs the task rules against a store built from two small tables. A test marks a daily as
// finished or raises an achievement, takes a claim from DailyClaim or AchieveClaim, and hands it
// to Pay with a multiplier. Pay's return value is then checked against the balances and progress
// in the store. A claim stays in the test's hands after it is paid, so paying it again shows that
// the outcome rests on the store's present state and not on the claim alone. The plain TEST cases
// need no store and check pure functions row by row.
class TaskRulesTest : public StateTest {
 protected:
  // The table set is a local copy until writeTables takes it, so both replacements come before
  // that call, and the store is used only after start().
  void SetUp() override {
    StateTest::SetUp();
    auto tables = fixtureTables();
    // A silver tier, a gold tier: the ladder's last row is gold.
    tables["Achieve"] = R"([{"ID":1,"Group":100,"Task":100,"Reward":300,"RewardType":0,"Description":"key_a1"},
                           {"ID":2,"Group":100,"Task":1000,"Reward":5,"RewardType":1,"Description":"key_a2"},
                           {"ID":3,"Group":200,"Task":50,"Reward":1,"RewardType":1}])";
    // Five dailies of day 1 and the all-dailies task last.
    tables["DailyTasks"] = R"([{"ID":1,"Npc":-1,"Target":3,"TargetType":5,"DayofNum":1,"Reward":400,"RewardType":0},
        {"ID":2,"Npc":-1,"Target":2,"TargetType":7,"DayofNum":1,"Reward":2,"RewardType":1},
        {"ID":3,"Npc":-1,"Target":5,"TargetType":8,"DayofNum":1,"Reward":300,"RewardType":0},
        {"ID":4,"Npc":-1,"Target":5,"TargetType":9,"DayofNum":1,"Reward":300,"RewardType":0},
        {"ID":5,"Npc":-1,"Target":5,"TargetType":10,"DayofNum":1,"Reward":300,"RewardType":0},
        {"ID":16,"Npc":-1,"Target":5,"TargetType":0,"DayofNum":1,"Reward":10,"RewardType":1}])";
    writeTables(tables);
    start();
    store->AddPlayerPrestige(40);
  }
  // The day's tasks are keyed by the id as decimal text. The result of find is dereferenced
  // unchecked, so the id must be among today's tasks; don't call this after the map is cleared.
  DailyTaskBean& daily(int id) { return *store->GetToadyDailyTaskBeans().find(std::to_string(id)); }
  const DailyTasks& row(int id) { return data->GetDailyTasks(id); }
};

// Type 0 needs the dialog only above 1000: 1000 goes without, 1001 with. For type 1 a reward of 1
// is enough, while types 2 and 3 go without even at 5000.
TEST(TaskRules, WhichRewardsGoThroughTheDialog) {
  struct Case {
    int type, reward;
    bool dialog;
  } cases[] = {{0, 1000, false}, {0, 1001, true}, {1, 1, true}, {2, 5000, false}, {3, 9, false}};
  for (const Case& c : cases)
    EXPECT_EQ(TaskRules::NeedsRewardDialog(c.type, c.reward), c.dialog) << c.type << " " << c.reward;
}

// The value is capped at the target, so 2500 of 2000 reads "2000/2000". A target of 0 is no cap: 4
// stays "4/0".
TEST(TaskRules, ProgressPastTheGoalReadsAsTheGoal) {
  struct Case {
    int64_t value, target;
    const char* text;
  } cases[] = {{0, 2, "0/2"}, {1, 2, "1/2"}, {2, 2, "2/2"}, {3, 2, "2/2"}, {2500, 2000, "2000/2000"}, {4, 0, "4/0"}};
  for (const Case& c : cases) EXPECT_EQ(TaskRules::ProgressText(c.value, c.target), c.text) << c.value;
}

TEST_F(TaskRulesTest, ADailyIsPaidOnceAndCountsTowardsTheAllDailiesTask) {
  ASSERT_EQ(store->GetToadyDailyTaskBeans().size(), 6u);
  daily(1).Finished = true;
  EXPECT_FALSE(TaskRules::DailyClaim(*store, row(3)));  // not finished: nothing to claim
  const auto claim = TaskRules::DailyClaim(*store, row(1));
  ASSERT_TRUE(claim);
  const int64_t before = store->GetPlayerSilver();
  // Row 1 pays 400 and the multiplier is 2, hence 800.
  EXPECT_EQ(TaskRules::Pay(*store, achieve.get(), *claim, 2), 800);
  // A second tap, a late advert or the take-once button after the advert: nothing more.
  EXPECT_EQ(TaskRules::Pay(*store, achieve.get(), *claim, 2), 0);
  EXPECT_EQ(TaskRules::Pay(*store, achieve.get(), *claim, 1), 0);
  EXPECT_EQ(store->GetPlayerSilver(), before + 800);
  EXPECT_EQ(TaskRules::DailyState(*store, 1), RowState::Claimed);
  // Three Pay calls were made but only the first paid, so the count rose by one.
  EXPECT_EQ(daily(16).CurrentValue, 1);

  // The all-dailies task does not count its own claim.
  daily(16).Finished = true;
  // The count stands at 1 of 5, yet a claim is given: the Finished flag decides, not the count.
  const auto all = TaskRules::DailyClaim(*store, row(16));
  ASSERT_TRUE(all);
  EXPECT_EQ(TaskRules::Pay(*store, achieve.get(), *all, 1), 10);
  EXPECT_EQ(daily(16).CurrentValue, 1);
}

TEST_F(TaskRulesTest, AClaimOfADayThatWasRedrawnPaysNothing) {
  daily(2).Finished = true;
  const auto claim = TaskRules::DailyClaim(*store, row(2));
  ASSERT_TRUE(claim);
  // The claim was taken while daily 2 still existed; emptying the map leaves it pointing at a task
  // the day no longer has.
  store->GetToadyDailyTaskBeans().clear();
  const int64_t gold = store->GetPlayerGold();
  EXPECT_EQ(TaskRules::Pay(*store, achieve.get(), *claim, 2), 0);
  EXPECT_EQ(store->GetPlayerGold(), gold);
}

TEST_F(TaskRulesTest, ADayWithoutDailiesLaysOutNothing) {
  const auto six = TaskRules::LayDailies(*store);
  EXPECT_EQ(six.listed.size(), 5u);
  // Task 16 is kept apart from the listed rows, so six tasks give five rows and one fixed id.
  EXPECT_EQ(six.fixed, 16);
  store->GetToadyDailyTaskBeans().clear();
  const auto none = TaskRules::LayDailies(*store);
  EXPECT_TRUE(none.listed.empty());
  EXPECT_FALSE(none.fixed);
}

TEST_F(TaskRulesTest, AnAchievementTierIsPaidOnceInItsOwnCurrency) {
  const auto& tiers = *data->GetAchieves("100");
  AchieveManager::UpdateAchieve("100", 5000);  // both tiers reached
  const auto first = TaskRules::AchieveClaim(*achieve, tiers[0]);
  ASSERT_TRUE(first);
  const int64_t silver = store->GetPlayerSilver(), gold = store->GetPlayerGold();
  EXPECT_EQ(TaskRules::Pay(*store, achieve.get(), *first, 1), 300);
  EXPECT_EQ(store->GetPlayerSilver(), silver + 300);
  EXPECT_EQ(store->GetPlayerGold(), gold);
  // The same claim again (a late advert) does not take the next tier.
  EXPECT_EQ(TaskRules::Pay(*store, achieve.get(), *first, 2), 0);
  // Progress here counts the tiers paid, not the 5000 reached.
  EXPECT_EQ(achieve->GetTaskProgress("100"), 1);

  const auto second = TaskRules::AchieveClaim(*achieve, tiers[1]);
  ASSERT_TRUE(second);
  // The second tier pays 5 gold, doubled to 10.
  EXPECT_EQ(TaskRules::Pay(*store, achieve.get(), *second, 2), 10);
  EXPECT_EQ(store->GetPlayerGold(), gold + 10);
  EXPECT_EQ(TaskRules::AchieveState(*achieve, 100), RowState::Claimed);
  EXPECT_FALSE(TaskRules::AchieveClaim(*achieve, tiers[1]));
}

// Time left is in seconds, the whole wait in hours. The fill is the share already waited: 121
// minutes left of 8 hours gives 1 - 121/480, about 0.75. More time left than the whole wait, or
// none, stays within 0 and 1. Speeding up is offered at 119 minutes but not at exactly two hours,
// nor once the wait is done.
TEST(TaskRules, AppointmentCountdown) {
  struct Case {
    int64_t left;
    int hours;
    const char* text;
    float fill;
    bool done, speedUp;
  } cases[] = {
      {30 * 3600, 30, "30:00:00", 0.f, false, false},
      {2 * 3600, 2, "02:00:00", 0.f, false, false},
      {121 * 60, 8, "02:01:00", 1.f - 121.f / 480.f, false, false},
      {119 * 60, 8, "01:59:00", 1.f - 119.f / 480.f, false, true},
      {0, 1, "00:00:00", 1.f, true, false},
      {-50, 1, "00:00:00", 1.f, true, false},
  };
  for (const Case& c : cases) {
    const auto got = TaskRules::AppointmentCountdown(c.left, c.hours);
    EXPECT_EQ(got.text, c.text) << c.left;
    EXPECT_NEAR(got.fill, c.fill, 1e-4) << c.left;
    EXPECT_EQ(got.done, c.done) << c.left;
    EXPECT_EQ(got.speedUp, c.speedUp) << c.left;
  }
}

}  // namespace
}  // namespace Lumen::Testing
