// Frame costs of the engine: many objects of which few are active, walking animated figures, tweens and drawing.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>

#include "engine/anim/skeleton.hpp"
#include "engine/anim/skeletons.hpp"
#include "engine/core/world.hpp"
#include "engine/path/path_finder.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_pass.hpp"
#include "engine/tween/tweens.hpp"

using namespace Lumen::Engine;

namespace {

std::filesystem::path assets() { return std::filesystem::path(LUMEN_SOURCE_DIR) / "assets"; }

struct Spinner : Component {
  float angle = 0;
  void update() override {
    angle += 1.f;
    object().setRotation(angle);
  }
};

struct Still : Component {};

// A bar's fill, driven by a tween through its setter.
struct Gauge : Component {
  float value = 0;
};

// Walks a fixed loop of waypoints round the room, as a figure does between path searches.
struct LoopWalker : Component {
  std::vector<Vec2> route;
  size_t next = 0;
  float speed = 1.4f;
  Skeleton* skeleton = nullptr;
  void update() override {
    Vec3 p = object().position();
    Vec2 here{p.x, p.y};
    Vec2 to = route[next] - here;
    float d = glm::length(to), step = speed * world().time().delta;
    if (d <= step) {
      here = route[next];
      next = (next + 1) % route.size();
    } else {
      here += to / d * step;
      skeleton->setScaleX(to.x < 0 ? -1.f : 1.f);
    }
    object().setPosition({here.x, here.y, p.z});
  }
};

// With the 60 figures, 5,000 objects of which 500 are active: half of the others with a per-frame behaviour, half
// without; the rest parked inactive, as a pool keeps them.
void fillObjects(World& w) {
  for (int i = 0; i < 220; ++i) {
    w.create("active").add<Spinner>();
    w.create("still").add<Still>();
  }
  Object& parked = w.create("parked");
  parked.setActive(false);
  for (int i = 0; i < 4499; ++i) w.create("pooled", &parked).add<Spinner>();
}

// 60 figures walking a loop round an obstacle, each with its skeleton playing the walk.
void addFigures(World& w, int count) {
  auto& paths = w.system<PathFinder>();
  paths.setArea({{{{-6, -8}, {6, -8}, {6, 8}, {-6, 8}}}, {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}});
  auto there = paths.find({-3, -3}, {3, 3}).waypoints;
  auto back = paths.find({3, 3}, {-3, -3}).waypoints;
  std::vector<Vec2> loop = there;
  loop.insert(loop.end(), back.begin(), back.end());
  for (int i = 0; i < count; ++i) {
    Object& o = w.create("figure");
    o.setLocalPosition(Vec2{-3.f + 0.05f * i, -3.f});
    auto& sk = o.add<Skeleton>();
    sk.setData("people/person");
    sk.play("zoulu", true);
    auto& walker = o.add<LoopWalker>();
    walker.route = loop;
    walker.next = static_cast<size_t>(i) % loop.size();
    walker.skeleton = &sk;
  }
}

}  // namespace

static void BM_FrameWithFewActiveOfManyObjects(benchmark::State& state) {
  World w;
  fillObjects(w);
  w.tick(0.016f, false);
  for (auto _ : state) w.tick(0.016f, false);
  state.counters["objects"] = static_cast<double>(w.objectCount());
}
BENCHMARK(BM_FrameWithFewActiveOfManyObjects)->Unit(benchmark::kMicrosecond);

// 100 tweens running for good: icons bobbing, counters pulsing, bars filling.
void addTweens(World& w, int count) {
  auto& tweens = w.system<Tweens>();
  for (int i = 0; i < count; ++i) {
    Object& o = w.create("tweened");
    auto& gauge = o.add<Gauge>();
    switch (i % 4) {
      case 0:
        tweens.localMoveY(o, 1, 0.8f).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo);
        break;
      case 1:
        tweens.scale(o, 1.2f, 0.4f).ease(Ease::OutBack).loops(-1, LoopType::Yoyo);
        break;
      case 2:
        tweens.rotate(o, 180, 1.5f).loops(-1, LoopType::Restart);
        break;
      default:
        tweens
            .to(
                &gauge, [&gauge] { return gauge.value; }, [&gauge](float v) { gauge.value = v; }, 1.f, 0.6f)
            .loops(-1, LoopType::Yoyo);
    }
  }
}

// The update of a busy frame: 5,000 objects (500 active), 60 walking animated figures, 100 tweens.
static void BM_UpdateOfABusyFrame(benchmark::State& state) {
  World w;
  w.addSystem<Tweens>(w);
  w.addSystem<PathFinder>(w);
  w.addSystem<Skeletons>(w, assets() / "skeletons");
  fillObjects(w);
  addFigures(w, 60);
  addTweens(w, 100);
  for (int i = 0; i < 10; ++i) w.tick(0.016f, false);
  for (auto _ : state) w.tick(0.016f, false);
  state.counters["objects"] = static_cast<double>(w.objectCount());
}
BENCHMARK(BM_UpdateOfABusyFrame)->Unit(benchmark::kMicrosecond);

// Drawing the same busy frame into an offscreen window: the floor, a counter and 60 figures.
static void BM_DrawOfABusyFrame(benchmark::State& state) {
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Display::Config config;
  config.width = 540;
  config.height = 960;
  config.hidden = true;
  Display display(config);
  {
    World w;
    auto& renderer = w.addSystem<Renderer>(&display);
    auto& sprites = w.addSystem<SpriteLibrary>(renderer, assets() / "art");
    w.addSystem<WorldPass>(w, renderer);
    w.addSystem<PathFinder>(w);
    w.addSystem<Skeletons>(w, assets() / "skeletons", spritesFrom(sprites));
    Object& cam = w.create("camera");
    cam.add<VirtualCamera>().size = 5.2f;
    cam.add<Camera>().size = 5.2f;
    Object& floor = w.create("floor");
    floor.setLocalPosition(Vec2{-6, -9});
    auto& tiles = floor.add<SpriteRenderer>();
    tiles.setSprite(&sprites.get("playground/floor"));
    tiles.drawMode = SpriteDrawMode::Tiled;
    tiles.size = {12, 16};
    tiles.sortingLayer = -10;
    Object& group = w.create("room");
    group.add<SortingGroup>().ySort = true;
    Object& counter = w.create("counter", &group);
    counter.add<SpriteRenderer>().setSprite(&sprites.get("playground/counter"));
    fillObjects(w);
    addFigures(w, 60);
    for (Object* o : w.roots())
      if (o->name() == "figure") o->setParent(&group);
    for (int i = 0; i < 10; ++i) w.tick(0.016f, true);
    int batches = 0;
    for (auto _ : state) {
      w.tick(0.016f, true);
      batches = std::max(batches, renderer.lastBatches());
      SDL_RenderFlush(display.renderer());
    }
    state.counters["batches"] = batches;
  }
}
BENCHMARK(BM_DrawOfABusyFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
