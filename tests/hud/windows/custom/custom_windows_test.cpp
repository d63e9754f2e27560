/*
 * Drives the album, card and announcement windows for customers against a real store and table
 * data, then checks their texts, sprites, visibility and payouts. Each test marks kinds as served
 * in the store, adds the windows it needs, opens them with a table row as context and lets time
 * run before looking. The store is the state the windows share: a claim made in the card or the
 * announcement is read back from it by the others. The tables have to be filled before the base
 * set-up, and the component types registered before a window is added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../window_game_fixture.hpp"
#include "hud/windows/custom/custom_info_panel.hpp"
#include "hud/windows/custom/custom_panel.hpp"
#include "hud/windows/custom/custom_show_panel.hpp"
#include "hud/windows/custom/customer_card.hpp"
#include "state/bean_manager.hpp"

namespace Lumen::Testing {

namespace {

// Five kinds: the regular (silver), a student with every requirement, a bride paying gold, a kind paying an
// unknown currency and one without a reward.
const char* kCustomers = R"([
  {"ID":1,"Group":100,"Name":"key_c100","Description":"key_c100_d","Icon":"customer_100","UnlockPrestige":-1,
   "UnlockHair":-1,"UnlockAdorn":"-1","UnlockAdvertise":-1,"HairChose":"-1","SkillDesc":"","SkillVal":"-1",
   "reward":50,"type":0},
  {"ID":2,"Group":900,"Name":"key_c900","Description":"key_c900_d","Icon":"customer_900","UnlockPrestige":10,
   "UnlockHair":200,"UnlockAdorn":"200,1","UnlockAdvertise":1,"HairChose":"100,200","SkillDesc":"key_skill",
   "SkillVal":"14,1","reward":100,"type":0},
  {"ID":3,"Group":1500,"Name":"key_c1500","Description":"key_c1500_d","Icon":"customer_1500","UnlockPrestige":650,
   "UnlockHair":-1,"UnlockAdorn":"-1","UnlockAdvertise":-1,"HairChose":"-1","SkillDesc":"","SkillVal":"-1",
   "reward":10,"type":1},
  {"ID":4,"Group":2000,"Name":"key_c2000","Description":"key_c2000_d","Icon":"customer_2000","UnlockPrestige":-1,
   "UnlockHair":-1,"UnlockAdorn":"-1","UnlockAdvertise":-1,"HairChose":"-1","SkillDesc":"","SkillVal":"-1",
   "reward":50,"type":2},
  {"ID":5,"Group":2100,"Name":"key_c2100","Description":"key_c2100_d","Icon":"customer_2100","UnlockPrestige":-1,
   "UnlockHair":-1,"UnlockAdorn":"-1","UnlockAdvertise":-1,"HairChose":"-1","SkillDesc":"","SkillVal":"-1",
   "reward":-1,"type":0}])";

}  // namespace

// The three customer windows on a real screen with their layouts and art, over the player's state and a few
// tables; the resource holder lists the real portraits.
class CustomWindowsTest : public WindowGameTest {
 protected:
  void SetUp() override {
    // The rows go in before WindowGameTest::SetUp() because the portrait loop further down already
    // reads the customers back through data.
    tableRows["Customer"] = kCustomers;
    tableRows["Hair"] =
        R"([{"ID":1,"Group":100,"Level":0,"Name":"key_hair_a"},{"ID":2,"Group":200,"Level":0,"Name":"key_hair_b"}])";
    tableRows["Adorn"] = R"([{"ID":1,"Group":200,"Level":0,"Name":"key_sofa"}])";
    tableRows["Advertise"] = R"([{"ID":1,"Level":1,"Name":"key_flyers"}])";
    // Names without a row here come out as the key itself, which is why the tests expect
    // "key_sofa" or "key_c900" but "Bob" for key_hair_a. The {0} and {1} marks are filled by the
    // card from the customer's row.
    tableRows["Language"] =
        R"([{"ID":1,"Key":"key_hair_a","English":"Bob"},{"ID":2,"Key":"key_hair_b","English":"Curls"},
        {"ID":3,"Key":"key_xyxc","English":"Needs the {0} promotion"},{"ID":4,"Key":"key_flyers","English":"Flyers"},
        {"ID":5,"Key":"key_skill","English":"{0}% bring {1} prestige"}])";
    WindowGameTest::SetUp();
    startStore();
    startAnalytics(false);

    World& w = ui.world();
    Layouts& l = *ui.layouts;
    // Ties each type name to its class before any test calls window(), which hands back the typed
    // component of the window it adds.
    l.registerType<CustomPanel>("CustomPanel");
    l.registerType<CustomItem>("CustomItem");
    l.registerType<CustomInfoPanel>("CustomInfoPanel");
    l.registerType<CustomShowPanel>("CustomShowPanel");
    startRedDots(nullptr);
    Object& holder = w.create("Resources");
    made.push_back(&holder);
    Res& res = holder.add<Res>();
    // Built from the loaded rows, so a kind added to kCustomers gets its portrait path without a
    // change here: Icon "customer_900" becomes "people/portraits/customer_900". An icon outside
    // this list, such as customer_9999, makes CustomerPicture throw.
    for (const Customer& c : data->Customers()) res.Custom.push_back("people/portraits/" + c.Icon);
    res.Custom.push_back("ui/custom/ui_keren_weijiesuo");
    ui.frame();
  }

  // Adds the window without opening it. The name is both the last part of the prefab path and, in
  // these tests, the name passed to open() and close().
  template <class W>
  W& window(const char* name) {
    return addWindow<W>(std::string("Prefabs/UI/Custom/") + name);
  }
  // Writes both flags each time, so calling it again without `claimed` makes the reward of that
  // kind claimable once more.
  void served(int group, bool claimed = false) {
    store->SetCustomerBeanProp(group, [claimed](CustomerBean& c) {
      c.attended = true;
      c.GetedReward = claimed;
    });
  }
  const Customer& row(int group) { return data->GetCustomer(group); }
  // The context travels as a pointer, so the customer has to outlive the showing; row() meets this
  // by returning a reference into the tables. The half second gives the window time to finish
  // opening before a test looks at it.
  void open(const std::string& name, const Customer* context, const std::string& calling = "") {
    ui.manager.ShowWindow(calling, name, context);
    ui.run(0.5f);
  }
  void close(const std::string& name) {
    ui.manager.GetWindow(name)->HideWindow(name);
    ui.run(0.5f);
  }
  // Returns the sprite's address, so the tests compare identity with the sprite the lookup
  // functions give, not merely an equal picture.
  static const Sprite* picture(Object& o, const char* path) { return o.child(path).require<Image>().sprite(); }
};

TEST_F(CustomWindowsTest, TheAlbumCountsTheServedKindsAndPutsThemFirstInTableOrder) {
  // The kinds are served out of table order on purpose: 2000, 900, 2100 here has to come out as
  // 900, 2000, 2100.
  served(2000);
  served(900, true);
  served(2100);
  auto& album = window<CustomPanel>("CustomPanel");
  // There is one item per Customer row as soon as the window is added, served or not.
  ASSERT_EQ(album.CustomItems.size(), 5u);
  // Every kind's badge is known from the start, before the album was ever opened.
  EXPECT_EQ(dots->redDots.size(), 5u);
  open("CustomPanel", nullptr);

  // Served kinds over all rows. The claimed 900 and the rewardless 2100 count as much as 2000,
  // giving 3 of 5.
  EXPECT_EQ(album.UnLockCustoms->text(), "3/5");
  std::vector<int> order;
  // The order on screen is that of the view's children, so it is read from there and not from
  // CustomItems.
  for (Object* child : album.CustomItemView->children())
    order.push_back(child->require<CustomItem>().CurrCustomer->Group);
  EXPECT_EQ(order, (std::vector<int>{900, 2000, 2100, 100, 1500}));

  // Items are found by name, "CustomItem" followed by the kind's Group, which holds wherever
  // sorting has put them.
  Object& student = album.CustomItemView->child("CustomItem900");
  Object& regular = album.CustomItemView->child("CustomItem100");
  EXPECT_EQ(text(student, "NameBg/Name"), "key_c900");
  EXPECT_EQ(picture(student, "Icon"), &CustomerPicture("customer_900"));
  EXPECT_EQ(text(regular, "NameBg/Name"), kUnknownCustomerText);
  EXPECT_EQ(picture(regular, "Icon"), &CustomerPicture(kUnknownCustomerPicture));
  // A dot only on a served kind whose reward waits.
  EXPECT_FALSE(student.child("RedDotNode").require<RedDotNode>().isShow);
  // The served but unclaimed 2000 must have its icon active together with all its parents, which a
  // set flag alone would not prove.
  EXPECT_TRUE(album.CustomItemView->child("CustomItem2000").child("RedDotNode/IconMain").activeInHierarchy());
  EXPECT_FALSE(regular.child("RedDotNode").require<RedDotNode>().isShow);
  EXPECT_TRUE(dots->AnyShowing(RedDot::Customer));

  // Serving one more moves it to the front on the next opening.
  close("CustomPanel");
  ui.run(0.5f);
  served(100);
  open("CustomPanel", nullptr);
  EXPECT_EQ(album.UnLockCustoms->text(), "4/5");
  EXPECT_EQ(album.CustomItemView->child(3).require<CustomItem>().CurrCustomer->Group, 100);
}

TEST_F(CustomWindowsTest, ACardShowsLikesRequirementsAndSkillAndHidesTheClaimOfAKindNotServed) {
  auto& card = window<CustomInfoPanel>("CustomInfoPanel");
  Object& o = card.object();
  open("CustomInfoPanel", &row(900));

  // Only the identity of a kind not yet served is masked; what it likes and needs stays readable,
  // as the next checks show.
  EXPECT_EQ(text(o, "IconBg/TitleBg/ItemName"), kUnknownCustomerText);
  EXPECT_EQ(text(o, "IconBg/DescribeBg/ItemDescribe"), kUnknownCustomerText);
  EXPECT_EQ(picture(o, "IconBg/ItemIcon/Icon"), &CustomerPicture(kUnknownCustomerPicture));
  // HairChose "100,200" is looked up group by group in the Hair table and the translated names are
  // joined with a comma.
  EXPECT_EQ(text(o, "Infotmation/A/MultilingualTxt"), "Bob,Curls");
  EXPECT_EQ(text(o, "Infotmation/B/GameObject/MultilingualTxt"), "10");
  EXPECT_EQ(text(o, "Infotmation/C/MultilingualTxt"), "Curls");
  // UnlockAdorn "200,1" starts with the building's group; group 200 in the Adorn table is
  // key_sofa.
  EXPECT_EQ(text(o, "Infotmation/D/MultilingualTxt"), "key_sofa");
  // UnlockAdvertise 1 finds key_flyers, whose translation fills {0} of key_xyxc.
  EXPECT_EQ(text(o, "Infotmation/Image/Need"), "Needs the Flyers promotion");
  // SkillVal "14,1" is split at the comma: 14 goes into {0} and 1 into {1} of key_skill.
  EXPECT_EQ(text(o, "Infotmation/Image/Desc"), "14% bring 1 prestige");
  for (const char* path : {"GetReward/Enable", "GetReward/Disable", "Image", "IconBg/Sotre"})
    EXPECT_FALSE(shown(o, path)) << path;

  // Served, the same card shows the kind itself and its claim; a kind with nothing to say hides the rows.
  close("CustomInfoPanel");
  ui.run(0.5f);
  served(900);
  open("CustomInfoPanel", &row(900));
  EXPECT_EQ(text(o, "IconBg/TitleBg/ItemName"), "key_c900");
  EXPECT_EQ(picture(o, "IconBg/ItemIcon/Icon"), &CustomerPicture("customer_900"));
  EXPECT_TRUE(shown(o, "GetReward/Enable"));
  EXPECT_TRUE(card.GetRewardEnable->interactable);
  EXPECT_EQ(text(o, "Image/MultilingualTxt"), "100");
  EXPECT_EQ(picture(o, "Image/Image"), RewardSprite(ui.world(), 0));

  close("CustomInfoPanel");
  ui.run(0.5f);
  // Group 100 has -1 or "-1" in each requirement column and an empty SkillDesc, so none of the
  // rows has anything to show.
  open("CustomInfoPanel", &row(100));
  for (const char* path : {"Infotmation/A", "Infotmation/B", "Infotmation/C", "Infotmation/D", "Infotmation/Image"})
    EXPECT_FALSE(shown(o, path)) << path;
}

TEST_F(CustomWindowsTest, ClaimingInTheCardPaysOnceSavesAndReturnsToTheAlbum) {
  // One case per reward type. Type 1 adds 10 gold for 1500, type 0 adds 50 silver for 100, and
  // type 2 of kind 2000 adds nothing yet is still marked as claimed.
  struct Case {
    int group;
    int64_t silver, gold;  // added
    int icon;              // the reward icon's currency; -1: it stays as it was
  } cases[] = {{1500, 0, 10, 1}, {100, 50, 0, 0}, {2000, 0, 0, -1}};
  auto& album = window<CustomPanel>("CustomPanel");
  auto& card = window<CustomInfoPanel>("CustomInfoPanel");
  for (const Case& c : cases) {
    served(c.group);
    open("CustomPanel", nullptr);
    Object& item = album.CustomItemView->child("CustomItem" + std::to_string(c.group));
    // Taken before the card opens, because for an unknown currency the card keeps the sprite left
    // by the previous showing.
    const Sprite* before = card.RewardIcon->sprite();
    // Goes through the album's item instead of open(), so that the album is the window the card
    // returns to after the claim.
    item.require<CustomItem>().OnClick();
    ui.run(0.5f);
    ASSERT_TRUE(card.IsShow()) << c.group;
    EXPECT_EQ(card.RewardIcon->sprite(), c.icon < 0 ? before : RewardSprite(ui.world(), c.icon)) << c.group;
    // The balances add up over the cases, so each one is measured as a difference from here.
    int64_t silver = store->GetPlayerSilver(), gold = store->GetPlayerGold();
    card.GetRewardEnable->click();
    ui.run(0.5f);
    EXPECT_EQ(store->GetPlayerSilver() - silver, c.silver) << c.group;
    EXPECT_EQ(store->GetPlayerGold() - gold, c.gold) << c.group;
    EXPECT_TRUE(store->GetCustomerGetedReward(c.group)) << c.group;
    EXPECT_FALSE(card.IsShow());
    EXPECT_TRUE(album.IsShow());
    EXPECT_FALSE(item.child("RedDotNode").require<RedDotNode>().isShow);
    // A second claim of the same kind pays nothing.
    card.OnGetRewardClick();
    EXPECT_EQ(store->GetPlayerSilver() - silver, c.silver);
    EXPECT_EQ(store->GetPlayerGold() - gold, c.gold);
    close("CustomPanel");
    ui.run(0.5f);
  }
  // What was claimed survives a restart of the store.
  startStore();
  // Kind 2000 is the telling one: its claim moved no money, so only the saved flag can show that
  // it happened.
  EXPECT_TRUE(store->GetCustomerGetedReward(2000));
}

TEST_F(CustomWindowsTest, AServedKindWithoutARewardIsMarkedClaimedWhenItsCardShows) {
  served(2100);
  auto& card = window<CustomInfoPanel>("CustomInfoPanel");
  open("CustomInfoPanel", &row(2100));
  // No button was pressed: showing the card is enough to set the flag when the reward is -1.
  EXPECT_TRUE(store->GetCustomerGetedReward(2100));
  for (const char* path : {"GetReward/Enable", "GetReward/Disable", "Image", "IconBg/Sotre"})
    EXPECT_FALSE(shown(card.object(), path)) << path;
}

TEST_F(CustomWindowsTest, TheAnnouncementReportsTheNewKindAndItsClaimLeavesNoClaimOnTheCard) {
  served(1500);
  auto& show = window<CustomShowPanel>("CustomShowPanel");
  auto& card = window<CustomInfoPanel>("CustomInfoPanel");
  open("CustomShowPanel", &row(1500));
  Object& o = show.object();
  EXPECT_EQ(text(o, "ItemNameBg/ItemNameTxt"), "key_c1500");
  EXPECT_EQ(text(o, "Image/MultilingualTxt"), "10");
  EXPECT_EQ(picture(o, "Image/Image"), RewardSprite(ui.world(), 1));
  EXPECT_EQ(picture(o, "Icon"), &CustomerPicture("customer_1500"));
  EXPECT_TRUE(shown(o, "GetReward"));
  // The seven player values come first.
  EXPECT_EQ(std::count_if(host.calls.begin(), host.calls.end(),
                          [](const std::string& c) {
                            return c.rfind("Event_unlock_up ", 0) == 0 && c.ends_with(" customer 1500 unlock 1");
                          }),
            1);

  show.getRewardEnable->click();
  ui.run(0.5f);
  EXPECT_EQ(store->GetPlayerGold(), 10);
  EXPECT_FALSE(show.IsShow());
  // The card reads the claim from the store, so one made in the announcement has to close it here
  // too.
  open("CustomInfoPanel", &row(1500));
  EXPECT_FALSE(shown(card.object(), "GetReward/Enable"));

  // Shown again for a kind already claimed, it offers nothing.
  close("CustomInfoPanel");
  ui.run(0.5f);
  open("CustomShowPanel", &row(1500));
  EXPECT_FALSE(shown(o, "GetReward"));
  EXPECT_FALSE(shown(o, "Image"));
}

TEST_F(CustomWindowsTest, ACardTakesABuildingNeedLeftOutOfTheTableForNone) {
  auto& card = window<CustomInfoPanel>("CustomInfoPanel");
  // A copy, so that clearing the field leaves the shared table row as it is. An empty UnlockAdorn
  // has to act like "-1": row D goes while the hair need in C stays.
  Customer leftOut = row(900);
  leftOut.UnlockAdorn.clear();
  open("CustomInfoPanel", &leftOut);
  EXPECT_FALSE(shown(card.object(), "Infotmation/D"));
  EXPECT_EQ(text(card.object(), "Infotmation/C/MultilingualTxt"), "Curls");
  // The card was given the address of a local, so it is hidden before that goes out of scope.
  close("CustomInfoPanel");
}

// A context may hold a pointer to a customer or a customer by value; an empty one or another type
// throws. In the broken row, hair 100 exists but 700 has no Hair row, so a single missing entry
// fails the whole list of names.
TEST_F(CustomWindowsTest, ContextsAndBrokenRowsAreNamedErrors) {
  EXPECT_THROW(CustomerFromContext(std::any{}), Engine::NullReferenceError);
  EXPECT_THROW(CustomerFromContext(std::any(std::string("900"))), Engine::NullReferenceError);
  EXPECT_EQ(CustomerFromContext(std::any(&row(900))).Group, 900);
  EXPECT_EQ(CustomerFromContext(std::any(row(900))).Group, 900);
  Customer broken = row(900);
  broken.HairChose = "100,700";
  EXPECT_THROW(LikedHairNames(*data, broken), Engine::NotFoundError);
  EXPECT_THROW(CustomerPicture("customer_9999"), Engine::NotFoundError);
}

}  // namespace Lumen::Testing
