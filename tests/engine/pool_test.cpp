// The object pool: reuse of despawned copies, their reset hooks, their cost while idle, and what is not pooled.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/layout.hpp"
#include "engine/pool/object_pool.hpp"

using namespace Lumen::Engine;

namespace {

struct Coin : Component, Poolable {
  int spawns = 0, despawns = 0, updates = 0, delayedCalls = 0;
  bool collected = false;
  void update() override { ++updates; }
  void onSpawn() override {
    ++spawns;
    collected = false;
  }
  void onDespawn() override { ++despawns; }
};

// A part of the coin's tree that starts hidden; it is reset all the same.
struct Shine : Component, Poolable {
  int spawns = 0;
  void onSpawn() override { ++spawns; }
};

struct PoolWorld {
  PoolWorld() : dir(std::filesystem::temp_directory_path() / ("lumen-pool-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Coin.xml") << R"(<Template>
  <Object name="Coin" pos="1,2" tag="coin">
    <Coin/>
    <Object name="Shine" active="false"><Shine/></Object>
  </Object>
</Template>)";
    layouts = &world.addSystem<Layouts>(world, dir);
    layouts->registerType<Coin>("Coin");
    layouts->registerType<Shine>("Shine");
    pool = &world.addSystem<ObjectPool>(world, *layouts);
  }
  ~PoolWorld() { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
  World world;
  Layouts* layouts;
  ObjectPool* pool;
};

struct Warnings {
  Warnings() {
    id = Log::addSink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Warning) lines.push_back(line);
    });
  }
  ~Warnings() { Log::removeSink(id); }
  int id;
  std::vector<std::string> lines;
};

}  // namespace

TEST(ObjectPool, ADespawnedCopyIsReusedResetAndIdleMeanwhile) {
  PoolWorld p;
  World& w = p.world;
  Object& floorA = w.create("FloorA");
  Object& floorB = w.create("FloorB");

  Object& first = p.pool->spawn("Coin", &floorA);
  auto& coin = first.require<Coin>();
  auto& shine = first.child("Shine").require<Shine>();
  EXPECT_EQ(first.parent(), &floorA);
  EXPECT_EQ(coin.spawns, 1);  // the first build is a spawn too
  EXPECT_EQ(shine.spawns, 1);
  EXPECT_EQ(p.pool->liveCount("Coin"), 1u);
  w.tick(0.016f);
  EXPECT_EQ(coin.updates, 1);

  // Used: moved, scaled, collected, with a delayed call pending. Then given back.
  first.setLocalPosition(Vec2{7, 7});
  first.setLocalScale(0.2f);
  coin.collected = true;
  coin.invoke("late", 0.05f, [&] { ++coin.delayedCalls; });
  p.pool->despawn(first);
  EXPECT_EQ(coin.despawns, 1);
  EXPECT_FALSE(first.activeInHierarchy());
  EXPECT_EQ(first.parent(), p.pool->root());
  EXPECT_FALSE(p.pool->root()->activeSelf());
  EXPECT_EQ(p.pool->liveCount("Coin"), 0u);
  EXPECT_EQ(p.pool->idleCount("Coin"), 1u);
  for (int i = 0; i < 10; ++i) w.tick(0.016f);
  EXPECT_EQ(coin.updates, 1);       // idle costs no update
  EXPECT_EQ(coin.delayedCalls, 0);  // and nothing left over fires

  Object& again = p.pool->spawn("Coin", &floorB);
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.parent(), &floorB);
  EXPECT_TRUE(again.activeInHierarchy());
  EXPECT_EQ(again.localPosition(), (Vec3{1, 2, 0}));  // as first built
  EXPECT_EQ(again.localScale(), (Vec3{1, 1, 1}));
  EXPECT_FALSE(coin.collected);
  EXPECT_EQ(coin.spawns, 2);
  EXPECT_EQ(shine.spawns, 2);
  EXPECT_FALSE(again.child("Shine").activeSelf());  // children keep their own state; hooks reset them
  EXPECT_EQ(p.pool->idleCount("Coin"), 0u);

  // A second copy while the first is out is a new one; counts are per template.
  Object& second = p.pool->spawn("Coin", &floorA);
  EXPECT_NE(&second, &first);
  int built = 0;
  auto text = [&](Object* parent) -> Object& {
    ++built;
    return w.create("Text", parent);
  };
  Object& t = p.pool->spawn("IncomeText", &floorA, text);
  p.pool->despawn(t);
  EXPECT_EQ(&p.pool->spawn("IncomeText", &floorB, text), &t);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(p.pool->liveCount("Coin"), 2u);
  EXPECT_EQ(p.pool->liveCount("IncomeText"), 1u);

  // A pooled copy under a despawned one goes back on its own.
  t.setParent(&second);
  p.pool->despawn(second);
  EXPECT_EQ(p.pool->idleCount("IncomeText"), 1u);
  EXPECT_EQ(t.parent(), p.pool->root());
  EXPECT_TRUE(second.children().size() == 1u);  // only its own Shine
}

TEST(ObjectPool, DespawningWhatIsNotPooledDestroysItAndDestructionKeepsCountsTrue) {
  PoolWorld p;
  World& w = p.world;
  Warnings warnings;
  Object& stray = w.create("Stray");
  Handle<Object> strayHandle(&stray);
  p.pool->despawn(stray);
  w.tick(0.016f);
  EXPECT_FALSE(strayHandle);
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("Stray"), std::string::npos);

  Object& coin = p.pool->spawn("Coin");
  p.pool->despawn(coin);
  p.pool->despawn(coin);  // twice: left idle, once in the list
  EXPECT_EQ(warnings.lines.size(), 2u);
  EXPECT_EQ(p.pool->idleCount("Coin"), 1u);

  // A live copy destroyed by its parent, and the scene change that takes the idle ones with the pool root.
  Object& floor = w.create("Floor");
  p.pool->spawn("Coin", &floor);
  p.pool->spawn("Coin", &floor);
  EXPECT_EQ(p.pool->liveCount("Coin"), 2u);
  floor.destroy();
  EXPECT_EQ(p.pool->liveCount("Coin"), 0u);
  Object& kept = w.create("Hud");
  w.keepAcrossScenes(kept);
  p.pool->spawn("Coin", &kept);
  w.clearScene();
  w.tick(0.016f);
  EXPECT_EQ(p.pool->root(), nullptr);
  EXPECT_EQ(p.pool->idleCount("Coin"), 0u);
  EXPECT_EQ(p.pool->liveCount("Coin"), 1u);  // the one on the kept object
  Object& fresh = p.pool->spawn("Coin");
  EXPECT_EQ(fresh.require<Coin>().spawns, 1);
  p.pool->despawn(fresh);
  ASSERT_NE(p.pool->root(), nullptr);
  EXPECT_EQ(p.pool->idleCount("Coin"), 1u);

  EXPECT_THROW(p.pool->spawn("Missing"), NotFoundError);
  EXPECT_EQ(p.pool->liveCount("Missing"), 0u);
}
