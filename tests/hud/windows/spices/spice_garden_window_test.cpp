// The spice garden's window from its layout over the small game of the window tests: spices placed but not planted
// go back to stock, and the capsule finish names what is missing and charges nothing once the growth is over.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "../../window_game_fixture.hpp"
#include "hud/windows/spices/spice_garden_panel.hpp"

namespace Lumen::Testing {

class SpiceGardenWindowTest : public WindowGameTest {
 protected:
  void SetUp() override {
    tableRows["Spices"] = R"([{"ID":0,"Cost":3,"CostType":1,"SpicesType":1,"Name":"key_a","SpicesShoot":"key_a"},
                              {"ID":1,"Cost":20,"CostType":1,"SpicesType":1,"Name":"key_a","SpicesShoot":"key_a"}])";
    std::string adorn = R"([{"ID":1,"Group":100,"Level":0},{"ID":2,"Group":100,"Level":1})";
    for (int lv = 0; lv <= 5; ++lv)
      adorn += ",{\"ID\":" + std::to_string(10 + lv) + ",\"Group\":3600,\"Level\":" + std::to_string(lv) + "}";
    // The buildings and hairstyles the HUD's own buttons ask about.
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
    tableRows["Perfume"] = R"([{"ID":48,"SpicesID":"-1"}])";
    WindowGameTest::SetUp();
    ui.layouts->registerType<XiangliaoyuanPanel>("XiangliaoyuanPanel");
    ui.layouts->registerType<SpicesGardenBagItem>("SpicesGardenBagItem");
    ui.texts.en["key_qsjn"] = "Not enough time capsules ({0}). The shop has them for {1} gems.";
    startGame(false);
    addResources();
    addHud();
    addWindow("Prefabs/UI/Spices/XiangliaoyuanPanel");
    for (const char* name : {"Dialog2Panel", "ShopPanel"}) addStandIn(name);
    store->SetAdornLv(3600, 1);
  }

  XiangliaoyuanPanel& garden() {
    return windows->GetWindow("XiangliaoyuanPanel")->object().require<XiangliaoyuanPanel>();
  }
  void open() {
    windows->ShowWindow("", "XiangliaoyuanPanel", {});
    ui.run(0.6f);
  }
  void close() {
    garden().HideWindow("XiangliaoyuanPanel");
    ui.run(0.6f);
  }
  void tapSeedling(int id) {
    ui.tap(garden().object().child("Seedlings/Viewport/Content/Seedling" + std::to_string(id)));
    ui.frame();
  }
};

TEST_F(SpiceGardenWindowTest, SpicesPlacedButNotPlantedGoBackOnCloseAndOnQuit) {
  store->AddSpicesNum(0, 2);
  open();
  tapSeedling(0);
  EXPECT_EQ(store->GetSpicesNum(0), 1);
  tapSeedling(0);  // one open slot at level 1: the second tap finds none free
  EXPECT_EQ(store->GetSpicesNum(0), 1);
  EXPECT_TRUE(shown(garden().object(), "PostManBagBg/ItemSlots/ItemSlot_1/ItemIcon"));
  EXPECT_TRUE(garden().btPeiyu->interactable);
  close();
  EXPECT_EQ(store->GetSpicesNum(0), 2);

  open();
  tapSeedling(0);
  EXPECT_EQ(store->GetSpicesNum(0), 1);
  garden().onQuit();  // the game quits with the window open
  EXPECT_EQ(store->GetSpicesNum(0), 2);
}

TEST_F(SpiceGardenWindowTest, TheFinishNamesTheMissingCapsulesAndChargesNothingOnceRipe) {
  store->AddSpicesNum(1, 1);
  store->AddBagBeanNum(1005, -1, 1, 1);
  open();
  tapSeedling(1);
  ui.tap(garden().btPeiyu->object());
  ui.run(1.1f);
  EXPECT_EQ(store->GetSpiceGardenState(), SpiceGarden::Growing);
  EXPECT_EQ(store->GetSpicesNum(1), 0) << "a planted spice stays used";
  EXPECT_EQ(text(garden().object(), "PostManBagBg/Progress/Time"), "00:20:00");

  // Twenty minutes left cost two capsules; the bag has one: the dialog names the one missing.
  ui.tap(garden().btConfirm->object());
  ui.run(0.6f);
  ASSERT_TRUE(isShown("Dialog2Panel"));
  EXPECT_EQ(std::any_cast<std::string>(windows->GetWindow("Dialog2Panel")->Object),
            "Not enough time capsules (1). The shop has them for 10 gems.");
  windows->GetWindow("Dialog2Panel")->HideWindow("Dialog2Panel");
  ui.run(0.6f);

  EXPECT_EQ(store->GetBagBeanNum(1005, -1), 1);

  // The growth ends before the tap: the capsules stay in the bag.
  store->AddBagBeanNum(1005, -1, 1, 1);
  clock.advance(std::chrono::minutes(21));
  garden().OnSpeedUpClick();
  EXPECT_EQ(store->GetBagBeanNum(1005, -1), 2);
  EXPECT_EQ(store->GetSpiceGardenState(), SpiceGarden::Ripe);
  EXPECT_TRUE(shown(garden().object(), "PostManBagBg/Harvest"));
}

}  // namespace Lumen::Testing
