// The spice vendor's cart from its layout over the small game of the window tests: a purchase pays once and the
// slot stays sold until the next offer; an offer past its hour is drawn again on opening; the early restock costs
// capsules by the time left, or opens the shop when the bag is short.
#include <gtest/gtest.h>

#include <string>

#include "../../window_game_fixture.hpp"
#include "hud/windows/spices/spices_shop_panel.hpp"

namespace Lumen::Testing {

class SpicesShopWindowTest : public WindowGameTest {
 protected:
  void SetUp() override {
    // One spice for gold, one for gems, drawn equally.
    tableRows["Spices"] = R"([{"ID":0,"Cost":3,"CostType":1,"Odd":50,"SpicesType":1,"Name":"key_a"},
                              {"ID":1,"Cost":12,"CostType":3,"Odd":50,"SpicesType":0,"Name":"key_a"}])";
    tableRows["Perfume"] = R"([{"ID":48,"SpicesID":"-1"}])";
    std::string adorn = R"([{"ID":1,"Group":100,"Level":0},{"ID":2,"Group":100,"Level":1})";
    int id = 70;
    for (int group : {200, 300, 800, 900, 700, 2000, 1200, 1300, 2200, 2300})
      adorn += ",{\"ID\":" + std::to_string(id++) + ",\"Group\":" + std::to_string(group) + ",\"Level\":0}";
    tableRows["Adorn"] = adorn + "]";
    tableRows["Hair"] = R"([{"ID":1,"Group":100,"Level":0,"UnlockCostType":-1,"Quality":1},
      {"ID":2,"Group":100,"Level":1,"UnlockCostType":-1,"Quality":1},
      {"ID":3,"Group":900,"Level":0,"Quality":1},{"ID":4,"Group":900,"Level":1,"Quality":1}])";
    tableRows["Package"] = R"([{"ID":0,"LimitTime":48}])";
    tableRows["Advertise"] = R"([{"ID":1,"Level":1,"ClickNum":5,"CdTime":60,"Number":3}])";
    tableRows["Product"] = R"([{"ID":1,"Group":1005,"Level":-1,"Name":"key_a"}])";
    WindowGameTest::SetUp();
    ui.layouts->registerType<SpicesShopPanel>("SpicesShopPanel");
    ui.layouts->registerType<SpicesShopItem>("SpicesShopItem");
    startGame(false);
    addResources();
    addHud();
    addWindow("Prefabs/UI/Spices/SpicesShopPanel");
    addStandIn("ShopPanel");
  }

  SpicesShopPanel& cart() { return windows->GetWindow("SpicesShopPanel")->object().require<SpicesShopPanel>(); }
  void open() {
    windows->ShowWindow("", "SpicesShopPanel", {});
    ui.run(0.6f);
  }
  Engine::Object& slot(int idx) {
    return cart().object().child("SpicesShopContent/SpicesShopItem" + std::to_string(idx));
  }
  // The first slot selling spice `id`.
  int slotOf(int id) {
    for (const SpicesShopBean& b : store->GetSpicesShopList())
      if (b.id == id) return b.idx;
    return -1;
  }
};

TEST_F(SpicesShopWindowTest, APurchasePaysOnceAndTheSlotStaysSoldUntilTheNextOffer) {
  open();
  ASSERT_EQ(store->GetSpicesShopList().size(), 6u);
  EXPECT_EQ(store->GetSpicesShopResetTime(), clock.now() + std::chrono::minutes(60));
  const int gold = slotOf(0), gems = slotOf(1);
  ASSERT_GE(gold, 0);
  ASSERT_GE(gems, 0);
  EXPECT_EQ(slot(gold).child("Number/Icon").require<Image>().sprite(),
            &ui.world().system<SpriteLibrary>().get("ui/icon_gold"));

  store->AddPlayerGold(5);
  ui.tap(slot(gold));
  ui.frame();
  ui.tap(slot(gold));  // sold: a second tap buys nothing
  ui.frame();
  EXPECT_EQ(store->GetPlayerGold(), 2);
  EXPECT_EQ(store->GetSpicesNum(0), 1);
  EXPECT_TRUE(shown(cart().object(), ("SpicesShopContent/SpicesShopItem" + std::to_string(gold) + "/NoItem").c_str()));

  // No gems: the gem spice stays for sale.
  ui.tap(slot(gems));
  ui.frame();
  EXPECT_EQ(store->GetSpicesNum(1), 0);
  EXPECT_FALSE(shown(cart().object(), ("SpicesShopContent/SpicesShopItem" + std::to_string(gems) + "/NoItem").c_str()));

  cart().HideWindow("SpicesShopPanel");
  ui.run(0.6f);
  open();
  EXPECT_TRUE(shown(cart().object(), ("SpicesShopContent/SpicesShopItem" + std::to_string(gold) + "/NoItem").c_str()));

  // 61 minutes later the offer is new and unsold, with an hour to go.
  cart().HideWindow("SpicesShopPanel");
  ui.run(0.6f);
  clock.advance(std::chrono::minutes(61));
  open();
  for (const SpicesShopBean& b : store->GetSpicesShopList()) EXPECT_FALSE(b.buyed);
  EXPECT_EQ(store->GetSpicesShopResetTime(), clock.now() + std::chrono::minutes(60));
}

TEST_F(SpicesShopWindowTest, TheEarlyRestockCostsCapsulesByTheTimeLeft) {
  open();
  struct Case {
    int minutesLeft, capsules;
  };
  for (Case c : {Case{40, 3}, Case{20, 2}, Case{10, 1}}) {
    store->AddBagBeanNum(1005, -1, 3, 1);
    const int before = store->GetBagBeanNum(1005, -1);
    clock.advance(store->GetSpicesShopResetTime() - clock.now() - std::chrono::minutes(c.minutesLeft));
    cart().OnRefresh();
    EXPECT_EQ(before - store->GetBagBeanNum(1005, -1), c.capsules) << c.minutesLeft << " minutes left";
    EXPECT_EQ(store->GetSpicesShopResetTime(), clock.now() + std::chrono::minutes(60));
  }
  // A bag without enough capsules opens the shop and spends nothing.
  store->AddBagBeanNum(1005, -1, -store->GetBagBeanNum(1005, -1), 1);
  const auto due = store->GetSpicesShopResetTime();
  cart().OnRefresh();
  ui.run(0.6f);
  EXPECT_TRUE(isShown("ShopPanel"));
  EXPECT_EQ(store->GetSpicesShopResetTime(), due);
}

}  // namespace Lumen::Testing
