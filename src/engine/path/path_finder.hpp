#pragma once
// The path-finding service of the floor: figures ask for a route from where they stand to where they go, and get
// their answer on a later frame, on the main thread, as way points around the furniture or as an error.
//
//   auto& paths = world.addSystem<PathFinder>(world);
//   paths.request(agent, agent.object().position(), target, [&](const PathResult& r) { if (r.ok()) follow(r); });
//
// The ground comes from NavArea components in the scene (<NavArea points="..."/>, <NavArea obstacle="true" .../>)
// and from setArea(); it is rebuilt on the next answer after either changes.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/world.hpp"
#include "engine/path/walk_area.hpp"

namespace Lumen::Engine {

class Layouts;
class NavArea;

class PathFinder : public System {
 public:
  using Callback = std::function<void(const PathResult&)>;

  explicit PathFinder(World& world, WalkSettings settings = {});
  ~PathFinder() override;

  // Makes NavArea known to layout files.
  static void registerTypes(Layouts& layouts);

  // Ground given as data, used together with the scene's NavArea components.
  void setArea(WalkAreaData area);
  // Call after moving an object that carries a NavArea; adding, removing or toggling one needs no call.
  void invalidate() { dirty_ = true; }

  // Queues a search; `done` runs on a later frame unless the requester is destroyed first. A new request from the
  // same requester replaces its pending one.
  void request(Component& requester, Vec2 start, Vec2 end, Callback done);
  size_t pending() const { return requests_.size(); }

  // Answers at once; for tools, tests and checks of authored ground.
  PathResult find(Vec2 start, Vec2 end);
  const WalkGraph& graph();

  void afterUpdate() override;
  void objectDestroyed(Object& object) override;

  // Used by NavArea.
  void add(NavArea& area);
  void remove(NavArea& area);

 private:
  struct Request {
    Handle<Component> requester;
    const Component* key;
    Vec2 start, end;
    Callback done;
    uint64_t frame;
  };

  World& world_;
  WalkSettings settings_;
  WalkAreaData data_;
  std::vector<NavArea*> areas_;
  std::unique_ptr<WalkGraph> graph_;
  bool dirty_ = true;
  std::vector<Request> requests_;
};

// One polygon of the ground on a scene object: walkable, or an obstacle when `obstacle` is set. Points are in the
// object's local space, so a piece of furniture can carry its own footprint.
class NavArea : public Component {
 public:
  Polygon points;
  bool obstacle = false;

  void load(const Properties& p) override;
  void onEnable() override;
  void onDisable() override;
  // The points in world space, as the finder uses them.
  Polygon worldPoints() const;
};

}  // namespace Lumen::Engine
