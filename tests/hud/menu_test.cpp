#include <gtest/gtest.h>

#include <chrono>

#include "core/game_manager.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/anim/skeletons.hpp"
#include "hud/menu_icon.hpp"
#include "hud/menu_panel.hpp"
#include "hud/red_dot_system.hpp"
#include "window_game_fixture.hpp"

namespace Lumen::Testing {

// The HUD from its prefab over a small player state, with the red-dot rules on a game manager.
class HudTest : public WindowGameTest {
 protected:
  // Tables of buildings and hairstyles written before the store starts.
  // The buildings and the hairstyle that the HUD's own buttons ask about are always there.
  void tables(std::string adorn, std::string hair) {
    auto add = [](std::string& rows, const std::string& more) {
      rows.pop_back();
      rows += (rows.size() > 1 ? "," : "") + more + "]";
    };
    add(adorn, R"({"ID":90,"Group":900,"Level":0},{"ID":91,"Group":900,"Level":1})");
    int id = 70;
    for (int group : {700, 2000, 1200, 1300, 2200, 2300})
      add(adorn, "{\"ID\":" + std::to_string(id++) + ",\"Group\":" + std::to_string(group) + ",\"Level\":0}");
    if (adorn.find("\"Group\":200,") == std::string::npos) add(adorn, R"({"ID":92,"Group":200,"Level":0})");
    if (adorn.find("\"Group\":300,") == std::string::npos) add(adorn, R"({"ID":93,"Group":300,"Level":0})");
    add(hair, R"({"ID":94,"Group":900,"Level":0},{"ID":95,"Group":900,"Level":1})");
    std::ofstream(root / "assets" / "Datas" / "Adorn.json") << adorn;
    std::ofstream(root / "assets" / "Datas" / "Hair.json") << hair;
    std::ofstream(root / "assets" / "Datas" / "Package.json") << R"([{"ID":0,"LimitTime":48}])";
    readTables();
  }
  void startHud(bool tutorial) {
    startGame(tutorial, false);
    addHud();
  }
  RedDotNode& node(RedDot kind, int group) {
    Object& o = ui.layouts->instantiate("Prefabs/UI/RedDot", ui.canvas);
    auto& n = o.require<RedDotNode>();
    n.RedDotType = kind;
    n.Group = group;
    dots->AddRedDot(n);
    return n;
  }
  bool shown(const std::string& path) {
    Object* o = hud->find(path);
    return o && o->activeInHierarchy();
  }
};

// The building badge compares the whole 64-bit silver price: a price above 2^31 neither wraps into "free" nor
// into "not for silver".
TEST_F(HudTest, BuildingBadgeFollowsTheFullSilverPrice) {
  tables(R"([{"ID":1,"Group":100,"Level":0,"NormalUnlockCost":3000000000,"LetterClaim":-1,"HairClaim":-1},
             {"ID":2,"Group":100,"Level":1},
             {"ID":3,"Group":3600,"Level":0,"NormalUnlockCost":10,"LetterClaim":-1,"HairClaim":-1},
             {"ID":4,"Group":3600,"Level":1},
             {"ID":5,"Group":200,"Level":0,"UnlockCost":5,"LetterClaim":-1,"HairClaim":-1},{"ID":6,"Group":200,"Level":1}])",
         "[]");
  startHud(false);
  RedDotNode& chair = node(RedDot::Adorn, 100);
  RedDotNode& perfume = node(RedDot::Adorn, 3600);
  RedDotNode& gold = node(RedDot::Adorn, 200);
  store->AddPlayerSilver(2999999999 - store->GetPlayerSilver());
  dots->ShowAdron(chair, 100);
  EXPECT_FALSE(chair.isShow);
  store->AddPlayerSilver(1);
  dots->ShowAdron(chair, 100);
  EXPECT_TRUE(chair.isShow);
  // The perfume quarter waits for its centre, however rich the player.
  dots->ShowAdron(perfume, 3600);
  EXPECT_FALSE(perfume.isShow);
  store->SetUnlockPerfumeResearchCentre(true);
  dots->ShowAdron(perfume, 3600);
  EXPECT_TRUE(perfume.isShow);
  // A gold price with no silver price asks for gold.
  dots->ShowAdron(gold, 200);
  EXPECT_FALSE(gold.isShow);
  store->AddPlayerGold(5);
  dots->ShowAdron(gold, 200);
  EXPECT_TRUE(gold.isShow);
  // At its last level a building has nothing left to buy.
  store->SetAdornLv(100, 1);
  dots->ShowAdron(chair, 100);
  EXPECT_FALSE(chair.isShow);
  // The HUD's building button shows while any building badge does.
  ui.frame();
  EXPECT_TRUE(hud->find("BottomMenu/AdornIcon/RedDotNode")->require<RedDotNode>().isShow);
}

TEST_F(HudTest, HairstyleBadgeRules) {
  tables("[{\"ID\":1,\"Group\":300,\"Level\":0},{\"ID\":2,\"Group\":300,\"Level\":1}]",
         R"([{"ID":1,"Group":100,"Level":0},{"ID":2,"Group":100,"Level":1},
             {"ID":3,"Group":200,"Level":0,"UnlockCost":10,"UnlockCostType":0,"AdornClaim":"300,1","LetterClaim":-1},
             {"ID":4,"Group":200,"Level":1},
             {"ID":5,"Group":300,"Level":0,"UnlockCost":1,"UnlockCostType":3,"AdornClaim":"-1","LetterClaim":-1},
             {"ID":6,"Group":300,"Level":1}])");
  startHud(false);
  RedDotNode& claimed = node(RedDot::Hair, 200);
  RedDotNode& gems = node(RedDot::Hair, 300);
  store->AddPlayerSilver(100);
  store->AddPlayerGems(100);
  dots->ShowHair(claimed, 200);
  EXPECT_FALSE(claimed.isShow);  // the salon lacks building 300 at level 1
  store->SetAdornLv(300, 1);
  dots->ShowHair(claimed, 200);
  EXPECT_TRUE(claimed.isShow);
  dots->ShowHair(gems, 300);
  EXPECT_FALSE(gems.isShow);  // a gem price is never affordable here
}

// A button whose window is not there yet logs a warning and opens nothing; the menus slide out once for a stack of
// windows and come back with the last.
TEST_F(HudTest, ButtonsWithoutWindowsAndTheSlidingMenus) {
  tables("[]", "[]");
  startHud(false);
  ui.tap(*hud->find("BottomMenu/HairIcon"));
  ui.frame();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("HairPanel"), std::string::npos);

  auto& menu = hud->require<MenuPanel>();
  const float in = menu.Bottom->anchoredPosition.y;
  windows->IsShowWindowHandel.raise(true, "A");
  windows->IsShowWindowHandel.raise(true, "B");
  ui.run(0.5f);
  EXPECT_TRUE(menu.isOut);
  EXPECT_LT(menu.Bottom->anchoredPosition.y, 0);
  windows->IsShowWindowHandel.raise(false, "");
  ui.run(0.5f);
  EXPECT_FALSE(menu.isOut);
  EXPECT_FLOAT_EQ(menu.Bottom->anchoredPosition.y, in);
}

// The HUD with its developer buttons' neighbours: the "UI" button and the counters beside it on the canvas, and
// the log console under the game manager.
struct DeveloperHud {
  Object* hideAll;
  Object* counters;
  Object* console;
};

class DeveloperHudTest : public HudTest {
 protected:
  DeveloperHud start(bool developer) {
    tables("[]", "[]");
    startGame(false, false);
    GameManager::Instance->IsDebug = developer;
    DeveloperHud h{&button("HideAllUI", {0, 700}), &ui.world().create("TopBar", ui.canvas),
                   &ui.world().create(GameManager::kConsoleName, manager)};
    h.console->setActive(developer);
    made.insert(made.end(), {h.hideAll, h.counters});
    addHud();
    return h;
  }
};

TEST_F(DeveloperHudTest, WithoutDeveloperModeBothButtonsStayHidden) {
  DeveloperHud h = start(false);
  EXPECT_FALSE(shown("Debug"));
  EXPECT_FALSE(h.hideAll->activeSelf());
}

// Each second tap of "UI" hides the HUD, the counters and the log console, and the next shows them again.
TEST_F(DeveloperHudTest, TheUIButtonHidesEveryOtherTap) {
  DeveloperHud h = start(true);
  EXPECT_TRUE(shown("Debug"));
  ASSERT_TRUE(h.hideAll->activeSelf());
  for (bool on : {true, false, true}) {
    ui.tap(*h.hideAll);
    ui.frame();
    EXPECT_EQ(hud->activeSelf(), on);
    EXPECT_EQ(h.counters->activeSelf(), on);
    EXPECT_EQ(h.console->activeSelf(), on);
  }
}

TEST_F(HudTest, TheTutorialHidesTheSideMenusAndTheShop) {
  tables("[]", "[]");
  startHud(true);
  EXPECT_TRUE(guide->RunGuide);
  EXPECT_FALSE(shown("LeftMenu"));
  EXPECT_FALSE(shown("RightMenu"));
  EXPECT_FALSE(shown("RightMenu2/ShopIcon"));
  EXPECT_TRUE(shown("BottomMenu/AdornIcon"));
  EXPECT_TRUE(shown("BottomMenu/AdvertiseClick/GuideImg"));
  // At the first steps only the building button answers: the others keep the player on the tutorial's path.
  for (const char* icon : {"HairIcon", "TaskIcon", "EmployeeIcon", "Advertise", "AdvertiseClick", "AdornIcon"})
    hud->find(std::string("BottomMenu/") + icon)->require<MenuIcon>().ButtonClick();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("AdornPanel"), std::string::npos);
}

// The barber rush is offered from 50 prestige, together with the buff icons; its tile counts down the cool-down the
// last rush stored, and shows no timer without one.
TEST_F(HudTest, TheBarberTileComesAtFiftyPrestigeWithItsCoolDown) {
  tables("[]", "[]");
  startHud(false);
  store->AddPlayerPrestige(49);
  ui.run(1.1f);
  EXPECT_FALSE(shown("RightMenu/Barber"));
  store->AddPlayerPrestige(1);
  ui.run(1.1f);
  ASSERT_TRUE(shown("RightMenu/Barber"));
  EXPECT_FALSE(shown("RightMenu/Barber/Timer"));
  prefs->setText("BARBERCDTIME", (clock.now() + std::chrono::seconds(90)).ticksText());
  ui.frame();
  ASSERT_TRUE(shown("RightMenu/Barber/Timer"));
  EXPECT_EQ(hud->find("RightMenu/Barber/Timer")->require<Text>().text(), "00:01:30");
}

// The first promotion is free: it starts the cool-down and five automatic clicks a second that bring the level's
// three bonus guests, after which the click button takes taps again.
TEST_F(HudTest, TheFirstPromotionRunsItsAutomaticClicks) {
  tables("[{\"ID\":1,\"Group\":300,\"Level\":0},{\"ID\":2,\"Group\":300,\"Level\":1}]", "[]");
  std::ofstream(root / "assets" / "Datas" / "Advertise.json")
      << R"([{"ID":1,"Level":1,"ClickNum":5,"CdTime":60,"Number":3},{"ID":2,"Level":2,"PrestigeClaim":10}])";
  data = std::make_unique<DataManager>(root / "assets", random, clock);
  DataManager::Instance = data.get();
  startHud(false);
  int clicks = 0;
  GameManager::Instance->NotifyHandle.add([&clicks](Notify kind, const NotifyBody*) {
    if (kind == Notify::ClickAdvertise) ++clicks;
  });
  store->SetAdornLv(300, 1);
  ui.frame();
  Object& click = *hud->find("BottomMenu/AdvertiseClick");
  ui.tap(*hud->find("BottomMenu/Advertise"));
  ui.frame();
  EXPECT_EQ(store->FirstAD15, 100);
  EXPECT_EQ(click.require<MenuIcon>().AutoTotalNum, 3);
  EXPECT_FALSE(click.require<Button>().interactable);
  ui.run(4);
  EXPECT_EQ(click.require<MenuIcon>().AutoTotalNum, 0);
  EXPECT_EQ(clicks, 15);
  EXPECT_TRUE(click.require<Button>().interactable);
  // The promotion button cools down for the level's minute, counting in the timer.
  auto& advertise = hud->find("BottomMenu/Advertise")->require<MenuIcon>();
  EXPECT_TRUE(advertise.InCd);
  EXPECT_TRUE(advertise.CDTimeTxt->object().activeSelf());
  clock.set(clock.now() + std::chrono::seconds(61));
  ui.run(1.5f);
  EXPECT_FALSE(advertise.InCd);
  EXPECT_FALSE(advertise.CDTimeTxt->object().activeSelf());
}

// The four promotion levels, from 0 prestige to 800.
constexpr const char* kPromotions =
    R"([{"ID":1,"Level":1,"ClickNum":3,"CdTime":60,"Number":2},{"ID":2,"Level":2,"ClickNum":3,"PrestigeClaim":60},
        {"ID":3,"Level":3,"ClickNum":3,"PrestigeClaim":250},{"ID":4,"Level":4,"ClickNum":3,"PrestigeClaim":800}])";

// The click button's picture wears the skin of the promotion level it starts at and follows every level change the
// store announces, one change at a time; the finish burst takes the same skin and waits hidden.
TEST_F(HudTest, TheClickButtonWearsThePromotionLevelsSkin) {
  tables("[]", "[]");
  std::ofstream(root / "assets" / "Datas" / "Advertise.json") << kPromotions;
  data = std::make_unique<DataManager>(root / "assets", random, clock);
  DataManager::Instance = data.get();
  prefs->setInt("Advertise", 2);
  startHud(false);
  Object& click = *hud->find("BottomMenu/AdvertiseClick");
  auto& icon = click.require<SkeletonGraphic>();
  auto& finish = click.find("ClickFinish")->require<SkeletonGraphic>();
  EXPECT_EQ(icon.skin(), "zhaopai");
  EXPECT_EQ(icon.currentName(), "animation");
  EXPECT_TRUE(icon.state().current(0)->loop());
  EXPECT_FALSE(finish.object().activeSelf());

  std::vector<std::string> icons;
  GameManager::Instance->DataModifyHandle.add([&](Bean bean, const std::string&) {
    if (bean == Bean::Advertise) icons.push_back(icon.skin());
  });
  // Saved levels outside the table's four take the nearest skin rather than reading past the list.
  const std::pair<int, const char*> levels[] = {
      {1, "chuandan"}, {4, "wangluo"}, {3, "dianshi"}, {0, "chuandan"}, {7, "wangluo"}};
  for (auto [level, skin] : levels) {
    store->SetAdvertiseLV(level);
    EXPECT_EQ(icon.skin(), skin) << level;
    EXPECT_EQ(finish.skin(), skin) << level;
    EXPECT_EQ(icon.currentName(), "animation") << level;
    EXPECT_FALSE(finish.object().activeSelf()) << level;
  }
  // Prestige that passes two thresholds raises the level twice, and the picture goes through both skins.
  store->SetAdvertiseLV(1);
  icons.clear();
  store->AddPlayerPrestige(300);
  EXPECT_EQ(store->GetAdvertiseLV(), 3);
  EXPECT_EQ(icons, (std::vector<std::string>{"zhaopai", "dianshi"}));
}

// Every click plays the short burst unless the last one is still playing; the click that completes the count plays
// the finish burst once, in the level's skin, and leaves it shown on its last (empty) frame.
TEST_F(HudTest, ClicksPlayTheBurstAndTheCountPlaysTheFinishOnce) {
  tables("[]", "[]");
  std::ofstream(root / "assets" / "Datas" / "Advertise.json") << kPromotions;
  data = std::make_unique<DataManager>(root / "assets", random, clock);
  DataManager::Instance = data.get();
  prefs->setInt("Advertise", 4);
  startHud(false);
  Object& click = *hud->find("BottomMenu/AdvertiseClick");
  auto& menu = click.require<MenuIcon>();
  auto& burst = click.find("ClickSpine")->require<SkeletonGraphic>();
  auto& finish = click.find("ClickFinish")->require<SkeletonGraphic>();
  EXPECT_EQ(burst.currentName(), "");

  ui.tap(click);
  ui.frame();
  TrackEntry* first = burst.state().current(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "animation");
  EXPECT_FALSE(first->loop());
  EXPECT_FALSE(menu.complete);
  // A second click while the burst plays leaves it playing on.
  ui.tap(click);
  ui.frame();
  EXPECT_EQ(burst.state().current(0), first);
  EXPECT_FALSE(finish.object().activeSelf());
  ui.run(1);
  EXPECT_TRUE(menu.complete);
  EXPECT_EQ(first->completions(), 1);

  ui.tap(click);  // the third click earns the guest
  ui.frame();
  EXPECT_NE(burst.state().current(0), first);
  EXPECT_TRUE(finish.object().activeSelf());
  EXPECT_EQ(finish.skin(), "wangluo");
  TrackEntry* done = finish.state().current(0);
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->name(), "animation");
  EXPECT_FALSE(done->loop());
  ui.run(3);
  EXPECT_EQ(finish.state().current(0), done);
  EXPECT_EQ(done->completions(), 1);
  EXPECT_EQ(menu.Clicked, 0);
}

// With every tile of the right side out at once (the sign-in, three advert buffs on offer, the three advert icons,
// the rush, the shop, the no-ads pack and the fund), no two tiles overlap and none runs over the bottom row's
// promotion buttons.
TEST_F(HudTest, EveryRightTileAtOnceStaysClearOfTheOthersAndThePromotion) {
  tables("[]", "[]");
  startHud(false);
  std::vector<Object*> tiles;
  for (const char* group : {"RightMenu", "RightMenu/Offers", "RightMenu/AdIcons", "RightMenu2"})
    for (Object* c : hud->find(group)->children())
      if (c->name() != "Offers" && c->name() != "AdIcons") tiles.push_back(c);
  int offers = 0;
  for (Object* t : tiles) {
    // Three of the six buffs are out at the most.
    const bool offer = t->parent()->name() == "Offers";
    t->setActive(!offer || offers++ < 3);
  }
  ui.frame();
  auto overlap = [](Object& a, Object& b) {
    const Rect r = RectTransform::of(a).screenRect().intersect(RectTransform::of(b).screenRect());
    return r.w > 0 && r.h > 0;
  };
  // The right column is one straight line of tiles, the offers one beside it.
  auto middle = [](Object& o) {
    const Rect r = RectTransform::of(o).screenRect();
    return r.x + r.w / 2;
  };
  const float column = middle(*hud->find("RightMenu2/ShopIcon"));
  for (Object* t : tiles) {
    if (t->parent()->name() != "Offers") {
      EXPECT_NEAR(middle(*t), column, 1) << t->name();
    }
  }
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (!tiles[i]->activeInHierarchy()) continue;
    for (const char* promotion : {"BottomMenu/AdvertiseClick", "BottomMenu/Advertise", "BottomMenu/AdvertiseIcon"})
      EXPECT_FALSE(overlap(*tiles[i], *hud->find(promotion))) << tiles[i]->name() << " over " << promotion;
    for (std::size_t j = i + 1; j < tiles.size(); ++j) {
      if (tiles[j]->activeInHierarchy()) {
        EXPECT_FALSE(overlap(*tiles[i], *tiles[j])) << tiles[i]->name() << " over " << tiles[j]->name();
      }
    }
  }
}

TEST(HudCountdown, WholeHoursAndNeverBelowZero) {
  EXPECT_EQ(MenuIcon::Countdown(std::chrono::hours(30)), "30:00:00");
  EXPECT_EQ(MenuIcon::Countdown(std::chrono::seconds(3725)), "01:02:05");
  EXPECT_EQ(MenuIcon::Countdown(-std::chrono::seconds(5)), "00:00:00");
}

}  // namespace Lumen::Testing
