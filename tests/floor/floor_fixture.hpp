#pragma once
// A small salon floor for the floor tests: the player state over a few buildings, open ground to walk on, the
// person rig, and stand-ins for the customer manager, the coin thrower and the build effects that record what they
// are asked to do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../state/state_fixture.hpp"
#include "core/utils/game_services.hpp"
#include "engine/anim/skeletons.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/path/path_finder.hpp"
#include "engine/render/world_renderable.hpp"
#include "floor/floor_links.hpp"
#include "floor/game_context.hpp"
#include "floor/guests/guest_queue.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/register_floor_types.hpp"
#include "floor/stations/server.hpp"
#include "floor/stations/service.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/walking/path_agent.hpp"

namespace Lumen::Testing {

// Records every call as a line: "leave Guest", "coin 100 200 right at 1,2", "unlock Chair".
struct FloorRecord {
  std::vector<std::string> lines;
  void add(std::string line) { lines.push_back(std::move(line)); }
  void clear() { lines.clear(); }
};

class FakeExits : public Engine::Component, public GuestExits {
 public:
  FloorRecord* record = nullptr;
  void GuestLeave(Tourist& t) override { record->add("leave " + t.object().name()); }
  void GuestWanderThenLeave(Tourist& t) override { record->add("wander " + t.object().name()); }
};

class FakeCoins : public Engine::Component, public CoinThrowing {
 public:
  FloorRecord* record = nullptr;
  void ThrowCoin(int64_t price, const std::string& group, Engine::Vec3, bool toRight) override {
    record->add("coin " + std::to_string(price) + " " + group + (toRight ? " right" : " left"));
  }
  void ThrowPrestige(int v, Engine::Vec3, bool) override { record->add("prestige " + std::to_string(v)); }
  void ThrowRareCurrency(int v, Engine::Vec3, bool toRight) override {
    record->add("gold " + std::to_string(v) + (toRight ? " right" : " left"));
  }
};

class FakeEffect : public Engine::Component, public BuildEffect {
 public:
  FloorRecord* record = nullptr;
  void DelayPlay(Engine::WorldRenderable* target, float delay) override {
    record->add(object().name() + " " + (target ? target->object().name() : std::string("none")) + " " +
                std::to_string(delay).substr(0, 3));
  }
};

inline std::string floorTables() {
  std::string rows;
  int id = 1;
  for (int group : {200, 201, 300, 400, 1000, 3600})
    for (int level = 0; level <= 3; ++level)
      rows += (rows.empty() ? "" : ",") + std::string("{\"ID\":") + std::to_string(id++) +
              ",\"Group\":" + std::to_string(group) + ",\"Level\":" + std::to_string(level) + "}";
  return "[" + rows + "]";
}

class FloorTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    auto tables = fixtureTables();
    tables["Adorn"] = floorTables();
    writeTables(tables);
    start();
    world.addSystem<GameServices>(random, *prefs);
    layouts = &world.addSystem<Engine::Layouts>(world, LUMEN_SOURCE_DIR "/tests/floor/layouts");
    registerFloorTypes(*layouts);
    auto& paths = world.addSystem<Engine::PathFinder>(world);
    paths.setArea({{{{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}}, {}});
    world.addSystem<Engine::Skeletons>(world, LUMEN_SOURCE_DIR "/assets/skeletons");
    errorsBefore = Engine::Log::errorCount();
  }
  void TearDown() override {
    EXPECT_EQ(Engine::Log::errorCount(), errorsBefore + expectedErrors) << "unexpected error lines";
    StateTest::TearDown();
    // The world, and the coordinator with it, goes after the fixture; the static must not outlive this test.
    GameContext::ctx = nullptr;
  }

  // The coordinator with the stand-ins linked.
  GameContext& context() {
    Engine::Object& o = world.create("GameContext");
    auto& ctx = o.add<GameContext>();
    Engine::Object& helpers = world.create("Helpers");
    helpers.add<FakeExits>().record = &record;
    helpers.add<FakeCoins>().record = &record;
    ctx.guestManger = &helpers;
    ctx.coinThrower = &helpers;
    Engine::Object& unlock = world.create("unlock");
    unlock.add<FakeEffect>().record = &record;
    Engine::Object& upgrade = world.create("upgrade");
    upgrade.add<FakeEffect>().record = &record;
    ctx.unlockEffect = &unlock;
    ctx.upgradeEffect = &upgrade;
    return ctx;
  }

  // A customer standing at `at`, with a walker and no body.
  Tourist& guest(const std::string& name, Engine::Vec2 at = {0, 0}) {
    Engine::Object& o = world.create(name);
    o.setPosition({at.x, at.y, 0});
    o.add<PathAgent>();
    o.add<AbstractCharacter>();
    return o.add<Tourist>();
  }

  GuestQueue& queue(const std::string& name, Engine::Vec2 head, Engine::Vec2 direction, int capacity, float space) {
    Engine::Object& o = world.create(name);
    o.setPosition({head.x, head.y, 0});
    auto& q = o.add<GuestQueue>();
    q.QueueDirection = direction;
    q.Capacity = capacity;
    q.Space = space;
    return q;
  }

  // A station of one kind whose services stand under it, one per group.
  Server& station(const std::string& name, ServiceType type, std::vector<std::string> groups, GuestQueue* q) {
    Engine::Object& o = world.create(name);
    for (size_t i = 0; i < groups.size(); ++i) {
      Engine::Object& place = world.create(name + "Place" + std::to_string(i), &o);
      place.setPosition({static_cast<float>(i) * 2.f + 4.f, 3.f, 0.f});
      auto& s = place.add<Service>();
      s.serviceId = groups[i];
      s.serviceType = type;
    }
    auto& server = o.add<Server>();
    server.serviceType = type;
    server.queue = q;
    return server;
  }

  void run(float seconds, float dt = 0.05f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) world.tick(dt, false);
  }
  void frame(float dt = 0.05f) { world.tick(dt, false); }

  Engine::Layouts* layouts = nullptr;
  FloorRecord record;
  int errorsBefore = 0;
  int expectedErrors = 0;
};

}  // namespace Lumen::Testing
