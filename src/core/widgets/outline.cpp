/*
 * Writes an outline component's settings into the style of the Text on the same object, where the
 * text engine picks them up. Loading and the ring setters change the settings, `apply` copies them
 * over, and the virtual `shape` decides between square and rings. Code that changes the public
 * fields directly has to call `apply` afterwards.
 */
#include "core/widgets/outline.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"

namespace Lumen {

using namespace Engine;

void OutLine::apply() {
  auto* text = object().get<Text>();
  if (!text || !isActiveAndEnabled()) return;
  Color c = effectColor;
  if (useGraphicAlpha) c.a *= text->color.a;
  text->style.outlineColor = c;
  // The style holds one width, so the larger axis wins and signs drop out: a distance of (1, -3)
  // gives 3.
  text->style.outlineWidth = std::max(std::fabs(effectDistance.x), std::fabs(effectDistance.y));
  shape(text->style);
}

void OutLine::onDisable() {
  if (auto* text = object().get<Text>()) text->style.outlineWidth = 0;
}

void OutLine::load(const Properties& p) {
  effectColor = p.color("color", effectColor);
  effectDistance = p.vec2("distance", effectDistance);
  useGraphicAlpha = p.flag("useGraphicAlpha", useGraphicAlpha);
}

void CircleOutline::shape(TextStyle& style) const {
  style.outlineShape = OutlineShape::Rings;
  style.outlineRings = rings_;
}

void CircleOutline::setCircleCount(int v) {
  rings_.count = std::max(v, 1);
  apply();
}
void CircleOutline::setFirstSample(int v) {
  rings_.firstSamples = std::max(v, 2);
  apply();
}
void CircleOutline::setSampleIncrement(int v) {
  rings_.sampleStep = std::max(v, 1);
  apply();
}

void CircleOutline::load(const Properties& p) {
  // Loading only stores values; they reach the text with the next `apply`, such as the one in
  // `onEnable`.
  OutLine::load(p);
  rings_.count = std::max(p.integer("circleCount", rings_.count), 1);
  rings_.firstSamples = std::max(p.integer("firstSample", rings_.firstSamples), 2);
  rings_.sampleStep = std::max(p.integer("sampleIncrement", rings_.sampleStep), 1);
}

}  // namespace Lumen
