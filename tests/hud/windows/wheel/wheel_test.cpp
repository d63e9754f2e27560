// The lucky wheel's rules, and its window from its layout over a small salon with ten cats: the tutorial's fixture
// with a store and a stand-in for the shop.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../../../tutorial/guide_fixture.hpp"
#include "../../hud_prefab.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/random.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "hud/windows/wheel/awheel_panel.hpp"
#include "hud/windows/wheel/wheel_rules.hpp"

namespace Lumen::Testing {

// ---------------------------------------------------------------- the rules

// Each roll 0..99 lands on the sector its weight covers, and seeded draws come up at the stated odds.
TEST(WheelRules, DrawsMatchTheOdds) {
  const Wheel::Odds odds = Wheel::kDefaultOdds;
  std::array<int, 6> byRoll{};
  for (int roll = 0; roll < 100; ++roll) ++byRoll[static_cast<size_t>(Wheel::Pick(odds, roll))];
  EXPECT_EQ(byRoll, odds);

  Engine::Random random(2026);
  std::array<int, 6> seen{};
  const int n = 200000;
  for (int i = 0; i < n; ++i) ++seen[static_cast<size_t>(Wheel::Pick(odds, random.range(0, 100)))];
  for (size_t s = 0; s < 6; ++s) EXPECT_NEAR(seen[s] * 100.0 / n, odds[s], 0.4) << "sector " << s;
}

// Single spins that never draw a prize by themselves: capsules on the 11th, 21st, 31st ... spin; on the 21st the cat
// is due too and comes on the 22nd, its counter restarting only then, and is due again twenty spins later.
TEST(WheelRules, SingleSpinsGiveBothGuaranteedPrizes) {
  Wheel::Counters c;
  std::vector<int> capsules, cats;
  for (int spin = 1; spin <= 45; ++spin) {
    int s = Wheel::GuaranteeOne(0, c);
    if (s == Wheel::kCapsuleSector) capsules.push_back(spin);
    if (s == Wheel::kCatSector) cats.push_back(spin);
  }
  EXPECT_EQ(capsules, (std::vector<int>{11, 21, 31, 41}));
  EXPECT_EQ(cats, (std::vector<int>{22, 42}));
  // A prize that came up by itself restarts nothing.
  Wheel::Counters d{5, 3};
  EXPECT_EQ(Wheel::GuaranteeOne(Wheel::kCatSector, d), Wheel::kCatSector);
  EXPECT_EQ(d.cat, 6);
  EXPECT_EQ(d.capsules, 4);
}

// Ten spins: a due cat takes the first result and due capsules the second, unless that prize is among the results.
TEST(WheelRules, TenSpinsForceWhatIsDue) {
  struct Case {
    Wheel::Counters before;
    std::vector<int> drawn, results;
    int cat, capsules;
  };
  const std::vector<int> plain(10, 1);
  std::vector<int> withCat = plain;
  withCat[7] = Wheel::kCatSector;
  std::vector<int> both = plain;
  both[0] = Wheel::kCatSector;
  both[1] = Wheel::kCapsuleSector;
  std::vector<int> catFirst = plain;
  catFirst[0] = Wheel::kCatSector;
  std::vector<int> catKept = withCat;
  catKept[1] = Wheel::kCapsuleSector;
  for (const Case& k : std::vector<Case>{{{20, 10}, plain, both, 10, 10},
                                         {{25, 3}, plain, catFirst, 10, 13},
                                         {{20, 12}, withCat, catKept, 30, 10},
                                         {{19, 9}, plain, plain, 29, 19}}) {
    std::vector<int> r = k.drawn;
    Wheel::Counters c = k.before;
    Wheel::GuaranteeTen(r, c);
    EXPECT_EQ(r, k.results) << k.before.cat << "," << k.before.capsules;
    EXPECT_EQ(c.cat, k.cat);
    EXPECT_EQ(c.capsules, k.capsules);
  }
}

// Wherever the jitter falls, the disc stops with the won sector under the pointer; amounts grow with the tips and
// saturate; a cat cell shows the next cats not owned.
TEST(WheelRules, TheDiscStopsOnTheWonSector) {
  for (int s = 0; s < 6; ++s)
    for (float r : {-1.f, -0.3f, 0.f, 0.7f, 1.f}) EXPECT_EQ(Wheel::SectorAt(Wheel::TargetAngle(s, 6, r)), s) << s;
  EXPECT_EQ(Wheel::Amount(0, 10), 3600);
  EXPECT_EQ(Wheel::Amount(2, 10), 6200);
  EXPECT_EQ(Wheel::Amount(2, std::numeric_limits<int64_t>::max() / 2), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Wheel::Amount(4, 10), 3);
  const std::vector<bool> owned{true, false, true, false, false};
  EXPECT_EQ(Wheel::CatShown(owned, 0), 1);
  EXPECT_EQ(Wheel::CatShown(owned, 1), 3);
  EXPECT_EQ(Wheel::CatShown(owned, 3), -1);
}

// ---------------------------------------------------------------- the window

class ShopStandInWindow : public BasicWindow {};

class WheelWindowTest : public GuideTest {
 protected:
  WheelWindowTest() {
    std::string cats = "[";
    for (int i = 0; i < 10; ++i)
      cats += std::string(i ? "," : "") + R"({"ID":)" + std::to_string(i) + R"(,"Name":"key_cat_)" + std::to_string(i) +
              R"(","Food":"key_food","Info":"key_info"})";
    tableRows["Cats"] = cats + "]";
    // The waiter's row, which the tip-earning rate reads (the sectors' silver grows with it).
    tableRows["Employee"] = R"([{"ID":1,"Group":300,"Level":0,"SkillVal1":10}])";
  }
  void SetUp() override {
    GuideTest::SetUp();
    Layouts& l = *ui.layouts;
    prepareHudPrefab(l, ui.world());
    registerWheelTypes(l);
    logSink = Log::addSink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors.push_back(line);
    });
    prefs->setInt("Guide", 22);
    windows = std::make_unique<UIManagers>();
    startGuide();
    ui.texts.en["key_addincome"] = "income +{0}";
    ui.texts.en["key_hascat"] = "Cats: {0}";
    ui.texts.en["key_getallcats"] = "all cats! {0} gems";
    add(ui.layouts->instantiate("Prefabs/UI/Wheel/AwheelPanel", ui.canvas));
    Engine::Object& shop = ui.world().create("ShopPanel", ui.canvas);
    RectTransform::of(shop).sizeDelta = {300, 300};
    shop.add<ColorRect>();
    Engine::Object& close = ui.world().create("Close", &shop);
    close.add<ColorRect>();
    close.add<Button>();
    shop.add<ShopStandInWindow>();
    add(shop);
  }
  void TearDown() override {
    Log::removeSink(logSink);
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (Engine::Object* o : made) o->destroy();
    ui.frame();
    windows.reset();
    GuideTest::TearDown();
  }
  void add(Engine::Object& o) {
    made.push_back(&o);
    ui.frame();
    o.require<Windows>().OnStart(ui.shield);
  }
  AwheelPanel& wheel() { return windows->GetWindow("AwheelPanel")->object().require<AwheelPanel>(); }
  Engine::Object& at(const char* path) { return wheel().object().child(path); }
  bool on(const char* path) { return at(path).activeInHierarchy(); }
  void open() {
    windows->ShowWindow("", "AwheelPanel", {});
    ui.run(0.4f);
  }
  // Counters as saved.
  std::pair<int, int> counters() { return {store->GetGuaranteesNumber(0), store->GetGuaranteesNumber(1)}; }

  std::unique_ptr<UIManagers> windows;
  std::vector<Engine::Object*> made;
  int logSink = 0;
  std::vector<std::string> errors;
};

// A new save: the first spin is free and sets the next free one 12 hours ahead; the button turns to its paid look
// and counts down. The disc stops with the won sector under the pointer, the prize is paid a second after the page
// opens, and the page cannot be closed until a second after that.
TEST_F(WheelWindowTest, TheFirstSpinIsFreeAndPaysTheSectorUnderThePointer) {
  open();
  EXPECT_TRUE(on("Spin/ClickOne/FreeSpin"));
  EXPECT_FALSE(on("Spin/FreeTime"));
  wheel().Odds = {0, 100, 0, 0, 0, 0};  // 20 gems
  ui.tap(at("Spin/ClickOne"));
  ui.frame();
  EXPECT_EQ(store->GetPlayerGems(), 0);
  EXPECT_TRUE(on("Spin/ClickOne/GemSpin"));
  EXPECT_FALSE(on("Spin/ClickOne/FreeSpin"));
  EXPECT_TRUE(on("Spin/FreeTime"));
  EXPECT_EQ(at("Spin/FreeTime/Countdown/Time").require<Text>().text(), "12:00:00");
  EXPECT_EQ(counters(), (std::pair{1, 1}));
  EXPECT_FALSE(wheel().HideButton()->object().activeSelf());

  // A second tap while it turns does nothing.
  ui.tap(at("Spin/ClickOne"));
  ui.run(wheel().rotateDuration + 0.05f);
  EXPECT_TRUE(on("RewardPanel"));
  EXPECT_EQ(Wheel::SectorAt(wheel().WheelAngle()), 1);
  EXPECT_EQ(store->GetPlayerGems(), 0);
  ui.run(1.1f);
  EXPECT_EQ(store->GetPlayerGems(), 20);
  EXPECT_FALSE(wheel().CanCloseRewardPanel);
  ui.tap(at("RewardPanel/Card/RewardClose"));
  ui.run(0.3f);
  EXPECT_TRUE(on("RewardPanel"));
  ui.run(1.f);
  ui.tap(at("RewardPanel/Card/RewardClose"));
  ui.run(0.5f);
  EXPECT_FALSE(on("RewardPanel"));
  EXPECT_EQ(store->GetPlayerGems(), 20);
  EXPECT_EQ(counters(), (std::pair{1, 1}));
}

// Too few gems open the shop on its gem section over the wheel, which stays shown; nothing is spent or counted.
TEST_F(WheelWindowTest, TooFewGemsOpenTheShop) {
  store->SetWhellFreeTime(Wheel::FreeTimeLimit);
  for (auto [gems, button] : {std::pair{29, "Spin/ClickOne"}, std::pair{269, "Spin/ClickTen"}}) {
    store->AddPlayerGems(gems - store->GetPlayerGems());
    open();
    ui.tap(at(button));
    ui.run(0.4f);
    EXPECT_TRUE(windows->GetWindow("ShopPanel")->IsShow()) << button;
    EXPECT_TRUE(wheel().object().activeInHierarchy()) << button;
    EXPECT_EQ(store->GetPlayerGems(), gems);
    EXPECT_EQ(counters(), (std::pair{0, 0}));
    EXPECT_FALSE(wheel().IsStart);
    windows->HideAllWindow();
    ui.run(0.4f);
  }
}

// With one cat left, ten cat results pay that cat and then 100 gems each with the note; the cat page counts her.
TEST_F(WheelWindowTest, TenSpinsPastTheLastCatPayGems) {
  for (int i = 0; i < 9; ++i) store->SetCatsIsHave(i, true);
  store->AddPlayerGems(270);
  open();
  EXPECT_EQ(at("Cats/CatNumber").require<Text>().text(), "Cats: 9/10");
  EXPECT_FALSE(at("Cats/Grid/Cat_9").require<Button>().interactable);
  EXPECT_TRUE(at("Cats/Grid/Cat_3").require<Button>().interactable);
  wheel().Odds = {0, 0, 0, 0, 0, 100};
  ui.tap(at("Spin/ClickTen"));
  ui.run(wheel().rotateDuration + 1.2f);
  EXPECT_TRUE(store->GetCatsIsHave(9));
  EXPECT_EQ(store->GetPlayerGems(), 9 * Wheel::CatPrice);
  EXPECT_TRUE(on("RewardPanel/Card/GetAllCats"));
  EXPECT_EQ(at("RewardPanel/Card/GetAllCats").require<Text>().text(), "all cats! 100 gems");
  ui.run(1.2f);
  EXPECT_EQ(at("Cats/CatNumber").require<Text>().text(), "Cats: 10/10");
  EXPECT_EQ(at("Cats/InComeAdd").require<Text>().text(), "income +100%");
  EXPECT_TRUE(at("Cats/Grid/Cat_9").require<Button>().interactable);
}

// A paid spin is paid once, however it ends: the game quitting while the disc turns, or the window closed under it.
TEST_F(WheelWindowTest, APaidSpinPaysOnceWhenTheGameQuitsOrTheWindowCloses) {
  store->SetWhellFreeTime(Wheel::FreeTimeLimit);
  for (bool quit : {true, false}) {
    store->AddPlayerGems(30 - store->GetPlayerGems());
    open();
    wheel().Odds = {0, 0, 0, 100, 0, 0};  // 35 gems
    ui.tap(at("Spin/ClickOne"));
    ui.run(1.f);
    ASSERT_TRUE(wheel().IsStart);
    EXPECT_EQ(store->GetPlayerGems(), 0);
    if (quit)
      wheel().onQuit();
    else
      windows->HideAllWindow();
    ui.run(0.3f);
    EXPECT_EQ(store->GetPlayerGems(), 35) << quit;
    ui.run(wheel().rotateDuration + 3.f);
    EXPECT_EQ(store->GetPlayerGems(), 35) << quit;
    EXPECT_TRUE(wheel().Unpaid().empty());
    windows->HideAllWindow();
    ui.run(0.4f);
  }
}

// The countdown to the free spin ends in the free look while the window stays open.
TEST_F(WheelWindowTest, TheCountdownEndsInTheFreeLook) {
  store->SetWhellFreeTime(2.0 / 3600);
  open();
  EXPECT_TRUE(on("Spin/ClickOne/GemSpin"));
  EXPECT_TRUE(on("Spin/FreeTime"));
  clock.advance(Engine::Ticks(3 * Engine::LocalTime::kTicksPerSecond));
  ui.run(1.1f);
  EXPECT_TRUE(on("Spin/ClickOne/FreeSpin"));
  EXPECT_FALSE(on("Spin/ClickOne/GemSpin"));
  EXPECT_FALSE(on("Spin/FreeTime"));
}

}  // namespace Lumen::Testing
