#include "hud/windows/mail/mail_windows.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../window_game_fixture.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/ui/toggle.hpp"
#include "floor/staff/mailbox_bubble.hpp"
#include "hud/windows/bag/bag_item.hpp"
#include "hud/windows/bag/bag_mini_panel.hpp"
#include "hud/windows/bag/bag_windows.hpp"
#include "hud/windows/bag/spices_windows.hpp"
#include "hud/windows/mail/postman_bag_panel.hpp"
#include "hud/windows/pary/pary_panel.hpp"
#include "state/bean_manager.hpp"

namespace Lumen::Testing {

namespace {

// Goods 101 (three levels), 102 and 103, the tutorial's 100, 200 and 600, and the five special items.
const char* kProducts = R"([
  {"ID":1,"Group":101,"Level":1,"Name":"key_p101","Icon":"lotion","PrayOdd":50},
  {"ID":2,"Group":101,"Level":2,"Name":"key_p101","Icon":"lotion","PrayOdd":0},
  {"ID":3,"Group":101,"Level":5,"Name":"key_p101","Icon":"lotion","PrayOdd":0},
  {"ID":4,"Group":102,"Level":1,"Name":"key_p102","Icon":"wig","PrayOdd":0},
  {"ID":5,"Group":103,"Level":1,"Name":"key_p103","Icon":"tonic","PrayOdd":0},
  {"ID":6,"Group":100,"Level":1,"Name":"key_p100","Icon":"lotion","PrayOdd":0},
  {"ID":7,"Group":200,"Level":1,"Name":"key_p200","Icon":"wig","PrayOdd":0},
  {"ID":8,"Group":600,"Level":1,"Name":"key_p600","Icon":"tonic","PrayOdd":0},
  {"ID":9,"Group":1001,"Level":-1,"Name":"key_card","Icon":"card","PrayOdd":50},
  {"ID":10,"Group":1002,"Level":-1,"Name":"key_box","Icon":"samplebox","PrayOdd":0},
  {"ID":11,"Group":1003,"Level":-1,"Name":"key_bouquet","Icon":"bouquet","PrayOdd":0},
  {"ID":12,"Group":1004,"Level":-1,"Name":"key_stamp","Icon":"stamp","PrayOdd":0},
  {"ID":13,"Group":1005,"Level":-1,"Name":"key_capsule","Icon":"capsule","PrayOdd":0}])";

// The tutorial's book, a book listed last (ViewAd -1) though first in the table after it, a letter with no book,
// and a book whose second product nobody holds.
const char* kLetters = R"([
  {"ID":1,"Name":"key_l1","Type":2,"AwardPrestige":10,"ProductClaim1":"200,1002,1004","ProductClaim2":"-1","Odd1":100,"ViewAd":0,"GemUnlock":20},
  {"ID":2,"Name":"key_l2","Type":2,"AwardPrestige":0,"ProductClaim1":"101,102,103","ProductClaim2":"-1","Odd1":100,"ViewAd":-1,"GemUnlock":30},
  {"ID":3,"Name":"key_l3","Type":1,"AwardPrestige":5,"ProductClaim1":"-1","ProductClaim2":"-1","Odd1":40,"ViewAd":0,"GemUnlock":0},
  {"ID":4,"Name":"key_l4","Type":2,"AwardPrestige":0,"ProductClaim1":"101,600,103","ProductClaim2":"-1","Odd1":100,"ViewAd":0,"GemUnlock":40}])";

}  // namespace

// The bags, the mail box, the postman's bag and the wishing pool from their layouts on a real screen, over the
// player's state; the shop, the advert dialog and the item window stand in where these open them.
class MailWindowsTest : public WindowGameTest {
 protected:
  // The product table; a fixture may give other wish weights.
  std::string products = kProducts;

  void SetUp() override {
    tableRows["Product"] = products;
    tableRows["Letter"] = kLetters;
    tableRows["Adorn"] =
        R"([{"ID":1,"Group":2500,"Level":0},{"ID":2,"Group":2500,"Level":1,"PrayAllNum":1,"PrayADNum":4},
                            {"ID":3,"Group":3100,"Level":0},{"ID":4,"Group":3100,"Level":1},{"ID":5,"Group":3100,"Level":2}])";
    tableRows["Employee"] = R"([{"ID":1,"Group":800,"Level":0,"Name":"key_postman"},
                               {"ID":2,"Group":800,"Level":1,"Name":"key_postman"},{"ID":3,"Group":800,"Level":2}])";
    WindowGameTest::SetUp();
    ui.texts.en["key_mijishuliang"] = "Books: {0}";
    startGame(false, false);
    addResources();
    Layouts& l = *ui.layouts;
    l.registerType<BagItem>("BagItem");
    l.registerType<BagMiniPanel>("BagMiniPanel");
    l.registerType<BagBigPanel>("BagBigPanel");
    l.registerType<PerfumeBagItem>("PerfumeBagItem");
    l.registerType<SpicesBagItem>("SpicesBagItem");
    l.registerType<MailBoxPanel>("MailBoxPanel");
    l.registerType<MailItem>("MailItem");
    l.registerType<MijiItem>("MijiItem");
    l.registerType<PostManBagPanel>("PostManBagPanel");
    l.registerType<MailMiJiItem>("MailMiJiItem");
    l.registerType<ParyPanel>("ParyPanel");
    for (const char* name : {"SpicesInfoPanel", "ShopPanel", "ADDialogPanel", "DialogPanel"}) addStandIn(name);
  }

  void hold(int group, int level, int count) { store->GetBagBean(group, level).Number = count; }
  std::vector<std::string> rows(Object& content) {
    std::vector<std::string> out;
    for (Object* row : content.children())
      if (!row->destroyed() && row->activeSelf()) out.push_back(row->name());
    return out;
  }
  void open(const std::string& name, std::any context = {}) {
    UIManagers::Instance->ShowWindow("", name, std::move(context));
    ui.run(0.5f);
  }
  AdornBean::Adorn& pool() { return store->GetAdornBean(2500); }
};

TEST_F(MailWindowsTest, TheSmallBagListsSpecialItemsFirstAndHandsEachPickOver) {
  Object& sheet = ui.layouts->instantiate("Prefabs/UI/Bag/BagMiniPanel", ui.canvas);
  made.push_back(&sheet);
  ui.frame();
  auto& bag = sheet.require<BagMiniPanel>();
  EXPECT_TRUE(bag.bagEmptyTxt->activeSelf());

  hold(1001, -1, 1);
  hold(1005, -1, 2);
  hold(101, 2, 1);
  hold(102, 1, 3);
  std::vector<int> picked;
  BagItemContext last;
  UIManagers::Instance->ShowMiniBig([&](const BagItemContext& pick) {
    picked.push_back(pick.Product->Group);
    last = pick;
  });
  ui.run(0.3f);
  EXPECT_TRUE(bag.IsUp());
  EXPECT_EQ(rows(*bag.bagItemContext),
            (std::vector<std::string>{"BagItem1005_-1", "BagItem1001_-1", "BagItem101_2", "BagItem102_1"}));
  Object& card = bag.bagItemContext->child("BagItem1001_-1");
  EXPECT_FALSE(card.child("Level").activeSelf());
  EXPECT_EQ(text(bag.bagItemContext->child("BagItem101_2"), "Level"), "Lv.2");

  // A pick does not take anything by itself; a use beyond the stock or a false use changes nothing.
  card.require<BagItem>().OnItemClicked();
  ASSERT_EQ(picked, std::vector<int>{1001});
  last.Used(true, 2);
  last.Used(false, 1);
  EXPECT_EQ(store->GetBagBeanNum(1001, -1), 1);
  // Using the last one removes the row; the next row still answers.
  last.Used(true, 1);
  EXPECT_EQ(store->GetBagBeanNum(1001, -1), 0);
  ui.frame();
  EXPECT_EQ(rows(*bag.bagItemContext), (std::vector<std::string>{"BagItem1005_-1", "BagItem101_2", "BagItem102_1"}));
  bag.bagItemContext->child("BagItem102_1").require<BagItem>().OnItemClicked();
  EXPECT_EQ(picked, (std::vector<int>{1001, 102}));
  // The sheet stays up until its close button; emptied, it shows its note on the next show.
  EXPECT_TRUE(bag.IsUp());
  for (int g : {1005, 101, 102}) hold(g, g == 1005 ? -1 : (g == 101 ? 2 : 1), 0);
  UIManagers::Instance->ShowMiniBig([](const BagItemContext&) {});
  ui.frame();
  EXPECT_TRUE(bag.bagEmptyTxt->activeSelf());
  EXPECT_FALSE(bag.bagItemContext->activeSelf());
}

TEST_F(MailWindowsTest, TheMailBoxCountsOwnedBooksAndItsFirstBookIsTheTutorialsGift) {
  auto& box = addWindow<MailBoxPanel>("Prefabs/UI/Mail/MailBoxPanel");
  store->GetAllLetterBean(3).getted = true;
  open("MailBoxPanel");
  // Book 2 (ViewAd -1) comes last; letter 3 has no book but is listed among the letters once received.
  EXPECT_EQ(rows(*box.miJiContentView), (std::vector<std::string>{"MijiItem1", "MijiItem4", "MijiItem2"}));
  EXPECT_EQ(rows(*box.letterContentView), std::vector<std::string>{"MailItem3"});
  EXPECT_EQ(box.mijiNum->text(), "Books: 0/3");
  EXPECT_TRUE(box.miJiContentView->child("MijiItem1").child("Finger").activeSelf());

  // During the tutorial any locked book is free and brings the postman and two of the recipe's goods; a postman
  // hired already keeps his level.
  store->SetEmployeeLv(800, 2);
  box.miJiContentView->child("MijiItem4").require<MijiItem>().OnClickBtn();
  ui.run(0.5f);
  EXPECT_TRUE(store->GetAllLetterBean(4).getteMiJi);
  EXPECT_EQ(store->GetBagBeanNum(200, 1), 1);
  EXPECT_EQ(store->GetBagBeanNum(1002, -1), 1);
  EXPECT_EQ(store->GetEmployeeLv(800), 2);
  EXPECT_FALSE(isShown("MailBoxPanel"));

  // After it, a locked book costs gems: too few open the shop's gems and spend nothing.
  pool().FirstUse = true;
  open("MailBoxPanel", &data->GetLetter(2));
  EXPECT_TRUE(box.miji->isOn());
  EXPECT_EQ(box.mijiNum->text(), "Books: 1/3");
  box.miJiContentView->child("MijiItem2").require<MijiItem>().OnClickBtn();
  EXPECT_TRUE(isShown("ShopPanel"));
  EXPECT_FALSE(store->GetAllLetterBean(2).getteMiJi);
}

TEST_F(MailWindowsTest, ThePostmansBagFillsFromARecipeAndPacksThePockets) {
  Object& sheetObject = ui.layouts->instantiate("Prefabs/UI/Mail/PostManBagPanel", ui.canvas);
  made.push_back(&sheetObject);
  ui.frame();
  auto& sheet = sheetObject.require<PostManBagPanel>();
  for (int id : {2, 4}) store->GetAllLetterBean(id).getteMiJi = true;
  pool().FirstUse = true;
  hold(101, 2, 1);
  hold(101, 5, 1);
  hold(102, 1, 1);
  hold(103, 1, 2);
  UIManagers::Instance->ShowPostManPanel(std::any());
  ui.frame();
  ASSERT_EQ(rows(*sheet.itemContext), (std::vector<std::string>{"MailMiJiItem2", "MailMiJiItem4"}));

  // The lowest level of each group; what the bag lacks (600) is greyed and takes nothing.
  sheet.itemContext->child("MailMiJiItem4").require<MailMiJiItem>().OnClick();
  EXPECT_EQ(sheet.items[0].item, &data->GetProduct(101, 2));
  EXPECT_EQ(sheet.items[1].item, nullptr);
  EXPECT_TRUE(sheet.items[1].missing);
  EXPECT_EQ(sheet.items[2].item, &data->GetProduct(103, 1));
  EXPECT_EQ(store->GetBagBeanNum(101, 2), 0);
  EXPECT_EQ(store->GetBagBeanNum(103, 1), 1);
  EXPECT_EQ(sheet.PocketText(), "101,103");

  // An incomplete recipe: the confirm gives the goods back and offers the advert.
  sheet.Confirm();
  ui.run(0.5f);
  EXPECT_TRUE(isShown("ADDialogPanel"));
  EXPECT_EQ(store->GetBagBeanNum(101, 2), 1);
  EXPECT_EQ(store->GetBagBeanNum(103, 1), 2);
  EXPECT_FALSE(sheet.IsShown());
  UIManagers::Instance->GetWindow("ADDialogPanel")->HideWindow("ADDialogPanel");
  ui.run(0.5f);

  // By hand: the first free pockets in order; the capsule is refused; a full bag ignores more; closing returns all.
  hold(1005, -1, 1);
  UIManagers::Instance->ShowPostManPanel(std::any());
  ui.frame();
  Object& list = *sheet.bagItemContent;
  list.child("BagItem101_2").require<BagItem>().OnItemClicked();
  list.child("BagItem102_1").require<BagItem>().OnItemClicked();
  EXPECT_EQ(sheet.PocketText(), "101,102,");
  list.child("BagItem1005_-1").require<BagItem>().OnItemClicked();
  EXPECT_TRUE(isShown("DialogPanel"));
  EXPECT_EQ(store->GetBagBeanNum(1005, -1), 1);
  sheet.Close();
  EXPECT_EQ(store->GetBagBeanNum(101, 2), 1);
  EXPECT_EQ(store->GetBagBeanNum(102, 1), 1);
  EXPECT_EQ(store->GetBagBean(101, 2).ProducingArea, 1);
}

TEST_F(MailWindowsTest, TheFirstWishPaysTheStampAndBuildsTheMailBox) {
  store->SetAdornLv(2500, 1);
  auto& wish = addWindow<ParyPanel>("Prefabs/UI/Pary/ParyPanel");
  std::vector<int> won;
  open("ParyPanel", ParyResult{[&](const Product& p) { won.push_back(p.Group); }});
  EXPECT_EQ(text(wish.object(), "Confirm/FreeTxt"), "key_xycfree");
  wish.OnConfirmClick();
  ui.run(1.5f);
  EXPECT_EQ(store->GetBagBeanNum(1004, -1), 1);
  EXPECT_EQ(won, std::vector<int>{1004});
  EXPECT_FALSE(isShown("ParyPanel"));
  EXPECT_EQ(store->GetAdornLv(3100), 1);
  // A second unlock (a restart in the tutorial) keeps a higher level.
  store->SetAdornLv(3100, 2);
  wish.UnlockNextAdorn();
  EXPECT_EQ(store->GetAdornLv(3100), 2);

  // The first three advert wishes pay 100, 600 and 1003, whatever the draw says.
  pool().FirstUse = true;
  pool().UsedCount = 1;
  open("ParyPanel", ParyResult{});
  for (int i = 0; i < 3; ++i) wish.AdCompletehandler();
  EXPECT_EQ(store->GetBagBeanNum(100, 1), 1);
  EXPECT_EQ(store->GetBagBeanNum(600, 1), 1);
  EXPECT_EQ(store->GetBagBeanNum(1003, -1), 1);
  EXPECT_EQ(pool().FirstAdShowCount, 3);
  EXPECT_EQ(pool().ParyAdCount, 3);
}

TEST_F(MailWindowsTest, AWishPlaysThePoolsClipOutBeforeTheWindowGoes) {
  store->SetAdornLv(2500, 1);
  pool().FirstUse = true;
  auto& wish = addWindow<ParyPanel>("Prefabs/UI/Pary/ParyPanel");
  open("ParyPanel", ParyResult{});
  SkeletonGraphic& spine = *wish.parySpine;
  EXPECT_EQ(spine.currentName(), "daiji");
  wish.OnConfirmClick();
  ui.run(1.f);
  EXPECT_EQ(spine.currentName(), "xuyuan");
  EXPECT_TRUE(isShown("ParyPanel"));
  // The clip's end, then a short pause: the pool idles again and the window hides.
  ui.run(1.5f);
  EXPECT_EQ(spine.currentName(), "daiji");
  EXPECT_FALSE(isShown("ParyPanel"));
}

// No product carries a wish weight: every draw runs past the table's last row.
class EmptyWishTest : public MailWindowsTest {
 protected:
  EmptyWishTest() {
    const std::string weighted = "\"PrayOdd\":50";
    for (size_t at = products.find(weighted); at != std::string::npos; at = products.find(weighted))
      products.replace(at, weighted.size(), "\"PrayOdd\":0");
  }
};

TEST_F(EmptyWishTest, AWishThatDrawsNothingSpendsTheWishAndStillCloses) {
  store->SetAdornLv(2500, 1);
  pool().FirstUse = true;
  auto& wish = addWindow<ParyPanel>("Prefabs/UI/Pary/ParyPanel");
  std::vector<int> won;
  open("ParyPanel", ParyResult{[&](const Product& p) { won.push_back(p.Group); }});
  const int64_t silver = store->GetPlayerSilver();
  wish.OnConfirmClick();
  ui.run(1.f);
  EXPECT_EQ(wish.parySpine->currentName(), "xuyuan");
  ui.run(1.5f);
  EXPECT_FALSE(isShown("ParyPanel"));
  EXPECT_EQ(pool().UsedCount, 1);
  EXPECT_TRUE(won.empty());
  EXPECT_EQ(wish.product, nullptr);
  EXPECT_EQ(store->GetPlayerSilver(), silver);
}

TEST_F(MailWindowsTest, TheParcelPaysItsLetterAndADrawThatFindsNoneChangesNothing) {
  addStandIn("MailInfoPanel");
  ui.layouts->registerType<MailboxBubble>("MailboxBubble");
  auto doc = LayoutDocument::parse(
      "<Layout><Object name=\"Bubble\"><RectTransform size=\"150,160\"/>"
      "<MailboxBubble image=\"Image\" cargo=\"ui/mail/bubble_cargo\" letter=\"ui/mail/bubble_letter\"/>"
      "<Object name=\"Image\"><RectTransform anchors=\"stretch\"/><Image/><Button/></Object></Object></Layout>",
      "bubble.xml");
  Object* holder = ui.layouts->build(*doc, ui.canvas).front();
  made.push_back(holder);
  ui.frame();
  auto& bubble = holder->require<MailboxBubble>();

  // A pocket that no letter asks for: the parcel stays and so does the pocket.
  store->SetPostManPocket("999");
  bubble.ShowCargo();
  bubble.OnClick();
  EXPECT_EQ(store->GetPostManPocket(), "999");
  EXPECT_FALSE(isShown("MailInfoPanel"));

  const int64_t prestige = store->GetPlayerPrestige();
  store->SetPostManPocket("200,1002,1004");
  bubble.ShowCargo();
  bubble.OnClick();
  ui.run(0.5f);
  EXPECT_EQ(store->GetPlayerPrestige(), prestige + 10);
  EXPECT_TRUE(store->GetAllLetterBean(1).getted);
  EXPECT_TRUE(isShown("MailInfoPanel"));
  EXPECT_EQ(store->GetPostManPocket(), "empty");
}

}  // namespace Lumen::Testing
