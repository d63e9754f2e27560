// The floor under the advert buffs: the walking boost's pace and the price rise's haircut price.
#include <gtest/gtest.h>

#include "core/tables/rows.hpp"
#include "floor/stations/haircut_server.hpp"
#include "floor/walking/path_agent.hpp"
#include "guests_fixture.hpp"

using namespace Lumen;
using namespace Lumen::Testing;

namespace {

class FloorBuffs : public GuestFloor {};

}  // namespace

TEST_F(FloorBuffs, TheWalkingBoostDoublesEveryCustomersPaceWhileItRunsAndAHurryStacksOnIt) {
  build();
  ASSERT_EQ(guests().size(), 1u);
  Tourist& t = *guests()[0];
  EXPECT_EQ(t.walker().agent().speed, 2);

  store->SetAdvertisingShow(700, true);
  frame();
  EXPECT_EQ(t.walker().agent().speed, 4);  // in the middle of his walk
  Tourist& late = manager->CreateGuest(manager->guestPrefabs[0], {0, 0});
  EXPECT_EQ(late.walker().agent().speed, 4);  // one who comes in meanwhile
  manager->GuestAccelerateLeave(t);
  EXPECT_EQ(t.walker().agent().speed, 8);

  store->SetAdvertisingShow(700, false);
  frame();
  EXPECT_EQ(t.walker().agent().speed, 4);  // still hurrying out, at his own double pace
  EXPECT_EQ(late.walker().agent().speed, 2);
}

TEST_F(FloorBuffs, AHaircutCostsTheRiseInPricesRateTimesItsPriceOnlyWhileTheRiseRuns) {
  build();
  Hair row;
  row.Output = 10;
  EXPECT_EQ(HaircutServer::HaircutPrice(row), 10);
  store->SetAdvertisingShow(300, true);
  EXPECT_EQ(HaircutServer::HaircutPrice(row), 30);  // the fixture's rate at level 1
  row.Output = int64_t{2'000'000'000};
  EXPECT_EQ(HaircutServer::HaircutPrice(row), 2'147'483'647);  // kept within 32 bits
  store->SetAdvertisingShow(300, false);
  row.Output = 10;
  EXPECT_EQ(HaircutServer::HaircutPrice(row), 10);
}
