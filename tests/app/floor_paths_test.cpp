// Every place the real floor sends a figure to can be walked to from the street: each point of every area figures
// draw points from, every queue slot, every worker's and guest's place at a station, the cats' spots, the staff's
// rounds, and the visitors' stands and rounds. A place the path finder cannot reach leaves whoever is sent there
// standing on the spot for good.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "drive.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/path/path_finder.hpp"
#include "floor/guests/guest_queue.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "floor/staff/employees.hpp"
#include "floor/stations/service.hpp"
#include "floor/visitors/special_visitors.hpp"
#include "floor/watch_area.hpp"
#include "floor/yard/cats.hpp"
#include "sample_saves.hpp"

using namespace Lumen;
using namespace Lumen::Drive;
using Lumen::Engine::Vec2;

// Boots the game twice, first to get a running floor on which the sample save is applied, then
// again so that the second start loads the floor with that save in place. It then gathers named
// points from the live scene into one list and asks the path finder for a way to each from the
// centre of the tourists' spawn area. Failures are collected and reported together at the end, so
// one run names every unreachable place with its status.
TEST(FloorPaths, EveryPlaceAFigureIsSentToIsReachableOnTheFullyBuiltFloor) {
  DriveOptions options;
  options.scene = "Start";
  std::ostringstream out;
  Driver driver(options, out);
  driver.run("set Guide 22");
  driver.run("set PrivacyState 1");
  driver.run("until Floor/Tiles 120");
  SampleSaves::MidGame();
  SampleSaves::MeetEveryVisitor();
  SampleSaves::FullyBuilt();
  driver.restart(1);
  driver.run("until Floor/Tiles 120");
  driver.runFor(2);

  Engine::World& world = driver.world();
  ASSERT_NE(TouristsManager::Instance, nullptr);
  // The fatal checks around this line end the test before a null manager or spawn area is
  // dereferenced.
  WatchArea* street = TouristsManager::Instance->spawnArea.get();
  ASSERT_NE(street, nullptr);
  const Vec2 from = street->CenterPos();

  struct Place {
    std::string what;
    Vec2 at;
  };
  std::vector<Place> places;
  std::vector<WatchArea*> areas;
  std::vector<GuestQueue*> queues;
  std::vector<Service*> services;
  std::vector<CatsManager*> cats;
  std::vector<Patroller*> patrols;
  for (Engine::Object* root : world.roots()) {
    root->getAllInChildren(areas);
    root->getAllInChildren(queues);
    root->getAllInChildren(services);
    root->getAllInChildren(cats);
    root->getAllInChildren(patrols);
  }
  // A null entry is skipped, so an unfilled reference in the scene does not count as an
  // unreachable place. The object's path goes into the label so that a failure can be traced to
  // its node.
  auto point = [&](const std::string& what, const Engine::Object* o) {
    if (o) places.push_back({what + " " + o->path(), {o->position().x, o->position().y}});
  };
  for (CatsManager* c : cats)
    for (auto* spots : {&c->indoorSpots, &c->fountainSpots, &c->backyardSpots})
      for (auto& s : *spots) point("cat spot", s.get());
  for (Patroller* p : patrols)
    for (auto& w : p->WayPoints) point("round", w.get());
  for (WatchArea* a : areas) {
    // A grid over the box, its corners included.
    const auto& c = a->worldPoints;
    for (int i = 0; i <= 4; ++i)
      for (int j = 0; j <= 4; ++j) {
        // The corners run round the box, so 0 to 1 and 3 to 2 are opposite edges walked in the
        // same direction. With i = 2 and j = 1 the point lies a quarter of the way from the middle
        // of the first edge to the middle of the other. Each area gives 25 points, and a tilted
        // box works as well as an upright one.
        Vec2 top = c[0] + (c[1] - c[0]) * (i / 4.f), bottom = c[3] + (c[2] - c[3]) * (i / 4.f);
        places.push_back({a->object().path() + " (area)", top + (bottom - top) * (j / 4.f)});
      }
  }
  for (GuestQueue* q : queues)
    for (int i = 0; i < q->Capacity; ++i)
      places.push_back({q->object().path() + " slot " + std::to_string(i), q->SlotPosition(i)});
  for (Service* s : services) {
    Engine::Vec3 w = s->WorkerPoint(), g = s->GuestPoint();
    places.push_back({s->object().path() + " worker", {w.x, w.y}});
    places.push_back({s->object().path() + " guest", {g.x, g.y}});
  }
  // Without a visitors' instance their stops are left out and the other places are still checked.
  if (SpecialVisitors* v = SpecialVisitors::Instance) {
    std::vector<Engine::Object*> stops;
    for (auto* list : {&v->billionaireWayPoints, &v->gangsterWayPoints})
      for (auto& h : *list) stops.push_back(h.get());
    for (auto* h :
         {&v->borrinPositionTran, &v->hairMasterPositionTran, &v->quintorPositionTran, &v->miniGameGirlPositiontran})
      stops.push_back(h->get());
    for (Engine::Object* s : stops) point("visitor", s);
  }
  // Without this floor the test would pass on an empty list, for instance if the searches under
  // the roots found nothing.
  ASSERT_GT(places.size(), 100u);

  auto& paths = world.system<Engine::PathFinder>();
  std::vector<std::string> unreachable;
  for (const Place& p : places) {
    Engine::PathResult r = paths.find(from, p.at);
    if (!r.ok())
      unreachable.push_back(p.what + " at " + std::to_string(p.at.x) + "," + std::to_string(p.at.y) + ": " +
                            Engine::toString(r.status));
  }
  std::string list;
  for (const std::string& u : unreachable) list += "\n  " + u;
  EXPECT_TRUE(unreachable.empty()) << unreachable.size() << " of " << places.size() << " places:" << list;
  EXPECT_TRUE(driver.takeErrors().empty());
}
