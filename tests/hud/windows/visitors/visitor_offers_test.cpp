/*
 * Checks the offer rules without a window: the investor's silver against tables with known
 * outputs, and the film character's gold and line over many seeded draws.
 */
#include "hud/windows/visitors/visitor_offers.hpp"

#include <gtest/gtest.h>

#include <set>

#include "../../../state/state_fixture.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/platform/random.hpp"
#include "state/bean_manager.hpp"

namespace Lumen::Testing {

class VisitorOfferRules : public StateTest {
 protected:
  // The base SetUp has already started the state on the plain fixture tables, so the rewritten
  // dessert bar rows count only after a stop, a dropped data object and a new start.
  void SetUp() override {
    StateTest::SetUp();
    auto tables = fixtureTables();
    tables["Adorn"] = R"([{"ID":1,"Group":2200,"Level":0,"OutputAllVal":0},{"ID":2,"Group":2200,"Level":1,
      "OutputAllVal":35},{"ID":3,"Group":2200,"Level":2,"OutputAllVal":80}])";
    writeTables(tables);
    stop();
    data.reset();
    start();
  }
};

// The investor's silver follows the dessert bar's level and the tip rate, a hundredfold.
TEST_F(VisitorOfferRules, TheInvestorsSilverIsTheBarsOutputAndTheTipRateAHundredfold) {
  struct Case {
    int barLevel;
    int64_t tipRate;
    int64_t silver;
  };
  // Bar level 2 gives 80, so with a tip rate of 7 the silver is (80 + 7) * 100 = 8700.
  for (const Case& c : {Case{0, 0, 0}, Case{0, 12, 1200}, Case{1, 0, 3500}, Case{2, 7, 8700}}) {
    store->SetAdornLv(2200, c.barLevel);
    EXPECT_EQ(VisitorOffers::BorrinSilver(*data, *store, c.tipRate), c.silver) << c.barLevel << " " << c.tipRate;
  }
}

TEST_F(VisitorOfferRules, TheFilmCharactersGoldIsTenToTwentyNineAndHisLineOneOfTwo) {
  Engine::Random r(7);
  std::set<int> golds;
  std::set<std::string> lines;
  // With 2000 draws over 20 amounts a missing one is practically ruled out, and the fixed seed
  // makes each run the same.
  for (int i = 0; i < 2000; ++i) {
    golds.insert(VisitorOffers::QuintorGold(r));
    lines.insert(VisitorOffers::QuintorLine(r));
  }
  EXPECT_EQ(*golds.begin(), 10);
  EXPECT_EQ(*golds.rbegin(), 29);
  EXPECT_EQ(golds.size(), 20u);
  EXPECT_EQ(lines, (std::set<std::string>{"key_quintor1", "key_quintor2"}));
}

}  // namespace Lumen::Testing
