// Frame costs of the engine: many objects of which few are active, walking figures, tweens and drawing.
#include <benchmark/benchmark.h>

#include "engine/core/world.hpp"

using namespace Lumen::Engine;

namespace {

struct Spinner : Component {
  float angle = 0;
  void update() override {
    angle += 1.f;
    object().setRotation(angle);
  }
};

struct Still : Component {};

// 5,000 objects, 500 of them active with a per-frame behaviour; the rest inactive or without an update.
void fill(World& w) {
  for (int i = 0; i < 500; ++i) {
    w.create("active").add<Spinner>();
    w.create("still").add<Still>();
  }
  Object& parked = w.create("parked");
  parked.setActive(false);
  for (int i = 0; i < 4000; ++i) w.create("pooled", &parked).add<Spinner>();
}

}  // namespace

static void BM_FrameWithFewActiveOfManyObjects(benchmark::State& state) {
  World w;
  fill(w);
  w.tick(0.016f, false);
  for (auto _ : state) w.tick(0.016f, false);
  state.counters["objects"] = static_cast<double>(w.objectCount());
}
BENCHMARK(BM_FrameWithFewActiveOfManyObjects)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
