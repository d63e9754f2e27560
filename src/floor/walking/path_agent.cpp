#include "floor/walking/path_agent.hpp"

#include <glm/geometric.hpp>

#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/path/path_finder.hpp"

namespace Lumen {

using namespace Engine;

void PathAgent::load(const Properties& p) {
  speed = p.number("speed", speed);
  nextWaypointDistance = p.number("nextWaypointDistance", nextWaypointDistance);
  if (p.has("destination")) {
    destination = p.vec2("destination");
    destinationGiven_ = true;
  }
}

void PathAgent::start() {
  // A figure built without a destination stands where it was put until someone sends it somewhere.
  if (destinationGiven_) StartNewPath(destination);
}

void PathAgent::StartNewPath(Vec2 newDist) {
  destination = newDist;
  destinationGiven_ = true;
  failures_ = 0;
  cancelInvoke("retryPath");
  request();
}

void PathAgent::request() {
  Vec3 here = object().position();
  world().system<PathFinder>().request(*this, {here.x, here.y}, destination,
                                       [this](const PathResult& r) { OnPathComplete(r); });
}

void PathAgent::OnPathComplete(const PathResult& p) {
  if (!p.ok()) {
    Log::warning("{}: no path to ({}, {}): {}", object().path(), destination.x, destination.y, toString(p.status));
    if (++failures_ == 1) {
      // The figure goes on along its old path, or stands, until the second answer.
      invoke("retryPath", kRetryDelay, [this] { request(); });
      return;
    }
    // A figure that waits for a route that never comes would stand there for good: it walks straight instead.
    Log::warning("{}: walks straight to ({}, {})", object().path(), destination.x, destination.y);
    failures_ = 0;
    path = {destination};
    hasPath = true;
    currentWaypoint = 0;
    return;
  }
  failures_ = 0;
  path = p.waypoints;
  hasPath = true;
  currentWaypoint = 0;
}

void PathAgent::onDisable() {
  // A pooled figure comes back with a new destination; an old search asked again would send it off.
  cancelInvoke("retryPath");
  failures_ = 0;
}

void PathAgent::update() {
  if (isPaused) {
    desiredVelocity = {0, 0};
    return;
  }
  if (!hasPath) return;
  if (currentWaypoint < static_cast<int>(path.size())) {
    reachedEndofPath = false;
    Vec3 pos = object().position();
    Vec2 to = path[static_cast<size_t>(currentWaypoint)] - Vec2{pos.x, pos.y};
    float distance = glm::length(to);
    Vec2 direction = distance > 0.00001f ? to / distance : Vec2{0, 0};
    desiredVelocity = direction;
    float step = speed * world().time().delta;
    if (distance < nextWaypointDistance || step >= distance) ++currentWaypoint;
    // Never past the point walked to.
    Vec2 moved = Vec2{pos.x, pos.y} + direction * std::min(step, distance);
    object().setPosition({moved.x, moved.y, pos.z});
  }
  // The last way point reached in this frame counts as the arrival of this frame.
  if (currentWaypoint >= static_cast<int>(path.size()) && !reachedEndofPath) arrive();
}

void PathAgent::arrive() {
  if (onReachedCallback) {
    // A copy: the callback may give the figure its next destination and callback.
    auto callback = onReachedCallback;
    world().guarded(&object(), "arrival", callback);
  }
  currentWaypoint = 0;
  reachedEndofPath = true;
  path.clear();
  hasPath = false;
  desiredVelocity = {0, 0};
}

}  // namespace Lumen
