/*
 * Tests the purchase of a new area, from the rule that weighs an unlock row against the player's
 * balances to the two windows that charge the price, record the unlock and give the first
 * building. The window tests share one path: centre() builds and starts the window, the test sets
 * the balances, open() shows it with an optional fence as its context, and OnConfirm() buys.
 * Balances are set before the window opens, and a changed one is tried by hiding the window and
 * opening it again.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../../store/packs/packs_fixture.hpp"
#include "core/tables/rows.hpp"
#include "engine/ui/button.hpp"
#include "floor/floor_links.hpp"
#include "hud/windows/centres/centre_unlock_panel.hpp"
#include "hud/windows/register_hud_windows.hpp"

namespace Lumen::Testing {

using namespace Engine;

TEST(CentreOffer, PrestigeNeedsAndThePriceDecideWhetherTheAreaCanBeBought) {
  struct Case {
    const char* types;
    const char* values;
    int cost, costType;
    int64_t prestige, silver, gold;
    bool payable;
    const char* need;
  };
  // `types` and `values` are parallel comma lists: the nth value is the amount needed of the nth
  // type. The rows sit on both sides of each limit (299 and 300 prestige, 999 and 1000 silver, 199
  // and 200 gold), so a strict comparison in place of "at least" would fail here.
  const Case cases[] = {
      {"0", "300", 1000, 0, 299, 99999, 0, false, "300"},   // a point of prestige short
      {"0", "300", 1000, 0, 300, 1000, 0, true, "300"},     // just enough of both
      {"0", "300", 1000, 0, 300, 999, 5000, false, "300"},  // silver short; gold does not count
      {"0", "300", 200, 1, 300, 99999, 199, false, "300"},  // priced in gold
      {"0", "300", 200, 1, 300, 0, 200, true, "300"},
      {"0,0", "100,500", 10, 0, 300, 100, 0, false, "100"},  // the second need is unmet; the first is shown
      {"0,0", "100,500", 10, 0, 500, 100, 0, true, "100"},
      {"1", "5", 10, 0, 99999, 99999, 99999, false, "5"},  // a need of another kind is never met
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.types) + " " + c.values + " " + std::to_string(c.prestige));
    UnlockFunc row{};
    row.UnlockClaimType = c.types;
    row.UnlockClaim = c.values;
    row.UnlockCost = c.cost;
    row.UnlockCostType = c.costType;
    const CentreOffer offer = ReadCentreOffer(row, c.prestige, c.silver, c.gold);
    EXPECT_EQ(offer.payable, c.payable);
    EXPECT_EQ(offer.need, c.need);
    // The currency flag follows the row alone, so it is expected even when the offer cannot be
    // paid.
    EXPECT_EQ(offer.gold, c.costType != 0);
  }
}

namespace {

// Adds nothing to AreaLock; it gives the test a lock whose `CanUnlock` callback it can set and
// watch.
class Fence : public AreaLock {};

// The two centre windows over the player's state, an unlock row for each and the back yard's first buildings.
class CentreUnlockTest : public PacksTest {
 protected:
  // Row 0 asks 15000 silver at 350 prestige and row 1 asks 200 gold at 1200. Group 2500 has a
  // level 2 so that a test can start above the level the gift gives.
  void SetUp() override {
    PacksTest::SetUp();
    std::ofstream(root / "assets" / "Datas" / "UnlockFunc.json")
        << R"([{"ID":0,"UnlockCost":15000,"UnlockCostType":0,"UnlockClaim":"350","UnlockClaimType":"0"},
               {"ID":1,"UnlockCost":200,"UnlockCostType":1,"UnlockClaim":"1200","UnlockClaimType":"0"}])";
    std::ofstream(root / "assets" / "Datas" / "Adorn.json")
        << R"([{"ID":1,"Group":2500,"Level":0,"NormalUnlockCost":100},{"ID":2,"Group":2500,"Level":1},
               {"ID":3,"Group":2500,"Level":2},{"ID":4,"Group":3600,"Level":0,"NormalUnlockCost":100},
               {"ID":5,"Group":3600,"Level":1}])";
    reopenStore();
    // The first opening saved the fixture's free wishing pool; these areas start unbuilt.
    store->SetAdornLv(2500, 0);
    store->SetAdornLv(3600, 0);
    registerHudWindowTypes(*ui.layouts);
    // Added after the two resets above, so nothing they announce is counted in `unlocks`.
    GameManager::Instance->NotifyHandle.add(
        [this](Notify n, const NotifyBody*) {
          if (n == Notify::UnlockAdorn) ++unlocks;
        },
        nullptr);
  }
  // Builds the prefab called `name` under a holder, which is what `made` records, and returns the
  // W on the prefab's root. W must be the component that prefab carries. OnStart is called by hand
  // between two frames, and a test calls this before open().
  template <class W>
  W& centre(const char* name) {
    auto doc = LayoutDocument::parse(std::string("<Layout><Object name=\"Holder\"><Object template=\"Prefabs/UI/"
                                                 "Centres/") +
                                         name + "\"/></Object></Layout>",
                                     "centre.xml");
    Object* holder = ui.layouts->build(*doc, ui.canvas).front();
    made.push_back(holder);
    ui.frame();
    W& w = holder->child(0).require<W>();
    w.OnStart(ui.shield);
    ui.frame();
    return w;
  }
  // The half second gives the window time to finish opening before a test reads its buttons.
  void open(const char* name, std::any context) {
    ui.manager.ShowWindow("", name, std::move(context));
    ui.run(0.5f);
  }
  int unlocks = 0;
};

}  // namespace

TEST_F(CentreUnlockTest, TheBackYardIsBoughtThroughItsFenceAndItsFirstBuildingGivenOnce) {
  auto& w = centre<NewFuncPanel>("NewFuncPanel");
  Fence fence;
  std::vector<bool> opened;
  fence.CanUnlock = [&](bool on) { opened.push_back(on); };
  store->AddPlayerCurrency(0, 20000);
  // Read after the top-up, so the later check measures the price alone, whatever silver the
  // fixture began with.
  const int64_t silver = store->GetPlayerSilver();
  // One point short of the 350 needed; silver is already sufficient, so prestige alone blocks the
  // purchase.
  store->AddPlayerPrestige(349);
  // std::any matches the exact stored type, so the cast matters: a plain &fence would be kept as
  // Fence*, which a cast to AreaLock* does not find.
  open("NewFuncPanel", static_cast<AreaLock*>(&fence));
  EXPECT_FALSE(w.confirm->interactable);
  EXPECT_TRUE(w.unlockNeed->activeSelf());
  w.HideWindow("NewFuncPanel");
  ui.run(0.5f);

  store->AddPlayerPrestige(1);
  open("NewFuncPanel", static_cast<AreaLock*>(&fence));
  ASSERT_TRUE(w.confirm->interactable);
  EXPECT_FALSE(w.unlockNeed->activeSelf());
  EXPECT_FALSE(w.confirmDisable->activeSelf());
  w.OnConfirm();
  ui.run(0.5f);
  EXPECT_EQ(store->GetPlayerSilver(), silver - 15000);
  EXPECT_TRUE(store->GetUnlockTherapeuticCentre());
  // Comparing the whole list also proves that the fence was told once, not just that it was told.
  EXPECT_EQ(opened, (std::vector<bool>{true}));
  EXPECT_FALSE(w.IsShow());
  // Without a guide panel the welcome gift comes at once; a second run of the gift changes nothing.
  EXPECT_EQ(store->GetAdornLv(2500), 1);
  w.GiveFirstBuilding();
  EXPECT_EQ(store->GetAdornLv(2500), 1);
  EXPECT_EQ(unlocks, 1);
}

TEST_F(CentreUnlockTest, TheGiftNeverLowersABuildingAlreadyBuilt) {
  auto& w = centre<NewFuncPanel>("NewFuncPanel");
  // Level 2 is above the gift's level 1, so a gift that simply set the level would lower it.
  store->SetAdornLv(2500, 2);
  // Setting the level may itself be announced, so the count restarts here and covers the gift
  // alone.
  unlocks = 0;
  w.GiveFirstBuilding();
  EXPECT_EQ(store->GetAdornLv(2500), 2);
  EXPECT_EQ(unlocks, 0);
}

TEST_F(CentreUnlockTest, ThePerfumeQuarterReportsAGoldPaymentAndOpensWithoutAFence) {
  auto& w = centre<NewFuncPanel_2>("NewFuncPanel_2");
  store->AddPlayerCurrency(1, 250);
  store->AddPlayerPrestige(1200);
  // An empty context means no fence to open; the purchase must still go through.
  open("NewFuncPanel_2", std::any());
  ASSERT_TRUE(w.confirm->interactable);
  w.OnConfirm();
  ui.run(0.5f);
  // 250 gold less the price of 200.
  EXPECT_EQ(store->GetPlayerGold(), 50);
  EXPECT_TRUE(store->GetUnlockPerfumeResearchCentre());
  EXPECT_EQ(host.with("perfume_unlock").size(), 1u);
  EXPECT_EQ(store->GetAdornLv(3600), 1);
}

TEST_F(CentreUnlockTest, ARefusedPaymentChangesNothing) {
  auto& w = centre<NewFuncPanel>("NewFuncPanel");
  // Guards the premise: with 400 prestige the need of 350 is met, so the refusal can come only
  // from the silver.
  ASSERT_LT(store->GetPlayerSilver(), 15000);
  store->AddPlayerPrestige(400);
  open("NewFuncPanel", std::any());
  w.OnConfirm();  // reached from code although the button is disabled
  ui.run(0.5f);
  EXPECT_FALSE(store->GetUnlockTherapeuticCentre());
  EXPECT_EQ(store->GetAdornLv(2500), 0);
}

}  // namespace Lumen::Testing
