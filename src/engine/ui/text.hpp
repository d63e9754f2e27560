#pragma once
// A text on a UI object: the string and its style, laid out by the text engine inside the object's rectangle.
// It lays out again only when the text, the style or the rectangle's size on screen change.
#include <string>

#include "engine/text/text_engine.hpp"
#include "engine/ui/graphic.hpp"

namespace Lumen::Engine {

class Text : public Graphic {
 public:
  Text() {
    raycastTarget = false;
    color = style.color;
  }

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  // The style; a change is noticed at the next draw. Its colour is the graphic's colour.
  TextStyle style;

  // The laid-out block's size in canvas pixels (zero before the first layout).
  Vec2 laidOutSize() const;
  // The layout of the last draw: whether it overflowed its box and the size it was shrunk to.
  const TextLayout& lastLayout() const { return layout_; }
  // How many times it has been laid out, for checking that unchanged text is not shaped again.
  int layoutCount() const { return layoutCount_; }

  void drawUi(DrawList& list, const RectTransform& rect, float alpha) override;
  Vec2 preferredSize() override;
  void load(const Properties& p) override;

 private:
  // Lays out when something changed; returns the layout for this box (screen pixels) and scale.
  const TextLayout& ensure(Vec2 box, float scale);
  std::string text_;
  TextLayout layout_;
  std::string laidText_;
  TextStyle laidStyle_;
  Vec2 laidBox_{-1, -1};
  float laidScale_ = 0;
  int layoutCount_ = 0;
};

}  // namespace Lumen::Engine
