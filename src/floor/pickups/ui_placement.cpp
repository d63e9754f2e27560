/*
 * Converts between world, screen and UI-layer coordinates for objects placed by script. World
 * points go through the camera's view to screen pixels and then into the layer, while PlaceUi
 * inverts the anchor formula so that the first layout lands on the requested spot.
 */
#include "floor/pickups/ui_placement.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/world_pass.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Lumen {

using namespace Engine;

void PlaceUi(Object& o, Vec2 local) {
  o.setLocalPosition(local);
  auto* rect = o.get<RectTransform>();
  if (!rect || rect->canvas()) return;  // laid out before: the layout keeps this move
  Rect parent = rect->parentRect();
  Vec2 lo{parent.x + rect->anchorMin.x * parent.w, parent.y + rect->anchorMin.y * parent.h};
  Vec2 hi{parent.x + rect->anchorMax.x * parent.w, parent.y + rect->anchorMax.y * parent.h};
  // With a parent spanning x -50 to 50, both anchors at 0 and local x 30, the reference is -50 and
  // the anchored x becomes 80.
  rect->anchoredPosition = local - (lo + (hi - lo) * rect->pivot);
}

void PlaceUiAt(Object& o, Vec3 world) {
  o.setPosition(world);
  Vec3 local = o.localPosition();
  PlaceUi(o, {local.x, local.y});
}

Vec2 WorldPointInLayer(const World& world, Vec3 at, const Object& layer) {
  View view = world.findSystem<WorldPass>() ? world.system<WorldPass>().view() : View{};
  Vec2 screen = view.toScreen({at.x, at.y});
  auto* rect = layer.get<RectTransform>();
  return rect ? rect->screenToLocal(screen) : layer.inverseTransformPoint(screen);
}

Vec2 UiPointInLayer(const Object& target, const Object& layer) {
  auto* rect = target.get<RectTransform>();
  auto* into = layer.get<RectTransform>();
  // Without rectangles on both sides, the target's plain position stands in for its middle.
  if (!rect || !into) return layer.inverseTransformPoint({target.position().x, target.position().y});
  Rect r = rect->screenRect();
  return into->screenToLocal({r.x + r.w / 2, r.y + r.h / 2});
}

}  // namespace Lumen
