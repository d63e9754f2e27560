/*
 * Lets a test choose a prestige and watch which visitors the schedule brings. SetUp restarts the
 * state on its own customer rows, then build() sets the prestige, creates the layout and runs one
 * frame. The floor and schedule pointers are null until build() has run, and the helpers that look
 * up places depend on it. Time moves only by frames, and raised() searches the events recorded
 * along the way.
 */
#pragma once
// The visitors' floor: the test layout VisitorsFloor over tables with the seven visitor kinds' customer rows, a
// store whose prestige a test sets, and the tutorial controller for the hints.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../guests_fixture.hpp"
#include "floor/visitors/character_gangster.hpp"
#include "floor/visitors/character_thief.hpp"
#include "floor/visitors/hp_bar.hpp"
#include "floor/visitors/special_visitor.hpp"
#include "floor/visitors/special_visitors.hpp"
#include "floor/walking/path_agent.hpp"

namespace Lumen::Testing {

class VisitorFloor : public FloorTest {
 protected:
  void SetUp() override {
    FloorTest::SetUp();
    auto tables = fixtureTables();
    tables["Adorn"] = floorTables();
    // Thresholds: billionaire 100, gangster 600, thief 180, hair master 450, investor 260, film character 900.
    tables["Customer"] = R"([
      {"ID":1,"Group":100,"UnlockHair":-1,"UnlockAdorn":"-1","UnlockLetter":-1,"SkillTpye":2,"SkillVal":"99,3"},
      {"ID":2,"Group":200,"UnlockPrestige":100,"SkillVal":"12,20"},
      {"ID":3,"Group":300,"UnlockPrestige":600,"SkillVal":"15,25"},
      {"ID":4,"Group":400,"UnlockPrestige":180,"SkillVal":"2,5"},
      {"ID":5,"Group":500,"UnlockPrestige":450,"SkillVal":"20,35"},
      {"ID":6,"Group":600,"UnlockPrestige":260,"SkillVal":"25,40"},
      {"ID":7,"Group":700,"UnlockPrestige":900,"SkillVal":"30,45"},
      {"ID":8,"Group":800,"UnlockPrestige":350,"SkillVal":"6,12"}])";
    // The base set-up has already started the state once. The new rows are written first, then the
    // saved values and old data are dropped, so the second start() begins from these tables with
    // nothing saved.
    writeTables(tables);
    stop();
    prefs->removeAll();
    data.reset();
    start();
    DataManager::Instance = data.get();
    // Layouts name their component types as text, so these must be registered before build()
    // instantiates one.
    Engine::registerPhysicsTypes(*layouts);
    layouts->registerType<TestFinger>("TestFinger");
    layouts->registerType<SpecialVisitor>("SpecialVisitor");
  }
  void TearDown() override {
    // The guide was made from the store and the prefs, so it goes before the base tears those
    // down.
    guide.reset();
    FloorTest::TearDown();
    DataManager::Instance = nullptr;
  }

  // The store only gets a difference here: going from 100 to 260 adds 160.
  void setPrestige(int64_t v) { store->AddPlayerPrestige(v - store->GetPlayerPrestige()); }
  void build(int64_t prestige) {
    // Prestige comes before the layout, so the schedule's first frame already sees it. With 300,
    // the thresholds 100, 180 and 260 are passed and 350 is not.
    setPrestige(prestige);
    floor = &layouts->instantiate("../visitors/layouts/VisitorsFloor");
    schedule = &floor->find("Visitors")->require<SpecialVisitors>();
    frame();
  }
  // The hint controller, for the first meetings: it begins a new game, so it comes before build().
  GuideManager& startGuide() {
    guide = std::make_unique<GuideManager>(*store, *prefs);
    return *guide;
  }
  void meet(int kind) {
    store->SetCustomerBeanProp(kind, [](CustomerBean& c) { c.attended = true; });
  }
  template <class F>
  bool runUntil(F done, float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) {
      if (done()) return true;
      frame();
    }
    return done();
  }
  bool raised(Notify kind) const {
    // The closing space keeps kind 1 from matching a line for kind 12.
    std::string prefix = "notify " + std::to_string(static_cast<int>(kind)) + " ";
    return std::any_of(events.begin(), events.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
  }
  float speedOf(SpecialVisitor& v) { return v.walker().agent().speed; }
  // The name must exist on the built floor, as the result of find() is used unchecked.
  Engine::Vec3 at(const char* name) { return floor->find(name)->position(); }
  // Each axis is compared on its own and z is ignored.
  static bool near(Engine::Vec3 a, Engine::Vec3 b) {
    return std::abs(a.x - b.x) < 0.15f && std::abs(a.y - b.y) < 0.15f;
  }

  std::unique_ptr<GuideManager> guide;
  Engine::Object* floor = nullptr;
  SpecialVisitors* schedule = nullptr;
};

}  // namespace Lumen::Testing
