/*
 * Scrolls a content rectangle under a viewport by changing its anchored position. Drags, the
 * wheel, the per-frame motion and setNormalizedPosition each work out a wanted position, most of
 * them correct it with offsetFor, and all end in setContent, which writes it and emits the signal.
 * During a drag lateUpdate measures the speed; after the release it spends that speed as inertia,
 * or springs the content back. Bounds come from the last layout's rectangles.
 */
#include "engine/ui/scroll_rect.hpp"

#include <cmath>
#include <limits>

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Lumen::Engine {

namespace {
// Resistance past an end: the further the pull, the less of it shows, and the result stays below
// the view's size. In a view of 400 a pull of 100 gives (1 - 1 / 1.1375) * 400, about 48. The sign
// of the pull is kept.
float rubber(float over, float view) {
  return (1 - 1 / (std::abs(over) * 0.55f / view + 1)) * view * (over < 0 ? -1.f : 1.f);
}

float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime, x = omega * dt;
  // Approximates exp(-x), the decay of a critically damped spring, so the step stays stable for
  // long frames.
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * e;
  float out = target + (change + temp) * e;
  // A step that would pass the target ends on it with no speed, so the content does not swing to
  // and fro.
  if ((target - current > 0) == (out > target)) {
    out = target;
    speed = (out - target) / dt;
  }
  return out;
}
}  // namespace

RectTransform* ScrollRect::contentRect() const { return content ? content->get<RectTransform>() : nullptr; }

RectTransform* ScrollRect::viewRect() const {
  Object* v = viewport ? viewport.get() : &object();
  return v->get<RectTransform>();
}

void ScrollRect::start() {
  Object& v = viewport ? *viewport : object();
  RectTransform::of(v);
  // The mask clips the content to the view; one that is already there is kept.
  if (!v.get<RectMask>()) v.add<RectMask>();
}

void ScrollRect::onDisable() {
  dragging_ = false;
  velocity_ = {0, 0};
}

// The content's box in its parent's space if it stood at this anchored position, with its scale
// applied. It needs a content rectangle: the callers check for one first.
Rect ScrollRect::contentBounds(Vec2 anchored) const {
  RectTransform* c = contentRect();
  Vec3 s = c->object().localScale();
  Vec2 pos = c->reference_ + anchored;
  Rect r = c->rect_;
  return {pos.x + r.x * s.x, pos.y + r.y * s.y, r.w * s.x, r.h * s.y};
}

Vec2 ScrollRect::offsetFor(Vec2 anchored) const {
  RectTransform* c = contentRect();
  RectTransform* v = viewRect();
  if (!c || !v) return {0, 0};
  Rect view = v->rect(), cb = contentBounds(anchored);
  Vec2 out{0, 0};
  Vec2 cmin{cb.x, cb.y}, csize{cb.w, cb.h}, vmin{view.x, view.y}, vsize{view.w, view.h};
  for (int axis = 0; axis < 2; ++axis) {
    if (axis == 0 ? !horizontal : !vertical) continue;
    // A content smaller than the view counts as filling it, around its pivot.
    float excess = vsize[axis] - csize[axis];
    if (excess > 0) {
      // A content of 300 in a view of 400 with its pivot at the top (1) has its lower edge moved
      // down by 100, so it rests against the top. A pivot of 0 rests it at the bottom.
      cmin[axis] -= excess * c->pivot[axis];
      csize[axis] = vsize[axis];
    }
    // The result is what to add to the position: a lower edge 50 above the view's lower edge gives
    // -50. Zero means that the axis is in bounds.
    if (cmin[axis] > vmin[axis])
      out[axis] = vmin[axis] - cmin[axis];
    else if (cmin[axis] + csize[axis] < vmin[axis] + vsize[axis])
      out[axis] = vmin[axis] + vsize[axis] - (cmin[axis] + csize[axis]);
  }
  return out;
}

void ScrollRect::setContent(Vec2 anchored) {
  RectTransform* c = contentRect();
  // An axis that does not scroll keeps its position, whatever the caller worked out.
  if (!horizontal) anchored.x = c->anchoredPosition.x;
  if (!vertical) anchored.y = c->anchoredPosition.y;
  // No move, no signal: listeners hear only of real changes.
  if (anchored == c->anchoredPosition) return;
  c->anchoredPosition = anchored;
  // Keep the object where the layout would put it, so that the next layout sees no outside move.
  Vec2 pos = c->reference_ + anchored;
  c->object().setLocalPosition(pos);
  c->writtenPosition_ = pos;
  onValueChanged.emit(object(), normalizedPosition());
}

void ScrollRect::onBeginDrag(PointerData& d) {
  RectTransform* v = viewRect();
  if (!contentRect() || !v) return;
  dragging_ = true;
  // Taken in the view's space, which stays put while the content moves under the pointer.
  pointerStart_ = v->screenToLocal(d.position);
  contentStart_ = contentRect()->anchoredPosition;
}

void ScrollRect::onDrag(PointerData& d) {
  RectTransform* c = contentRect();
  RectTransform* v = viewRect();
  if (!dragging_ || !c || !v) return;
  // Worked out from the start of the drag, not from the last event, so the resistance below is not
  // applied on top of itself.
  Vec2 pos = contentStart_ + (v->screenToLocal(d.position) - pointerStart_);
  Vec2 offset = offsetFor(pos);
  pos += offset;
  if (movement == Movement::Elastic) {
    Rect view = v->rect();
    // The position was just put back on the edge; this lets it out again by the damped share, so a
    // pull of 100 shows as about 48 in a view of 400.
    if (offset.x != 0) pos.x -= rubber(offset.x, view.w);
    if (offset.y != 0) pos.y -= rubber(offset.y, view.h);
  } else if (movement == Movement::Unrestricted) {
    pos -= offset;
  }
  setContent(pos);
}

void ScrollRect::onScroll(PointerData& d) {
  RectTransform* c = contentRect();
  if (!c) return;
  Vec2 delta = d.scrollDelta;
  delta.y = -delta.y;  // the wheel away from the user shows what is above
  if (vertical && !horizontal) {
    // A list that scrolls one way also follows the wheel's other axis when that one moved more.
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = -delta.y;
    delta.y = 0;
  }
  Vec2 pos = c->anchoredPosition + delta * scrollSensitivity;
  if (movement == Movement::Clamped) pos += offsetFor(pos);
  setContent(pos);
}

void ScrollRect::lateUpdate() {
  RectTransform* c = contentRect();
  // Before the content's first layout its reference point and rectangle mean nothing yet.
  if (!c || !viewRect() || !c->laidOut_) return;
  float dt = world().time().realDelta;
  if (dt <= 0) return;
  Vec2 pos = c->anchoredPosition;
  Vec2 offset = offsetFor(pos);
  if (!dragging_ && (offset != Vec2{0, 0} || velocity_ != Vec2{0, 0})) {
    for (int axis = 0; axis < 2; ++axis) {
      // Past an end the spring takes over from inertia and starts with the current speed, so a
      // fling runs on a little before it turns back.
      if (movement == Movement::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        pos[axis] = smoothDamp(pos[axis], pos[axis] + offset[axis], speed, elasticity, dt);
        // Speeds below one pixel a second become 0, so that the motion comes to rest instead of
        // creeping on.
        if (std::abs(speed) < 1) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia) {
        // The power makes the slowing independent of the frame rate: at a rate of 0.135, two steps
        // of half a second leave the same 13.5% as one full second.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
        pos[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movement == Movement::Clamped) pos += offsetFor(pos);
    setContent(pos);
  }
  if (dragging_ && inertia && hasPrevious_) {
    Vec2 v = (c->anchoredPosition - previous_) / dt;
    // Moves the speed a part of the way to this frame's value, a sixth at 60 frames a second, so
    // that one jerky frame does not decide the fling.
    velocity_ += (v - velocity_) * std::min(1.f, dt * 10);
  }
  // Recorded on frames without a drag too, so the first frame of a drag measures only its own
  // movement.
  previous_ = c->anchoredPosition;
  hasPrevious_ = true;
}

Vec2 ScrollRect::normalizedPosition() const {
  RectTransform* c = contentRect();
  RectTransform* v = viewRect();
  if (!c || !v) return {0, 0};
  Rect view = v->rect(), cb = contentBounds(c->anchoredPosition);
  Vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    float vmin = axis == 0 ? view.x : view.y, vs = axis == 0 ? view.w : view.h;
    float cmin = axis == 0 ? cb.x : cb.y, cs = axis == 0 ? cb.w : cb.h;
    // A content of 1000 in a view of 400 has 600 to travel: lower edges level give 0, the
    // content's 600 below gives 1. One that fits has no travel to divide by and reads as 0 or 1.
    out[axis] = cs <= vs ? (vmin > cmin ? 1.f : 0.f) : (vmin - cmin) / (cs - vs);
  }
  return out;
}

void ScrollRect::setNormalizedPosition(Vec2 n) {
  RectTransform* c = contentRect();
  RectTransform* v = viewRect();
  if (!c || !v) return;
  Rect view = v->rect(), cb = contentBounds(c->anchoredPosition);
  Vec2 pos = c->anchoredPosition;
  for (int axis = 0; axis < 2; ++axis) {
    float vmin = axis == 0 ? view.x : view.y, vs = axis == 0 ? view.w : view.h;
    float cmin = axis == 0 ? cb.x : cb.y, cs = axis == 0 ? cb.w : cb.h;
    if (cs <= vs) continue;
    // The formula of normalizedPosition solved for the content's lower edge; the position then
    // shifts by the difference.
    float wanted = vmin - n[axis] * (cs - vs);
    pos[axis] += wanted - cmin;
  }
  // Stops a running fling, which would otherwise carry the content away from the position just
  // set.
  velocity_ = {0, 0};
  setContent(pos);
}

void ScrollRect::load(const Properties& p) {
  if (p.has("content")) p.reference("content", [this](Object& o) { content = Handle<Object>(&o); });
  if (p.has("viewport")) p.reference("viewport", [this](Object& o) { viewport = Handle<Object>(&o); });
  horizontal = p.flag("horizontal", horizontal);
  vertical = p.flag("vertical", vertical);
  movement = p.choice(
      "movement",
      {{"elastic", Movement::Elastic}, {"clamped", Movement::Clamped}, {"unrestricted", Movement::Unrestricted}},
      movement);
  elasticity = p.number("elasticity", elasticity);
  inertia = p.flag("inertia", inertia);
  decelerationRate = p.number("deceleration", decelerationRate);
  scrollSensitivity = p.number("sensitivity", scrollSensitivity);
}

}  // namespace Lumen::Engine
