#pragma once
// A floor for the friendly visitors: the coordinator with recording coins, the visitors' schedule with its stands
// and the billionaire's loop, a customer manager for the hair master's bonus guests, tables with the seven visitor
// kinds (thresholds out of reach, so the schedule's own checks stay quiet), and the tutorial for the first-meeting
// hints. Visitors are made here as the schedule makes them: placed, then handed the schedule.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../guests_fixture.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/ui_system.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "floor/visitors/special_visitors.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/walking/path_agent.hpp"
#include "floor/walking/spine_character.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen::Testing {

class GoodVisitorsTest : public FloorTest {
 protected:
  void SetUp() override {
    FloorTest::SetUp();
    auto tables = fixtureTables();
    std::string adorn = floorTables();
    adorn.insert(
        1,
        R"({"ID":900,"Group":2200,"Level":0,"OutputAllVal":0},{"ID":901,"Group":2200,"Level":1,"OutputAllVal":70},)");
    tables["Adorn"] = adorn;
    tables["Employee"] =
        R"([{"ID":1,"Group":300,"Level":0,"SkillVal1":2.5},{"ID":2,"Group":300,"Level":1,"SkillVal1":30.9}])";
    std::string customers =
        R"([{"ID":1,"Group":100,"UnlockHair":-1,"UnlockAdorn":"-1","UnlockLetter":-1,"SkillVal":"-1"})";
    for (int kind = 200; kind <= 800; kind += 100)
      customers += ",{\"ID\":" + std::to_string(kind) + ",\"Group\":" + std::to_string(kind) +
                   ",\"UnlockHair\":-1,\"UnlockPrestige\":100000,\"UnlockAdorn\":\"-1\",\"UnlockLetter\":-1," +
                   "\"SkillVal\":\"2,5\"}";
    tables["Customer"] = customers + "]";
    writeTables(tables);
    stop();
    prefs->removeAll();
    data.reset();
    start();
    DataManager::Instance = data.get();
    world.addSystem<Engine::ObjectPool>(world, *layouts);
    Engine::registerPhysicsTypes(*layouts);
    Engine::registerAnimTypes(*layouts);
    Engine::registerUiTypes(*layouts);
    layouts->registerType<TestFinger>("TestFinger");
    warningSink = Engine::Log::addSink([this](Engine::LogLevel level, const std::string& line) {
      if (level == Engine::LogLevel::Warning) warnings.push_back(line);
    });

    ctx = &context();
    Engine::Object& s = world.create("Visitors");
    schedule = &s.add<SpecialVisitors>();
    for (auto [name, at] : std::vector<std::pair<std::string, Engine::Vec2>>{{"Loop0", {0, 0}},
                                                                             {"Loop1", {3, 0}},
                                                                             {"Loop2", {3, 3}},
                                                                             {"Stand", {-3, 2}},
                                                                             {"MasterStand", {2, -2}},
                                                                             {"QuintorStand", {-2, -3}},
                                                                             {"GirlStand", {4, -3}}}) {
      Engine::Object& o = world.create(name);
      o.setPosition({at.x, at.y, 0});
      if (name.rfind("Loop", 0) == 0)
        schedule->billionaireWayPoints.emplace_back(&o);
      else if (name == "Stand")
        schedule->borrinPositionTran = &o;
      else if (name == "MasterStand")
        schedule->hairMasterPositionTran = &o;
      else if (name == "QuintorStand")
        schedule->quintorPositionTran = &o;
      else
        schedule->miniGameGirlPositiontran = &o;
    }
    schedule->hpBarPrefab = "Visitors/GoodVisitorsHpBar";
    // The customer manager only counts the hair master's bonus guests here: it is never started.
    Engine::Object& g = world.create("Guests");
    g.setActive(false);
    guests = &g.add<TouristsManager>();
    TouristsManager::Instance = guests;
    frame();
  }
  void TearDown() override {
    Engine::Log::removeSink(warningSink);
    guide.reset();
    TouristsManager::Instance = nullptr;
    FloorTest::TearDown();
    DataManager::Instance = nullptr;
  }

  // A visitor of type V at `at`, with a walker and (when given) a body on the rig; handed the schedule at once.
  template <class V>
  V& visitor(int kind, Engine::Vec2 at = {-5, -5}, const std::string& rig = "") {
    Engine::Object& o = world.create("Visitor" + std::to_string(kind));
    o.setPosition({at.x, at.y, 0});
    o.add<PathAgent>().speed = 4;
    if (!rig.empty()) {
      o.add<Engine::Skeleton>().setData(rig);
      o.add<SpineCharacter>();
    }
    o.add<AbstractCharacter>();
    V& v = o.add<V>();
    v.groupId = kind;
    v.Init(*schedule);
    return v;
  }
  // The kind met before: its saved record is attended.
  void met(int kind) {
    store->SetCustomerBeanProp(kind, [](CustomerBean& c) { c.attended = true; });
  }
  GuideManager& weakGuide() {
    guide = std::make_unique<GuideManager>(*store, *prefs);
    guide->RunWeakGuide = true;
    return *guide;
  }
  template <class F>
  bool runUntil(F done, float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) {
      if (done()) return true;
      frame();
    }
    return done();
  }
  int count(const std::string& prefix) const {
    return static_cast<int>(std::count_if(record.lines.begin(), record.lines.end(),
                                          [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }
  int notified(Notify kind) const {
    std::string line = "notify " + std::to_string(static_cast<int>(kind));
    return static_cast<int>(std::count_if(
        events.begin(), events.end(), [&](const std::string& e) { return e == line || e.rfind(line + " ", 0) == 0; }));
  }
  bool warned(const std::string& part) const {
    return std::any_of(warnings.begin(), warnings.end(),
                       [&](const std::string& w) { return w.find(part) != std::string::npos; });
  }
  TestFinger* fingerOf(AbstractGuest& g) { return g.finger ? g.finger->get<TestFinger>() : nullptr; }
  static bool near(const Engine::Object& o, Engine::Vec2 p) {
    Engine::Vec3 at = o.position();
    return std::abs(at.x - p.x) < 0.15f && std::abs(at.y - p.y) < 0.15f;
  }

  GameContext* ctx = nullptr;
  SpecialVisitors* schedule = nullptr;
  TouristsManager* guests = nullptr;
  std::unique_ptr<GuideManager> guide;
  std::vector<std::string> warnings;
  int warningSink = 0;
};

}  // namespace Lumen::Testing
