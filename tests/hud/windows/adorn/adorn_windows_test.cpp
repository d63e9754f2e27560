/*
 * Exercises the building rules, the building list and the building window. The AdornRules tests
 * call the free functions on rows, wallets and need flags filled in by hand. The AdornTest tests
 * set levels, balances and preferences in a small game first, then open a window, press it by
 * calling its methods, and read back both the store and the texts on screen. The words come from a
 * table of the tests' own, so expected strings depend on that table alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "../../window_game_fixture.hpp"
#include "engine/ui/toggle.hpp"
#include "hud/window_parts/window_parts.hpp"
#include "hud/windows/adorn/adorn_info_panel.hpp"
#include "hud/windows/adorn/adorn_item.hpp"
#include "hud/windows/adorn/adorn_panel.hpp"
#include "hud/windows/adorn/adorn_rules.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen::Testing {

namespace {

// Four buildings: a chair of three levels, a lotion works that makes goods from its first level, the spice garden
// and the train station, which is bought with gold.
const char* kAdorn = R"([
  {"ID":1,"Group":100,"Level":0,"Name":"key_chair","NormalUnlockCost":100,"PrestigeClaim":0,"HairClaim":-1,
   "LetterClaim":-1,"ShopType":"2","Type":0,"Icon":"Sprites\\Adorn\\chair"},
  {"ID":2,"Group":100,"Level":1,"Name":"key_chair","NormalUnlockCost":20000,"PrestigeClaim":10,"HairClaim":1200,
   "LetterClaim":-1,"PrestigeAddition":5,"TipAddition":3,"TipAdditionAllVal":3,"SpeedAddition":4,
   "SpeedAdditionAllVal":4,"ShopType":"1,2","Type":0,"Icon":"Sprites/Adorn/chair"},
  {"ID":3,"Group":100,"Level":2,"Name":"key_chair","PrestigeAddition":8,"TipAddition":5,"TipAdditionAllVal":8,
   "ShopType":"2","Type":0,"Icon":"Sprites/Adorn/chair"},
  {"ID":4,"Group":2700,"Level":0,"Name":"key_works","NormalUnlockCost":3500,"PrestigeClaim":-1,"HairClaim":-1,
   "LetterClaim":-1,"ShopType":"8,2,99","Type":2,"Icon":"icons/adorn/works"},
  {"ID":5,"Group":2700,"Level":1,"Name":"key_works","NormalUnlockCost":5500,"ItemGroup":100,"PrestigeAddition":10,
   "ShopType":"8","Type":2,"Icon":"icons/adorn/works"},
  {"ID":6,"Group":2700,"Level":2,"Name":"key_works","ItemGroup":0,"PrestigeAddition":12,"ShopType":"8,2","Type":2,
   "Icon":"icons/adorn/works"},
  {"ID":7,"Group":3600,"Level":0,"Name":"key_garden","NormalUnlockCost":200,"HairClaim":-1,"LetterClaim":-1,
   "ShopType":"2","Type":3},
  {"ID":8,"Group":3600,"Level":1,"Name":"key_garden","PrestigeAddition":4,"ShopType":"2","Type":3},
  {"ID":12,"Group":1900,"Level":0,"Name":"key_mirror","NormalUnlockCost":10,"HairClaim":-1,"LetterClaim":2,
   "ShopType":"2","Type":0},
  {"ID":13,"Group":1900,"Level":1,"Name":"key_mirror","PrestigeAddition":2,"ShopType":"2","Type":0},
  {"ID":9,"Group":3500,"Level":0,"Name":"key_train","UnlockCost":80,"HairClaim":-1,"LetterClaim":-1,
   "ShopType":"9,10","Type":3},
  {"ID":10,"Group":3500,"Level":1,"Name":"key_train","UnlockCost":85,"NormalUnlockCost":0,"PrestigeAddition":18,
   "ComingTime":240,"CustomerNum":3,"ShopType":"9,10","Type":3},
  {"ID":11,"Group":3500,"Level":2,"Name":"key_train","PrestigeAddition":20,"Type":3}])";

// The argument order matters here: the product line is "Makes {1} Lv.{0} ({2} uses)", so level 1,
// "Lotion" and 6 uses give "Makes Lotion Lv.1 (6 uses)", and swapped arguments would show at once.
// Prestige has two wordings, one with the number appended for a need that is met and one with the
// number inside for a need that is not.
class WordTexts : public TableTexts {
 public:
  WordTexts() {
    en.insert({{"key_adornInfo_1", "Prestige +{0}"},
               {"key_adornInfo_2", "Speed +{0}"},
               {"key_adornInfo_3", "Tips +{0}"},
               {"key_adornInfo_9", "Makes {1} Lv.{0} ({2} uses)"},
               {"key_adornInfo_10", "Every {0} s"},
               {"key_adornInfo_11", "{0} guests"},
               {"key_lotion", "Lotion"},
               {"key_waves", "Finger Waves"},
               {"key_xuyaoshengwuang", "Needs prestige: "},
               {"key_xyshengw", "Needs {0} prestige"},
               {"key_xyjsfx", "Needs hairstyle: "},
               {"key_xuyaoxinjian", "Needs letter: "},
               {"key_unlock", "Unlock"},
               {"key_upgrade", "Upgrade"},
               {"key_BuChong_17", "The garden is busy"}});
  }
};

}  // namespace

// The building windows over a few tables, a save and the real layouts, in words of their own.
class AdornTest : public WindowGameTest {
 protected:
  // The rows are in place before the base set-up and startStore run, so whichever of them reads
  // the tables finds these. The window types must be registered before window() instantiates a
  // layout that holds them.
  void SetUp() override {
    tableRows["Adorn"] = kAdorn;
    tableRows["Product"] = R"([{"ID":1,"Group":100,"Level":1,"Name":"key_lotion","UseNum":6},
                            {"ID":2,"Group":100,"Level":2,"Name":"key_lotion","UseNum":7}])";
    tableRows["Hair"] = R"([{"ID":1,"Group":1200,"Level":0,"Name":"key_waves"},
                         {"ID":2,"Group":1200,"Level":1,"Name":"key_waves"}])";
    tableRows["Employee"] = R"([{"ID":1,"Group":800,"Level":0,"Name":"key_postman"},
                             {"ID":2,"Group":800,"Level":1,"Name":"key_postman"}])";
    tableRows["Resource"] =
        R"([{"ID":1,"Key":"Silver","Path":"ui/icon_silver"},{"ID":2,"Key":"Gold","Path":"ui/icon_gold"},
                             {"ID":3,"Key":"Prestige","Path":"ui/icon_prestige"}])";
    WindowGameTest::SetUp();
    Layouts& l = *ui.layouts;
    l.registerType<AdornPanel>("AdornPanel");
    l.registerType<AdornItem>("AdornItem");
    l.registerType<AdornInfoPanel>("AdornInfoPanel");
    LanguageTexts::Instance = &texts;
    startStore();
  }
  void TearDown() override {
    WindowGameTest::TearDown();
    // The instance is a global pointer, and texts is a member that goes with the fixture, so the
    // pointer has to be moved off it here. The base has already torn down by now, still with the
    // test's words in place.
    LanguageTexts::Instance = &ui.texts;
  }
  // A new save starts with some silver; the tests set their own balances.
  void setSilver(int64_t v) { store->AddPlayerSilver(v - store->GetPlayerSilver()); }
  // Dereferences the lookup without a check, so ask only for a group and level that kAdorn lists.
  const Adorn& row(int group, int level) const { return *data->GetAdorn(group, level); }

  // Each call builds another copy of the prefab under the canvas and notes it in made. OnStart is
  // called by hand and one frame is run before the window is handed back, so its fields can be
  // read straight away.
  template <class W>
  W& window(const std::string& prefab) {
    Object& o = ui.layouts->instantiate("Prefabs/UI/Adorn/" + prefab, ui.canvas);
    made.push_back(&o);
    W& w = o.require<W>();
    w.OnStart(ui.shield);
    ui.frame();
    return w;
  }
  // Opens the building window for a group as a player would find it now. The panel is built once
  // and reused; if it is still open it is hidden first, so that a second call within a test shows
  // the new balances. Set levels, silver and claims before calling, not after.
  AdornInfoPanel& info(int group) {
    if (!infoPanel) infoPanel = &window<AdornInfoPanel>("AdornInfoPanel");
    if (infoPanel->IsShow()) {
      infoPanel->HideWindow("AdornInfoPanel");
      ui.run(0.3f);
    }
    // The row passed is that of the level already held, and it carries the price and claims of the
    // step to the next one: at level 0 the chair's row asks 100 silver, at level 1 it asks 20000.
    ui.manager.ShowWindow("AdornPanel", "AdornInfoPanel", data->GetAdorn(group, store->GetAdornLv(group)));
    ui.run(0.3f);
    return *infoPanel;
  }
  // Whether a toast (or any text on the screen) says this.
  bool onScreen(const std::string& words) {
    std::vector<Engine::Text*> all;
    ui.canvas->getAllInChildren<Engine::Text>(all);
    // The whole text has to match, so a toast with anything added to the words does not count.
    for (Engine::Text* t : all)
      if (t->text() == words) return true;
    return false;
  }
  using WindowGameTest::shown;
  // An overload declared here hides the base class's functions of the same name; the using line
  // above brings them back, and this one needs them for its own call.
  bool shown(AdornInfoPanel& w, const char* path) { return shown(w.object(), path); }

  // A member rather than a constant, so a test can change the language or add words before it
  // opens a window.
  WordTexts texts;
  AdornInfoPanel* infoPanel = nullptr;
};

// For an ordinary building the stage is the level, but at least 1: level 0 gives 1 and level 7
// gives 7. Group 3500 first changes its picture at level 6, then at 10, 15 and 20, and stays at
// stage 5 beyond that, as level 25 shows.
TEST(AdornRules, IconStagesFollowTheLevelAndTheTrainStationsFiveStages) {
  struct Case {
    int group, level, stage;
  } cases[] = {{100, 0, 1},   {100, 1, 1},   {100, 7, 7},   {3500, 0, 1},  {3500, 5, 1},  {3500, 6, 2}, {3500, 9, 2},
               {3500, 10, 3}, {3500, 14, 3}, {3500, 15, 4}, {3500, 19, 4}, {3500, 20, 5}, {3500, 25, 5}};
  for (const Case& c : cases) EXPECT_EQ(AdornIconStage(c.group, c.level), c.stage) << c.group << " at " << c.level;

  // Backslashes in the table's path come out as forward slashes. The English suffix needs both the
  // flag and group 1000; with group 1100 the same flag changes nothing.
  Adorn board;
  board.Group = 1000;
  board.Icon = "icons\\adorn\\billboard";
  EXPECT_EQ(AdornIcon(board, 3).name, "icons/adorn/billboard");
  EXPECT_EQ(AdornIcon(board, 3, true).name, "icons/adorn/billboard_en");
  board.Group = 1100;
  EXPECT_EQ(AdornIcon(board, 3, true).name, "icons/adorn/billboard") << "only the billboard has an English board";
}

// The wallet holds silver, gold and prestige in that order, followed by the level of the claimed
// hairstyle and whether the claimed letter is held. The top-up is offered when silver is the
// single thing missing: 499 of 500 offers it, but 9 of 10 prestige withdraws it however much
// silver is short.
TEST(AdornRules, RequirementsAndPricesDecideWhetherTheNextLevelCanBeBought) {
  Adorn r;
  r.Level = 1;
  r.NormalUnlockCost = 500;
  r.PrestigeClaim = 10;
  r.HairClaim = 1200;
  r.LetterClaim = -1;
  struct Case {
    const char* what;
    AdornWallet wallet;
    int hairLevel;
    bool buyable, topUp;
  } cases[] = {
      {"everything met", {500, 0, 10}, 1, true, false},
      {"silver short", {499, 0, 10}, 1, false, true},
      {"prestige short", {500, 0, 9}, 1, false, false},
      {"prestige short and silver short: no offer", {100, 0, 9}, 1, false, false},
      {"hairstyle not researched", {9999, 0, 99}, 0, false, false},
  };
  for (const Case& c : cases) {
    AdornNeeds n = CheckAdorn(r, 5, c.wallet, c.hairLevel, false);
    EXPECT_EQ(n.Buyable(), c.buyable) << c.what;
    EXPECT_EQ(AdornOffersTopUp(r, n), c.topUp) << c.what;
  }

  Adorn gold = r;
  // A claim of -1 asks for nothing, so hair level 0 no longer stands in the way as it did in the
  // cases above.
  gold.HairClaim = -1;
  gold.UnlockCost = 80;
  // Silver 500 is met while 0 of 80 gold is held. This decides the button alone; ChargeAdornLevel
  // is stricter and wants both prices in full.
  EXPECT_TRUE(CheckAdorn(gold, 5, {500, 0, 10}, 0, false).Buyable())
      << "either price met is enough to offer the button";
  EXPECT_FALSE(AdornOffersTopUp(gold, CheckAdorn(gold, 5, {1, 0, 10}, 0, false))) << "a gold price never offers";

  Adorn free = gold;
  free.UnlockCost = 0;
  free.NormalUnlockCost = 0;
  EXPECT_FALSE(CheckAdorn(free, 5, {9999, 9999, 99}, 0, false).Buyable()) << "a level without a price is never bought";
  // The second argument is the number of levels. Levels count from 0, so with 2 of them the row at
  // level 1 is the last; the checks above pass 5 and stay clear of the top.
  EXPECT_TRUE(CheckAdorn(r, 2, {9999, 0, 99}, 1, false).top);

  // Wallet, prestige and both prices are met in the two checks that follow, so the last argument
  // alone makes the difference.
  Adorn letter = gold;
  letter.LetterClaim = 4;
  EXPECT_FALSE(CheckAdorn(letter, 5, {500, 99, 10}, 0, false).letterMet);
  EXPECT_TRUE(CheckAdorn(letter, 5, {500, 99, 10}, 0, true).letterMet);
}

// The first three flags of AdornNeeds are hairstyle, letter and prestige met, in that order. A
// later unmet need replaces the text of an earlier one, in the order prestige, letter, hairstyle.
TEST(AdornRules, TheRequirementLineNamesTheLastUnmetNeed) {
  WordTexts t;
  Adorn r;
  r.PrestigeClaim = 30;
  r.HairClaim = -1;
  r.LetterClaim = -1;
  AdornNeeds met{true, true, true, false, false, false};
  AdornRequirement a = AdornRequirementLine(r, met, "", "", t);
  EXPECT_EQ(a.text, "Needs prestige: 30");
  EXPECT_TRUE(a.prestigeIcon);
  EXPECT_FALSE(a.red);

  r.HairClaim = 1200;
  r.LetterClaim = 7;
  AdornNeeds prestigeOnly{true, true, false, false, false, false};
  a = AdornRequirementLine(r, prestigeOnly, "Waves", "Invite", t);
  EXPECT_EQ(a.text, "Needs 30 prestige");
  EXPECT_TRUE(a.red);
  EXPECT_TRUE(a.prestigeIcon);

  AdornNeeds nothing{false, false, false, false, false, false};
  a = AdornRequirementLine(r, nothing, "Waves", "Invite", t);
  EXPECT_EQ(a.text, "Needs hairstyle: Waves") << "the hairstyle is named last, so it stays";
  EXPECT_FALSE(a.prestigeIcon);

  // With the hairstyle met, the letter is the last to write and covers the prestige text.
  AdornNeeds letterAndPrestige{true, false, false, false, false, false};
  a = AdornRequirementLine(r, letterAndPrestige, "Waves", "Invite", t);
  EXPECT_EQ(a.text, "Needs letter: Invite");
}

// Groups 2500 and 3400 depend on the therapeutic centre, 3500 and 4000 on the perfume centre, and
// 2400 and 4100 on neither. Each refusing case has the other centre open, which proves that the
// wrong centre does not help. An empty string in the table stands for no refusal.
TEST(AdornRules, LockedCentresRefuseTheirBuildings) {
  struct Case {
    int group;
    bool therapeutic, perfume;
    const char* refusal;
  } cases[] = {{2400, false, false, ""},
               {2500, false, true, "key_unlocktupfa2"},
               {3400, false, true, "key_unlocktupfa2"},
               {3400, true, false, ""},
               {3500, true, false, "key_unlockxiangshui"},
               {4000, true, false, "key_unlockxiangshui"},
               {4000, false, true, ""},
               {4100, false, false, ""}};
  for (const Case& c : cases)
    EXPECT_EQ(AdornTapRefusal(c.group, c.therapeutic, c.perfume).value_or(""), c.refusal) << c.group;
  EXPECT_EQ(AdornBuildArea(2), "anti_hair_loss");
  EXPECT_EQ(AdornBuildArea(4), "");
}

// The codes of ShopType are written out in their own order: "8,2,99" gives the product line, then
// the tips line. Row 2700 at level 0 names no product group, so the line is taken from the next
// level's group 100, which is why all the building's rows are passed in.
TEST_F(AdornTest, ListLinesComeFromTheCodesAndALockedWorksTellsItsFirstProduct) {
  const auto& works = *data->GetAdorns(2700);
  EXPECT_EQ(AdornAttributeLines(row(2700, 0), works, *data, texts), "Makes Lotion Lv.1 (6 uses)\nTips +0\n")
      << "code 99 is skipped";
  EXPECT_EQ(AdornAttributeLines(row(2700, 1), works, *data, texts), "Makes Lotion Lv.1 (6 uses)\n");
  EXPECT_EQ(AdornAttributeLines(row(2700, 2), works, *data, texts), "Tips +0\n")
      << "a bought level that names no product leaves the product line out";
  // The percent sign is not in the word table; the function adds it to the number.
  EXPECT_EQ(AdornAttributeLines(row(100, 1), *data->GetAdorns(100), *data, texts), "Speed +4%\nTips +3\n");

  // The slot is fixed by the kind of line, not by how many there are: index i goes with
  // key_adornInfo_(i+1). The product is therefore always at index 8, and unused slots stay empty.
  auto next = AdornAdditionLines(row(100, 1), *data, texts);
  EXPECT_EQ(next[0], "Prestige +5");
  EXPECT_EQ(next[1], "Speed +4%");
  EXPECT_EQ(next[2], "Tips +3");
  for (int i = 3; i < 13; ++i) EXPECT_EQ(next[i], "") << "line " << i + 1;
  EXPECT_EQ(AdornAdditionLines(row(2700, 2), *data, texts)[8], "") << "no product group, no product line";
  EXPECT_EQ(AdornAdditionLines(row(2700, 1), *data, texts)[8], "Makes Lotion Lv.1 (6 uses)");
  auto train = AdornAdditionLines(row(3500, 1), *data, texts);
  EXPECT_EQ(train[9], "Every 240 s");
  EXPECT_EQ(train[10], "3 guests");
}

TEST_F(AdornTest, AShortPriceChargesNothing) {
  setSilver(100);
  store->AddPlayerGold(50);
  // A copy, so the changed prices do not reach the table's own row.
  Adorn both = row(3500, 0);
  both.NormalUnlockCost = 100;
  EXPECT_FALSE(ChargeAdornLevel(*store, both)) << "80 gold wanted, 50 held";
  EXPECT_EQ(store->GetPlayerSilver(), 100);
  EXPECT_EQ(store->GetPlayerGold(), 50);
  both.UnlockCost = 50;
  both.NormalUnlockCost = 101;
  EXPECT_FALSE(ChargeAdornLevel(*store, both));
  EXPECT_EQ(store->GetPlayerGold(), 50) << "the gold is not taken when the silver is short";
  both.NormalUnlockCost = 100;
  // Both prices are now held exactly, 50 gold and 100 silver, and an exact balance is enough.
  EXPECT_TRUE(ChargeAdornLevel(*store, both));
  EXPECT_EQ(store->GetPlayerSilver(), 0);
  EXPECT_EQ(store->GetPlayerGold(), 0);
}

// The chair's first level costs 100 and claims nothing, so 150 silver enables the button and the
// requirement line stays hidden.
TEST_F(AdornTest, ALockedBuildingShowsItsUnlockAndItsPrice) {
  setSilver(150);
  AdornInfoPanel& w = info(100);
  EXPECT_EQ(w.ConfirmTxt->text(), "Unlock");
  EXPECT_TRUE(shown(w, "Image/Button/Enable"));
  EXPECT_FALSE(shown(w, "Image/Button/Disable"));
  EXPECT_FALSE(shown(w, "Image/Infotmation/Unlock"));
  EXPECT_EQ(w.level->text(), "LV0");
  // The badge gives the level held, the heading the level to be bought. The number sits inside
  // colour markup, hence the search for ">1<".
  EXPECT_NE(w.Lv->text().find(">1<"), std::string::npos) << w.Lv->text();
  EXPECT_TRUE(shown(w, "Image/Infotmation/Addition/AdditionPanel/Addition_1"));
  EXPECT_FALSE(shown(w, "Image/Infotmation/Addition/AdditionPanel/Addition_4"));
  EXPECT_FALSE(w.offer->Shown());

  // In simplified Chinese the badge and the heading count levels alike.
  texts.language = kSimplifiedChinese;
  info(100);
  EXPECT_EQ(w.level->text(), "0级");
  EXPECT_NE(w.Lv->text().find(">1</color><color=#679ACA>级"), std::string::npos) << w.Lv->text();
  texts.language = 10;
}

// Prestige 10 and hairstyle 1200 are what the chair claims at level 1. With 5000 of 20000 silver
// the shortfall is exactly 15000, which is still offered. Every later step first restores what the
// one before took away, so a single cause hides the offer each time.
TEST_F(AdornTest, TheOfferShowsOnlyWhenNothingButALittleSilverIsMissing) {
  store->SetAdornLv(100, 1);
  store->SetHairLv(1200, 1);
  store->AddPlayerPrestige(10);
  setSilver(20000 - 15000);
  AdornInfoPanel& w = info(100);
  EXPECT_EQ(w.ConfirmTxt->text(), "Upgrade");
  EXPECT_TRUE(shown(w, "Image/Button/Disable"));
  EXPECT_TRUE(w.offer->Shown());
  EXPECT_EQ(w.offer->ShownShortfall(), 15000);

  store->AddPlayerSilver(-1);
  info(100);
  EXPECT_FALSE(w.offer->Shown()) << "15001 missing";

  store->AddPlayerSilver(1);
  store->SetHairLv(1200, 0);
  info(100);
  EXPECT_FALSE(w.offer->Shown()) << "the hairstyle is not researched";
  EXPECT_EQ(w.UnlockTxt->Text->text().text(), "Needs hairstyle: Finger Waves");

  store->SetHairLv(1200, 1);
  for (int i = 0; i < 15; ++i) store->AddAdusedCount();
  info(100);
  EXPECT_FALSE(w.offer->Shown()) << "fifteen offers taken today";
}

TEST_F(AdornTest, AtTheTopLevelNothingIsForSale) {
  store->SetAdornLv(100, 2);
  AdornInfoPanel& w = info(100);
  EXPECT_FALSE(shown(w, "Image/Button/Enable"));
  EXPECT_FALSE(shown(w, "Image/Button/Disable"));
  EXPECT_FALSE(shown(w, "Image/Infotmation/Unlock"));
  EXPECT_FALSE(w.offer->Shown());
}

// The chair costs 100, so 130 silver leaves 30, and the 5 prestige come from the row of the level
// reached. The purchase is not done when OnConfirmClick returns; it lands during the half second
// that follows.
TEST_F(AdornTest, TheConfirmBuysTheLevelAndMovesTheTutorialOn) {
  guide = std::make_unique<GuideManager>(*store, *prefs);
  ASSERT_TRUE(guide->RunGuide);
  setSilver(130);
  // With an argument GuideStep sets the step; without one it reads it.
  guide->GuideStep(3);
  AdornInfoPanel& w = info(100);
  w.OnConfirmClick();
  w.OnConfirmClick();  // a second tap during the press animation buys nothing more
  ui.run(0.5f);
  EXPECT_EQ(store->GetAdornLv(100), 1);
  EXPECT_EQ(store->GetPlayerSilver(), 30);
  EXPECT_EQ(store->GetPlayerPrestige(), 5);
  EXPECT_EQ(guide->GuideStep(), 4);
  EXPECT_FALSE(w.IsShow());
}

TEST_F(AdornTest, TheGardenRefusesWhileItGrowsAndTheWorksAsksForARatingOnce) {
  // Both centres are opened first, so that a locked centre cannot be behind the refusal.
  store->SetUnlockPerfumeResearchCentre(true);
  store->SetUnlockTherapeuticCentre(true);
  setSilver(50000);
  prefs->setInt("SpiceGardenState", 1);
  // Confirm is called directly, past the press animation, so its results can be checked without
  // running the game on.
  info(3600).Confirm();
  EXPECT_TRUE(onScreen("The garden is busy"));
  EXPECT_EQ(store->GetAdornLv(3600), 0);
  EXPECT_EQ(store->GetPlayerSilver(), 50000);
  prefs->setInt("SpiceGardenState", 0);
  info(3600).Confirm();
  EXPECT_EQ(store->GetAdornLv(3600), 1);

  // No rating window in this build: the request is noted, nothing fails.
  info(2700).Confirm();
  EXPECT_EQ(store->GetAdornLv(2700), 1);
  // The default is 0, so reading 1 proves that the purchase wrote the key.
  EXPECT_EQ(prefs->getInt("SecondRate", 0), 1);
  EXPECT_EQ(store->GetPlayerPrestige(), 4 + 10);
}

// One item stands for each group, whatever its number of levels. The tab's index matches the row's
// Type: the first shows the chair of type 0, Toggles[3] the garden and the train station of type
// 3.
TEST_F(AdornTest, TheListSortsItsItemsByTabAndFollowsLevelChanges) {
  AdornPanel& list = window<AdornPanel>("AdornPanel");
  ASSERT_EQ(list.AdornItems.size(), 5u);
  ui.manager.ShowWindow("", "AdornPanel", {});
  ui.run(0.3f);
  // Finds an item by its group, which stays the same when its level changes. A group without an
  // item also reads as not visible.
  auto visible = [&](int group) {
    for (auto& item : list.AdornItems)
      if (item->Adorn->Group == group) return item->object().activeSelf();
    return false;
  };
  EXPECT_TRUE(visible(100));
  EXPECT_FALSE(visible(2700));
  list.Toggles[3]->setIsOn(true);
  EXPECT_FALSE(visible(100));
  EXPECT_TRUE(visible(3600));
  EXPECT_TRUE(visible(3500));

  AdornItem& chair = *list.AdornItems[0];
  EXPECT_TRUE(chair.imgLockMask->activeSelf());
  EXPECT_EQ(chair.LV->text(), "Lv: 0");
  // Nothing is reopened and no frame is run: the item takes up the new level within this call and
  // swaps its row, so the price turns to the 20000 of level 1.
  store->SetAdornLv(100, 1);
  EXPECT_FALSE(chair.imgLockMask->activeSelf());
  EXPECT_EQ(chair.LV->text(), "Lv: 1");
  EXPECT_EQ(chair.Adorn, data->GetAdorn(100, 1));
  EXPECT_EQ(chair.CostInfo->Text->text().text(), "20000");
}

}  // namespace Lumen::Testing

namespace Lumen::Testing {

// With 19500 of 20000 silver, 500 are missing. The ticket covers those 500 and the level then
// takes the full price, which leaves 0 silver, no ticket and one more advert counted for the day.
TEST_F(AdornTest, AnAdTicketPaysTheDifferenceBuysTheLevelAndClosesTheWindow) {
  store->SetAdornLv(100, 1);
  store->SetHairLv(1200, 1);
  store->AddPlayerPrestige(10);
  store->AddPlayerAdRoll(1);
  setSilver(19500);
  AdornInfoPanel& w = info(100);
  ASSERT_TRUE(w.offer->Shown());
  w.offer->object().require<AdvertChoice>().OnTicket();
  ui.run(0.5f);
  EXPECT_FALSE(w.IsShow());
  EXPECT_EQ(store->GetPlayerAdRoll(), 0);
  EXPECT_EQ(store->GetAdornLv(100), 2);
  EXPECT_EQ(store->GetPlayerSilver(), 0);
  EXPECT_EQ(store->GetAdUsedCount(), 1);
}

}  // namespace Lumen::Testing

namespace Lumen::Testing {

// The mirror costs 10 silver and claims letter 2, so with 500 silver the letter is all that is
// missing. The toast takes the postman's name from the key in his Employee row.
TEST_F(AdornTest, AMissingLetterOffersTheWayToTheMailbox) {
  setSilver(500);
  texts.en["key_ygjstj"] = "Unlock {0} first.";
  texts.en["key_postman"] = "Pip";
  AdornInfoPanel& w = info(1900);
  EXPECT_TRUE(shown(w, "Image/Infotmation/Unlock/Image/GoToMailBox"));
  EXPECT_TRUE(shown(w, "Image/Button/Disable")) << "the silver is there, the letter is not";
  EXPECT_FALSE(w.offer->Shown());
  w.OnGoToMailBox();
  EXPECT_TRUE(onScreen("Unlock Pip first.")) << "the postman is not hired yet";
  EXPECT_TRUE(w.IsShow());

  // The letter alone opens the way: the postman is still not hired when the button becomes
  // enabled.
  store->SetHadLetter(2);
  info(1900);
  EXPECT_FALSE(shown(w, "Image/Infotmation/Unlock/Image/GoToMailBox"));
  EXPECT_TRUE(shown(w, "Image/Button/Enable"));
}

}  // namespace Lumen::Testing
