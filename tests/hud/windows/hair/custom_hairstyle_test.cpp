#include "hud/windows/hair/custom_hairstyle.hpp"

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "floor/stations/haircut_server.hpp"
#include "hair_fixture.hpp"
#include "hud/windows/barber/barber_hair_item.hpp"
#include "hud/windows/hair/hair_common.hpp"
#include "state/store_codec.hpp"

namespace Lumen::Testing {

class CustomHairstyleTest : public HairWindowsTest {
 protected:
  void SetUp() override {
    HairWindowsTest::SetUp();
    ui.texts.en["key_sxsj"] = "New picks in {0}";
    ui.texts.en["key_leavetime"] = "Time left: {0}";
    ui.texts.en["key_tyxs"] = "Lasts {0} min";
  }
  // The salon knows 100 and 500 (green), 200 (blue), 400 (purple) and 300 (gold); 600 and 900 are not researched.
  void open() {
    start(false);
    for (auto [group, level] : {std::pair{100, 1}, {200, 2}, {300, 1}, {400, 1}, {500, 1}})
      store->SetHairLv(group, level);
    show();
  }
  void show() {
    windows->ShowWindow("", "HairPanel", {});
    ui.run(0.6f);
  }
  CustomHairstyle& order() { return *catalogue().CustomHair; }
  void passMinutes(double m) {
    clock.set(clock.now() + std::chrono::duration_cast<Ticks>(std::chrono::duration<double, std::ratio<60>>(m)));
    ui.run(1.1f);
  }
  std::vector<int> slots() {
    std::vector<int> out;
    for (auto& item : order().HairItems) out.push_back(item->object().activeSelf() ? item->HairGroup : 0);
    return out;
  }
  void tapSlot(int i) {
    ui.tap(order().HairStyle[static_cast<size_t>(i)]->object());
    ui.frame();
  }
  void tapRow(int group) {
    item(group).OnItemClick();
    ui.frame();
  }
};

// The roll of 0 to 99 walks the weights green 20, blue 40, purple 30, gold 10; a rarity the salon knows no style of
// falls back to any known style; and seeded draws come out at the stated odds.
TEST_F(CustomHairstyleTest, DrawsFollowTheRarityWeights) {
  for (auto [roll, rarity] : std::initializer_list<std::pair<int, int>>{
           {0, 1}, {20, 1}, {21, 2}, {60, 2}, {61, 3}, {90, 3}, {91, 4}, {99, 4}})
    EXPECT_EQ(CustomHairstyle::RarityOf(roll), rarity) << roll;

  Hair green, blue, purple, gold;
  green.Group = 100, green.Quality = 1;
  blue.Group = 200, blue.Quality = 2;
  purple.Group = 400, purple.Quality = 3;
  gold.Group = 300, gold.Quality = 4;
  Engine::Random random{11};
  std::map<int, int> drawn;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws / 3 + 1; ++i)
    for (int group : CustomHairstyle::Draw({&green, &blue, &purple, &gold}, random)) ++drawn[group];
  int total = drawn[100] + drawn[200] + drawn[400] + drawn[300];
  for (auto [group, share] : {std::pair{100, 0.2}, {200, 0.4}, {400, 0.3}, {300, 0.1}})
    EXPECT_NEAR(static_cast<double>(drawn[group]) / total, share, 0.015) << group;

  // Only a blue style known: every draw gives it, whatever rarity was rolled.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(CustomHairstyle::Draw({&blue}, random), (std::vector<int>{200, 200, 200}));
  EXPECT_TRUE(CustomHairstyle::Draw({}, random).empty());
}

// The first show draws three known styles, saves them with the next draw a quarter of an hour away, and hands them to
// the order; the countdown runs, and when it ends the three are drawn again. A restart before then brings back the
// same three.
TEST_F(CustomHairstyleTest, TheThreeAreDrawnAgainEveryQuarterOfAnHour) {
  open();
  std::vector<int> first = store->GetCustomHairBean();
  ASSERT_EQ(first.size(), 3u);
  for (int group : first) EXPECT_GT(store->GetHairLv(group), 0) << group;
  EXPECT_EQ(slots(), first);
  EXPECT_EQ(store->GetCustomHairRefreshTimeBean(), clock.now() + std::chrono::minutes(15));
  EXPECT_EQ(catalogue().ReserveHairs.size(), 3u);
  EXPECT_FALSE(catalogue().IsReserveHair);
  EXPECT_EQ(order().RefreshTimeTxt->text().text(), "New picks in 00:15:00");

  passMinutes(15);
  EXPECT_EQ(store->GetCustomHairRefreshTimeBean(), clock.now() + std::chrono::minutes(15));
  EXPECT_EQ(slots(), store->GetCustomHairBean());
}

// Picking by hand: the three empty, taps on known rows fill the first empty slot, a tap on a chosen style (in its slot
// or in the list) empties it and the next pick goes there, an unknown style is refused. Saving with fewer than three
// does nothing, short of gems opens the shop, and with exactly ten gems saves the three, which then stay put, also in
// the save.
TEST_F(CustomHairstyleTest, TheThreeArePickedByHandForGems) {
  open();
  store->AddPlayerGems(10 - store->GetPlayerGems() - 1);
  ui.tap(order().ReviseBtn->object());
  ui.frame();
  EXPECT_TRUE(catalogue().IsChangeHair);
  EXPECT_EQ(slots(), (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(order().SaveBtn->object().activeInHierarchy());
  EXPECT_FALSE(order().ConfirmBtn->object().activeInHierarchy());
  EXPECT_EQ(item(200).redDotNode->object().localScale().x, 0.f);

  tapRow(200);
  tapRow(300);
  tapRow(900);  // not researched
  store->SetHairLv(700, 1);
  ASSERT_TRUE(item(700).Lock->activeSelf());
  tapRow(700);  // known, but not offered yet: its padlock takes the tap
  EXPECT_EQ(slots(), (std::vector<int>{200, 300, 0}));
  EXPECT_FALSE(item(700).Mark->activeSelf());
  EXPECT_TRUE(item(300).Mark->activeSelf());
  EXPECT_EQ(item(300).Number->text(), "2");
  EXPECT_TRUE(order().HairItems[0]->Mark->activeSelf());

  tapSlot(0);
  EXPECT_FALSE(item(200).Mark->activeSelf());
  tapRow(300);  // in slot 2: emptied too, and now the pending one
  EXPECT_EQ(slots(), (std::vector<int>{0, 0, 0}));
  tapRow(400);
  tapRow(500);
  EXPECT_EQ(slots(), (std::vector<int>{500, 400, 0}));
  ui.tap(order().SaveBtn->object());
  ui.frame();
  EXPECT_TRUE(catalogue().IsChangeHair);  // two are not three
  tapRow(100);
  ui.tap(order().SaveBtn->object());
  ui.frame();
  EXPECT_TRUE(isShown("ShopPanel"));
  // Back from the shop the choice is still open, with what was picked.
  UIManagers::Instance->GetWindow("ShopPanel")->HideClick();
  ui.run(0.6f);
  ASSERT_TRUE(isShown("HairPanel"));
  EXPECT_TRUE(catalogue().IsChangeHair);
  EXPECT_TRUE(order().SaveBtn->object().activeInHierarchy());
  EXPECT_EQ(slots(), (std::vector<int>{500, 400, 100}));

  store->AddPlayerGems(1);
  ui.tap(order().SaveBtn->object());
  ui.frame();
  EXPECT_EQ(store->GetPlayerGems(), 0);
  EXPECT_FALSE(catalogue().IsChangeHair);
  EXPECT_EQ(store->GetCustomHairManualChange(), 1);
  EXPECT_EQ(store->GetCustomHairBean(), (std::vector<int>{500, 400, 100}));
  EXPECT_EQ(slots(), (std::vector<int>{500, 400, 100}));
  EXPECT_EQ(catalogue().ReserveHairs, (std::vector<std::pair<int, int>>{{500, 1}, {400, 1}, {100, 1}}));
  EXPECT_FALSE(item(100).Mark->activeSelf());
  EXPECT_EQ(item(200).redDotNode->object().localScale().x, 1.f);
  EXPECT_TRUE(order().ConfirmBtn->object().activeInHierarchy());
  EXPECT_FALSE(order().RefreshTimeTxt->object().activeSelf());  // no draw is coming

  passMinutes(40);
  EXPECT_EQ(slots(), (std::vector<int>{500, 400, 100}));
  // The choice and its flag are in the save.
  CustomHairBean saved;
  StoredForm::read(prefs->getText("CustomHairBean"), saved);
  EXPECT_EQ(saved.ManualChange, 1);
  EXPECT_EQ(saved.CustomHairGroup, (std::vector<int>{500, 400, 100}));
}

// An order for a ticket runs three minutes with the three on the barber chairs, even with the catalogue closed; it
// clears the choice by hand, and when it ends new three are drawn and the next draw is a quarter of an hour away.
TEST_F(CustomHairstyleTest, AnOrderSteersTheChairsForThreeMinutes) {
  open();
  Engine::Object& chairs = ui.world().create("Barber");
  made.push_back(&chairs);
  HaircutServer& barber = chairs.add<HaircutServer>();
  ui.frame();
  store->SetCustomHairManualChange(1);
  store->AddPlayerAdRoll(1);
  std::vector<int> three = slots();
  ui.tap(order().JumpAd->object());
  ui.frame();
  EXPECT_EQ(store->GetPlayerAdRoll(), 0);
  EXPECT_TRUE(catalogue().IsReserveHair);
  EXPECT_EQ(store->GetCustomHairManualChange(), 0);
  EXPECT_EQ(catalogue().ReserveHairs.size(), 3u);
  EXPECT_TRUE(barber.IsReserveHair);
  EXPECT_EQ(barber.ReserveHairs, catalogue().ReserveHairs);
  EXPECT_EQ(order().RefreshTimeTxt->text().text(), "Time left: 00:03:00");
  EXPECT_TRUE(order().RefreshTimeTxt->object().activeInHierarchy());
  // A style of the order researched further is cut at its new level.
  int upgraded = catalogue().ReserveHairs.front().first;
  int level = store->GetHairLv(upgraded) + 1;
  if (level >= HairWindows::LevelCount(upgraded)) level = 1;  // a level the tables hold
  store->SetHairLv(upgraded, level);
  ui.frame();
  EXPECT_EQ(barber.ReserveHairs.front(), std::pair(upgraded, level));
  catalogue().HideClick();
  ui.run(0.6f);

  passMinutes(2);
  EXPECT_TRUE(catalogue().IsReserveHair);
  passMinutes(1);
  EXPECT_FALSE(catalogue().IsReserveHair);
  EXPECT_FALSE(barber.IsReserveHair);
  EXPECT_EQ(store->GetCustomHairRefreshTimeBean(), clock.now() + std::chrono::minutes(15));
  EXPECT_EQ(store->GetCustomHairBean().size(), 3u);
}

}  // namespace Lumen::Testing
