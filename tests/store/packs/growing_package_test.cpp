/*
 * Drives the fund window over three rows that need 50, 110 and 200 prestige, and checks what they
 * show and pay before and after package 1 is bought. Each test first raises the prestige and the
 * finish flags, then buys the fund through a billing success, marks it bought in the store, or
 * leaves it unbought. Claims are judged by the balances, the claim flags and the events the host
 * recorded.
 */
#include "store/packs/growing_package.hpp"

#include "packs_fixture.hpp"

namespace Lumen::Testing {

class FundTest : public PacksTest {
 protected:
  GrowingPackagePanel& open() {
    auto& panel = window<GrowingPackagePanel>("GrowingPackagePanel");
    show("GrowingPackagePanel");
    return panel;
  }
  // Which state each row shows: L locked, C claimable, F taken.
  std::string states(GrowingPackagePanel& panel) {
    std::string out;
    for (auto& row : panel.GrowingItems) {
      Object& o = row->object();
      // The three markers exclude each other, so their sum must be 1; a row showing two would
      // otherwise be read as its first match.
      int on = shown(o, "Lock") + shown(o, "GetReward") + shown(o, "Finished");
      EXPECT_EQ(on, 1) << o.path();
      out += shown(o, "Lock") ? 'L' : shown(o, "GetReward") ? 'C' : 'F';
    }
    return out;
  }
  // The amount is added to the prestige already held, and the finish flags are set here by hand
  // against the new total.
  void reach(int64_t prestige) {
    store->AddPlayerPrestige(prestige);
    for (const GrowingPackage& row : data->GrowingPackages())
      if (row.PrestigeClaim <= store->GetPlayerPrestige()) store->SetGrowingPackageIsFinish(row.ID, true);
  }
};

TEST_F(FundTest, RowsStayLockedUntilTheFundIsBoughtThenShowTheirState) {
  // 120 covers the rows at 50 and 110 but not 200, hence "CCL" once the fund is bought.
  reach(120);
  auto& panel = open();
  Object& w = panel.object();
  ASSERT_EQ(panel.GrowingItems.size(), 3u);
  EXPECT_EQ(text(panel.GrowingItems[0]->object(), "Need/Num"), "50");
  EXPECT_EQ(text(panel.GrowingItems[0]->object(), "Rewards/Silver/Num"), "5000");
  EXPECT_EQ(text(panel.GrowingItems[0]->object(), "Rewards/Gems/Num"), "20");
  EXPECT_EQ(text(w, "Info/Total/Silver/Num"), "600.00K");
  EXPECT_EQ(text(w, "Info/Total/Gems/Num"), "2630");
  EXPECT_EQ(text(w, "Info/Discount/Txt"), "80% off");  // a percent, not 80 silver
  EXPECT_EQ(text(w, "Info/BuyBtn/Price"), "$ 9.99");
  EXPECT_EQ(states(panel), "LLL");
  EXPECT_TRUE(panel.BuyBtn->interactable);

  ui.tap(panel.BuyBtn->object());
  ui.frame();
  // The tap only asks the host for payment; the rows open with the success callback below.
  ASSERT_EQ(host.paid, std::vector<std::string>{kFundSku});
  int64_t silver = store->GetPlayerSilver(), gems = store->GetPlayerGems();
  billing->SuccessCallBack(kFundSku);
  ui.frame();
  EXPECT_EQ(states(panel), "CCL");
  EXPECT_FALSE(panel.BuyBtn->interactable);
  // The purchase itself pays nothing.
  EXPECT_EQ(store->GetPlayerSilver(), silver);
  EXPECT_EQ(store->GetPlayerGems(), gems);
  EXPECT_EQ(host.count("first_purchase_type 1"), 1);
  EXPECT_EQ(host.count("total_iap_revenue 9.99"), 1);
}

TEST_F(FundTest, AClaimPaysOnceAndIsSavedWithWhatItPaid) {
  reach(250);
  // Marked bought without billing, so no purchase event mixes with the claim's own.
  store->SetPackageIsBuy(1, true);
  auto& panel = open();
  int64_t silver = store->GetPlayerSilver(), gems = store->GetPlayerGems();
  GrowingItem& first = *panel.GrowingItems[0];
  ui.tap(first.GetRewardBtn->object());
  ui.frame();
  EXPECT_EQ(store->GetPlayerSilver(), silver + 5000);
  EXPECT_EQ(store->GetPlayerGems(), gems + 20);
  EXPECT_EQ(host.count("bill_get"), 1);
  EXPECT_EQ(host.count("gem_get"), 1);
  EXPECT_EQ(states(panel), "FCC");
  // A second claim of the taken row pays nothing.
  first.OnGetReward();
  EXPECT_EQ(store->GetPlayerSilver(), silver + 5000);
  EXPECT_EQ(store->GetPlayerGems(), gems + 20);
  EXPECT_TRUE(panel.IsShow());  // not the last row

  // The flags and the balances reached the disk together.
  reopenStore();
  EXPECT_TRUE(store->GetGrowingPackageIsGetReward(0));
  EXPECT_EQ(store->GetPlayerSilver(), silver + 5000);
  EXPECT_EQ(store->GetPlayerGems(), gems + 20);
  // The same row claims again over the reopened store, where the saved flag has to refuse it.
  first.OnGetReward();
  EXPECT_EQ(store->GetPlayerSilver(), silver + 5000);
}

TEST_F(FundTest, ClaimingTheLastRowClosesTheWindow) {
  reach(250);
  store->SetPackageIsBuy(1, true);
  auto& panel = open();
  // Rows 0 and 1 are still unclaimed, so it is the last row that closes the window, not a full set
  // of claims.
  panel.GrowingItems[2]->OnGetReward();
  ui.run(0.5f);
  EXPECT_TRUE(store->GetGrowingPackageIsGetReward(2));
  EXPECT_FALSE(panel.IsShow());
}

TEST_F(FundTest, TheFundPurchaseIsHeardBeforeTheWindowWasEverShown) {
  reach(60);
  auto& panel = window<GrowingPackagePanel>("GrowingPackagePanel");
  ASSERT_FALSE(panel.IsShow());
  billing->SuccessCallBack(kFundSku);
  billing->SuccessCallBack(kFundSku);  // repeated by the store: reported once
  EXPECT_TRUE(store->GetPackageIsBuy(1));
  EXPECT_EQ(host.count("total_iap_revenue 9.99"), 1);
  show("GrowingPackagePanel");
  // 60 prestige finishes the first row alone.
  EXPECT_EQ(states(panel), "CLL");
}

TEST_F(FundTest, NoClaimBeforeTheFundIsBought) {
  reach(250);
  auto& panel = open();
  int64_t silver = store->GetPlayerSilver();
  // Called directly, since a locked row offers no button; the refusal must also leave the claim
  // flag unset.
  panel.GrowingItems[0]->OnGetReward();
  EXPECT_EQ(store->GetPlayerSilver(), silver);
  EXPECT_FALSE(store->GetGrowingPackageIsGetReward(0));
}

}  // namespace Lumen::Testing
