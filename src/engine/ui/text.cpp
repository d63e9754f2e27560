/*
 * Draws a string through the text engine and keeps the finished layout between draws. Drawing
 * works out the rectangle's screen scale, asks ensure for a layout that matches the current
 * inputs, and hands it to the engine. Measuring the preferred size makes a separate layout, so it
 * leaves the kept one alone.
 */
#include "engine/ui/text.hpp"

#include <cmath>

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/render/draw_list.hpp"

namespace Lumen::Engine {

namespace {
// Screen pixels per canvas pixel along the rectangle's axes.
float scaleOf(const RectTransform& rt) {
  // The square root of the area factor: stretching 4 by 1 gives 2, and rotation changes nothing.
  // The absolute value is needed because flipping y makes the determinant negative.
  const Affine& m = rt.localToScreen();
  return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}
}  // namespace

const TextLayout& Text::ensure(Vec2 box, float scale) {
  TextStyle s = style;
  // The final colour is part of the compared style, so a new tint lays out again; the inherited
  // alpha is passed at drawing and does not.
  s.color = color * tint;
  if (layoutCount_ == 0 || text_ != laidText_ || !(s == laidStyle_) || box != laidBox_ || scale != laidScale_) {
    layout_ = world().system<TextEngine>().layout(text_, s, box, scale);
    laidText_ = text_;
    laidStyle_ = s;
    laidBox_ = box;
    laidScale_ = scale;
    ++layoutCount_;
  }
  return layout_;
}

void Text::drawUi(DrawList& list, const RectTransform& rt, float alpha) {
  if (text_.empty() || color.a * tint.a * alpha <= 0) return;
  // A text scaled to nothing (a dialog starting its pop-in) shows nothing and needs no layout.
  const float scale = scaleOf(rt);
  // Written as a negation so that a NaN scale also returns.
  if (!(scale > 0)) return;
  Rect box = rt.screenRect();
  const TextLayout& l = ensure({box.w, box.h}, scale);
  world().system<TextEngine>().drawText(list, l, box, alpha);
}

Vec2 Text::laidOutSize() const {
  // The scale is 0 until the first layout; 1 avoids dividing by zero.
  float s = laidScale_ > 0 ? laidScale_ : 1;
  return layout_.size / s;
}

Vec2 Text::preferredSize() {
  if (text_.empty()) return {0, 0};
  const RectTransform& rt = rectTransform();
  float scale = scaleOf(rt);
  // A text scaled to nothing is still measured, as if at scale 1.
  if (scale <= 0) scale = 1;
  // Wrapping texts keep their width; others may run as long as they like.
  Vec2 box{style.wrap ? rt.rect().w * scale : 1e6f, 1e6f};
  TextStyle s = style;
  // Shrinking would fit the text to the box and hide the size it wants.
  s.shrinkToFit = false;
  TextLayout l = world().system<TextEngine>().layout(text_, s, box, scale);
  // The layout is in screen pixels: 300 wide at scale 2 is 150 canvas pixels.
  return l.size / scale;
}

void Text::load(const Properties& p) {
  Graphic::load(p);
  color = p.color("color", style.color);
  // Comes after the colour because it replaces that colour's alpha.
  if (p.has("alpha")) color.a = p.number("alpha");
  text_ = p.has("text") ? p.text("text") : p.body();
  style.size = p.number("size", style.size);
  style.align = p.choice(
      "align", {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}, style.align);
  style.valign =
      p.choice("valign", {{"top", TextVAlign::Top}, {"middle", TextVAlign::Middle}, {"bottom", TextVAlign::Bottom}},
               style.valign);
  style.wrap = p.flag("wrap", style.wrap);
  style.shrinkToFit = p.flag("shrink", style.shrinkToFit);
  style.minSize = p.number("minSize", style.minSize);
  style.lineSpacing = p.number("lineSpacing", style.lineSpacing);
  style.outlineColor = p.color("outline", style.outlineColor);
  style.outlineWidth = p.number("outlineWidth", style.outlineWidth);
  style.richText = p.flag("rich", style.richText);
  style.language = p.text("language", style.language);
}

}  // namespace Lumen::Engine
