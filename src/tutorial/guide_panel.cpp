/*
 * Draws the tutorial overlay: a shade with a soft oval opening, a highlight, pointing fingers,
 * arrows and a dialog box. Initialize resolves the parts and starts their bounces, and must run
 * before ShowDialog, which lays out everything for one step and uses those parts unchecked. The
 * opening follows the highlight object, while taps are let through by the target image itself.
 * ShowDialog also stores the tap callback and raises a layout counter, from which OnDialogTap
 * learns whether a callback has set up another step.
 */
#include "tutorial/guide_panel.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/widgets/multilingual.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// How much wider than the highlight the opening is, and the soft rim around it in screen pixels.
constexpr float kHoleGrow = 1.18f;
constexpr float kRimWidth = 22.f;
// The shade's cells in screen pixels, and how many fine cells a side a coarse one near the rim splits into.
constexpr float kCell = 60.f;
// A cell of 60 pixels thus splits into 10 by 10 cells of 6 pixels.
constexpr float kFine = 10.f;

// A missing part throws here with its path, so a broken layout shows up in Initialize and not in
// some later step.
template <class T>
Handle<T> partOf(Object& panel, const char* path) {
  Object* o = panel.find(path);
  if (!o) throw NotFoundError("the guide panel " + panel.path() + " has no \"" + path + "\"");
  if constexpr (std::is_same_v<T, Object>) {
    return Handle<Object>(o);
  } else {
    T* c = o->get<T>();
    if (!c) throw NotFoundError("the guide panel's \"" + std::string(path) + "\" lacks its component");
    return Handle<T>(c);
  }
}

Vec2 centreOf(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

}  // namespace

// ---- GuideMask.

void GuideMask::load(const Properties& p) {
  Graphic::load(p);
  if (p.has("hole")) p.reference("hole", [this](Object& o) { hole = Handle<RectTransform>(&RectTransform::of(o)); });
}

bool GuideMask::isRaycastLocationValid(Vec2 screen) const {
  // A hit on the shade is a blocked tap; inside the target the tap goes through to what lies below.
  Image* t = target.get();
  // Without a visible target the shade takes the taps everywhere. With one, the test uses the
  // target's rectangle and not the oval, so a tap in the clear area beside the target is still
  // blocked.
  if (!t || !t->object().activeInHierarchy()) return true;
  return !t->rectTransform().containsScreenPoint(screen);
}

void GuideMask::drawUi(DrawList& list, const RectTransform& rect, float alpha) {
  Color shade = finalColor(alpha);
  if (shade.a <= 0) return;
  // The screen is dimmed in cells, finer where the opening's rim passes, each corner faded by its distance to it.
  Vec2 screenSize = world().system<UiSystem>().screenSize();
  Rect r = rect.screenRect().intersect({0, 0, screenSize.x, screenSize.y});
  if (r.w <= 0 || r.h <= 0) return;
  // The opening: an oval through the highlight's corners, a little larger, whose rim fades from clear to the shade.
  RectTransform* h = hole.get();
  bool open = h && h->object().activeInHierarchy();
  Vec2 c{0, 0};
  float rx = 1, ry = 1, rim = 1;
  if (open) {
    Rect hr = h->screenRect();
    c = centreOf(hr);
    // An oval through a rectangle's corners has half axes √2 times the half sides. A highlight of
    // 100 by 100 gives 50 × 1.414 × 1.18, about 83 pixels; the floor of 30 keeps a tiny target
    // visible.
    rx = std::max(hr.w * 0.5f * std::numbers::sqrt2_v<float> * kHoleGrow, 30.f);
    ry = std::max(hr.h * 0.5f * std::numbers::sqrt2_v<float> * kHoleGrow, 30.f);
    // A long thin target gets a rounder opening: an oval far wider than tall looks like a slit.
    ry = std::max(ry, rx * 0.45f);
    // For a highlight of 300 by 40, rx is about 250 and ry about 33, which the line above raises
    // to about 113. This line does the same for a tall, narrow target.
    rx = std::max(rx, ry * 0.45f);
    // The rim is a fraction of the oval's radius, 22 pixels wide along the shorter axis and wider
    // along the longer one. With radii 250 and 113 it is about 0.195, so roughly 49 pixels across.
    rim = kRimWidth / std::min(rx, ry);
  }
  // The scaled distance is 1 on the oval's edge. Inside it t is 0 and nothing is dimmed; past the
  // rim t is 1 and the full shade applies. Between them the curve is smooth: t = 0.25 gives about
  // 0.16 of the shade, t = 0.5 gives half.
  auto alphaAt = [&](Vec2 p) {
    if (!open) return shade.a;
    float dx = (p.x - c.x) / rx, dy = (p.y - c.y) / ry;
    float t = std::clamp((std::sqrt(dx * dx + dy * dy) - 1) / rim, 0.f, 1.f);
    return shade.a * t * t * (3 - 2 * t);
  };
  std::vector<Vertex> v;
  std::vector<int> idx;
  auto cell = [&](float x0, float y0, float x1, float y1) {
    // Taken before the four corners are added, since the indices below count from this cell's
    // first vertex.
    int b = static_cast<int>(v.size());
    // Wound as every other UI quad: bottom-left, bottom-right, top-right, top-left on the screen.
    for (Vec2 p : {Vec2{x0, y1}, Vec2{x1, y1}, Vec2{x1, y0}, Vec2{x0, y0}}) {
      Color k = shade;
      k.a = alphaAt(p);
      v.push_back({p, k, {}});
    }
    idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  };
  // Coarse cells away from the opening, fine ones where its rim passes.
  float outerX = rx * (1 + rim) + kCell, outerY = ry * (1 + rim) + kCell;
  for (float y = r.y; y < r.y + r.h; y += kCell)
    for (float x = r.x; x < r.x + r.w; x += kCell) {
      float x1 = std::min(x + kCell, r.x + r.w), y1 = std::min(y + kCell, r.y + r.h);
      // The test takes the box around the oval and its rim, widened by one coarse cell. Coarse
      // cells fade only between their corners, so one crossing the rim would show a blocky edge.
      bool near = open && x1 > c.x - outerX && x < c.x + outerX && y1 > c.y - outerY && y < c.y + outerY;
      if (!near) {
        cell(x, y, x1, y1);
        continue;
      }
      float step = kCell / kFine;
      for (float fy = y; fy < y1; fy += step)
        for (float fx = x; fx < x1; fx += step) {
          // Clipped to the coarse cell, which is itself clipped to the screen, so cells at the
          // right and bottom edges do not overlap or stick out.
          float fx1 = std::min(fx + step, x1), fy1 = std::min(fy + step, y1);
          // Cells wholly inside the opening draw nothing.
          if (alphaAt({fx, fy}) <= 0 && alphaAt({fx1, fy}) <= 0 && alphaAt({fx, fy1}) <= 0 && alphaAt({fx1, fy1}) <= 0)
            continue;
          cell(fx, fy, fx1, fy1);
        }
    }
  // The cells are gathered into one list and submitted in a single call.
  list.triangles(nullptr, v, idx);
}

// ---- GuidePanel.

void GuidePanel::awake() {
  // A lenient lookup that leaves the handle empty when there is no mask; Initialize looks up the
  // same child and throws instead.
  if (!markPanel)
    if (Object* m = object().find("MaskPanel")) markPanel = Handle<GuideMask>(m->get<GuideMask>());
}

// Moves an object so that its pivot lies on a screen point, whatever its anchors are. An object
// without a parent is left alone.
void guidePlaceAtScreen(Object& o, Vec2 screen) {
  Object* parent = o.parent();
  if (!parent) return;
  auto& rt = RectTransform::of(o);
  auto& prt = RectTransform::of(*parent);
  // From the parent's last layout, so that it also holds for a hidden object, which is not laid out.
  Vec2 want = prt.screenToLocal(screen);
  Rect pr = prt.rect();
  // anchoredPosition counts from a reference point between the anchors, chosen by the pivot. For a
  // parent from -500 to 500, anchors 0 and 1 and pivot 0.25, the reference is -250, so a wanted
  // 120 becomes 370.
  Vec2 amin{pr.x + rt.anchorMin.x * pr.w, pr.y + rt.anchorMin.y * pr.h};
  Vec2 amax{pr.x + rt.anchorMax.x * pr.w, pr.y + rt.anchorMax.y * pr.h};
  Vec2 ref = amin + (amax - amin) * rt.pivot;
  rt.anchoredPosition = want - ref;
  // Rebuilt at once because ShowDialog measures children of the placed objects within the same
  // call.
  o.world().system<UiSystem>().rebuild(rt);
}

// Swings a picture without end between its place at the time of the call and `height` above it,
// 0.42 seconds each way; a negative height swings down. The handle lets the tween outlive the
// picture harmlessly.
void guideBounce(Object& picture, float height) {
  auto& rt = RectTransform::of(picture);
  Vec2 start = rt.anchoredPosition;
  Handle<RectTransform> at(&rt);
  picture.world()
      .system<Tweens>()
      .to(
          TweenTarget(rt), [at] { return at ? at->anchoredPosition : Vec2{}; },
          [at](Vec2 p) {
            if (at) at->anchoredPosition = p;
          },
          Vec2{start.x, start.y + height}, 0.42f)
      .ease(Ease::InOutSine)
      .loops(-1, LoopType::Yoyo);
}

void GuidePanel::Initialize() {
  Object& o = object();
  markPanel = partOf<GuideMask>(o, "MaskPanel");
  mark = partOf<Image>(o, "Mask");
  header = partOf<Image>(o, "Dialog/Head");
  dialogBtn = partOf<Button>(o, "Dialog/DialogBg");
  dialogGo = partOf<Object>(o, "Dialog");
  dialogTxt = partOf<Multilingual>(o, "Dialog/Txt");
  adClick = partOf<Multilingual>(o, "Num");
  dialogClick = partOf<Object>(o, "Dialog/Image");
  finger = partOf<Object>(o, "Finger");
  finger2 = partOf<Object>(o, "FingerDown");
  skipBen = partOf<Button>(o, "SkipBtn");
  ArrowUpPos = partOf<Object>(o, "Mask/ArrowPos");
  ArrowDownPos = partOf<Object>(o, "Mask/ArrowPos2");
  ArrowParent = partOf<Object>(o, "Arrows");
  ArrowTxt.clear();
  for (int i = 0; i < 4; ++i) {
    std::string big = "Arrows/Big" + std::to_string(i), small = "Arrows/Small" + std::to_string(i);
    ArrowBig[static_cast<size_t>(i)] = partOf<Object>(o, big.c_str());
    ArrowSmall[static_cast<size_t>(i)] = partOf<Object>(o, small.c_str());
    // The arrow texts are optional, unlike the parts above: an arrow without one is passed over.
    for (const std::string& arrow : {big, small})
      if (Object* t = o.find(arrow + "/Label/Txt"))
        if (auto* m = t->get<Multilingual>()) ArrowTxt.emplace_back(m);
  }
  // The shade's opening follows the highlight, which ShowDialog moves, so the hole needs no update
  // of its own per step.
  markPanel->hole = Handle<RectTransform>(&RectTransform::of(mark->object()));
  adClick->object().setActive(false);
  dialogBtn->onClick.add([this] { OnDialogTap(); }, this);
  skipBen->object().setActive(developer);
  if (developer)
    skipBen->onClick.add(
        [this] {
          // Looked up at the tap, so the handler may be set or replaced after Initialize.
          if (onSkip) onSkip();
        },
        this);
  // The two fingers swing in opposite directions, 26 units down for the first and 26 up for the
  // second.
  for (Object* f : {finger.get(), finger2.get()})
    if (Object* hand = f->find("Hand")) guideBounce(*hand, f == finger.get() ? -26.f : 26.f);
  labels_.clear();
  for (auto* list : {&ArrowBig, &ArrowSmall})
    for (auto& arrow : *list) {
      if (Object* picture = arrow->find("Arrow")) guideBounce(*picture, 18.f);
      if (Object* label = arrow->find("Label")) {
        auto& rt = RectTransform::of(*label);
        // The authored place is kept so that keepLabelsInside can start from it each time.
        labels_.emplace_back(Handle<RectTransform>(&rt), rt.anchoredPosition);
      }
    }
  guideBounce(*dialogClick, 10.f);
}

// Pushes the visible arrow labels back inside the panel's sides, measuring in screen pixels and
// moving in canvas units.
void GuidePanel::keepLabelsInside() {
  auto& ui = world().system<UiSystem>();
  Rect screen = RectTransform::of(object()).screenRect();
  float scale = 1;
  if (Canvas* cv = RectTransform::of(object()).canvas(); cv && cv->scaleFactor() > 0) scale = cv->scaleFactor();
  // The margin is 12 canvas units, which is 24 pixels at a scale of 2.
  const float margin = 12 * scale;
  for (auto& [label, base] : labels_) {
    if (!label || !label->object().activeInHierarchy()) continue;
    // Back to the authored place and rebuilt before measuring, or the shifts of earlier steps
    // would add up.
    label->anchoredPosition = base;
    ui.rebuild(*label);
    Rect r = label->screenRect();
    float shift = 0;
    if (r.x < screen.x + margin) shift = screen.x + margin - r.x;
    // With a panel 1080 pixels wide, a margin of 24 and a label ending at 1090, the shift is -34
    // pixels, or -17 units at scale 2. When both sides stick out, this shift replaces the one
    // above.
    if (r.x + r.w > screen.x + screen.w - margin) shift = screen.x + screen.w - margin - (r.x + r.w);
    label->anchoredPosition.x += shift / scale;
  }
}

void GuidePanel::OnDialogTap() {
  // The callback is copied first: it may lay out the panel again and so replace the one held.
  uint64_t before = layouts_;
  std::function<void()> first = clickDialog;
  if (first) world().guarded(&object(), "guide dialog", first);
  // An unchanged counter means the callback showed no new dialog, and the tap is done. Otherwise
  // the callback of the new dialog runs in the same tap, but the chain goes no further than that.
  if (layouts_ == before) return;
  std::function<void()> second = clickDialog;
  if (second) world().guarded(&object(), "guide dialog", second);
}

void GuidePanel::ShowDialog(Image* img, const std::string& str, int dialogPos, int fingerStyle, int showDialog, int dir,
                            std::function<void()> onClick) {
  // A null image also clears the previous target, so the shade then blocks every tap on it.
  markPanel->target = Handle<Image>(img);
  object().setAsLastSibling();
  auto& ui = world().system<UiSystem>();
  if (img) {
    mark->object().setActive(true);
    // Only styles 0 and 1 have a finger; another value shows the highlight alone.
    finger->setActive(fingerStyle == 0);
    finger2->setActive(fingerStyle == 1);
    // The highlight takes the target's place and size as the screen shows it, whatever canvas the target is on.
    ui.layout();
    Rect target = img->rectTransform().screenRect();
    // When the highlight itself is passed along with a point in markAt, it keeps its size and is
    // centred there. A point of (540, 960), a size of 100 by 80 and scale 2 give a box of 200 by
    // 160 pixels starting at (440, 880).
    if (img == mark.get() && markAt) {
      Canvas* cv = RectTransform::of(object()).canvas();
      Vec2 size = RectTransform::of(mark->object()).sizeDelta * (cv && cv->scaleFactor() > 0 ? cv->scaleFactor() : 1.f);
      target = {markAt->x - size.x / 2, markAt->y - size.y / 2, size.x, size.y};
    }
    auto& mrt = RectTransform::of(mark->object());
    auto& parent = RectTransform::of(*mark->object().parent());
    Vec2 a = parent.screenToLocal({target.x, target.y}),
         b = parent.screenToLocal({target.x + target.w, target.y + target.h});
    // Both corners are converted because the target may be on a canvas with another scale; the
    // absolute values allow for the vertical axis running the other way on the screen.
    mrt.setSize({std::abs(b.x - a.x), std::abs(b.y - a.y)});
    Vec2 centre = centreOf(target);
    guidePlaceAtScreen(mark->object(), centre);
    guidePlaceAtScreen(*finger, centre);
    guidePlaceAtScreen(*finger2, centre);
    // Raised by half the target's height, so this finger points from the top edge and not from the
    // middle.
    RectTransform::of(*finger2).anchoredPosition.y += std::abs(b.y - a.y) / 2;
    // The arrow anchors are children of the highlight, so their positions are right only after
    // this rebuild.
    ui.rebuild(mrt);
    // The point serves one call; the next step has to set it again.
    markAt.reset();
    Object& anchor = (dir == 0 || dir == 3) ? *ArrowUpPos : *ArrowDownPos;
    Vec2 at = centreOf(RectTransform::of(anchor).screenRect());
    for (auto* list : {&ArrowBig, &ArrowSmall})
      for (auto& arrow : *list)
        if (arrow) guidePlaceAtScreen(*arrow, at);
  } else {
    mark->object().setActive(false);
    finger->setActive(false);
    finger2->setActive(false);
  }
  // The dialog's tap hint shows only when a tap does something. This has to be read before the
  // next line moves the callback away.
  dialogClick->setActive(static_cast<bool>(onClick));
  clickDialog = std::move(onClick);
  ++layouts_;
  dialogTxt->SetKey(str);
  for (auto& t : ArrowTxt)
    if (t) t->SetKey(str);
  auto& drt = RectTransform::of(*dialogGo);
  float scale = 1;
  if (Canvas* cv = RectTransform::of(object()).canvas(); cv && cv->scaleFactor() > 0) scale = cv->scaleFactor();
  // The screen's height in canvas units: 1920 pixels at scale 2 give 960, so position 2 lies at
  // -320 and position 0 at 192. Those two keep the dialog's x; position 1 resets both, and other
  // values leave it in place.
  float H = ui.screenSize().y / scale;
  if (dialogPos == 2) drt.anchoredPosition.y = -H / 3;
  if (dialogPos == 1) drt.anchoredPosition = {0, 0};
  if (dialogPos == 0) drt.anchoredPosition.y = H / 5;
  if (showDialog == 1) {
    auto& tweens = world().system<Tweens>();
    // A growth still running from the previous step is stopped first, or it would go on writing
    // the scale that is reset here.
    tweens.kill(*dialogGo);
    dialogGo->setLocalScale(0.f);
    tweens.scale(*dialogGo, 1.3f, 0.2f);
  }
  for (size_t i = 0; i < 4; ++i) {
    ArrowBig[i]->setActive(showDialog == 2 && static_cast<int>(i) == dir);
    ArrowSmall[i]->setActive(showDialog == 3 && static_cast<int>(i) == dir);
  }
  // An arrow takes the finger's place, so this has to come after the finger style was applied
  // above.
  if (showDialog == 2 || showDialog == 3) {
    finger->setActive(false);
    finger2->setActive(false);
  }
  dialogGo->setActive(showDialog == 1);
  // Comes last because it skips labels that are not showing and measures the others, so the arrows
  // must be switched and their texts set first.
  keepLabelsInside();
}

void GuidePanel::SetClickNum(int num) {
  // The counter is hidden by Initialize, appears with the first number and stays until HideNumTxt.
  if (!adClick->object().activeSelf()) adClick->object().setActive(true);
  adClick->Language(std::to_string(num));
}

void GuidePanel::HideNumTxt() { adClick->object().setActive(false); }

}  // namespace Lumen
