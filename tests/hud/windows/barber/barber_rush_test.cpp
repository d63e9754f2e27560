// The barber rush: where the ribbon puts its slots, and the offer, the explanation and the rush window from their
// layouts over the small game of the window tests, with the floor's rush record and stand-ins for the shop.
#include "hud/windows/barber/barber_rush.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "../../window_game_fixture.hpp"
#include "core/utils/utils.hpp"
#include "floor/game_context.hpp"
#include "hud/windows/barber/barber_hair_item.hpp"
#include "hud/windows/barber/barber_offer.hpp"

namespace Lumen::Testing {

// ---------------------------------------------------------------- the ribbon

// Slots ride left at the ribbon's pace; each one that has left on the left comes back at the right: just beyond the
// edge while the slots leave room, else a slot's width behind the last. However many there are, they never come
// to lie over each other, and every one comes round again.
TEST(BarberRibbon, SlotsComeBackAtTheRightAndNeverOverlap) {
  const float s = 200, w = 1080, step = 0.5f;  // 30 units a second at 60 frames
  const float edge = w / 2 + 0.4f * s + 4;
  for (int n : {1, 2, 5, 6, 7, 8, 9, 14}) {
    std::vector<float> xs;
    for (int i = 0; i < n; ++i) xs.push_back(BarberRibbon::SlotX(i, s, w));
    EXPECT_FLOAT_EQ(xs[0], 8 + 0.4f * s - w / 2) << n;
    std::vector<int> laps(static_cast<size_t>(n), 0);
    for (int frame = 0; frame < 60 * 120; ++frame) {
      std::vector<float> before = xs;
      BarberRibbon::Advance(xs, step, s, w);
      for (size_t i = 0; i < xs.size(); ++i) {
        if (xs[i] <= before[i]) continue;
        ++laps[i];
        // Back at the right: beyond the edge, and behind every other slot.
        ASSERT_GE(xs[i], edge - step) << n;
        for (size_t j = 0; j < xs.size(); ++j)
          if (j != i) {
            ASSERT_GT(xs[i], xs[j]) << n;
          }
      }
      std::vector<float> sorted = xs;
      std::sort(sorted.begin(), sorted.end());
      for (size_t i = 1; i < sorted.size(); ++i) ASSERT_GE(sorted[i] - sorted[i - 1], s - 8) << n << " frame " << frame;
    }
    for (int lap : laps) EXPECT_GE(lap, 1) << n;
  }
}

// ---------------------------------------------------------------- the windows

class BarberRushTest : public WindowGameTest {
 protected:
  void SetUp() override {
    // Three hairstyles, two of them researched by the test: the ribbon carries those two.
    tableRows["Hair"] = R"([
      {"ID":1,"Group":100,"Level":0,"Quality":1,"Output":10},{"ID":2,"Group":100,"Level":1,"Quality":1,"Output":10},
      {"ID":3,"Group":200,"Level":0,"Quality":2,"Output":4,"OutputType":1},
      {"ID":4,"Group":200,"Level":1,"Quality":2,"Output":4,"OutputType":1},
      {"ID":5,"Group":300,"Level":0,"Quality":3,"Output":30},{"ID":6,"Group":300,"Level":1,"Quality":3,"Output":30}])";
    WindowGameTest::SetUp();
    registerBarberRushTypes(*ui.layouts);
    ui.layouts->registerType<BarBerHairItem>("BarBerHairItem");
    startGame(false);
    addResources();
    Engine::Object& floor = ui.world().create("GameContext");
    made.push_back(&floor);
    ctx = &floor.add<GameContext>();
    addStandIn("ShopPanel");
    for (const char* name : {"ADBarberPanel", "BarberAboutPanel", "BarBerPanel"})
      addWindow(std::string("Prefabs/UI/Barber/") + name);
  }

  Engine::Object& window(const char* name) { return UIManagers::Instance->GetWindow(name)->object(); }
  BarBerPanel& rush() { return window("BarBerPanel").require<BarBerPanel>(); }
  bool on(const char* window_, const char* path) { return shown(window(window_), path); }
  // The rush window as its offer opens it, popped in.
  void startRush() {
    UIManagers::Instance->ShowWindow("", "BarBerPanel", {});
    ui.run(0.3f);
  }
  // The wall clock moves on by `seconds`, and the window's once-a-second clock looks at it.
  void pass(int seconds) {
    clock.advance(std::chrono::seconds(seconds));
    ui.run(1.05f);
  }
  std::string coolDown() { return prefs->getText(BarBerPanel::kCoolDownKey, "0"); }
  std::string inTwoMinutes() { return (clock.now() + std::chrono::seconds(120)).ticksText(); }

  GameContext* ctx = nullptr;
};

// The rush starts at 90 seconds with the player's balances, runs the floor's rush until the clock reads 00:00:00,
// then shows only what this rush earned; taking it once pays it once, closes the window and starts the cool-down.
TEST_F(BarberRushTest, TheClockRunsNinetySecondsAndTheResultPaysOnce) {
  store->AddPlayerSilver(1'500);
  store->AddPlayerGold(7);
  ctx->barberRush.Silver = 999;  // left from an earlier rush
  startRush();
  EXPECT_TRUE(ctx->barberRush.BarBerBeginB);
  EXPECT_EQ(ctx->barberRush.Silver, 0);
  EXPECT_EQ(text(window("BarBerPanel"), "Panel/Time/Num"), "00:01:30");
  EXPECT_EQ(text(window("BarBerPanel"), "Panel/Silver/Num"), Utils::BigNumberToString(store->GetPlayerSilver()));
  EXPECT_EQ(text(window("BarBerPanel"), "Panel/Gold/Num"), "7");
  EXPECT_TRUE(on("BarBerPanel", "Ribbon"));
  EXPECT_FALSE(on("BarBerPanel", "Result"));

  // The chairs pay into the rush.
  ctx->barberRush.Silver += 120;
  ctx->barberRush.Gold += 3;
  pass(60);
  EXPECT_EQ(text(window("BarBerPanel"), "Panel/Time/Num"), "00:00:30");
  EXPECT_TRUE(ctx->barberRush.BarBerBeginB);
  pass(30);
  EXPECT_FALSE(ctx->barberRush.BarBerBeginB);
  EXPECT_EQ(text(window("BarBerPanel"), "Panel/Time/Num"), "00:00:00");
  ASSERT_TRUE(on("BarBerPanel", "Result"));
  EXPECT_FALSE(on("BarBerPanel", "Ribbon"));
  EXPECT_FALSE(on("BarBerPanel", "Close"));
  EXPECT_EQ(text(window("BarBerPanel"), "Result/Silver/Num"), "120");
  EXPECT_EQ(text(window("BarBerPanel"), "Result/Gold/Num"), "3");

  const int64_t silver = store->GetPlayerSilver(), gold = store->GetPlayerGold();
  ui.tap(window("BarBerPanel").child("Result/Reward"));
  ui.run(0.3f);
  EXPECT_EQ(store->GetPlayerSilver(), silver + 120);
  EXPECT_EQ(store->GetPlayerGold(), gold + 3);
  EXPECT_FALSE(isShown("BarBerPanel"));
  EXPECT_EQ(coolDown(), inTwoMinutes());
}

// A second rush counts from nothing; its earnings taken after the advert are paid twice.
TEST_F(BarberRushTest, TheSecondRushPaysOnlyItsOwnEarningsTwiceAfterTheAdvert) {
  startRush();
  ctx->barberRush.Silver += 500;
  pass(91);
  ui.tap(window("BarBerPanel").child("Result/Reward"));
  ui.run(0.3f);

  startRush();
  ctx->barberRush.Silver += 40;
  ctx->barberRush.Gold += 2;
  pass(91);
  EXPECT_EQ(text(window("BarBerPanel"), "Result/Silver/Num"), "40");
  const int64_t silver = store->GetPlayerSilver(), gold = store->GetPlayerGold();
  ui.tap(window("BarBerPanel").child("Result/DoubleReward"));
  host.finishAdvert();
  ui.run(0.3f);
  EXPECT_EQ(store->GetPlayerSilver(), silver + 80);
  EXPECT_EQ(store->GetPlayerGold(), gold + 4);
  EXPECT_FALSE(isShown("BarBerPanel"));
}

// Closing the rush before its end forfeits what it earned, ends the floor's rush and still starts the cool-down.
TEST_F(BarberRushTest, ClosingEarlyPaysNothingAndStartsTheCoolDown) {
  startRush();
  ctx->barberRush.Silver += 300;
  pass(10);
  const int64_t silver = store->GetPlayerSilver();
  ui.tap(window("BarBerPanel").child("Close"));
  ui.run(0.3f);
  EXPECT_FALSE(isShown("BarBerPanel"));
  EXPECT_FALSE(ctx->barberRush.BarBerBeginB);
  EXPECT_EQ(store->GetPlayerSilver(), silver);
  EXPECT_EQ(coolDown(), inTwoMinutes());
  // The clock has stopped: no result appears later.
  pass(90);
  EXPECT_FALSE(isShown("BarBerPanel"));
}

// The offer: the explanation opens over it and both its buttons close it; without a ticket the ticket button opens
// the shop and starts nothing; with one it spends it and starts the rush in place of the offer.
TEST_F(BarberRushTest, TheOfferExplainsAndStartsTheRushForATicket) {
  UIManagers::Instance->ShowWindow("Barber", "ADBarberPanel", {});
  ui.run(0.3f);
  for (const char* close : {"Image/Close", "Image/Close_1"}) {
    ui.tap(window("ADBarberPanel").child("AboutBtn"));
    ui.run(0.3f);
    ASSERT_TRUE(isShown("BarberAboutPanel"));
    EXPECT_EQ(window("BarberAboutPanel").child("Image/TitleBG/Title").require<Multilingual>().Key(),
              "key_barber_about_title");
    ui.tap(window("BarberAboutPanel").child(close));
    ui.run(0.3f);
    EXPECT_FALSE(isShown("BarberAboutPanel")) << close;
    EXPECT_TRUE(isShown("ADBarberPanel")) << close;
  }

  ASSERT_EQ(store->GetPlayerAdRoll(), 0);
  ui.tap(window("ADBarberPanel").child("JumpAD"));
  ui.run(0.3f);
  EXPECT_TRUE(isShown("ShopPanel"));
  EXPECT_FALSE(isShown("BarBerPanel"));
  EXPECT_FALSE(ctx->barberRush.BarBerBeginB);
  UIManagers::Instance->HideAllWindow();
  ui.run(0.3f);

  store->AddPlayerAdRoll(2);
  UIManagers::Instance->ShowWindow("Barber", "ADBarberPanel", {});
  ui.run(0.3f);
  ui.tap(window("ADBarberPanel").child("JumpAD"));
  ui.run(0.3f);
  EXPECT_EQ(store->GetPlayerAdRoll(), 1);
  EXPECT_TRUE(isShown("BarBerPanel"));
  EXPECT_FALSE(isShown("ADBarberPanel"));
  EXPECT_TRUE(ctx->barberRush.BarBerBeginB);
  EXPECT_EQ(UIManagers::Instance->StackCount(), 0);
}

// The ribbon carries the researched hairstyles in the table's order. A slot pressed with the mouse or a finger stays
// hidden while its copy follows that pointer; the floor it passes over (anything but a waiting customer's bubble)
// does not end the drag; let go, the copy goes and the slot is back on the ribbon.
TEST_F(BarberRushTest, ADraggedHairstyleFollowsTheMouseOrTheFingerUntilLetGo) {
  store->SetHairLv(100, 1);
  store->SetHairLv(200, 1);
  startRush();
  BarBerPanel& panel = rush();
  ASSERT_EQ(panel.HairItems.size(), 2u);
  EXPECT_EQ(panel.HairItems[0]->HairGroup, 100);
  EXPECT_EQ(panel.HairItems[1]->HairGroup, 200);

  // The finger's position arrives as a fraction of the window, which this screen has none of: it reads as pixels.
  auto finger = [&](Uint32 type, Engine::Vec2 p) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 3;
    e.tfinger.x = p.x;
    e.tfinger.y = p.y;
    ui.screen.input->feed(e);
  };
  for (bool touch : {false, true}) {
    Engine::Object& slot = panel.HairItems[1]->object();
    Engine::Vec2 from = ui.centre(slot);
    const Engine::Vec2 to{from.x + 60, from.y - 400};
    if (touch)
      finger(SDL_FINGERDOWN, from);
    else
      ui.screen.mouse(SDL_MOUSEBUTTONDOWN, from.x, from.y);
    ui.frame();
    ASSERT_TRUE(panel.IsDown) << touch;
    ASSERT_TRUE(panel.ThisGo) << touch;
    Engine::Object& copy = *panel.ThisGo;
    EXPECT_FALSE(slot.activeSelf());
    EXPECT_EQ(copy.require<BarBerMoveHairItem>().HairBean->HairGroup, 200);

    if (touch)
      finger(SDL_FINGERMOTION, to);
    else
      ui.screen.mouse(SDL_MOUSEMOTION, to.x, to.y);
    ui.frame();
    ui.frame();
    Engine::Vec2 at = ui.centre(copy);
    EXPECT_NEAR(at.x, to.x, 2) << touch;
    EXPECT_NEAR(at.y, to.y, 2) << touch;
    Engine::Object& chair = ui.world().create("Chair");
    made.push_back(&chair);
    copy.require<BarBerMoveHairItem>().onTriggerEnter(chair.add<Engine::BoxCollider>());
    EXPECT_TRUE(panel.IsDown);

    if (touch)
      finger(SDL_FINGERUP, to);
    else
      ui.screen.mouse(SDL_MOUSEBUTTONUP, to.x, to.y);
    ui.frame();
    ui.frame();
    EXPECT_FALSE(panel.IsDown) << touch;
    EXPECT_FALSE(panel.ThisGo) << touch;
    EXPECT_TRUE(slot.activeSelf()) << touch;
  }
}

}  // namespace Lumen::Testing
