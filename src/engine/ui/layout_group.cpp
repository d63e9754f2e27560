/*
 * Measures and places the children of row, column and grid groups, and fits an object's own size
 * to what it holds. Measuring recurses: preferredSizeOf asks an object's group, which may call
 * preferredSizeOf for its children in turn. Placing is separate: arrange reads the group's last
 * computed rectangle, works out a size and corner for each child and hands them to place, which
 * writes only anchors, size delta and anchored position. The children's own rectangles follow when
 * the layout computes them from those fields.
 */
#include "engine/ui/layout_group.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/graphic.hpp"

namespace Lumen::Engine {

namespace {
Alignment parseAlignment(const Properties& p, const char* name, Alignment fallback) {
  if (!p.has(name)) return fallback;
  // The index found here is cast straight to Alignment, so this list must keep the enum's order:
  // "middleRight" is at 5, as MiddleRight is.
  static const char* names[] = {"upperLeft",   "upperCenter", "upperRight",  "middleLeft", "middleCenter",
                                "middleRight", "lowerLeft",   "lowerCenter", "lowerRight"};
  std::string v = p.text(name);
  for (int i = 0; i < 9; ++i)
    if (v == names[i]) return static_cast<Alignment>(i);
  p.fail(std::string(name) + "=\"" + v + "\" is no alignment (upperLeft ... lowerRight)");
}
}  // namespace

void LayoutElement::load(const Properties& p) {
  preferredWidth = p.number("preferredWidth", preferredWidth);
  preferredHeight = p.number("preferredHeight", preferredHeight);
  ignoreLayout = p.flag("ignoreLayout", ignoreLayout);
}

Vec2 preferredSizeOf(Object& o, Vec2 available) {
  auto* rt = o.get<RectTransform>();
  Vec2 out = rt ? rt->size() : Vec2{0, 0};
  // Negative means no wish on that axis; what is still negative at the end leaves the current size
  // standing.
  Vec2 from{-1, -1};
  if (auto* g = o.get<LayoutGroup>(); g && g->enabled()) {
    from = g->preferredSize(available);
  } else {
    // Without an enabled group the largest wish among the object's graphics counts, taken for each
    // axis on its own.
    for (Graphic* gr : o.getAll<Graphic>()) {
      Vec2 s = gr->preferredSize();
      from.x = std::max(from.x, s.x);
      from.y = std::max(from.y, s.y);
    }
  }
  // The override works per axis: with a group that needs 200 x 80 and preferredHeight 50 alone,
  // the result is 200 x 50.
  if (auto* e = o.get<LayoutElement>()) {
    if (e->preferredWidth >= 0) from.x = e->preferredWidth;
    if (e->preferredHeight >= 0) from.y = e->preferredHeight;
  }
  if (from.x >= 0) out.x = from.x;
  if (from.y >= 0) out.y = from.y;
  return out;
}

// ---- LayoutGroup.

void LayoutGroup::load(const Properties& p) {
  if (p.has("padding")) {
    // "all", "horizontal,vertical" or "left,right,top,bottom".
    std::string v = p.text("padding");
    float f[4] = {};
    // sscanf returns how many numbers it converted, which picks the form: "10,20" gives 2, so left
    // and right become 10, top and bottom 20. Three numbers fit no form and are refused.
    int n = std::sscanf(v.c_str(), "%f,%f,%f,%f", &f[0], &f[1], &f[2], &f[3]);
    if (n == 1)
      padding = {f[0], f[0], f[0], f[0]};
    else if (n == 2)
      padding = {f[0], f[0], f[1], f[1]};
    else if (n == 4)
      padding = {f[0], f[1], f[2], f[3]};
    else
      p.fail("padding=\"" + v + "\" needs 1, 2 or 4 numbers");
  }
  childAlignment = parseAlignment(p, "childAlignment", childAlignment);
}

std::vector<RectTransform*> LayoutGroup::children() const {
  std::vector<RectTransform*> out;
  for (Object* ch : object().children()) {
    // Hidden, destroyed and opted-out children take no slot and no spacing, so the rest close up.
    // The order of the list is the order of placement.
    if (!ch->activeSelf() || ch->destroyed()) continue;
    auto* rt = ch->get<RectTransform>();
    if (!rt) continue;
    if (auto* e = ch->get<LayoutElement>(); e && e->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

void LayoutGroup::place(RectTransform& child, const Rect& parent, float x, float y, Vec2 size) {
  (void)parent;
  // Both anchors meet at the parent's top-left corner, so the size delta is the child's whole
  // size, whatever anchors it had before.
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = size;
  // The anchored position is that of the pivot, and y points up, hence the minus. A 100 x 40 child
  // with a centred pivot at (10, 20) gets (10 + 50, -(20 + 20)) = (60, -40).
  child.anchoredPosition = {x + child.pivot.x * size.x, -(y + (1 - child.pivot.y) * size.y)};
}

Vec2 LayoutGroup::alignmentFactor() const {
  int a = static_cast<int>(childAlignment);
  // The enum runs row by row in threes: MiddleRight is 5, so 5 % 3 = 2 gives x 1 and 5 / 3 = 1
  // gives y 0.5. Reordering the enum breaks this.
  return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

// ---- Linear.

void LinearLayoutGroup::load(const Properties& p) {
  LayoutGroup::load(p);
  spacing = p.number("spacing", spacing);
  controlWidth = p.flag("controlWidth", controlWidth);
  controlHeight = p.flag("controlHeight", controlHeight);
  expandWidth = p.flag("expandWidth", expandWidth);
  expandHeight = p.flag("expandHeight", expandHeight);
}

Vec2 LinearLayoutGroup::childSize(RectTransform& c, Vec2 inner) const {
  Vec2 size = c.size();
  Vec2 pref = (controlWidth || controlHeight) ? preferredSizeOf(c.object(), inner) : size;
  if (controlWidth) size.x = pref.x;
  if (controlHeight) size.y = pref.y;
  int cross = vertical_ ? 0 : 1;
  bool crossControl = vertical_ ? controlWidth : controlHeight;
  bool crossExpand = vertical_ ? expandWidth : expandHeight;
  // Across the line there is nothing to share out, so a controlled and expanded child simply takes
  // the full inner extent. Expansion without control changes nothing on this axis.
  if (crossControl && crossExpand) size[cross] = inner[cross];
  return size;
}

void LinearLayoutGroup::arrange(RectTransform& self) {
  Rect r = self.rect();
  Vec2 inner{r.w - padding.left - padding.right, r.h - padding.top - padding.bottom};
  auto kids = children();
  // This must come before the gap count below: size() is unsigned, and 0 - 1 would wrap to a huge
  // number.
  if (kids.empty()) return;
  int main = vertical_ ? 1 : 0, cross = 1 - main;
  std::vector<Vec2> sizes;
  float total = spacing * static_cast<float>(kids.size() - 1);
  for (auto* k : kids) {
    sizes.push_back(childSize(*k, inner));
    total += sizes.back()[main];
  }
  bool expand = vertical_ ? expandHeight : expandWidth;
  bool control = vertical_ ? controlHeight : controlWidth;
  float free = inner[main] - total;
  float slotExtra = 0;
  // Three children of 50 with spacing 10 total 170; in 200 that leaves 30, so each slot gains 10.
  // Controlled children grow to 60, others stay 50 inside a slot of 60.
  if (expand && free > 0) {
    slotExtra = free / static_cast<float>(kids.size());
    if (control)
      for (auto& s : sizes) s[main] += slotExtra;
    // The slots now hold all the free space, so the line as a whole must not be shifted by it
    // again.
    free = 0;
  }
  Vec2 align = alignmentFactor();
  // When the children need more than there is, free is negative; it counts as 0, so the line
  // starts at the padding and runs over the far end.
  float at = std::max(0.f, free) * align[main];
  Vec2 start{padding.left, padding.top};
  for (size_t i = 0; i < kids.size(); ++i) {
    Vec2 s = sizes[i];
    float slot = s[main] + (expand && !control ? slotExtra : 0);
    Vec2 pos;
    // The alignment also places a child within its wider slot: 50 in a slot of 60 shifts by 5 when
    // centred.
    pos[main] = start[main] + at + (slot - s[main]) * align[main];
    pos[cross] = start[cross] + (inner[cross] - s[cross]) * align[cross];
    place(*kids[i], r, pos.x, pos.y, s);
    at += slot + spacing;
  }
}

Vec2 LinearLayoutGroup::preferredSize(Vec2 available) {
  auto kids = children();
  Vec2 inner{available.x - padding.left - padding.right, available.y - padding.top - padding.bottom};
  int main = vertical_ ? 1 : 0, cross = 1 - main;
  Vec2 out{0, 0};
  // Sizes add up along the line and the largest counts across it. A column of three 50 high rows
  // with spacing 10 and padding 5 above and below needs 150 + 20 + 10 = 180.
  for (auto* k : kids) {
    Vec2 s = (controlWidth || controlHeight) ? preferredSizeOf(k->object(), inner) : k->size();
    // An axis the group does not control keeps the child's present size, as arrange will do.
    if (!controlWidth) s.x = k->size().x;
    if (!controlHeight) s.y = k->size().y;
    out[main] += s[main];
    out[cross] = std::max(out[cross], s[cross]);
  }
  if (!kids.empty()) out[main] += spacing * static_cast<float>(kids.size() - 1);
  return out + Vec2{padding.left + padding.right, padding.top + padding.bottom};
}

// ---- Grid.

void GridLayoutGroup::load(const Properties& p) {
  LayoutGroup::load(p);
  cellSize = p.vec2("cellSize", cellSize);
  spacing = p.vec2("spacing", spacing);
  if (p.has("columns")) {
    constraint = Constraint::FixedColumnCount;
    constraintCount = p.integer("columns");
  }
  // Read after the columns, so rows win when both are given.
  if (p.has("rows")) {
    constraint = Constraint::FixedRowCount;
    constraintCount = p.integer("rows");
  }
  if (constraintCount < 1) p.fail("a grid needs at least one column or row");
}

std::pair<int, int> GridLayoutGroup::grid(int count, float innerWidth) const {
  int cols = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cols = std::max(1, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    // Rounded up, so that no cell is left over: 5 cells in 2 rows need 3 columns.
    cols = std::max(1, (count + constraintCount - 1) / std::max(1, constraintCount));
  } else {
    float step = cellSize.x + spacing.x;
    // The last column has no gap after it, so one spacing is added before dividing: cells of 100
    // with spacing 10 in 320 give 330 / 110 = 3. The 0.001 keeps float rounding from turning an
    // exact fit into 2.
    cols = step > 0 ? static_cast<int>(std::floor((innerWidth + spacing.x + 0.001f) / step)) : 1;
    cols = std::max(1, cols);
  }
  // Two cells with room for three make two columns; a fixed column count stays as asked.
  if (constraint != Constraint::FixedColumnCount) cols = std::min(cols, std::max(1, count));
  int rows = count == 0 ? 0 : (count + cols - 1) / cols;
  return {cols, rows};
}

void GridLayoutGroup::arrange(RectTransform& self) {
  Rect r = self.rect();
  auto kids = children();
  Vec2 inner{r.w - padding.left - padding.right, r.h - padding.top - padding.bottom};
  auto [cols, rows] = grid(static_cast<int>(kids.size()), inner.x);
  // A last row that is also the first may be short: 2 children in 5 fixed columns make a block 2
  // cells wide, and that is what gets aligned.
  int usedCols = std::min(cols, static_cast<int>(kids.size()));
  Vec2 block{usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x,
             rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
  Vec2 align = alignmentFactor();
  Vec2 start{padding.left + (inner.x - block.x) * align.x, padding.top + (inner.y - block.y) * align.y};
  for (size_t i = 0; i < kids.size(); ++i) {
    int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    place(*kids[i], r, start.x + col * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y), cellSize);
  }
}

Vec2 GridLayoutGroup::preferredSize(Vec2 available) {
  int n = static_cast<int>(children().size());
  float innerWidth = available.x - padding.left - padding.right;
  auto [cols, rows] = grid(n, innerWidth);
  // With no width to wrap in, the grid aims for a square: 7 cells give ceil(2.65) = 3 columns and
  // 3 rows.
  if (constraint == Constraint::Flexible && available.x <= 0)
    cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))))), rows = (n + cols - 1) / cols;
  return {padding.left + padding.right + cols * cellSize.x + std::max(0, cols - 1) * spacing.x,
          padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

// ---- Fitter.

void ContentSizeFitter::apply(RectTransform& self, const Rect& parent) {
  Vec2 span = (self.anchorMax - self.anchorMin) * Vec2{parent.w, parent.h};
  // This is the size before fitting, so a group that wraps is measured against the width the
  // object has now.
  Vec2 available = span + self.sizeDelta;
  Vec2 pref = preferredSizeOf(object(), available);
  // The size delta comes on top of the anchored span: stretched over a parent 400 wide, a wish of
  // 300 is stored as -100.
  if (fitWidth) self.sizeDelta.x = pref.x - span.x;
  if (fitHeight) self.sizeDelta.y = pref.y - span.y;
}

void ContentSizeFitter::load(const Properties& p) {
  fitWidth = p.flag("fitWidth", fitWidth);
  fitHeight = p.flag("fitHeight", fitHeight);
}

}  // namespace Lumen::Engine
