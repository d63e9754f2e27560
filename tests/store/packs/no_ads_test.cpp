#include "store/packs/no_ads.hpp"

#include "core/widgets/multilingual.hpp"
#include "packs_fixture.hpp"

namespace Lumen::Testing {

TEST_F(PacksTest, BothNoAdsCountdownsShowWholeHoursAndTheButtonGoesAtTheEnd) {
  store->SetNoAdsPackageLimitTime(30);
  auto& panel = window<NoAdsPanel>("NoAdsPanel");
  show("NoAdsPanel");
  Object& w = panel.object();
  EXPECT_EQ(text(w, "TimeLeave"), "Time left: 30:00:00");
  EXPECT_EQ(text(w, "BuyBtn/Price"), "$ 15.99");
  EXPECT_EQ(text(w, "Gems/Num"), "x 500");
  // Every benefit shows its title and its own icon.
  ASSERT_EQ(panel.ItemTitles.size(), 9u);
  EXPECT_EQ(panel.ItemTitles[0]->Key(), "key_doubleincome");
  EXPECT_EQ(panel.ItemTitles[8]->Key(), "key_doublereward");
  EXPECT_NE(panel.ItemIcons[3]->sprite(), nullptr);

  // The HUD button, as the menu holds it.
  auto doc = LayoutDocument::parse(R"(<Layout><Object name="NoAds"><NoAdsLimitTime/>
      <Object name="LeaveTime"><Text/><CountdownText/></Object></Object></Layout>)",
                                   "hud.xml");
  Object* button = ui.layouts->build(*doc, ui.canvas).front();
  made.push_back(button);
  ui.frame();
  EXPECT_EQ(text(*button, "LeaveTime"), "30:00:00");

  clock.advance(std::chrono::seconds(6 * 3600 + 61));
  ui.frame();
  EXPECT_EQ(text(w, "TimeLeave"), "Time left: 23:58:59");
  EXPECT_EQ(text(*button, "LeaveTime"), "23:58:59");
  clock.advance(std::chrono::hours(30));
  ui.frame();
  ui.frame();
  EXPECT_EQ(text(w, "TimeLeave"), "Time left: 00:00:00");
  EXPECT_EQ(text(*button, "LeaveTime"), "00:00:00");
  EXPECT_FALSE(button->activeSelf());
  // Shown again after the end, it goes at once.
  button->setActive(true);
  ui.frame();
  EXPECT_FALSE(button->activeSelf());
}

TEST_F(PacksTest, TheNoAdsPurchaseIsHeardBeforeTheWindowWasEverShownAndRemovesTheAdverts) {
  auto& panel = window<NoAdsPanel>("NoAdsPanel");
  EXPECT_FALSE(panel.IsShow());
  int64_t gems = store->GetPlayerGems();
  billing->SuccessCallBack("vt_tovr120584002.150gems.099");
  EXPECT_EQ(store->GetPlayerGems(), gems);
  billing->SuccessCallBack(kNoAdsSku);
  EXPECT_EQ(store->GetPlayerGems(), gems + 500);
  EXPECT_TRUE(store->GetPackageIsBuy(0));
  EXPECT_TRUE(store->IsCanRemoveAd());
  EXPECT_EQ(host.count("total_iap_revenue 15.99"), 1);
  EXPECT_EQ(host.count("first_purchase_type 2"), 1);
  // The grant is on disk when the success returns.
  reopenStore();
  EXPECT_EQ(store->GetPlayerGems(), gems + 500);
  EXPECT_TRUE(store->IsCanRemoveAd());
}

TEST_F(PacksTest, ANoAdsPackRemovesTheAdvertsOverARecordKeptFromBefore) {
  // An old save holds both no-ads packs as not bought, and has the adverts on.
  prefs->setText("ShopPackage", R"([{"ID":0,"IsBuy":false},{"ID":11,"IsBuy":false},{"ID":2,"IsBuy":true}])");
  prefs->flush();
  reopenStore();
  ASSERT_FALSE(store->IsCanRemoveAd());
  store->SetPackageIsBuy(2, true);  // another pack changes nothing
  EXPECT_FALSE(store->IsCanRemoveAd());
  for (int id : {11, 0}) {
    reopenStore();
    ASSERT_FALSE(store->GetPackageIsBuy(id));
    store->SetPackageIsBuy(id, true);
    EXPECT_TRUE(store->IsCanRemoveAd()) << id;
    // Stored with the settings (the purchase saves them): a restart keeps the adverts off.
    store->Save();
    reopenStore();
    EXPECT_TRUE(store->IsCanRemoveAd()) << id;
    prefs->setText("ShopPackage", R"([{"ID":0,"IsBuy":false},{"ID":11,"IsBuy":false}])");
    prefs->setText("CanRemoveAd", "False");
    prefs->flush();
  }
}

}  // namespace Lumen::Testing
