#pragma once
// The rectangle every UI object lays out in: anchors as fractions of the parent's rectangle, a pivot, an offset
// from the anchors and a size on top of the anchored span. The UI system computes it top-down before input and
// drawing, and it drives the object's local position; rotation and scale stay the object's own.
//
// UI space is canvas pixels with y up, like the world; a rectangle's x, y is its bottom-left corner.
#include "engine/core/affine.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace Lumen::Engine {

class Canvas;
class Object;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};  // the pivot's offset from its point between the anchors
  Vec2 sizeDelta{100, 100};     // size beyond the anchors' span

  // The object's rectangle, or a new one added to it.
  static RectTransform& of(Object& object);

  // In the object's own space, relative to the pivot, as of the last layout.
  Rect rect() const { return rect_; }
  // Its size; before the first layout, on an axis whose anchors meet, the size delta.
  Vec2 size() const;
  // Local point to screen pixels (y down) and back, as of the last layout.
  const Affine& localToScreen() const { return toScreen_; }
  Vec2 toScreen(Vec2 local) const { return toScreen_.apply(local); }
  Vec2 screenToLocal(Vec2 screen) const { return toScreen_.inverse().apply(screen); }
  // The screen-aligned box around the four corners.
  Rect screenRect() const;
  bool containsScreenPoint(Vec2 screen) const;
  // The canvas this rectangle was last laid out under (null before the first layout or off any canvas).
  Canvas* canvas() const { return canvas_; }

  void setAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Fills the parent: anchors 0..1, no offsets.
  void stretch();
  // Sets sizeDelta so that the rectangle gets this size under the parent's last laid-out size.
  void setSize(Vec2 size);
  // The parent's rectangle from the last layout (its own space), or an empty one.
  Rect parentRect() const;

  void load(const Properties& p) override;

 private:
  friend class UiSystem;
  friend struct UiLayoutPass;
  friend class ScrollRect;
  Rect rect_{-50, -50, 100, 100};
  Affine toScreen_{};
  Canvas* canvas_ = nullptr;
  Vec2 reference_{0, 0};        // the point between the anchors in the parent's space
  Vec2 writtenPosition_{0, 0};  // the local position the last layout wrote, to notice edits made by others
  bool laidOut_ = false;
};

}  // namespace Lumen::Engine
