/*
 * Answers size and hit questions about a UI rectangle, and turns a wanted size or a set of
 * properties into anchors and size delta. Once an object is laid out, the queries read the stored
 * rectangle and transform, so edits to the public fields show only after the next layout.
 */
#include "engine/ui/rect_transform.hpp"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"

namespace Lumen::Engine {

RectTransform& RectTransform::of(Object& object) {
  if (auto* r = object.get<RectTransform>()) return *r;
  return object.add<RectTransform>();
}

Vec2 RectTransform::size() const {
  if (laidOut_) return {rect_.w, rect_.h};
  return {anchorMin.x == anchorMax.x ? sizeDelta.x : rect_.w, anchorMin.y == anchorMax.y ? sizeDelta.y : rect_.h};
}

Rect RectTransform::screenRect() const {
  Vec2 p[4] = {toScreen({rect_.x, rect_.y}), toScreen({rect_.x + rect_.w, rect_.y}),
               toScreen({rect_.x, rect_.y + rect_.h}), toScreen({rect_.x + rect_.w, rect_.y + rect_.h})};
  float l = p[0].x, r = p[0].x, t = p[0].y, b = p[0].y;
  for (auto& q : p) {
    l = std::min(l, q.x), r = std::max(r, q.x), t = std::min(t, q.y), b = std::max(b, q.y);
  }
  return {l, t, r - l, b - t};
}

bool RectTransform::containsScreenPoint(Vec2 screen) const {
  Vec2 l = screenToLocal(screen);
  // The left and bottom edges count as inside, the right and top ones do not, so two rectangles
  // that share an edge do not both claim a point on it.
  return l.x >= rect_.x && l.y >= rect_.y && l.x < rect_.x + rect_.w && l.y < rect_.y + rect_.h;
}

void RectTransform::stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

Rect RectTransform::parentRect() const {
  // Ancestors without a rectangle are skipped; the nearest one that has it counts.
  for (Object* p = object().parent(); p; p = p->parent())
    if (auto* r = p->get<RectTransform>()) return r->rect_;
  return {};
}

void RectTransform::setSize(Vec2 size) {
  Rect pr = parentRect();
  // With anchors spanning half of a parent 400 wide, a width of 250 is stored as 250 - 200 = 50.
  sizeDelta = size - (anchorMax - anchorMin) * Vec2{pr.w, pr.h};
}

void RectTransform::load(const Properties& p) {
  if (p.has("anchors")) {
    std::string a = p.text("anchors");
    if (a != "stretch") p.fail("anchors=\"" + a + "\": only \"stretch\" is a shorthand");
    // The shorthand comes first because it resets position and size too; the properties read below
    // can then override single values.
    stretch();
  }
  anchorMin = p.vec2("anchorMin", anchorMin);
  anchorMax = p.vec2("anchorMax", anchorMax);
  if (p.has("anchor")) anchorMin = anchorMax = p.vec2("anchor");
  pivot = p.vec2("pivot", pivot);
  anchoredPosition = p.vec2("position", anchoredPosition);
  sizeDelta = p.vec2("size", sizeDelta);
}

}  // namespace Lumen::Engine
