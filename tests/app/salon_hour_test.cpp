// An hour in the real salon: three chairs, customers coming and going, every hairstyle bubble and coin tapped as a
// player would. Nothing may log an error, nobody may stay on the floor for good, and the world must not grow.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../bridge/bridge_rig.hpp"
#include "app/assets.hpp"
#include "app/boot/scene_loading.hpp"
#include "app/game.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/clock.hpp"
#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "floor/pickups/drop_coin.hpp"
#include "floor/stations/haircut_bubble.hpp"
#include "state/bean_manager.hpp"

using namespace Lumen;
using namespace Lumen::Engine;

namespace {

std::string builtChairs() {
  std::string json = "{";
  for (int group : {100, 200, 300}) {
    if (json.size() > 1) json += ",";
    json += "\"" + std::to_string(group) + "\":{\"AdornGroup\":" + std::to_string(group) +
            ",\"AdornLevel\":1,\"UsedCount\":0,\"ProductTime\":\"01/01/0001 00:00:00\",\"ParyAdCount\":0,"
            "\"ParyFreeCd\":false,\"ParyTime\":\"01/01/0001 00:00:00\",\"AdVidwCount\":0,\"FirstUse\":false,"
            "\"FirstAdShowCount\":0}";
  }
  return json + "}";
}

TEST(SalonHour, CustomersComeAndGoForAnHourWithoutErrorsOrGrowth) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("lumen-hour-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Testing::LogLines log;
  {
    Display::Config config;
    config.width = 540;
    config.height = 960;
    config.hidden = true;
    Display display(config);
    SimulatedClock clock{*LocalTime::parse("2026-03-02 09:00:00")};
    GameSetup setup;
    setup.assets = findAssets();
    setup.saveDir = dir;
    setup.display = &display;
    setup.clock = &clock;
    setup.seed = 11;
    Game game(setup);
    game.renderer().enabled = false;
    game.scenes().finishParsingEachFrame = true;
    game.prefs().setInt(SceneLoading::kPrivacyKey, 1);
    game.prefs().setInt("Guide", 22);  // the tutorial is behind this player
    game.prefs().setText("Adorn", builtChairs());
    game.start("Start");
    constexpr float kStep = 0.1f;
    auto frame = [&] {
      clock.advance(std::chrono::milliseconds(100));
      game.frame(kStep, false);
    };
    for (int i = 0; i < 3000 && game.scenes().current() != "Main"; ++i) frame();
    ASSERT_EQ(game.scenes().current(), "Main");
    World& world = game.world();

    std::map<const Tourist*, float> onFloorSince;  // a customer's arrival, while he is on the floor
    float longestStay = 0;
    int coinsTapped = 0;
    size_t objectsAfterTenMinutes = 0;
    const int64_t silverAtStart = BeanManager::Instance->GetPlayerSilver();
    for (int tick = 1; tick <= 36000; ++tick) {
      frame();
      if (tick % 10) continue;
      float now = tick * kStep;
      // Once a second the player taps every waiting hairstyle bubble and every coin on the floor.
      std::vector<ChoosehairBubble*> bubbles;
      if (Object* ui = world.find("SceneUI")) ui->getAllInChildren(bubbles);
      for (ChoosehairBubble* b : bubbles) b->OnPointerClick();
      std::vector<DropCoin*> coins;
      if (Object* c = world.find("Coins")) c->getAllInChildren(coins);
      for (DropCoin* c : coins)
        if (!c->isCollected) {
          c->onTapped();
          ++coinsTapped;
        }
      std::map<const Tourist*, float> still;
      for (Tourist* t : TouristsManager::Instance->Tourists()) {
        auto it = onFloorSince.find(t);
        still[t] = it == onFloorSince.end() ? now : it->second;
        longestStay = std::max(longestStay, now - still[t]);
      }
      onFloorSince = std::move(still);
      if (tick == 6000) objectsAfterTenMinutes = world.objectCount();
    }
    // Customers were served and paid all along, nobody stayed for ten minutes, and the pools stopped growing.
    EXPECT_GT(coinsTapped, 300);
    EXPECT_GT(BeanManager::Instance->GetPlayerSilver(), silverAtStart + 3000);
    EXPECT_LT(longestStay, 600.f);
    EXPECT_LE(world.objectCount(), objectsAfterTenMinutes + objectsAfterTenMinutes / 20);
  }
  std::filesystem::remove_all(dir);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
