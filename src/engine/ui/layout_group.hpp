#pragma once
// Automatic placement: horizontal, vertical and grid groups that place their children, the content size fitter
// that sizes an object to what its children need (so a list grows with its rows), and the per-child overrides.
// The UI system runs them during its top-down layout; `UiSystem::rebuild` runs them at once.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Lumen::Engine {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A child's wishes: a preferred size (negative: none), or no part in its parent's layout at all.
class LayoutElement : public Component {
 public:
  float preferredWidth = -1;
  float preferredHeight = -1;
  bool ignoreLayout = false;
  void load(const Properties& p) override;
};

// The size an object would like: its LayoutElement, else its group's need, else its graphic's, else its size.
// `available` is the width and height it may take, for groups that wrap.
Vec2 preferredSizeOf(Object& object, Vec2 available);

class LayoutGroup : public Component {
 public:
  Padding padding;
  Alignment childAlignment = Alignment::UpperLeft;

  void awake() override { RectTransform::of(object()); }
  // Sets the children's anchors, positions and sizes inside `self`'s current rectangle.
  virtual void arrange(RectTransform& self) = 0;
  virtual Vec2 preferredSize(Vec2 available) = 0;
  void load(const Properties& p) override;

 protected:
  // The active children that take part, with their rectangles.
  std::vector<RectTransform*> children() const;
  // Puts a child's rectangle at (x, y) from the parent's top-left corner (y downwards), with this size.
  static void place(RectTransform& child, const Rect& parent, float x, float y, Vec2 size);
  // 0, 0.5 or 1 along each axis (x from the left, y from the top).
  Vec2 alignmentFactor() const;
};

// One row (horizontal) or column (vertical), in sibling order: left to right, top to bottom.
class LinearLayoutGroup : public LayoutGroup {
 public:
  explicit LinearLayoutGroup(bool vertical = false) : vertical_(vertical) {}
  float spacing = 0;
  bool controlWidth = false, controlHeight = false;  // size children to their preferred size
  bool expandWidth = false, expandHeight = false;    // spread children over the free space
  bool vertical() const { return vertical_; }

  void arrange(RectTransform& self) override;
  Vec2 preferredSize(Vec2 available) override;
  void load(const Properties& p) override;

 private:
  Vec2 childSize(RectTransform& c, Vec2 inner) const;
  bool vertical_;
};
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};
class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

// Equal cells filled row by row from the top-left; the block of cells is placed by the alignment.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // Columns and rows for `count` cells in this inner width.
  std::pair<int, int> grid(int count, float innerWidth) const;
  void arrange(RectTransform& self) override;
  Vec2 preferredSize(Vec2 available) override;
  void load(const Properties& p) override;
};

// Sizes the object's rectangle to its preferred size on the chosen axes.
class ContentSizeFitter : public Component {
 public:
  bool fitWidth = false;
  bool fitHeight = false;
  void awake() override { RectTransform::of(object()); }
  // Called by the layout before the rectangle is computed.
  void apply(RectTransform& self, const Rect& parent);
  void load(const Properties& p) override;
};

}  // namespace Lumen::Engine
