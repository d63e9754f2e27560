/*
 * Moves a figure through a cycle of resting, asking for a path and walking it. update() runs the
 * cycle: while no waypoints remain it waits for restUntil_ and then calls pickDestination(), whose
 * callback supplies the next path. Random numbers come from the game's shared generator through
 * PlaygroundRandom, which has to be among the world's systems.
 */
#include "app/playground/wanderer.hpp"

#include <glm/geometric.hpp>

#include "engine/anim/skeleton.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/path/path_finder.hpp"

namespace Lumen {

using namespace Engine;

// The layout gives two corners, while area holds a corner and a size. A missing corner keeps its
// present place: with only "from" set to (0, 0), the default area becomes 0, 0, 4, 3.
void Wanderer::load(const Properties& p) {
  speed = p.number("speed", speed);
  Vec2 lo = p.vec2("from", {area.x, area.y});
  Vec2 hi = p.vec2("to", {area.x + area.w, area.y + area.h});
  area = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Wanderer::start() {
  skeleton_ = object().get<Skeleton>();
  // A first rest of up to two seconds keeps the figures from all setting off together.
  restUntil_ = static_cast<float>(world().time().time) +
               static_cast<float>(world().system<PlaygroundRandom>().random.unit()) * 2.f;
}

void Wanderer::pickDestination() {
  auto& rnd = world().system<PlaygroundRandom>().random;
  auto& paths = world().system<PathFinder>();
  Vec2 target{};
  // After twenty misses the last point is requested anyway, and the callback handles a refusal.
  for (int tries = 0; tries < 20; ++tries) {
    target = {area.x + static_cast<float>(rnd.unit()) * area.w, area.y + static_cast<float>(rnd.unit()) * area.h};
    if (paths.graph().walkable(target)) break;
  }
  // Set before the request, so a callback that runs at once is not overwritten; until it is
  // cleared, update() asks for no second path.
  waiting_ = true;
  Vec3 here = object().position();
  paths.request(*this, {here.x, here.y}, target, [this](const PathResult& r) {
    waiting_ = false;
    if (!r.ok()) {
      // A short pause before the next try, so a figure with no route does not ask again every
      // frame.
      restUntil_ = static_cast<float>(world().time().time) + 0.5f;
      return;
    }
    path_ = r.waypoints;
    next_ = 0;
  });
}

void Wanderer::update() {
  float now = static_cast<float>(world().time().time);
  if (!walking()) {
    if (skeleton_) skeleton_->playIfNotPlaying("daiji");
    if (!waiting_ && now >= restUntil_) pickDestination();
    return;
  }
  Vec3 pos = object().position();
  Vec2 here{pos.x, pos.y};
  float step = speed * world().time().delta;
  // Walk through as many waypoints as this frame's step reaches, never past the last one.
  while (walking() && step > 0) {
    Vec2 to = path_[next_] - here;
    float d = glm::length(to);
    // With a step of 0.5 and a waypoint 0.2 away, the figure reaches it and spends the other 0.3
    // towards the next. A distance of zero also ends here, so the division below never sees one.
    if (d <= step) {
      here = path_[next_++];
      step -= d;
      continue;
    }
    Vec2 dir = to / d;
    here += dir * step;
    step = 0;
    // Almost vertical movement keeps the last facing, which avoids flickering between left and
    // right.
    if (skeleton_ && std::abs(dir.x) > 0.05f) skeleton_->setScaleX(dir.x < 0 ? -1.f : 1.f);
  }
  object().setPosition({here.x, here.y, pos.z});
  if (skeleton_) skeleton_->playIfNotPlaying("zoulu");
  if (!walking()) {
    ++walks_;
    // Rests between 0.5 and 3 seconds after a finished walk.
    restUntil_ = now + 0.5f + static_cast<float>(world().system<PlaygroundRandom>().random.unit()) * 2.5f;
  }
}

void registerPlaygroundTypes(Layouts& layouts) { layouts.registerType<Wanderer>("Wanderer"); }

}  // namespace Lumen
