// The spice garden: the yield minimum, the roll, the growth stages, the stored yields, and a planting carried
// through a restart to its harvest.
#include "state/spice_garden.hpp"

#include <gtest/gtest.h>

#include "state_fixture.hpp"

namespace Lumen::Testing {
namespace {

// Each case pairs the rolled amounts with what ApplyMinimum leaves in the same vector. A lone slot
// ends at 2 even from a roll of 3, while {1, 1} becomes {2, 2} and {1, 1, 1} only {2, 1, 1}. The
// number of slots therefore matters as much as the values.
TEST(SpiceGardenRules, MinimumYieldRaisesLowRolls) {
  struct Case {
    std::vector<int> rolled, expected;
  };
  const std::vector<Case> cases = {
      {{0}, {2}},
      {{1}, {2}},
      {{3}, {2}},
      {{1, 1}, {2, 2}},
      {{3, 1}, {3, 2}},
      {{2, 2}, {2, 2}},
      {{0, 0}, {2, 0}},
      {{1, 1, 1}, {2, 1, 1}},
      {{1, 2, 1}, {2, 2, 1}},
      {{0, 0, 0}, {2, 0, 0}},
      {{3, 3, 0}, {3, 3, 0}},
      {{1, 0, 0}, {2, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<int> y = c.rolled;
    SpiceGarden::ApplyMinimum(y);
    EXPECT_EQ(y, c.expected) << "rolled " << ::testing::PrintToString(c.rolled);
  }
}

TEST(SpiceGardenRules, RollWalksTheWeightsAndStagesSplitTheGrowth) {
  const std::array<int, 3> w{70, 20, 10};
  // The weights 70, 20 and 10 split the rolls into 0 to 69 for one, 70 to 89 for two and 90 to 99
  // for three. The calls sit on the edges of those ranges.
  EXPECT_EQ(SpiceGarden::RollOne(0, w), 1);
  EXPECT_EQ(SpiceGarden::RollOne(69, w), 1);
  EXPECT_EQ(SpiceGarden::RollOne(70, w), 2);
  EXPECT_EQ(SpiceGarden::RollOne(99, w), 3);
  EXPECT_EQ(SpiceGarden::RollOne(50, {20, 20, 0}), 0);  // past the weights: nothing rolled
  EXPECT_EQ(SpiceGarden::RollOne(5, {0, 0, 0}), 0);

  // A growth of 600 seconds has six stages of 100 seconds, so 599.9 is still stage 5. Both the
  // full time and a negative time give 0.
  EXPECT_EQ(SpiceGarden::StageAt(0, 600), 0);
  EXPECT_EQ(SpiceGarden::StageAt(100, 600), 1);
  EXPECT_EQ(SpiceGarden::StageAt(500, 600), 5);
  EXPECT_EQ(SpiceGarden::StageAt(599.9, 600), 5);
  EXPECT_EQ(SpiceGarden::StageAt(600, 600), 0);
  EXPECT_EQ(SpiceGarden::StageAt(-1, 600), 0);

  EXPECT_EQ(SpiceGarden::OpenSlots(0), 1);
  EXPECT_EQ(SpiceGarden::OpenSlots(2), 1);
  EXPECT_EQ(SpiceGarden::OpenSlots(3), 2);
  EXPECT_EQ(SpiceGarden::OpenSlots(5), 3);
  EXPECT_STREQ(SpiceGarden::InfoKey(4), "key_xiangliaoInfo2");
}

TEST(SpiceGardenRules, StoredYieldsKeepTheirNullsAndBadTextReadsAsNone) {
  // The empty middle entry has to survive as null, because dropping it would move the third slot's
  // yield into the second place.
  const SpicesRewardes r = {SpicesRewarde{4, 2}, std::nullopt, SpicesRewarde{0, 3}};
  EXPECT_EQ(SpiceGarden::Encode(r), R"([{"SpiceId":4,"RewardNum":2},null,{"SpiceId":0,"RewardNum":3}])");
  EXPECT_EQ(SpiceGarden::Decode(SpiceGarden::Encode(r)), r);
  EXPECT_TRUE(SpiceGarden::Decode("").empty());
  EXPECT_TRUE(SpiceGarden::Decode("{not json").empty());
}

class SpiceGardenTest : public StateTest {
 protected:
  // The tables are rewritten before the first start(), since start() reads them into data once and
  // later restarts reuse it.
  void SetUp() override {
    StateTest::SetUp();
    auto tables = fixtureTables();
    tables["Spices"] = R"([{"ID":3,"Odd":50,"Cost":5},{"ID":7,"Odd":50,"Cost":10},{"ID":9,"Cost":15}])";
    std::string& adorn = tables["Adorn"];
    // Dropping the closing bracket lets the loop append rows to the fixture's JSON array. IDs 40
    // to 45 stay clear of the fixture's 1 to 6.
    adorn.pop_back();
    for (int lv = 0; lv <= 5; ++lv)
      adorn += R"(,{"ID":)" + std::to_string(40 + lv) + R"(,"Group":3600,"Level":)" + std::to_string(lv) + "}";
    adorn += "]";
    // All the weight lies on the third number, so the expected yields do not depend on the random
    // seed.
    tables["Garden"] = R"([{"ID":1,"Level":5,"RandomNum1":0,"RandomNum2":0,"RandomNum3":100}])";
    writeTables(tables);
  }
};

TEST_F(SpiceGardenTest, APlantingSurvivesARestartRipensAndPaysOnce) {
  BeanManager& s = start();
  s.SetAdornLv(SpiceGarden::kGroup, 5);
  const DataManager& d = *data;
  const auto planted = std::vector<const Spices*>{&d.GetSpices(3), &d.GetSpices(7), &d.GetSpices(9)};
  const SpicesRewardes rolled = s.PlantSpiceGarden(planted);
  // Level 5 always rolls 3 here; 5 + 10 + 15 = 30 minutes of growth.
  ASSERT_EQ(rolled.size(), 3u);
  for (const auto& r : rolled) EXPECT_EQ(r->RewardNum, 3);
  EXPECT_EQ(s.GetSpiceGardenState(), SpiceGarden::Growing);
  EXPECT_DOUBLE_EQ(s.GetSpiceGrowthNeedSecond(), 1800);
  EXPECT_EQ(s.GetSpiceGardenGrowthTime(), at(2026, 3, 2, 9, 30, 0));
  EXPECT_FALSE(s.RipenSpiceGarden());
  EXPECT_TRUE(s.HarvestSpiceGarden().empty()) << "a growing garden pays nothing";

  // One minute before ripening. The restart destroys the first store, so s must not be used from
  // here on, and what back reports was read from the save.
  BeanManager& back = restartAt(at(2026, 3, 2, 9, 29, 0));
  EXPECT_EQ(back.GetSpiceGardenState(), SpiceGarden::Growing);
  EXPECT_EQ(back.GetSpicesRewardes(), rolled);
  EXPECT_FALSE(back.RipenSpiceGarden());
  // The finish time itself already counts as ripe.
  clock.set(at(2026, 3, 2, 9, 30, 0));
  EXPECT_TRUE(back.RipenSpiceGarden());

  const SpicesRewardes paid = back.HarvestSpiceGarden();
  EXPECT_EQ(paid, rolled);
  EXPECT_EQ(back.GetSpicesNum(3), 3);
  EXPECT_EQ(back.GetSpicesNum(9), 3);
  EXPECT_EQ(back.GetSpiceGardenState(), SpiceGarden::Idle);
  // The harvest empties the three slots but keeps the list's length.
  EXPECT_EQ(stored("spicesRewardes"), "[null,null,null]");
  EXPECT_TRUE(back.HarvestSpiceGarden().empty()) << "a second harvest pays nothing";

  // What was paid is in the save at once, not only at the next full save.
  BeanManager& again = restartAt(at(2026, 3, 2, 10, 0, 0));
  EXPECT_EQ(again.GetSpicesNum(7), 3);
}

TEST_F(SpiceGardenTest, AFinishNowIsStoredAcrossARestart) {
  BeanManager& s = start();
  s.PlantSpiceGarden({&data->GetSpices(3)});
  // Spice 3 alone would need 5 minutes, until 09:05. The clock does not move, so ripening after
  // the restart shows that the new finish time was stored.
  s.SetSpiceGardenGrowthTime(clock.now());
  // Quitting before the next tick keeps the finish that was paid for.
  BeanManager& back = restartAt(clock.now());
  EXPECT_TRUE(back.RipenSpiceGarden());
  // Level 0 has no garden row: the one slot yields the minimum of 2.
  EXPECT_EQ(back.HarvestSpiceGarden()[0]->RewardNum, 2);
}

}  // namespace
}  // namespace Lumen::Testing
