// The beauty wing's stations: how long a job lasts and what it pays with and without the billboard bonus, the
// beauty bed's blanket and the workers, and the coins a building earns on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "../floor_fixture.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/pool/object_pool.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui_system.hpp"
#include "floor/stations/beauty_bed_server.hpp"
#include "floor/stations/foot_massage_server.hpp"
#include "floor/stations/nail_art_server.hpp"
#include "floor/stations/passive_income.hpp"
#include "floor/stations/spa_server.hpp"
#include "state/bean_manager.hpp"

using namespace Lumen;
using namespace Lumen::Testing;

namespace {

// Per building, levels 0-2: OtherCostAllVal and OutputAllVal.
std::string wingTables() {
  // One row per level is made from each entry, and the array index is the level. Group 1200 thus
  // costs 16 at level 1 and 27 at level 2.
  struct G {
    int group;
    int cost[3];
    int output[3];
  };
  // Level 0 is the locked state and is zero throughout. The four job stations have only a cost and
  // 2200 has only an output, so a coin amount shows which column it was read from.
  const G groups[] = {{700, {0, 7, 12}, {0, 0, 0}},
                      {1200, {0, 16, 27}, {0, 0, 0}},
                      {1300, {0, 40, 55}, {0, 0, 0}},
                      {2000, {0, 105, 125}, {0, 0, 0}},
                      {2200, {0, 0, 0}, {0, 19, 27}}};
  std::string rows;
  int id = 1;
  // The IDs run on across the groups, 1 to 15, and the comma goes before every row but the first,
  // which keeps the joined text a valid JSON array.
  for (const G& g : groups)
    for (int level = 0; level < 3; ++level)
      rows += (rows.empty() ? "" : ",") + std::string("{\"ID\":") + std::to_string(id++) +
              ",\"Group\":" + std::to_string(g.group) + ",\"Level\":" + std::to_string(level) +
              ",\"OtherCostAllVal\":" + std::to_string(g.cost[level]) +
              ",\"OutputAllVal\":" + std::to_string(g.output[level]) + "}";
  return "[" + rows + "]";
}

// The bonuses: 500 and 600 at rate 2 on level 1, 3 on level 2; level 3 of 500 has a rate with a fraction.
const char* kBillboards = R"([{"ID":1,"Group":500,"Level":1,"Rate":"2"},{"ID":2,"Group":500,"Level":2,"Rate":"3"},)"
                          R"({"ID":3,"Group":500,"Level":3,"Rate":"1.5"},{"ID":4,"Group":600,"Level":1,"Rate":"2"},)"
                          R"({"ID":5,"Group":600,"Level":2,"Rate":"3"}])";

class BeautyWing : public FloorTest {
 protected:
  // StateTest's set-up is called directly, passing over FloorTest's, so that the wing's own tables
  // are written before start() and the systems are added by hand below.
  void SetUp() override {
    StateTest::SetUp();
    auto tables = fixtureTables();
    tables["Adorn"] = wingTables();
    tables["Advertising"] = kBillboards;
    writeTables(tables);
    start();
    world.addSystem<GameServices>(random, *prefs);
    layouts = &world.addSystem<Engine::Layouts>(world, LUMEN_SOURCE_DIR "/tests/floor/layouts");
    registerFloorTypes(*layouts);
    Engine::registerUiTypes(*layouts);
    auto& paths = world.addSystem<Engine::PathFinder>(world);
    // The walkable square reaches 20 units each way from the origin, which takes in the queue, the
    // place and the guest's and worker's spots that wing() sets up.
    paths.setArea({{{{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}}, {}});
    world.addSystem<Engine::Skeletons>(world, LUMEN_SOURCE_DIR "/assets/skeletons");
    world.addSystem<Engine::Tweens>(world);
    world.addSystem<Engine::ObjectPool>(world, *layouts);
    DataManager::Instance = data.get();
    errorsBefore = Engine::Log::errorCount();
    context();
  }
  // The global pointer is cleared after the base tear-down, so that it stays set while the floor
  // is being taken apart and does not outlive the test.
  void TearDown() override {
    FloorTest::TearDown();
    DataManager::Instance = nullptr;
  }

  // A station of type T with one place of `group` at `level`, its queue holding one customer.
  template <class T>
  T& wing(ServiceType type, int group, int level, const char* placeName = "Place") {
    // The store gets the level before the station exists, so the level is already there when the
    // server first runs.
    store->SetAdornLv(group, level);
    GuestQueue& q = queue("Queue", {0, 0}, {1, 0}, 3, 0.7f);
    Engine::Object& o = world.create("Station");
    Engine::Object& place = world.create(placeName, &o);
    place.setPosition({3, 2, 0});
    auto& s = place.add<Service>();
    s.serviceId = std::to_string(group);
    s.serviceType = type;
    world.create("Guest", &place).setPosition({2, 2, 0});
    s.guestPsotion = place.find("Guest");
    world.create("Worker", &place).setPosition({3, 2.2f, 0});
    s.workerPosition = place.find("Worker");
    // The server sits on the parent object and is added once its child place has a complete
    // Service: id, type, guest spot and worker spot.
    auto& server = o.add<T>();
    server.serviceType = type;
    server.queue = &q;
    service = &s;
    customer = &guest("Customer");
    // The customer joins last, when the server already has its type and its queue. No frame runs
    // in here, so a test can still attach workers or sprites before the station first updates.
    q.Enqueue(*customer);
    return server;
  }

  // Runs until the job starts, then returns how long it ran before it paid.
  float jobLength() {
    // This is an EXPECT because gtest's ASSERT macros return without a value and cannot be used in
    // a function returning float.
    EXPECT_TRUE(until([&] { return service->state == ServiceState::Work; }, 20));
    // Coins from before the job must go, or the loop below would stop at once and report a length
    // of 0.
    record.clear();
    float t = 0;
    // Each frame counts as 0.05 s. A job that never pays ends the loop at about 30, far from
    // either expected duration, so the caller's comparison fails instead of the test hanging.
    while (coins().empty() && t < 30) {
      frame();
      t += 0.05f;
    }
    return t;
  }

  std::vector<std::string> coins() const {
    std::vector<std::string> out;
    for (const auto& l : record.lines)
      if (l.rfind("coin ", 0) == 0) out.push_back(l);
    return out;
  }

  // The condition is tested before each frame, so one that already holds costs no time, and once
  // more after the last frame. False means the time ran out.
  bool until(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) {
      if (done()) return true;
      frame();
    }
    return done();
  }

  // Both are set anew by each wing() call and point at objects the world owns, so they hold only
  // until those objects are destroyed.
  Service* service = nullptr;
  Tourist* customer = nullptr;
};

}  // namespace

// Sixteen jobs run in one world, four stations at four bonus levels, so the store's bonus settings
// carry over from round to round and each round has to set what it relies on.
TEST_F(BeautyWing, EachStationTakesItsFixedTimeAndPaysItsPriceTimesTheRunningBonus) {
  struct Case {
    ServiceType type;
    int group;
    float duration;
    int64_t price;
  };
  // The prices are the level 1 costs from wingTables(), matching the level 1 passed to wing()
  // below.
  const Case cases[] = {{ServiceType::Facial, 1200, 10, 16},
                        {ServiceType::NailArt, 700, 4, 7},
                        {ServiceType::SPA, 2000, 10, 105},
                        {ServiceType::ZuLiao, 1300, 4, 40}};
  for (const Case& c : cases)
    for (int bonusLevel : {0, 1, 2, 3}) {
      SCOPED_TRACE(std::to_string(c.group) + " bonus level " + std::to_string(bonusLevel));
      // Bonus level 0 is played by hiding the billboard. From the second station on, the store
      // still holds level 3 from the round before.
      if (bonusLevel > 0) {
        store->SetAdvertisingLV(500, bonusLevel);
        store->SetAdvertisingShow(500, true);
      } else {
        store->SetAdvertisingShow(500, false);
      }
      // The bonus of the passive coins never touches a job.
      store->SetAdvertisingShow(600, true);
      // A template argument cannot be picked at run time, so each service type names its server
      // class here; the default branch is ZuLiao.
      switch (c.type) {
        case ServiceType::Facial:
          wing<MeiRongServer>(c.type, c.group, 1, "meirongchuang");
          break;
        case ServiceType::NailArt:
          wing<NailArtServer>(c.type, c.group, 1);
          break;
        case ServiceType::SPA:
          wing<SPAServer>(c.type, c.group, 1, "spayugang");
          break;
        default:
          wing<zuliaoServer>(c.type, c.group, 1);
          break;
      }
      float took = jobLength();
      // The tolerance is just over two frames of 0.05 s, since both the start and the payment are
      // only noticed at a frame's end.
      EXPECT_NEAR(took, c.duration, 0.11f);
      int rate = bonusLevel == 1 ? 2 : bonusLevel == 2 ? 3 : 1;  // 1.5 is not a whole rate: paid once
      ASSERT_EQ(coins().size(), 1u);
      // For example, the spa at bonus level 2 pays 105 times 3, so the line reads "coin 315 2000
      // right".
      EXPECT_EQ(coins()[0], "coin " + std::to_string(c.price * rate) + " " + std::to_string(c.group) + " right");
      EXPECT_EQ(service->state, ServiceState::Idle);
      EXPECT_EQ(service->currentOutComeType, 0);
      // The next round creates objects with these same names, and lookup goes by name, so the old
      // ones have to be gone first; the frame lets their removal pass.
      world.find("Station")->destroy();
      world.find("Queue")->destroy();
      customer->object().destroy();
      frame();
    }
}

TEST_F(BeautyWing, TheBlanketCoversTheBedOnlyWhileItWorksAndTheBeauticianStandsWhileItIsBuilt) {
  auto& bed = wing<MeiRongServer>(ServiceType::Facial, 1200, 0, "meirongchuang");
  Engine::Object& place = service->object();
  auto& art = world.create("Art", &place).add<Engine::SpriteRenderer>();
  auto& blanket = world.create("Front", &place).add<Engine::SpriteRenderer>();
  // The blanket is the second entry; the first is the bed's own picture.
  service->spriteRenderers = {&art, &blanket};
  Engine::Object& beautician = world.create("Beautician", &place);
  bed.worker = &beautician;
  frame();
  EXPECT_EQ(bed.meirongBed.get(), &place);
  EXPECT_FALSE(blanket.enabled());
  EXPECT_FALSE(beautician.activeSelf());
  EXPECT_EQ(service->state, ServiceState::Locked);  // nobody is taken up at a locked bed
  EXPECT_NE(customer->currentQueue.get(), nullptr);

  // Built: the beautician comes, the blanket stays off until a job is 0.8 s old.
  store->SetAdornLv(1200, 1);
  // The store and the bed are told separately, and the effect on the beautician is expected at
  // once, without a frame in between.
  bed.SetLevel(*service, 1);
  EXPECT_TRUE(beautician.activeSelf());
  EXPECT_FALSE(blanket.enabled());
  ASSERT_TRUE(until([&] { return service->state == ServiceState::Work; }, 20));
  // The two runs stop at 0.7 s and 0.9 s into the job, one on each side of the blanket's delay.
  run(0.7f);
  EXPECT_FALSE(blanket.enabled());
  run(0.2f);
  EXPECT_TRUE(blanket.enabled());
  // An upgrade during the job keeps it on; the end takes it off.
  bed.SetLevel(*service, 2);
  EXPECT_TRUE(blanket.enabled());
  // With the 0.9 s already run this makes 10.1 s, just past the facial's ten seconds.
  run(9.2f);
  EXPECT_EQ(service->state, ServiceState::Idle);
  EXPECT_FALSE(blanket.enabled());
  bed.SetLevel(*service, 3);
  EXPECT_FALSE(blanket.enabled());
}

TEST_F(BeautyWing, TheFootMasseurFollowsTheChairsLevel) {
  auto& chair = wing<zuliaoServer>(ServiceType::ZuLiao, 1300, 1);
  Engine::Object& masseur = world.create("Masseur", &service->object());
  chair.worker = &masseur;
  frame();
  EXPECT_TRUE(masseur.activeSelf());
  // As with the bed, the worker is hidden by the call itself, with no frame needed.
  chair.SetLevel(*service, 0);
  EXPECT_FALSE(masseur.activeSelf());
}

TEST_F(BeautyWing, ABuildingEarnsItsOutputEveryIntervalTimesThePassiveBonus) {
  Engine::Object& o = world.create("DessertBar");
  auto& s = o.add<Service>();
  s.serviceId = "2200";
  auto& tip = o.add<ServiceTip>();
  tip.groupId = 2200;
  // Locked: the row earns nothing, and the routine keeps waiting.
  run(30.1f);
  EXPECT_TRUE(coins().empty());
  store->SetAdornLv(2200, 1);
  // This brings the clock to 59.9 s, just short of the second 30 s mark. Unlocking the building
  // partway neither pays at once nor restarts the interval.
  run(29.8f);
  EXPECT_TRUE(coins().empty());
  run(0.3f);
  EXPECT_EQ(coins(), std::vector<std::string>{"coin 19 2200 right"});
  store->SetAdornLv(2200, 2);
  store->SetAdvertisingLV(600, 2);
  store->SetAdvertisingShow(600, true);
  store->SetAdvertisingShow(500, true);  // the job bonus does not count here
  record.clear();
  // The clock goes from 60.2 s to 90.2 s and passes one payment, which uses the level and bonus in
  // force by then: 27 times 3 is 81.
  run(30);
  EXPECT_EQ(coins(), std::vector<std::string>{"coin 81 2200 right"});
}
