/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle
 * rectangle. A press or drag goes through follow, which turns the screen point into a fraction of
 * the track, and on to setValue, where limits, rounding, visuals and the change signal are
 * handled. Loading stores the value as given; start then brings it into range.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"

namespace Lumen::Engine {

namespace {
bool horizontal(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft; }
// Anchors grow rightwards and upwards, so top to bottom counts as reversed just as right to left
// does.
bool reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
}  // namespace

void Slider::setValue(float v, bool notify) {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  // An equal value still refreshes the visuals, because the range or direction may have changed
  // since, but listeners hear nothing.
  if (v == value_) {
    updateVisuals();
    return;
  }
  value_ = v;
  updateVisuals();
  if (notify) onValueChanged.emit(object(), v);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero below.
  if (maxValue == minValue) return 0;
  // Also works with the limits swapped: min 10, max 0 and value 2 give -8 / -10 = 0.8.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::setNormalizedValue(float n, bool notify) { setValue(minValue + (maxValue - minValue) * n, notify); }

void Slider::updateVisuals() {
  float n = normalizedValue();
  int axis = horizontal(direction) ? 0 : 1;
  if (Object* f = fill.get()) {
    RectTransform& r = RectTransform::of(*f);
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    // At n = 0.3 a reversed fill spans 0.7 to 1, a normal one 0 to 0.3.
    if (reversed(direction))
      r.anchorMin[axis] = 1 - n;
    else
      r.anchorMax[axis] = n;
  }
  if (Object* h = handle.get()) {
    RectTransform& r = RectTransform::of(*h);
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    // Equal anchors on the axis leave no stretch there, so the handle's length comes from its
    // sizeDelta; across the axis it stretches over the parent.
    r.anchorMin[axis] = r.anchorMax[axis] = reversed(direction) ? 1 - n : n;
  }
}

void Slider::follow(Vec2 screen) {
  Object* area = handle ? handle->parent() : fill ? fill->parent() : &object();
  if (!area) area = &object();
  RectTransform& r = RectTransform::of(*area);
  Vec2 local = r.screenToLocal(screen);
  Rect rc = r.rect();
  int axis = horizontal(direction) ? 0 : 1;
  float len = axis == 0 ? rc.w : rc.h;
  if (len <= 0) return;
  // The rectangle's origin is relative to its pivot: with x = -100 and w = 200, a local x of 50
  // gives 150 / 200 = 0.75.
  float n = ((axis == 0 ? local.x - rc.x : local.y - rc.y)) / len;
  n = std::clamp(n, 0.f, 1.f);
  setNormalizedValue(reversed(direction) ? 1 - n : n);
}

void Slider::onPointerDown(PointerData& d) {
  Selectable::onPointerDown(d);
  if (isInteractable()) follow(d.position);
}

void Slider::onDrag(PointerData& d) {
  if (isInteractable()) follow(d.position);
}

void Slider::start() {
  Selectable::start();
  // Applies the limits and rounding to the loaded value without telling listeners.
  setValue(value_, false);
}

void Slider::load(const Properties& p) {
  Selectable::load(p);
  minValue = p.number("min", minValue);
  maxValue = p.number("max", maxValue);
  wholeNumbers = p.flag("wholeNumbers", wholeNumbers);
  direction = p.choice("direction",
                       {{"leftToRight", SliderDirection::LeftToRight},
                        {"rightToLeft", SliderDirection::RightToLeft},
                        {"bottomToTop", SliderDirection::BottomToTop},
                        {"topToBottom", SliderDirection::TopToBottom}},
                       direction);
  value_ = p.number("value", value_);
  if (p.has("fill")) p.reference("fill", [this](Object& o) { fill = Handle<Object>(&o); });
  if (p.has("handle")) p.reference("handle", [this](Object& o) { handle = Handle<Object>(&o); });
}

}  // namespace Lumen::Engine
