/*
 * Runs the bag sheet that slides in from the bottom edge. At start it parks itself below the edge
 * and registers a function with UIManagers; a call through that function reaches ShowMiniBig,
 * which lays out the grid, slides the sheet up and refills the list with the caller's pick action.
 * Closing only slides the sheet away: the rows and their action stay until the next refresh.
 */
#include "hud/windows/bag/bag_mini_panel.hpp"

#include <algorithm>
#include <cmath>

#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "hud/windows/bag/bag_item.hpp"

namespace Lumen {

using namespace Engine;

namespace {
constexpr float kSlideSeconds = 0.15f;

// The sheet's height, also before its first layout (it is anchored to the bottom edge, so its size is its own).
float heightOf(const RectTransform& rect) { return rect.size().y > 0 ? rect.size().y : rect.sizeDelta.y; }
float widthOf(const RectTransform& rect) { return rect.size().x > 0 ? rect.size().x : rect.sizeDelta.x; }
}  // namespace

// With a sheet 1000 wide, cells of 200, spacing 20 and padding 10 on each side, 1000 / 220 gives 4
// cells. They take 880 with gaps and padding, so each side gets a margin of 60.
void CentreGrid(RectTransform& scroll, Engine::Object& content, float sheetWidth, float inset) {
  auto* grid = content.get<GridLayoutGroup>();
  if (!grid) return;
  const float w = grid->cellSize.x, s = grid->spacing.x;
  const float left = grid->padding.left, right = grid->padding.right;
  // One spacing is added to the width because a row has one gap fewer than cells. At least one
  // cell is assumed, even on a sheet too narrow for it.
  const int c = std::max(1, static_cast<int>(std::floor((sheetWidth - left - right + s) / (w + s))));
  const float m = std::max(0.f, (sheetWidth - (w * c + s * (c - 1) + left + right)) / 2);
  // Stretched over the sheet, then pulled in by the margins.
  scroll.setAnchors({0, 0}, {1, 1});
  scroll.pivot = {0.5f, 0.5f};
  scroll.anchoredPosition = {0, 0};
  // Under stretched anchors sizeDelta is relative to the parent, so negative values shrink the
  // list.
  scroll.sizeDelta = {-2 * m, -2 * inset};
}

void BagMiniPanel::start() {
  Engine::Object& root = object();
  rectTransform = Handle<RectTransform>(&RectTransform::of(root));
  ScrollView = Handle<RectTransform>(&RectTransform::of(root.child("MiniBigBg/Scroll View")));
  bagItemContext = Handle<Engine::Object>(&root.child("MiniBigBg/Scroll View/Viewport/Content"));
  bagEmptyTxt = Handle<Engine::Object>(&root.child("MiniBigBg/Scroll View/Viewport/NoItem"));
  if (auto* note = bagEmptyTxt->get<Multilingual>()) note->SetKey("key_bagempty");
  close = root.requireAt<Button>("btn");
  close->onClick.add([this] { Close(); }, this);
  rectTransform->anchoredPosition.y = -heightOf(*rectTransform);
  Refresh({});
  // The handle lets a call that comes after the sheet is gone pass without effect.
  if (UIManagers* ui = UIManagers::Instance)
    ui->MiniBigSheet = [self = Handle<BagMiniPanel>(this)](BagPick action) {
      if (self) self->ShowMiniBig(std::move(action));
    };
}

void BagMiniPanel::onDestroy() {
  if (UIManagers* ui = UIManagers::Instance) ui->MiniBigSheet = nullptr;
}

// `up_` changes before the motion, so IsUp tells where the sheet is heading. A sheet 600 high
// moves between 0 and -600, starting from wherever it is now.
void BagMiniPanel::slide(bool up) {
  up_ = up;
  RectTransform* rect = rectTransform.get();
  const float to = up ? 0.f : -heightOf(*rect);
  Handle<RectTransform> r = rectTransform;
  world().system<Tweens>().to(
      object(), [r] { return r ? r->anchoredPosition.y : 0.f; },
      [r](float y) {
        if (r) r->anchoredPosition.y = y;
      },
      to, kSlideSeconds);
}

void BagMiniPanel::Close() { slide(false); }

void BagMiniPanel::ShowMiniBig(BagPick action) {
  object().setAsLastSibling();
  // The grid is fitted on each showing, so it follows the sheet's current width.
  ScrollViewRefresh();
  slide(true);
  // The list answers the new picker at once; the sheet is still sliding.
  Refresh(action);
}

void BagMiniPanel::Refresh(const BagPick& action) {
  const int rows = FillBagList(*bagItemContext, action);
  ShowListOrEmpty(bagItemContext.get(), bagEmptyTxt.get(), rows);
}

void BagMiniPanel::ScrollViewRefresh() {
  CentreGrid(*ScrollView, *bagItemContext, widthOf(*rectTransform), kListInset);
}

}  // namespace Lumen
