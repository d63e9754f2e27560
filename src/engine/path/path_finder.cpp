/*
 * Keeps a queue of route requests and one walk graph built from the set data and the enabled
 * NavArea components. Changes to the ground just mark the graph as dirty, and the next search
 * rebuilds it, so many changes in a frame cost one build. afterUpdate takes due requests off the
 * queue and answers them through the callbacks.
 */
#include "engine/path/path_finder.hpp"

#include <algorithm>

#include "engine/core/layout.hpp"

namespace Lumen::Engine {

PathFinder::PathFinder(World& world, WalkSettings settings) : world_(world), settings_(settings) {
  // Areas built before the finder existed could not sign in; find them.
  std::vector<NavArea*> found;
  for (const auto* roots : {&world.roots(), &world.keptRoots()})
    for (Object* o : *roots) o->getAllInChildren(found);
  for (NavArea* a : found)
    if (a->isActiveAndEnabled()) add(*a);
}

PathFinder::~PathFinder() = default;

void PathFinder::registerTypes(Layouts& layouts) { layouts.registerType<NavArea>("NavArea"); }

void PathFinder::setArea(WalkAreaData area) {
  // The constructor throws before data_ is touched, so a refused area leaves the old ground in
  // use.
  WalkGraph check(area, settings_);  // rejects a bad polygon here, not on some later frame
  data_ = std::move(area);
  dirty_ = true;
}

void PathFinder::add(NavArea& area) {
  if (std::find(areas_.begin(), areas_.end(), &area) == areas_.end()) areas_.push_back(&area);
  dirty_ = true;
}

void PathFinder::remove(NavArea& area) {
  std::erase(areas_, &area);
  dirty_ = true;
}

const WalkGraph& PathFinder::graph() {
  if (dirty_ || !graph_) {
    WalkAreaData all = data_;
    for (NavArea* a : areas_) (a->obstacle ? all.obstacles : all.walkable).push_back(a->worldPoints());
    // If building throws, dirty_ stays set and the next search tries again.
    graph_ = std::make_unique<WalkGraph>(all, settings_);
    dirty_ = false;
  }
  return *graph_;
}

PathResult PathFinder::find(Vec2 start, Vec2 end) { return graph().find(start, end); }

void PathFinder::request(Component& requester, Vec2 start, Vec2 end, Callback done) {
  // A replacement keeps the old place in the queue but takes the current frame number, so it waits
  // for a later frame again.
  Request r{Handle<Component>(&requester), &requester, start, end, std::move(done), world_.time().frame};
  for (auto& old : requests_)
    if (old.key == &requester) {
      old = std::move(r);
      return;
    }
  requests_.push_back(std::move(r));
}

void PathFinder::afterUpdate() {
  // Only requests from an earlier frame are due, so an answer never lands inside the call that asked.
  uint64_t frame = world_.time().frame;
  // Due requests are moved out before any callback runs, because a callback may call request() and
  // change the queue. With answersPerFrame at 2, five due requests take three frames.
  std::vector<Request> due;
  for (auto it = requests_.begin(); it != requests_.end() && int(due.size()) < settings_.answersPerFrame;) {
    if (!it->requester) {
      it = requests_.erase(it);
    } else if (it->frame < frame) {
      due.push_back(std::move(*it));
      it = requests_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& r : due) {
    Component* owner = r.requester.get();
    if (!owner || owner->object().destroyed()) continue;  // by an earlier callback of this batch
    world_.guarded(&owner->object(), "path answer", [&] {
      // The search sits inside the guard too, since rebuilding the graph can throw; that request
      // then ends without an answer and the others go on.
      PathResult result = find(r.start, r.end);
      if (r.done) r.done(result);
    });
  }
}

void PathFinder::objectDestroyed(Object& object) {
  std::erase_if(requests_, [&](const Request& r) {
    Component* c = r.requester.get();
    return !c || &c->object() == &object;
  });
}

// ---- NavArea.

void NavArea::load(const Properties& p) {
  if (!p.has("points")) p.fail("<NavArea> needs points=\"x,y x,y x,y ...\"");
  if (auto bad = parsePolygon(p.text("points"), points)) p.fail("points: " + *bad);
  obstacle = p.flag("obstacle");
}

void NavArea::onEnable() {
  // Without a finder nothing is lost: its constructor collects the areas that are already enabled.
  if (auto* finder = world().findSystem<PathFinder>()) finder->add(*this);
}

void NavArea::onDisable() {
  if (auto* finder = world().findSystem<PathFinder>()) finder->remove(*this);
}

Polygon NavArea::worldPoints() const {
  Polygon out;
  // A mirroring transform may reverse the winding; WalkGraph puts it right when it builds.
  for (Vec2 p : points) out.push_back(object().transformPoint(p));
  return out;
}

}  // namespace Lumen::Engine
