#include <gtest/gtest.h>

#include "hair_fixture.hpp"
#include "hud/window_parts/shop_section.hpp"

namespace Lumen::Testing {

// The tutorial from the hairstyle button to the promotion button, played by taps on the real windows: the catalogue
// points at the second style, its research moves on to the catalogue's close button, and closing it shows the two
// dialogs that end on the HUD's promotion button.
TEST_F(HairWindowsTest, TheTutorialLeadsThroughTheHairstyleWindowsToThePromotionButton) {
  start(true);
  ASSERT_TRUE(guide->RunGuide);
  guide->GuideStep(11);
  Engine::Object& hairIcon = *hud->find("BottomMenu/HairIcon");
  guide->DoGuide(hairIcon.get<Image>(), "key_guid_10", 1, 2, 0, {});
  ui.tap(hairIcon);
  ui.run(0.6f);
  ASSERT_TRUE(isShown("HairPanel"));
  EXPECT_EQ(guide->GuideStep(), 12);
  EXPECT_EQ(panel().markPanel->target.get(), catalogue().HairItems[1]->Background.get());
  EXPECT_EQ(panel().dialogTxt->Key(), "key_guid_11");
  EXPECT_TRUE(panel().ArrowSmall[1]->activeSelf());
  EXPECT_FALSE(catalogue().scrollRect->enabled());

  ui.tap(catalogue().HairItems[1]->object());
  ui.run(0.8f);
  ASSERT_TRUE(isShown("HairInfoPanel"));
  EXPECT_EQ(guide->GuideStep(), 12);
  EXPECT_EQ(panel().markPanel->target.get(), info().goButton->get<Image>());
  EXPECT_EQ(panel().dialogTxt->Key(), "key_guid_12");
  EXPECT_TRUE(panel().ArrowSmall[3]->activeSelf());

  ui.tap(*info().goButton);
  ui.run(0.8f);
  EXPECT_EQ(store->GetHairLv(200), 1);
  EXPECT_EQ(store->GetPlayerSilver(), 120);
  EXPECT_FALSE(isShown("HairInfoPanel"));
  ASSERT_TRUE(isShown("HairPanel"));
  EXPECT_EQ(guide->GuideStep(), 14);
  Engine::Object& close = catalogue().object().child("Bg/Close");
  EXPECT_EQ(panel().markPanel->target.get(), close.get<Image>());
  EXPECT_EQ(panel().dialogTxt->Key(), "key_guid_13");
  EXPECT_TRUE(panel().ArrowBig[1]->activeSelf());

  ui.tap(close);
  ui.run(0.8f);
  EXPECT_FALSE(isShown("HairPanel"));
  EXPECT_EQ(guide->GuideStep(), 15);
  EXPECT_EQ(panel().dialogTxt->Key(), "key_guid_14");
  EXPECT_FALSE(panel().markPanel->target);

  // One tap runs the dialog's callback and the one it leaves behind.
  tapDialog();
  EXPECT_EQ(guide->GuideStep(), 17);
  EXPECT_EQ(panel().markPanel->target.get(), hud->child("BottomMenu/AdvertiseClick/GuideImg").get<Image>());
  EXPECT_EQ(panel().dialogTxt->Key(), "key_guid_15");
  EXPECT_TRUE(panel().ArrowBig[3]->activeSelf());
  for (int step : {12, 13, 14, 15, 16, 17}) EXPECT_TRUE(host.sent("Event_guidance_click", std::to_string(step)));
  // Scrolling comes back with the next opening.
  windows->ShowWindow("", "HairPanel", {});
  ui.run(0.6f);
  EXPECT_TRUE(catalogue().scrollRect->enabled());
}

// The rows in the table's order, each in its state: the card of its quality once researched with the price of its
// next level, the grey card without a price before, and a padlock that ignores taps.
TEST_F(HairWindowsTest, TheCatalogueShowsEachStyleInItsState) {
  start(false);
  HairPanel& panel = catalogue();
  std::vector<int> groups;
  for (auto& row : panel.HairItems) groups.push_back(row->CurrHair->Group);
  EXPECT_EQ(groups, (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 900}));
  auto& content = RectTransform::of(*panel.HairItemView);
  EXPECT_FLOAT_EQ(content.sizeDelta.y, 8 * RectTransform::of(item(100).object()).sizeDelta.y);

  const Sprite* green = Res::Instance->GetSpriteByIdx(0, Res::RESTYPE::HairQuality);
  const Sprite* blue = Res::Instance->GetSpriteByIdx(1, Res::RESTYPE::HairQuality);
  EXPECT_EQ(item(100).Background->sprite(), green);
  EXPECT_FALSE(item(100).CostNum->object().activeSelf());  // nothing to pay
  EXPECT_EQ(item(100).Icon->sprite(), &ui.ui->sprite(Res::Instance->Hairs[1]));
  EXPECT_EQ(item(200).Background->sprite(), &ui.ui->sprite("ui/hair/card_unknown"));
  EXPECT_EQ(item(200).Icon->sprite(), &ui.ui->sprite(Res::Instance->Hairs[0]));
  EXPECT_FALSE(item(200).CostNum->object().activeSelf());
  EXPECT_FALSE(item(200).costBg->activeSelf());
  EXPECT_EQ(item(200).Name->text(), "Bob");

  // A research announced by the store refreshes that row.
  store->SetHairLv(200, 1);
  EXPECT_EQ(item(200).CurrHair->Level, 1);
  EXPECT_EQ(item(200).Background->sprite(), blue);
  EXPECT_TRUE(item(200).CostNum->object().activeSelf());
  EXPECT_EQ(text(item(200).object(), "ConstNum/MultilingualTxt"), "120");

  windows->ShowWindow("", "HairPanel", {});
  ui.run(0.6f);
  EXPECT_TRUE(item(700).Lock->activeSelf());
  ui.tap(item(700).object());
  ui.run(0.6f);
  EXPECT_FALSE(isShown("HairInfoPanel"));
  // While the custom order's styles are chosen, neither a row nor the close button opens or closes anything.
  panel.IsChangeHair = true;
  ui.tap(item(200).object());
  ui.tap(panel.object().child("Bg/Close"));
  ui.run(0.6f);
  EXPECT_FALSE(isShown("HairInfoPanel"));
  EXPECT_TRUE(isShown("HairPanel"));
  panel.IsChangeHair = false;
  ui.tap(item(200).object());
  ui.run(0.8f);
  ASSERT_TRUE(isShown("HairInfoPanel"));
  EXPECT_EQ(info().Current.Group, 200);
  EXPECT_EQ(info().Current.Level, 1);
}

// What the detail window shows for a style in a state: the button, its price, the requirement named, the blocks.
TEST_F(HairWindowsTest, TheDetailWindowShowsWhatTheNextLevelNeeds) {
  struct Case {
    const char* what;
    int group, level;
    int64_t silver, gold, prestige;
    int building;  // the level of building 300
    bool letter;
    bool buttonGroup, enabled, price;
    const char* priceText;
    const char* needs;
    bool red, mail, next;
    const char* label;
    const char* desc;
  } cases[] = {
      {"a silver research within reach", 200, 0, 200, 0, 0, 0, false, true, true, true, "80", "Needs 0 prestige", false,
       false, true, "Research", "???"},
      {"an upgrade short of prestige", 200, 1, 500, 0, 0, 0, false, true, false, false, "", "Needs 8 prestige", true,
       false, true, "Level up", "A bob"},
      {"the top level", 200, 2, 500, 0, 0, 0, false, false, false, false, "", nullptr, false, false, false, "Level up",
       "A bob"},
      {"nothing met names the building", 300, 0, 0, 9, 0, 0, false, true, false, false, "", "Needs Arch Room Lv.1",
       true, true, true, "Research", "???"},
      {"only the letter missing", 300, 0, 0, 9, 10, 1, false, true, false, false, "", "Needs letter: Fan mail", true,
       true, true, "Research", "???"},
      {"gold enough", 300, 0, 0, 5, 10, 1, true, true, true, true, "5", "Needs Arch Room Lv.1", false, false, true,
       "Research", "???"},
      {"gold short", 300, 0, 0, 4, 10, 1, true, true, false, true, "5", nullptr, false, false, true, "Research", "???"},
      {"gems always open the confirm", 400, 0, 0, 0, 10, 0, false, true, true, true, "50", nullptr, false, false, true,
       "Research", "???"},
      {"price type 2 is let through", 500, 0, 0, 0, 10, 0, false, true, true, false, "", nullptr, false, false, true,
       "Research", "???"},
      {"an unknown price type never", 600, 0, 500, 500, 10, 0, false, true, false, false, "", nullptr, false, false,
       true, "Research", "???"},
  };
  start(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store->SetHairLv(c.group, c.level);
    store->AddPlayerSilver(c.silver - store->GetPlayerSilver());
    store->AddPlayerGold(c.gold - store->GetPlayerGold());
    store->AddPlayerPrestige(c.prestige - store->GetPlayerPrestige());
    store->SetAdornLv(300, c.building);
    if (c.letter) store->SetHadLetter(7);
    HairInfoPanel& w = openInfo(c.group);
    Engine::Object& o = w.object();
    EXPECT_EQ(shown(o, "Button"), c.buttonGroup);
    // The sheet ends under its last line when nothing is for sale, and is whole again for the next style.
    EXPECT_EQ(Engine::RectTransform::of(o).sizeDelta.y < 1000, !c.buttonGroup);
    if (c.buttonGroup) {
      EXPECT_EQ(shown(o, "Button/Enable"), c.enabled);
      EXPECT_EQ(shown(o, "Button/Disable"), !c.enabled);
      EXPECT_EQ(shown(o, "Button/ImgTxt"), c.price);
      if (*c.priceText) {
        EXPECT_EQ(text(o, "Button/ImgTxt/MultilingualTxt"), c.priceText);
      }
      EXPECT_EQ(text(o, "Button/MultilingualTxtFull"), c.label);
      EXPECT_TRUE(shown(o, "Button/MultilingualTxtFull"));
      EXPECT_FALSE(shown(o, "Button/MultilingualTxt"));
    }
    // Only style 300 (a building and a letter) and the second level of 200 (prestige) ask for something; a level
    // that asks nothing has no requirement line.
    const bool asks = c.group == 300 || (c.group == 200 && c.level >= 1);
    EXPECT_EQ(shown(o, "Infotmation/Facai"), c.next && asks);
    EXPECT_EQ(shown(o, "Infotmation/Next"), c.next);
    if (c.needs) {
      EXPECT_EQ(w.FacaiInfo->text(), c.needs);
    }
    EXPECT_EQ(w.FacaiInfo->color == (Color{1, 0, 0, 1}), c.red);
    EXPECT_EQ(w.goToMailBox->activeSelf(), c.mail);
    EXPECT_EQ(w.Desc->text(), c.desc);
    EXPECT_FALSE(shown(o, "AdViewBtn"));  // no silver price just short here
    w.HideWindow("HairInfoPanel");
    ui.run(0.5f);
    store->GetAllLetterBean(7).getted = false;
  }
  // The blocks: the time of a cut and the fees now and at the next level.
  store->SetHairLv(200, 1);
  HairInfoPanel& w = openInfo(200);
  EXPECT_EQ(w.TimeInfo->text(), "Cut time: 7 s");
  EXPECT_EQ(w.CostInfo->text(), "Pays 19");
  EXPECT_EQ(w.NextInfo->text(), "Pays 25");
  EXPECT_EQ(w.Name->text(), "Bob");
}

// The confirm charges the price of its type and only that; a short balance buys nothing, and too few gems open the
// shop on its gems section instead.
TEST_F(HairWindowsTest, TheConfirmChargesThePriceOfItsType) {
  start(false);
  store->AddPlayerPrestige(10);
  store->SetAdornLv(300, 1);
  store->SetHadLetter(7);
  store->AddPlayerGold(5);
  HairInfoPanel& w = openInfo(300);
  w.OnConfirm();
  EXPECT_EQ(store->GetHairLv(300), 1);
  EXPECT_EQ(store->GetPlayerGold(), 0);
  EXPECT_TRUE(host.sent("Event_coin_use", "hair_style 5"));
  EXPECT_TRUE(host.sent("Event_unlock_up", "hair 300 unlock 1"));
  ui.run(0.6f);
  EXPECT_FALSE(isShown("HairInfoPanel"));

  store->AddPlayerGems(20 - store->GetPlayerGems());
  openInfo(400).OnConfirm();
  ui.run(0.6f);
  EXPECT_EQ(store->GetHairLv(400), 0);
  EXPECT_EQ(store->GetPlayerGems(), 20);
  ASSERT_TRUE(isShown("ShopPanel"));
  EXPECT_EQ(std::any_cast<ShopItemEnum>(windows->GetWindow("ShopPanel")->Object), ShopItemEnum::Gems);
  windows->GetWindow("ShopPanel")->HideWindow("ShopPanel");  // back to the detail window
  ui.run(0.6f);
  ASSERT_TRUE(isShown("HairInfoPanel"));
  store->AddPlayerGems(40);
  info().OnConfirm();
  EXPECT_EQ(store->GetHairLv(400), 1);
  EXPECT_EQ(store->GetPlayerGems(), 10);
  EXPECT_TRUE(host.sent("Event_bill_use", "hair_style 50"));
  ui.run(0.6f);

  // An upgrade is reported as one; an unknown price type is never bought, even by a forced confirm.
  store->SetHairLv(200, 1);
  store->AddPlayerPrestige(8);
  store->AddPlayerSilver(500 - store->GetPlayerSilver());
  openInfo(200).OnConfirm();
  EXPECT_EQ(store->GetHairLv(200), 2);
  EXPECT_EQ(store->GetPlayerSilver(), 380);
  EXPECT_TRUE(host.sent("Event_unlock_up", "hair 200 upgrade 2"));
  ui.run(0.6f);
  openInfo(600).OnConfirm();
  EXPECT_EQ(store->GetHairLv(600), 0);
}

// A silver research just out of reach is offered for an advert: the advert pays what is missing, counts one offer
// of the day, researches the style and closes the window. With a requirement missing no offer is made.
TEST_F(HairWindowsTest, TheTopUpOfferPaysTheShortfallAndResearches) {
  start(false);
  store->AddPlayerSilver(30 - store->GetPlayerSilver());
  HairInfoPanel& w = openInfo(200);
  Engine::Object& o = w.object();
  ASSERT_TRUE(shown(o, "AdViewBtn"));
  EXPECT_TRUE(shown(o, "jumpAd"));
  EXPECT_EQ(text(o, "Chajia/Num"), "50");
  EXPECT_EQ(text(o, "AdViewBtn/MultilingualTxt"), "Top up (0/15)");
  ui.tap(o.child("AdViewBtn"));
  ui.frame();
  host.finishAdvert();
  ui.frame();
  EXPECT_EQ(store->GetHairLv(200), 1);
  EXPECT_EQ(store->GetPlayerSilver(), 0);
  EXPECT_EQ(store->GetAdUsedCount(), 1);
  EXPECT_TRUE(host.sent("Event_bill_use", "hair_style 80"));
  ui.run(0.6f);
  EXPECT_FALSE(isShown("HairInfoPanel"));

  // Level 1 wants prestige the salon lacks: the silver is short too, yet nothing is offered.
  store->AddPlayerSilver(100);
  openInfo(200);
  EXPECT_FALSE(shown(o, "AdViewBtn"));
  EXPECT_FALSE(shown(o, "Chajia"));
}

// A missing letter links to the mail box once there is a postman to fetch it; without one a toast names him.
TEST_F(HairWindowsTest, TheLetterLinkLeadsToTheMailBox) {
  start(false);
  ui.texts.en["key_ygjstj"] = "Unlock {0} first.";
  ui.texts.en["key_postman"] = "the postman";
  HairInfoPanel& w = openInfo(300);
  ASSERT_TRUE(w.goToMailBox->activeInHierarchy());
  ui.tap(*w.goToMailBox);
  ui.run(0.3f);
  Engine::Object* toast = ui.canvas->find("Tips");
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->child("Text").require<Text>().text(), "Unlock the postman first.");
  EXPECT_FALSE(isShown("MailBoxPanel"));

  store->SetEmployeeLv(800, 1);
  ui.tap(*w.goToMailBox);
  ui.run(0.6f);
  ASSERT_TRUE(isShown("MailBoxPanel"));
  const Letter* letter = std::any_cast<const Letter*>(windows->GetWindow("MailBoxPanel")->Object);
  EXPECT_EQ(letter->ID, 7);
  // Closing the mail box comes back to the hairstyle.
  windows->GetWindow("MailBoxPanel")->HideWindow("MailBoxPanel");
  ui.run(0.6f);
  EXPECT_TRUE(isShown("HairInfoPanel"));
}

TEST(HairPrice, EachTypeHasItsCurrencyAndRule) {
  struct Case {
    int type;
    int64_t price, silver, gold;
    const char* sprite;
    bool affordable;
  } cases[] = {{0, 80, 80, 0, "Silver", true},    {0, 80, 79, 999, "Silver", false}, {1, 5, 0, 5, "Gold", true},
               {1, 5, 999, 4, "Gold", false},     {3, 50, 0, 0, "Gems", true},       {-1, 0, 0, 0, nullptr, true},
               {2, 10, 999, 999, nullptr, false}, {7, 10, 999, 999, nullptr, false}};
  for (const Case& c : cases) {
    HairPriceRule r = HairPriceOf(c.type, c.price, c.silver, c.gold);
    EXPECT_EQ(r.affordable, c.affordable) << c.type;
    EXPECT_EQ(r.sprite ? std::string(r.sprite) : "", c.sprite ? std::string(c.sprite) : "") << c.type;
  }
}

}  // namespace Lumen::Testing
