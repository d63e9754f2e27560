/*
 * Covers the newbie pack from its discount text to its purchase. A row built from the layout asks
 * the host for payment when tapped, and the billing success then grants the gems, silver and cat.
 * Since a shop row and a window row can both hear that success, the tests check that the grant
 * happens once and that the window closes after its own sale.
 */
#include "store/packs/newbie_pack.hpp"

#include "packs_fixture.hpp"
#include "store/packs/pack_texts.hpp"

namespace Lumen::Testing {

// The discount is the percent taken off. Languages 6, 40 and 41 show what is left in tenths, so 25
// off leaves 75 percent and reads "7.5"; the others show the percent itself.
TEST(PackDiscount, ChineseReadsTheTenthsPaidOthersThePercent) {
  struct Case {
    int discount, language;
    const char* text;
  } cases[] = {{30, 10, "30%"}, {30, 40, "7"}, {30, 6, "7"}, {25, 41, "7.5"}, {80, 40, "2"}, {70, 14, "70%"}};
  for (const Case& c : cases) EXPECT_EQ(DiscountText(c.discount, c.language), c.text) << c.language;
}

TEST_F(PacksTest, TheNewbieRowShowsWhatThePackHolds) {
  Object& row = make("NewbieRow");
  EXPECT_EQ(text(row, "Items/Silver/Num"), "x 20000");
  EXPECT_EQ(text(row, "Items/Cat/Num"), "x 1");
  EXPECT_EQ(text(row, "Items/Gems/Num"), "x 300");
  EXPECT_EQ(text(row, "BuyBtn/Price"), "$ 3.99");
  EXPECT_EQ(text(row, "Discount/Txt"), "70% off");
  // Shown again in Chinese, the discount is the tenths paid.
  ui.texts.language = kSimplifiedChinese;
  // Switching the row off and on makes it write its texts again in the new language.
  row.setActive(false);
  row.setActive(true);
  EXPECT_EQ(text(row, "Discount/Txt"), "3折");

  ui.tap(row.child("BuyBtn"));
  ui.frame();
  EXPECT_EQ(host.paid, std::vector<std::string>{kNewbieSku});
}

TEST_F(PacksTest, OnePurchaseOfTheNewbiePackGrantsOnceThoughTwoRowsSellIt) {
  // The shop's row, and the pack window's, which was built with the scene and never shown.
  Object& shopRow = make("NewbieRow");
  auto& panel = window<NewbiePackPanel>("NewbiePackPanel");
  Object& panelRow = panel.Item->object();
  int shopBought = 0;
  shopRow.require<NewBiePackageItem>().Bought.add([&] { ++shopBought; });
  EXPECT_EQ(panel.Item->newbiePackPanel.get(), &panel);
  EXPECT_FALSE(panel.object().activeInHierarchy());
  int64_t gems = store->GetPlayerGems(), silver = store->GetPlayerSilver();

  billing->SuccessCallBack(kNewbieSku);
  billing->SuccessCallBack(kNewbieSku);  // the store repeats itself
  ui.frame();
  EXPECT_EQ(store->GetPlayerGems(), gems + 300);
  EXPECT_EQ(store->GetPlayerSilver(), silver + 20000);
  EXPECT_TRUE(store->GetCatsIsHave(9));
  EXPECT_TRUE(store->GetPackageIsBuy(2));
  EXPECT_EQ(host.count("total_iap_revenue 3.99"), 1);
  EXPECT_EQ(host.count("first_purchase_type 1"), 1);
  EXPECT_EQ(host.count("gem_get"), 1);
  // Exactly one row granted and hid itself; the other stays for its window's refresh.
  EXPECT_EQ(shopRow.activeSelf() + panelRow.activeSelf(), 1);
  // If the shop row granted, this is 1 + 0; if the window's row did, it hid itself and the sum is
  // 0 + 1. Which of them goes first is left open.
  EXPECT_EQ(shopBought + !panelRow.activeSelf(), 1);
}

TEST_F(PacksTest, BuyingInTheNewbieWindowClosesIt) {
  auto& panel = window<NewbiePackPanel>("NewbiePackPanel");
  show("NewbiePackPanel");
  EXPECT_TRUE(panel.IsShow());
  ui.tap(panel.Item->object().child("BuyBtn"));
  ui.frame();
  ASSERT_EQ(host.paid, std::vector<std::string>{kNewbieSku});
  billing->SuccessCallBack(kNewbieSku);
  ui.run(0.5f);
  EXPECT_FALSE(panel.IsShow());
  EXPECT_TRUE(store->GetPackageIsBuy(2));
}

}  // namespace Lumen::Testing
