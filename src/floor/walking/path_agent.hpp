#pragma once
// What moves a figure over the floor: it asks the path finder for a route to its destination and walks the route's
// way points at its speed, running its arrival callback once when it reaches the end.
//
//   <PathAgent speed="2" destination="3,1"/>   (a destination in the layout is walked to when the figure starts)
//
//   agent.onReachedCallback = [] { ... };
//   agent.StartNewPath({4, 2});
//
// A step never carries the figure past the way point it walks to: a long frame lands it on the point, so a slow
// frame cannot make it circle the point for ever.
//
// A search that fails is asked again a moment later, from where the figure stands then; when that fails too, the
// figure walks straight to its destination. Whoever waits for its arrival (a chair held for a customer, a visitor
// on his way out) is then never left waiting for good.
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/path/walk_area.hpp"

namespace Lumen {

class PathAgent : public Engine::Component {
 public:
  // Runs once when the end of the current path is reached; it stays set for later paths.
  std::function<void()> onReachedCallback;
  Engine::Vec2 destination{};
  // The unit direction towards the way point while walking, zero while standing.
  Engine::Vec2 desiredVelocity{};
  float speed = 2;  // world units per second
  // Closer than this, a way point counts as reached.
  float nextWaypointDistance = 0.1f;
  // How long after a failed search it is asked again.
  static constexpr float kRetryDelay = 1;
  // The way points being followed; empty while there is no path.
  std::vector<Engine::Vec2> path;
  bool hasPath = false;
  int currentWaypoint = 0;
  bool reachedEndofPath = false;
  bool isPaused = false;

  // Stores the destination and asks for a route to it from where the figure stands; until the answer comes the
  // figure goes on along its old path.
  void StartNewPath(Engine::Vec2 newDist);
  // The path finder's answer: a found route replaces the path being followed; an error is logged, and the search
  // is asked again, or after a second error the figure sets out straight for its destination.
  void OnPathComplete(const Engine::PathResult& p);
  void Pause(bool isPause) { isPaused = isPause; }
  bool IsReachedEndofCurrentPath() const { return reachedEndofPath; }

  void start() override;
  void update() override;
  void onDisable() override;
  void load(const Engine::Properties& p) override;

 private:
  void arrive();
  void request();
  bool destinationGiven_ = false;
  // Failed answers in a row for the current destination.
  int failures_ = 0;
};

}  // namespace Lumen
