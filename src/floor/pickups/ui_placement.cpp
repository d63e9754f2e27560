#include "floor/pickups/ui_placement.hpp"

#include "engine/core/object.hpp"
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
  rect->anchoredPosition = local - (lo + (hi - lo) * rect->pivot);
}

void PlaceUiAt(Object& o, Vec3 world) {
  o.setPosition(world);
  Vec3 local = o.localPosition();
  PlaceUi(o, {local.x, local.y});
}

}  // namespace Lumen
