// The cost of a coin tap on the player's state: a silver gain with its announcement, the achievement and daily-task
// feeds and the wallet save, followed by the flush that takes it to disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "core/game_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/clock.hpp"
#include "engine/platform/random.hpp"
#include "engine/prefs/preferences.hpp"
#include "state/achieve_manager.hpp"
#include "state/bean_manager.hpp"

using namespace Lumen;
namespace fs = std::filesystem;

namespace {

void silverGain(benchmark::State& state, int64_t prestige) {
  Engine::Log::setEcho(false);
  char name[] = "/tmp/lumen-state-bench-XXXXXX";
  const fs::path root = mkdtemp(name);
  Engine::SimulatedClock clock(*Engine::LocalTime::make(2026, 3, 2, 9));
  Engine::Random random(1);
  Engine::World world;
  GameManager& gm = world.create("GameManager").add<GameManager>();
  GameManager::Instance = &gm;
  int heard = 0;
  gm.DataModifyHandle.add([&](Bean, const std::string&) { ++heard; });
  {
    auto prefs = Engine::Preferences::open(root / "save", clock).store;
    DataManager data(fs::path(LUMEN_SOURCE_DIR) / "assets", random, clock);
    StoreSetup setup{prefs.get(), &clock, &data, &random};
    BeanManager store(setup);
    AchieveManager achieve(*prefs, data, store);
    store.AddPlayerPrestige(prestige);
    for (auto _ : state) {
      store.AddPlayerSilver(5);
      prefs->flush();
    }
    benchmark::DoNotOptimize(heard);
  }
  GameManager::Instance = nullptr;
  fs::remove_all(root);
  Engine::Log::setEcho(true);
}

// Before prestige 35 the daily tasks do not count yet; after it every gain also rewrites them.
void BM_SilverGainWithFlush(benchmark::State& state) { silverGain(state, 0); }
void BM_SilverGainWithFlushCountingDailyTasks(benchmark::State& state) { silverGain(state, 100); }

}  // namespace

BENCHMARK(BM_SilverGainWithFlush)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SilverGainWithFlushCountingDailyTasks)->Unit(benchmark::kMicrosecond);
