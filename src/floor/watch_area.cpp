/*
 * Turns a box collider into a fixed world rectangle at awake, then serves random points from it.
 * The centre is worked out afresh on request, so moving the object later shifts CenterPos but not
 * RandomPos.
 */
#include "floor/watch_area.hpp"

#include "core/utils/game_services.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/random.hpp"

namespace Lumen {

using namespace Engine;

void WatchArea::awake() {
  BoxCollider& box = object().require<BoxCollider>();
  areaCollider2d = &box;
  Vec2 h = box.size * 0.5f;
  const Object& o = object();
  worldPoints = {o.transformPoint(box.offset + Vec2{-h.x, h.y}), o.transformPoint(box.offset + Vec2{h.x, h.y}),
                 o.transformPoint(box.offset + Vec2{h.x, -h.y}), o.transformPoint(box.offset + Vec2{-h.x, -h.y})};
  box.setEnabled(false);
}

Vec2 WatchArea::RandomPos() const { return RandomPos(world().system<GameServices>().random); }

Vec2 WatchArea::RandomPos(Random& random) const {
  auto between = [&](float a, float b) { return a + (b - a) * random.unit(); };
  // Corner 2 holds the bottom edge and corner 0 the top. An unscaled 3 by 1.5 box centred on (-4,
  // -6) gives x from -5.5 to -2.5.
  float x = between(worldPoints[0].x, worldPoints[1].x);
  float y = between(worldPoints[2].y, worldPoints[0].y);
  return {x, y};
}

Vec2 WatchArea::CenterPos() const {
  BoxCollider* box = areaCollider2d.get();
  return object().transformPoint(box ? box->offset : Vec2{});
}

}  // namespace Lumen
