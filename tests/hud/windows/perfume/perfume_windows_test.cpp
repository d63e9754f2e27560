#include "hud/windows/perfume/perfume_windows.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../core/ui_fixture.hpp"
#include "../../../state/state_fixture.hpp"
#include "core/res/res.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/game_services.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/anim/skeletons.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/clock.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/toggle.hpp"
#include "floor/facilities/auction.hpp"
#include "hud/window_parts/advert_choice.hpp"
#include "hud/windows/bag/bag_windows.hpp"
#include "hud/windows/bag/register_bag_types.hpp"
#include "hud/windows/perfume/auction_panel.hpp"
#include "hud/windows/perfume/compound_panel.hpp"
#include "state/bean_manager.hpp"

namespace Lumen::Testing {

namespace {

// Two recipes over the same three spices in different orders, one over a fourth, and the happy accident.
const char* kPerfume = R"([
  {"ID":0,"Name":"key_p0","SpicesID":"3,7,12","Quality":1,"PriceMin":10,"PriceMax":20},
  {"ID":1,"Name":"key_p1","SpicesID":"7,3,12","Quality":2,"PriceMin":10,"PriceMax":20},
  {"ID":2,"Name":"key_p2","SpicesID":"3,7,9","Quality":2,"PriceMin":10,"PriceMax":20},
  {"ID":48,"Name":"key_p48","SpicesID":"-1","Quality":1,"PriceMin":1,"PriceMax":6}])";
const char* kSpices = R"([{"ID":3,"Name":"key_s3","Odd":25,"PriceMin":2,"PriceMax":6},
  {"ID":7,"Name":"key_s7","Odd":25,"PriceMin":2,"PriceMax":6},{"ID":9,"Name":"key_s9","Odd":25,"PriceMin":2,"PriceMax":6},
  {"ID":12,"Name":"key_s12","Odd":25,"PriceMin":2,"PriceMax":6}])";

}  // namespace

// The compounding window and the auction picker from their layouts on a real screen, over the player's state.
class PerfumeWindowsTest : public ::testing::Test, protected TempSave {
 protected:
  void SetUp() override {
    auto tables = fixtureTables();
    tables["Perfume"] = kPerfume;
    tables["Spices"] = kSpices;
    tables["Adorn"] = R"([{"ID":1,"Group":3800,"Level":0},{"ID":2,"Group":3800,"Level":1,"AuctiontPer":0}])";
    makeFolder("perfume", tables);
    ASSERT_NO_FATAL_FAILURE(openSave());
    ui.world().addSystem<GameServices>(random, *prefs);
    registerPerfumeWindowTypes(*ui.layouts);
    registerBagTypes(*ui.layouts);
    ui.layouts->registerType<AdvertChoice>("AdvertChoice");
    Engine::registerAnimTypes(*ui.layouts);
    ui.world().addSystem<Engine::Skeletons>(ui.world(), LUMEN_SOURCE_DIR "/assets/skeletons",
                                            Engine::spritesFrom(*ui.world().findSystem<Engine::SpriteLibrary>()));
    ui.frame();
  }
  void TearDown() override {
    for (Object* o : made) o->destroy();
    ui.frame();
    closeSave();
  }
  CompoundPanel& compound() {
    Object& o = ui.layouts->instantiate("Prefabs/UI/Perfume/CompoundPanel", ui.canvas);
    made.push_back(&o);
    ui.frame();
    auto& w = o.require<CompoundPanel>();
    w.OnStart(ui.shield);
    ui.manager.ShowWindow("", "CompoundPanel", {});
    ui.run(0.5f);
    return w;
  }
  void stock(int spice, int num) { store->AddSpicesNum(spice, num); }
  int spices(int id) { return store->GetSpicesNum(id); }
  // The list item of a spice or a recipe.
  template <class T>
  T& item(CompoundPanel& w, const std::string& name) {
    Object* content = name.rfind("Spice", 0) == 0 ? w.spicesContent.get() : w.perfumeContent.get();
    return content->child(name).template require<T>();
  }
  void put(CompoundPanel& w, std::initializer_list<int> ids) {
    for (int id : ids) item<CompoundSpicesItem>(w, "Spice" + std::to_string(id)).OnConfirm();
  }

  UiWorld ui;
  std::vector<Object*> made;
};

TEST_F(PerfumeWindowsTest, TheSpicesInSlotOrderMakeTheirRecipeAndAnOrderNoRecipeListsMakesTheHappyAccident) {
  for (int id : {3, 7, 12}) stock(id, 2);
  CompoundPanel& w = compound();
  put(w, {3, 7});
  EXPECT_FALSE(w.confirm->interactable) << "two slots filled";
  put(w, {12});
  EXPECT_TRUE(w.confirm->interactable);
  EXPECT_EQ(spices(3), 1) << "a spice leaves the stock as it is placed";
  w.OnConfirm();
  EXPECT_EQ(store->GetPerfumeBean(0).num, 1);
  // The same three the other way round: perfume 1 lists 7,3,12, none lists 12,7,3.
  put(w, {12, 7, 3});
  w.OnConfirm();
  EXPECT_EQ(store->GetPerfumeBean(48).num, 1);
  EXPECT_EQ(store->GetPerfumeBean(1).num, 0);
  EXPECT_EQ(spices(3) + spices(7) + spices(12), 0);
  // Both are listed as made in this opening; a new opening starts an empty list.
  ASSERT_EQ(w.perfumes.size(), 2u);
  EXPECT_EQ(w.perfumes[0]->ID, 0);
  EXPECT_EQ(w.perfumes[1]->ID, 48);
  ui.run(4);
  w.HideWindow("CompoundPanel");
  ui.run(0.5f);
  ui.manager.ShowWindow("", "CompoundPanel", {});
  ui.run(0.5f);
  EXPECT_TRUE(w.perfumes.empty());
  // A spice now out of stock is no longer listed.
  EXPECT_EQ(w.spicesContent->find("Spice3"), nullptr);
}

TEST_F(PerfumeWindowsTest,
       AKnownRecipeFillsTheSlotsGreyWhereASpiceIsMissingAndClosingOrQuittingGivesBackOnlyWhatWasPlaced) {
  stock(3, 1);
  stock(12, 1);
  stock(9, 1);
  store->SetPerfumeGetted(0);
  store->GetSpicesBean(7).getted = true;
  CompoundPanel& w = compound();
  // Another spice sits in the first slot: the recipe gives it back before it fills the slots.
  put(w, {9});
  EXPECT_EQ(spices(9), 0);
  item<CompoundPerfumeItem>(w, "Recipe0").OnConfirm();
  ui.run(0.3f);
  EXPECT_EQ(spices(9), 1);
  EXPECT_EQ(spices(3), 0);
  EXPECT_EQ(spices(12), 0);
  const CompoundContext& grey = w.compoundContexts[1];
  EXPECT_TRUE(grey.hold);
  EXPECT_TRUE(grey.empty) << "the missing spice is a stand-in";
  ASSERT_TRUE(grey.spices);
  EXPECT_EQ(grey.spices->ID, 7);
  EXPECT_FALSE(w.confirm->interactable);
  // The slots are all taken: a spice from the list goes nowhere until the stand-in is tapped away.
  put(w, {9});
  EXPECT_EQ(spices(9), 1);
  w.OnClick(1);
  EXPECT_EQ(spices(7), 0) << "tapping the stand-in away adds nothing to stock";
  put(w, {9});
  EXPECT_EQ(spices(9), 0);
  EXPECT_EQ(w.compoundContexts[1].spices->ID, 9);
  // Closing gives back every spice placed.
  w.HideWindow("CompoundPanel");
  ui.run(0.5f);
  EXPECT_EQ(spices(3), 1);
  EXPECT_EQ(spices(9), 1);
  EXPECT_EQ(spices(12), 1);
  for (const CompoundContext& slot : w.compoundContexts) EXPECT_FALSE(slot.hold || slot.spices);
  // The game quits with spices in the slots: they are back in stock before the last save.
  ui.manager.ShowWindow("", "CompoundPanel", {});
  ui.run(0.5f);
  put(w, {3, 9});
  EXPECT_EQ(spices(3) + spices(9), 0);
  ui.world().quit();
  EXPECT_EQ(spices(3), 1);
  EXPECT_EQ(spices(9), 1);
}

TEST_F(PerfumeWindowsTest,
       ThePickerListsTheStockPicksOneForTheAuctionAndTheGoldOfAnAuctionStillRunningIsPaidAtTheQuit) {
  store->AddPerfumeNum(2, 1);
  Object& sheetObject = ui.layouts->instantiate("Prefabs/UI/Perfume/AuctionPanel", ui.canvas);
  made.push_back(&sheetObject);
  Object& showObject = ui.world().create("AuctionManager");
  made.push_back(&showObject);
  AuctionManager& show = showObject.add<AuctionManager>();
  // The truck takes the goods away and the gold comes when it is back.
  Object& truck = ui.world().create("Truck");
  made.push_back(&truck);
  truck.add<Engine::Skeleton>().setData("scene/truck");
  show.guDongChe = Handle<GuDongCheComponent>(&truck.add<GuDongCheComponent>());
  ui.frame();
  AuctionPanel& sheet = sheetObject.require<AuctionPanel>();
  sheet.ShowAuctionBagPanel();
  ui.run(0.3f);
  EXPECT_TRUE(sheet.showingSelf);
  EXPECT_FALSE(sheet.bagEmptyTxt->activeSelf());
  // No spices: their tab shows the note.
  sheet.toggleSpices->setIsOn(true);
  EXPECT_TRUE(sheet.bagEmptyTxt->activeSelf());
  sheet.togglePerfume->setIsOn(true);
  ASSERT_EQ(sheet.perfumeContext->children().size(), 1u);
  int64_t gold = store->GetPlayerGold();
  sheet.perfumeContext->children()[0]->require<PerfumeBagItem>().OnClick();
  EXPECT_EQ(store->GetPerfumeBean(2).num, 0);
  EXPECT_TRUE(show.Running());
  EXPECT_GE(show.currentMaxPrice, 10);
  ASSERT_FALSE(show.currentPrices.empty());
  EXPECT_EQ(show.currentPrices.back(), show.currentMaxPrice);
  // The game quits mid-auction: its item left the stock, so its gold is paid, once.
  ui.world().quit();
  EXPECT_EQ(store->GetPlayerGold(), gold + show.currentMaxPrice);
  EXPECT_FALSE(show.Running());
  ui.world().quit();
  // The sheet slides away; the row goes with the last bottle; the show's own end pays nothing more.
  ui.run(3);
  EXPECT_EQ(store->GetPlayerGold(), gold + show.currentMaxPrice);
  EXPECT_FALSE(sheet.showingSelf);
  EXPECT_TRUE(sheet.perfumeContext->children().empty());
}

}  // namespace Lumen::Testing
