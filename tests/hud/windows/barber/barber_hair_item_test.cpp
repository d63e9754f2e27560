#include "hud/windows/barber/barber_hair_item.hpp"

#include <gtest/gtest.h>

#include "../hair/hair_fixture.hpp"
#include "core/utils/utils.hpp"
#include "hud/windows/hair/hair_common.hpp"

namespace Lumen::Testing {

class BarBerHairItemTest : public HairWindowsTest {
 protected:
  BarBerHairItem& slot() {
    Engine::Object& o = ui.layouts->instantiate("Prefabs/UI/Barber/BarBerHairItem", ui.canvas);
    made.push_back(&o);
    ui.frame();
    return o.require<BarBerHairItem>();
  }
  Text& fee(BarBerHairItem& s) { return s.HairOutNum->object().child("MultilingualTxt").require<Text>(); }
};

// A researched style shows its own picture on the card of its quality, its name and its fee in the coin it pays in,
// in white with outlines; one not researched shows the locked picture on the grey card, without a fee, in brown and
// without outlines. Filling a slot again with another style leaves nothing of the first.
TEST_F(BarBerHairItemTest, ASlotShowsTheStyleInItsState) {
  start(false);
  store->SetHairLv(200, 2);
  store->SetHairLv(300, 1);
  const Sprite* silver = HairWindows::CurrencySprite("Silver");
  const Sprite* gold = HairWindows::CurrencySprite("Gold");
  struct Case {
    int group, level;
    bool researched;
    const char* name;  // the key of its name
    const char* fee;
    const Sprite* coin;
    int quality;
  } cases[] = {{200, 2, true, "key_bob", "25", silver, 2},
               {300, 1, true, "key_arch", "50", gold, 4},
               {400, 0, false, "", "0", silver, 0},
               {300, 0, false, "key_arch", "40", silver, 0}};
  BarBerHairItem& reused = slot();
  for (const Case& c : cases) {
    if (!c.researched && c.group == 300) store->SetHairLv(300, 0);
    for (BarBerHairItem* s : {&slot(), &reused}) {
      s->SetData(*data->GetHair(c.group, c.level));
      SCOPED_TRACE(c.group * 10 + c.level);
      EXPECT_EQ(s->CurrHair, data->GetHair(c.group, c.level));
      EXPECT_EQ(s->HairGroup, c.group);
      EXPECT_EQ(s->HairLv, store->GetHairLv(c.group));
      EXPECT_EQ(s->HairName->Key(), c.name);
      EXPECT_EQ(s->HairIcon->sprite(), HairWindows::HairPicture(c.group, c.researched));
      EXPECT_EQ(s->HairOutNum->object().activeSelf(), c.researched);
      Color ink = Utils::HexToColor(c.researched ? "#FFFFFF" : "#7c5245");
      EXPECT_EQ(s->HairName->text().color, ink);
      EXPECT_EQ(fee(*s).color, ink);
      EXPECT_EQ(s->HairName->text().style.outlineWidth > 0, c.researched);
      EXPECT_EQ(fee(*s).style.outlineWidth > 0, c.researched);
      if (c.researched) {
        EXPECT_EQ(s->ItemBg->sprite(), HairWindows::QualityCard(c.quality));
        EXPECT_EQ(fee(*s).text(), c.fee);
        EXPECT_EQ(s->HairOutCoinIcon->sprite(), c.coin);
      } else {
        EXPECT_EQ(s->ItemBg->sprite(), Res::Instance->sprite(s->UnLockBg));
      }
    }
  }
}

// The check mark is the custom order's: a slot coming into view wears it exactly while the order's styles are being
// picked by hand.
TEST_F(BarBerHairItemTest, ASlotWearsItsMarkWhileTheOrderIsPickedByHand) {
  start(false);
  BarBerHairItem& s = slot();
  ASSERT_TRUE(s.Mark);
  EXPECT_FALSE(s.Mark->activeSelf());
  catalogue().IsChangeHair = true;
  s.object().setActive(false);
  s.object().setActive(true);
  EXPECT_TRUE(s.Mark->activeSelf());
  catalogue().IsChangeHair = false;
  s.object().setActive(false);
  s.object().setActive(true);
  EXPECT_FALSE(s.Mark->activeSelf());
}

}  // namespace Lumen::Testing
