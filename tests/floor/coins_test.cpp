// Coins on the floor: the landing hop, collecting a whole group once (with the cats' bonus), stolen groups,
// prestige and gold pickups, direct payments and their stream of icons, the searches, and the tutorial's coin
// steps.
#include <gtest/gtest.h>

#include <set>

#include "coins_fixture.hpp"
#include "engine/ui/text.hpp"
#include "floor/pickups/coin_thrower.hpp"
#include "floor/pickups/drop_coin.hpp"

using namespace Lumen;
using namespace Lumen::Testing;
using Lumen::Engine::Vec3;

namespace {

// Drives the real CoinThrower and reads the outcome in three places: the balances in the store,
// the texts on a canvas and the pool's live counts. SetUp gives the thrower one bare canvas as
// both text panel and HUD root, so amounts and flying icons turn up among the same children. Most
// cases note a balance, throw coins, tick past the hop, tap or recycle a pickup and compare.
// Pointers to coins are saved before a tap, because collecting takes them off the thrower's list.
class FloorCoins : public PickupsTest {
 protected:
  void SetUp() override {
    PickupsTest::SetUp();
    floor();
    Engine::Object& o = world.create("Coins");
    thrower = &o.add<CoinThrower>();
    canvas = &world.create("Canvas");
    Engine::RectTransform::of(*canvas);
    thrower->incomeTextPanel = canvas;
    thrower->mainUIRectTransform = canvas;
    frame();
  }
  // A copy of the list at this moment. Collected coins leave the list but return to the pool, so
  // pointers saved earlier can still be asked for isCollected.
  std::vector<DropCoin*> lying() const {
    std::vector<DropCoin*> out;
    for (auto& c : thrower->coins) out.push_back(c.get());
    return out;
  }
  // The texts shown on the canvas, oldest first.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (Engine::Object* o : canvas->children())
      if (auto* t = o->get<Engine::Text>(); t && o->activeSelf()) out.push_back(t->text());
    return out;
  }
  void ownCats(int n) {
    // Ids run from 1, matching the rows a test puts in the Cats table.
    for (int id = 1; id <= n; ++id) store->SetCatsIsHave(id, true);
  }

  CoinThrower* thrower = nullptr;
  Engine::Object* canvas = nullptr;
};

}  // namespace

TEST_F(FloorCoins, ACoinHopsSidewaysAndLands) {
  thrower->ThrowCoin(10, "200", {1, 2, 0}, true);
  thrower->ThrowCoin(10, "200", {1, 2, 0}, false);
  auto coins = lying();
  ASSERT_EQ(coins.size(), 2u);
  EXPECT_EQ(coins[0]->object().tag(), "coin");
  // Fifteen ticks of 0.05 seconds, enough for the hop to end.
  run(0.75f);
  Vec3 right = coins[0]->object().position(), left = coins[1]->object().position();
  // A hop covers 1.5 to 1.8 units, so from x 1 the right coin lies between 2.5 and 2.8 and the
  // left one at -0.5 or less; 1e-4 allows for rounding.
  EXPECT_GE(right.x, 2.5f);
  EXPECT_LE(right.x, 2.8f + 1e-4f);
  EXPECT_GE(1 - left.x, 1.5f - 1e-4f);
  EXPECT_NEAR(right.y, 2, 1e-4);
  EXPECT_EQ(right.z, DropPickup::kLyingZ);
  EXPECT_FALSE(coins[0]->isCollected);
}

TEST_F(FloorCoins, ATapPaysTheWholeGroupOnceWithTheCatsBonus) {
  // This restarts the store, so it comes before the cats are owned and the balance is noted.
  retable({{"Cats", R"([{"ID":1},{"ID":2},{"ID":3}])"}});
  ownCats(3);
  int64_t before = store->GetPlayerSilver();
  for (int64_t price : {10, 12, 13}) thrower->ThrowCoin(price, "200", {0, 0, 0}, true);
  thrower->ThrowCoin(100, "800", {0, 0, 0}, false);
  run(0.75f);
  auto coins = lying();
  // The middle coin is tapped, so the group is collected whichever member is touched.
  coins[1]->onTapped();
  // The bonus applies to the sum. Truncating coin by coin would give 13 + 15 + 16 = 44.
  EXPECT_EQ(store->GetPlayerSilver(), before + 45);  // (1 + 0.3) x 35 = 45.5, truncated
  EXPECT_EQ(texts(), (std::vector<std::string>{"+45(30%)"}));
  ASSERT_EQ(lying().size(), 1u);
  EXPECT_EQ(lying()[0]->group, "800");
  EXPECT_TRUE(coins[0]->isCollected && coins[2]->isCollected);

  // Tapped again while hopping away, or unlisted: nothing more.
  coins[0]->onTapped();
  thrower->RecycleCoin(*coins[2], false);
  EXPECT_EQ(store->GetPlayerSilver(), before + 45);
  EXPECT_EQ(pool->liveCount("Prefabs/Floor/Pickups/FlyIcon"), 0u);
  run(0.75f);  // the hops end: one icon each flies to the counter and the coins go back to the pool
  EXPECT_EQ(pool->liveCount("Prefabs/Floor/Pickups/FlyIcon"), 3u);
  // The coin of group "800" is the one still out.
  EXPECT_EQ(pool->liveCount("Prefabs/Floor/Pickups/Coin"), 1u);
  run(0.75f);
  EXPECT_EQ(pool->liveCount("Prefabs/Floor/Pickups/FlyIcon"), 0u);

  // A thrown coin comes from the pool clean.
  thrower->ThrowCoin(5, "200", {0, 0, 0}, true);
  EXPECT_FALSE(lying().back()->isCollected);
  // Three coins went back and the new throw took one of them, which leaves two.
  EXPECT_EQ(pool->idleCount("Prefabs/Floor/Pickups/Coin"), 2u);
}

TEST_F(FloorCoins, WithoutCatsTheTextIsThePlainAmount) {
  int64_t before = store->GetPlayerSilver();
  thrower->ThrowCoin(35, "billionaire", {0, 0, 0}, true);
  // No frame runs between throw and tap, so a coin pays even before its hop is over.
  lying()[0]->onTapped();
  EXPECT_EQ(store->GetPlayerSilver(), before + 35);
  EXPECT_EQ(texts(), (std::vector<std::string>{"+35"}));
}

TEST_F(FloorCoins, AStolenGroupLeavesUnpaid) {
  int64_t before = store->GetPlayerSilver();
  thrower->ThrowCoin(10, "300", {0, 0, 0}, true);
  thrower->ThrowCoin(10, "300", {0, 0, 0}, true);
  thrower->ThrowCoin(10, "fuwuyuanxiaofei", {0, 0, 0}, true);
  // Saved now, since recycling the second coin takes this one off the list too.
  DropCoin* first = lying()[0];
  // With true the whole group goes without payment, text or farewell hop.
  thrower->RecycleCoin(*lying()[1], true);
  EXPECT_EQ(store->GetPlayerSilver(), before);
  EXPECT_TRUE(first->isCollected);
  EXPECT_EQ(lying().size(), 1u);
  EXPECT_EQ(pool->liveCount("Prefabs/Floor/Pickups/Coin"), 1u);  // back at once
  EXPECT_TRUE(texts().empty());
  first->onTapped();  // the thief had it: a tap pays nothing
  EXPECT_EQ(store->GetPlayerSilver(), before);
}

TEST_F(FloorCoins, PrestigeAndGoldPickupsPayThemselvesOnce) {
  int64_t prestige = store->GetPlayerPrestige(), gold = store->GetPlayerGold();
  thrower->ThrowPrestige(3, {0, 0, 0}, true);
  thrower->ThrowRareCurrency(2, {0, 0, 0}, false);
  EXPECT_TRUE(lying().empty());  // only silver coins are listed
  run(0.75f);
  // These two are not listed, so they are found by name, and before the taps because each pointer
  // is needed afterwards.
  auto* heart = world.find("Coins/Prestige")->get<DropPrestige>();
  auto* coin = world.find("Coins/RareCoin")->get<DropRareCoin>();
  heart->onTapped();
  heart->onTapped();
  coin->onTapped();
  EXPECT_EQ(store->GetPlayerPrestige(), prestige + 3);
  EXPECT_EQ(store->GetPlayerGold(), gold + 2);
  EXPECT_EQ(texts(), (std::vector<std::string>{"+3", "+2"}));
  // Long enough for both the hop away and the icon's flight.
  run(1.5f);
  EXPECT_EQ(pool->liveCount("Prefabs/Floor/Pickups/Prestige"), 0u);
  EXPECT_EQ(pool->liveCount("Prefabs/Floor/Pickups/RareCoin"), 0u);
}

TEST_F(FloorCoins, DirectPaymentsFlyFiveToFifteenIcons) {
  // The expected counts fit one icon for each whole thousand, held between 5 and 15: 9999 gives 9,
  // while 0 still gives 5.
  for (auto [income, icons] :
       std::vector<std::pair<int64_t, int>>{{0, 5}, {1000, 5}, {5000, 5}, {9999, 9}, {15000, 15}, {900000, 15}})
    EXPECT_EQ(CoinThrower::StreamCount(income), icons) << income;

  int64_t silver = store->GetPlayerSilver(), gold = store->GetPlayerGold();
  Engine::Object& visitor = world.create("Visitor");
  thrower->CollectDirectFromObject(9999, visitor);
  thrower->GoldCollectDirectFromObject(7, visitor);
  // No frame has run yet, so the money is booked at the call and does not wait for the icons.
  EXPECT_EQ(store->GetPlayerSilver(), silver + 9999);
  EXPECT_EQ(store->GetPlayerGold(), gold + 7);
  EXPECT_EQ(texts(), (std::vector<std::string>{"+9999", "+7"}));
  // Count the icons that take off: each flies from the canvas's layer until it lands and goes back to the pool.
  std::set<Engine::Object*> before;
  int flights = 0;
  for (int i = 0; i < 40; ++i) {
    frame(0.05f);
    std::set<Engine::Object*> now;
    for (Engine::Object* o : canvas->children())
      if (o->name() == "FlyIcon") now.insert(o);
    // An icon counts on the frame it first appears. A pooled object that flies again counts again,
    // provided it was missing from the canvas for a frame in between.
    for (Engine::Object* o : now) flights += before.count(o) ? 0 : 1;
    before = now;
  }
  // Nine icons for 9999 silver and the minimum of five for 7 gold.
  EXPECT_EQ(flights, 9 + 5);
  EXPECT_EQ(pool->liveCount("Prefabs/Floor/Pickups/FlyIcon"), 0u);
}

TEST_F(FloorCoins, TheNearestCoinIsTheEarlierOfTwoAsNear) {
  Engine::Object& origin = world.create("Cashier");
  // On an empty floor both searches give null.
  EXPECT_EQ(thrower->FindNearbyCoin(origin), nullptr);
  EXPECT_EQ(thrower->FindRandomCoin(), nullptr);
  thrower->ThrowCoin(1, "200", {3, 0, 0}, true);
  thrower->ThrowCoin(1, "300", {-3, 0, 0}, true);
  thrower->ThrowCoin(1, "400", {0, 9, 0}, true);
  auto coins = lying();
  // Placed by hand with no frame afterwards, so no hop moves the coins again. Both are now 2 away,
  // and the order of throwing decides.
  coins[0]->object().setPosition({2, 0, 0});
  coins[1]->object().setPosition({-2, 0, 0});
  EXPECT_EQ(thrower->FindNearbyCoin(origin), coins[0]);
  coins[0]->object().setPosition({3, 0, 5});  // depth does not count; now farther
  EXPECT_EQ(thrower->FindNearbyCoin(origin), coins[1]);
  EXPECT_NE(thrower->FindRandomCoin(), nullptr);
}

TEST_F(FloorCoins, TheTutorialPointsAtTheFirstCoinAndItsTapLeadsToTheHairstyles) {
  // The fake becomes the guide's instance when constructed and withdraws when destroyed, so the
  // tutorial exists for this test only.
  FakeGuide guide;
  guide.step = 7;
  // The tutorial's last message below points at this icon, so menu and icon must exist under the
  // canvas by then.
  Engine::Object& menu = world.create("BottomMenu", canvas);
  world.create("HairIcon", &menu);
  guide.mark = &world.create("Mark", canvas);
  thrower->ThrowCoin(10, "200", {0, 0, 0}, true);
  thrower->ThrowCoin(10, "200", {0, 0, 0}, true);
  run(0.75f);
  EXPECT_EQ(guide.target, &lying()[0]->object());
  EXPECT_EQ(guide.calls, (std::vector<std::string>{"mark", "key_guid_7 on Mark"}));  // first coin only, tap-through

  guide.calls.clear();
  // The second coin is tapped, not the one pointed at; the whole group is collected, so the target
  // is cleared all the same.
  lying()[1]->onTapped();
  EXPECT_EQ(guide.target, nullptr);
  EXPECT_EQ(guide.calls, (std::vector<std::string>{"step 8", "key_guid_8 +action"}));
  guide.calls.clear();
  // Runs the action that came with the last message, which moves the tutorial on by one step.
  guide.lastAction();
  EXPECT_EQ(guide.calls, (std::vector<std::string>{"step 9", "key_guid_9 +action"}));
  guide.calls.clear();
  guide.lastAction();
  // This message carries no action, so the chain ends here and the step moves on to 11 at once.
  EXPECT_EQ(guide.calls, (std::vector<std::string>{"step 10", "key_guid_10 on HairIcon", "step 11"}));

  // After the tutorial, coins land and are tapped without a word to the guide.
  guide.calls.clear();
  guide.running = false;
  thrower->ThrowCoin(10, "300", {0, 0, 0}, true);
  run(0.75f);
  // The first group is gone, so index 0 is the coin just thrown.
  lying()[0]->onTapped();
  EXPECT_TRUE(guide.calls.empty());
}
