#pragma once
// The floor fixture with what pickups, bubbles, the camera and the building taps also need: input and colliders,
// tweens, the object pool, the UI types, the world-space UI layer, and a stand-in for the tutorial that records
// what it is asked.
#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/colliders.hpp"
#include "engine/pool/object_pool.hpp"
#include "engine/render/render_types.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui_system.hpp"
#include "floor/floor_links.hpp"
#include "floor_fixture.hpp"

namespace Lumen::Testing {

class FakeGuide : public FloorGuide {
 public:
  bool running = true, weak = false;
  int step = 0;
  Engine::Object* target = nullptr;
  Engine::Object* mark = nullptr;
  std::vector<std::string> calls;
  std::function<void()> lastAction;

  FakeGuide() { Instance = this; }
  ~FakeGuide() override {
    if (Instance == this) Instance = nullptr;
  }
  bool RunGuide() const override { return running; }
  bool RunWeakGuide() const override { return weak; }
  int GuideStep() const override { return step; }
  void SetGuideStep(int s) override {
    step = s;
    calls.push_back("step " + std::to_string(s));
  }
  Engine::Object* GuideTarget() const override { return target; }
  void SetGuideTarget(Engine::Object* t) override { target = t; }
  void PlaceMark(Engine::Vec2) override { calls.push_back("mark"); }
  Engine::Object* Mark() const override { return mark; }
  void DoGuide(Engine::Object* on, const std::string& info, int, int, int, std::function<void()> action) override {
    calls.push_back(info + (on ? " on " + on->name() : "") + (action ? " +action" : ""));
    lastAction = std::move(action);
  }
  void HideFigner() override { calls.push_back("hide finger"); }
};

class PickupsTest : public FloorTest {
 protected:
  void SetUp() override {
    FloorTest::SetUp();
    input = &world.addSystem<Engine::Input>();
    world.addSystem<Engine::Colliders>(world, *input);
    world.addSystem<Engine::Tweens>(world);
    pool = &world.addSystem<Engine::ObjectPool>(world, *layouts);
    Engine::registerUiTypes(*layouts);
    Engine::registerPhysicsTypes(*layouts);
  }
  // The coordinator with its stand-ins and a layer for world-space UI.
  GameContext& floor() {
    GameContext& ctx = context();
    ui = &world.create("SceneUI");
    ctx.sceneUIPanel = ui;
    return ctx;
  }
  // Restarts the store over new tables.
  void retable(const std::map<std::string, std::string>& changes) {
    auto tables = fixtureTables();
    tables["Adorn"] = floorTables();
    for (auto& [k, v] : changes) tables[k] = v;
    data.reset();
    writeTables(tables);
    start();
  }

  Engine::Input* input = nullptr;
  Engine::ObjectPool* pool = nullptr;
  Engine::Object* ui = nullptr;
};

}  // namespace Lumen::Testing
