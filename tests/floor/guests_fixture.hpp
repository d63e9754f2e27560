#pragma once
// The customers' floor for the guest, haircut and stylist tests: the test layout GuestsFloor (coordinator, customer
// manager, two barber chairs and their queue) over tables with a few customer kinds and hairstyles, the object
// pool, and a finger that records where it points.
#include <gtest/gtest.h>

#include <string>

#include "core/tables/data_manager.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/physics/collider.hpp"
#include "engine/pool/object_pool.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "floor/staff/employee_hairstylist.hpp"
#include "floor/stations/haircut_bubble.hpp"
#include "floor/stations/haircut_server.hpp"
#include "floor/walking/spine_character.hpp"
#include "floor_fixture.hpp"
#include "tutorial/finger_follower.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen::Testing {

// The floor's finger as a test sees it: where it points, in which style, and what a press runs.
class TestFinger : public Engine::Component, public FingerFollower {
 public:
  Engine::Handle<Engine::Object> target;
  FingerStyle style = FingerStyle::Normal;
  void Init(Engine::Object* t, Engine::Vec2, FingerStyle s) override {
    target = t;
    style = s;
  }
  void press() {
    if (auto fn = PointerDownAction) fn();
  }
};

class GuestFloor : public FloorTest {
 protected:
  void SetUp() override {
    FloorTest::SetUp();
    auto tables = fixtureTables();
    // The fixture's buildings and the first chair, 100.
    std::string adorn = floorTables();
    for (int level = 0; level <= 3; ++level)
      adorn.insert(
          1, "{\"ID\":" + std::to_string(900 + level) + ",\"Group\":100,\"Level\":" + std::to_string(level) + "},");
    tables["Adorn"] = adorn;
    tables["Customer"] = R"([
      {"ID":1,"Group":100,"UnlockHair":-1,"UnlockAdorn":"-1","UnlockLetter":-1,"SkillTpye":2,"SkillVal":"99,3"},
      {"ID":2,"Group":900,"UnlockHair":200,"UnlockPrestige":10,"UnlockAdorn":"-1","UnlockLetter":-1,"SkillTpye":3,
       "SkillVal":"-1,5"},
      {"ID":3,"Group":1200,"UnlockHair":-1,"UnlockAdorn":"201,1","UnlockLetter":-1,"SkillTpye":3,"SkillVal":"x"},
      {"ID":4,"Group":1300,"UnlockHair":-1,"UnlockAdorn":"-1","UnlockLetter":2,"SkillTpye":0,"SkillVal":"-1"}])";
    tables["Hair"] = R"([
      {"ID":1,"Group":100,"Level":0},{"ID":2,"Group":100,"Level":1,"UseTime":3,"Output":40,"OutputType":0},
      {"ID":3,"Group":200,"Level":0},{"ID":4,"Group":200,"Level":1,"UseTime":4,"Output":7,"OutputType":1}])";
    tables["Advertising"] = R"([
      {"ID":1,"Group":200,"Level":0,"AddTime":30},{"ID":2,"Group":200,"Level":1,"AddTime":30},
      {"ID":3,"Group":400,"Level":0,"AddTime":45},{"ID":4,"Group":400,"Level":1,"AddTime":45},
      {"ID":5,"Group":300,"Level":1,"Rate":"3"},{"ID":6,"Group":700,"Level":1,"Rate":"2"}])";
    tables["AppointmentTask"] = R"([{"ID":1,"Group":900,"Odd":100}])";
    tables["Decorations"] = R"([{"ID":1,"Group":112,"UnlockTime":0},{"ID":2,"Group":113,"UnlockTime":0}])";
    writeTables(tables);
    stop();
    prefs->removeAll();
    data.reset();
    start();
    DataManager::Instance = data.get();
    world.addSystem<Engine::ObjectPool>(world, *layouts);
    Engine::registerPhysicsTypes(*layouts);
    Engine::registerAnimTypes(*layouts);
    layouts->registerType<TestFinger>("TestFinger");
  }
  void TearDown() override {
    guide.reset();
    FloorTest::TearDown();
    DataManager::Instance = nullptr;
  }

  // The floor with chair 100 (and 200 when asked) built and kind 100 unlocked.
  // Arrivals after the first wait `interval` seconds.
  void build(bool twoChairs = false, float interval = 1000) {
    store->SetAdornLv(100, 1);
    if (twoChairs) store->SetAdornLv(200, 1);
    store->SetHairLv(100, 1);
    store->SetCustomerUnlock(100, true);
    floor = &layouts->instantiate("GuestsFloor");
    floor->find("Coins")->add<FakeCoins>().record = &record;
    floor->find("UnlockEffect")->add<FakeEffect>().record = &record;
    floor->find("UpgradeEffect")->add<FakeEffect>().record = &record;
    manager = &floor->find("Guests")->require<TouristsManager>();
    barber = &floor->find("Barber")->require<HaircutServer>();
    manager->defaultSpawnGuestInterval = interval;
    frame();
  }
  Service& chair(int i) { return *barber->services[static_cast<size_t>(i)]; }
  std::vector<Tourist*> guests() { return manager->Tourists(); }
  // Runs until `done` or the time is up; true when done.
  template <class F>
  bool runUntil(F done, float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) {
      if (done()) return true;
      frame();
    }
    return done();
  }
  ChoosehairBubble* bubbleOf(Tourist& t) { return t.Bubble.get(); }
  bool raised(const std::string& prefix) const {
    return std::any_of(events.begin(), events.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
  }
  bool has(const std::string& line) const {
    return std::find(record.lines.begin(), record.lines.end(), line) != record.lines.end();
  }

  // The tutorial, when a test starts one: it begins a new game, so it comes before the floor is built.
  GuideManager& startGuide() {
    guide = std::make_unique<GuideManager>(*store, *prefs);
    return *guide;
  }
  TestFinger* fingerOf(Tourist& t) { return t.finger ? t.finger->get<TestFinger>() : nullptr; }

  std::unique_ptr<GuideManager> guide;
  Engine::Object* floor = nullptr;
  TouristsManager* manager = nullptr;
  HaircutServer* barber = nullptr;
};

}  // namespace Lumen::Testing
