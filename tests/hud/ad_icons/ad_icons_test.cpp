/*
 * Checks which buffs the rotating advert icon offers, when it hides, and how the buff panel counts
 * down and ends a buff. SetUp writes the tables and then reopens the store, so that each test
 * starts from those rows. The tests change the store or the clock and then run frames, since the
 * icon and the panel show a change only while the UI runs.
 */
#include "hud/ad_icons/ad_icons.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "../../store/packs/packs_fixture.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "hud/ad_icons/buffer_panel.hpp"

namespace Lumen::Testing {

using namespace Engine;

namespace {

// The advert icons and the buff timers on a real screen over the player's state.
class AdIconsTest : public PacksTest {
 protected:
  void SetUp() override {
    PacksTest::SetUp();
    std::string rows;
    for (int g = 100; g <= 700; g += 100)
      rows += (rows.empty() ? "" : ",") + fmt::format(R"({{"ID":{},"Group":{},"Level":1,"WorkTime":300}})", g, g);
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // reopenStore() below.
    std::ofstream(root / "assets" / "Datas" / "Advertising.json") << "[" << rows << "]";
    std::ofstream(root / "assets" / "Datas" / "Adorn.json")
        << R"([{"ID":1,"Group":100,"Level":0},{"ID":2,"Group":100,"Level":1},{"ID":3,"Group":2200,"Level":0},
               {"ID":4,"Group":2200,"Level":1},{"ID":5,"Group":2300,"Level":0},{"ID":6,"Group":2300,"Level":1}])";
    reopenStore();
    registerAdIconTypes(*ui.layouts);
  }
  // Only the first top-level object is returned and recorded in `made`, so `xml` should hold a
  // single root. The frame at the end lets the new components run once before a test looks at
  // them.
  Object& build(const std::string& xml) {
    auto doc = LayoutDocument::parse("<Layout>" + xml + "</Layout>", "icons.xml");
    Object* o = ui.layouts->build(*doc, ui.canvas).front();
    made.push_back(o);
    ui.frame();
    return *o;
  }
  void runAll(std::initializer_list<int> groups) {
    for (int g : groups) store->SetAdvertisingShow(g, true);
  }
};

}  // namespace

TEST_F(AdIconsTest, TheRotatingIconOffersTheBuffsNotRunningAndCareOnlyWithTheDessertBarOrTheShoeShine) {
  const std::vector<int> groups{100, 200, 400, 500, 600};
  // Group 600 is left out while 2200 and 2300 are both at level 0; level 1 of either one is enough
  // to bring it in.
  EXPECT_EQ(OfferableBuffs(*store, groups), (std::vector<int>{100, 200, 400, 500}));
  store->SetAdornLv(2300, 1);
  EXPECT_EQ(OfferableBuffs(*store, groups), groups);
  runAll({200, 400, 500, 600});
  EXPECT_EQ(OfferableBuffs(*store, groups), (std::vector<int>{100}));
  runAll({100});
  EXPECT_TRUE(OfferableBuffs(*store, groups).empty());
}

TEST_F(AdIconsTest, WithNothingToOfferTheRotatingIconHidesUntilABuffEnds) {
  store->SetAdornLv(2200, 1);
  runAll({100, 200, 400, 500, 600});
  Object& icon = build(R"(<Object name="MenuAdIcon_3"><RectTransform size="124,124"/>
      <MenuAdIcon_3 sprites="ui/adverts/buff_100 ui/adverts/buff_200 ui/adverts/buff_400 ui/adverts/buff_500 ui/adverts/buff_600"/>
      <Object name="Button"><Image/><Button/><Object name="Glyph"><Image/></Object></Object></Object>)");
  auto& offer = icon.require<MenuAdIcon_3>();
  EXPECT_FALSE(offer.Offering());
  ui.run(3);
  EXPECT_FALSE(offer.Offering());

  // With 400 the only buff not running, the pick is certain however the icon chooses.
  store->SetAdvertisingShow(400, false);
  ui.run(1.5f);
  ASSERT_TRUE(offer.Offering());
  // `currentId` is an index into `advertisingGroupList`, not a group number.
  EXPECT_EQ(offer.advertisingGroupList[static_cast<size_t>(offer.currentId)], 400);
  EXPECT_EQ(offer.icon->sprite(), &ui.world().system<UiSystem>().sprite("ui/adverts/buff_400"));
}

TEST_F(AdIconsTest, TheTimersShowTheTimeLeftAndEndABuffOnceItsEndTimeHasPassed) {
  store->SetAdvertisingShow(300, true);
  // 3723 seconds are 3600 + 2 * 60 + 3, hence "01:02:03" below.
  store->SetShowTime(300, clock.now() + std::chrono::seconds(3723));
  store->SetAdvertisingShow(500, true);
  store->SetShowTime(500, clock.now() - std::chrono::seconds(5));  // ran out while the game was closed
  store->SetAdvertisingShow(700, true);
  store->SetShowTime(700, clock.now() + std::chrono::seconds(2));
  Object& panel = build(R"(<Object name="BufferPanel"><BufferPanel/><Object name="Panel">
      <Object name="Image_300"><Object name="MultilingualTxt"><Text/></Object></Object>
      <Object name="Image_500"><Object name="MultilingualTxt"><Text/></Object></Object>
      <Object name="Image_700"><Object name="MultilingualTxt"><Text/></Object></Object></Object></Object>)");
  ui.frame();
  EXPECT_TRUE(panel.child("Panel/Image_300").activeSelf());
  EXPECT_EQ(panel.child("Panel/Image_300/MultilingualTxt").require<Text>().text(), "01:02:03");
  EXPECT_FALSE(panel.child("Panel/Image_500").activeSelf());
  EXPECT_FALSE(store->GetAdvertisingShow(500));
  EXPECT_EQ(store->GetShowTime(500), LocalTime{});
  EXPECT_TRUE(panel.child("Panel/Image_700").activeSelf());

  // Three seconds take 700 past its end, which was two seconds away, and leave 300 with about
  // 3720.
  clock.advance(std::chrono::seconds(3));
  ui.run(1.2f);
  EXPECT_FALSE(panel.child("Panel/Image_700").activeSelf());
  EXPECT_FALSE(store->GetAdvertisingShow(700));
  EXPECT_TRUE(store->GetAdvertisingShow(300));
  // The result lists the groups ended by this call: 200 was not running, so it is absent, while
  // two hours (7200 seconds) outlast what 300 had left.
  EXPECT_EQ(EndPassedBuffs(*store, {200, 300}, clock.now() + std::chrono::hours(2)), (std::vector<int>{300}));
}

}  // namespace Lumen::Testing
