// The tween system's frame cost: a hundred running tweens of the kinds windows and icons use, and starting one.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/tweens.hpp"

using namespace Lumen::Engine;

namespace {

void BM_TweensAdvanceHundred(benchmark::State& state) {
  World world;
  Tweens& tweens = world.addSystem<Tweens>(world);
  std::vector<float> values(25);
  for (int i = 0; i < 100; ++i) {
    Object& o = world.create("Tweened");
    if (i < 50) {
      tweens.localMove(o, {10, 5, 0}, 1.f).loops(-1, LoopType::Yoyo);
    } else if (i < 75) {
      tweens.scale(o, 1.2f, 0.15f).ease(Ease::OutBack).loops(-1, LoopType::Yoyo);
    } else {
      float& v = values[static_cast<size_t>(i - 75)];
      tweens
          .to(
              o, [&v] { return v; }, [&v](float x) { v = x; }, 1.f, 0.15f)
          .loops(-1, LoopType::Restart);
    }
  }
  world.tick(1 / 60.f, false);  // starts them and sets the frame time the loop below reuses
  for (auto _ : state) {
    tweens.afterUpdate();
    benchmark::ClobberMemory();
  }
  state.counters["tweens"] = static_cast<double>(tweens.activeCount());
}
BENCHMARK(BM_TweensAdvanceHundred)->Unit(benchmark::kMicrosecond);

void BM_TweenStartAndFinish(benchmark::State& state) {
  World world;
  Tweens& tweens = world.addSystem<Tweens>(world);
  Object& o = world.create("Window");
  world.tick(0.2f, false);
  for (auto _ : state) {
    tweens.scale(o, 1.f, 0.15f).ease(Ease::OutBack).onComplete([&o] { benchmark::DoNotOptimize(&o); });
    tweens.afterUpdate();  // one frame longer than the tween: it completes and its record goes back
  }
  state.counters["records"] = static_cast<double>(tweens.recordCount());
}
BENCHMARK(BM_TweenStartAndFinish)->Unit(benchmark::kNanosecond);

}  // namespace
