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
constexpr float kRimWidth = 26.f;
constexpr int kHoleSegments = 72;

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
  if (!t || !t->object().activeInHierarchy()) return true;
  return !t->rectTransform().containsScreenPoint(screen);
}

void GuideMask::drawUi(DrawList& list, const RectTransform& rect, float alpha) {
  Color shade = finalColor(alpha);
  Rect r = rect.screenRect();
  RectTransform* h = hole.get();
  if (!h || !h->object().activeInHierarchy()) {
    list.rect(r, shade);
    return;
  }
  // An oval through the highlight's corners, a little larger, its rim fading from clear to the shade; the ring from
  // the rim out to the screen's edge is full shade. Each spoke goes from the centre outwards, so the pieces never
  // overlap.
  Rect hr = h->screenRect();
  Vec2 c = centreOf(hr);
  float rx = std::max(hr.w * 0.5f * std::numbers::sqrt2_v<float> * kHoleGrow, 40.f);
  float ry = std::max(hr.h * 0.5f * std::numbers::sqrt2_v<float> * kHoleGrow, 40.f);
  // A long thin target gets a rounder opening: an oval far wider than tall looks like a slit.
  ry = std::max(ry, rx * 0.45f);
  rx = std::max(rx, ry * 0.45f);
  Color clear = shade;
  clear.a = 0;
  Color ring{1.f, 0.965f, 0.9f, 0.85f * alpha};
  std::vector<Vertex> v;
  std::vector<int> idx;
  v.reserve((kHoleSegments + 1) * 4);
  for (int k = 0; k <= kHoleSegments; ++k) {
    float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / kHoleSegments;
    Vec2 d{std::cos(a), std::sin(a)};
    Vec2 inner{c.x + d.x * rx, c.y + d.y * ry};
    Vec2 lit{c.x + d.x * (rx + 5), c.y + d.y * (ry + 5)};
    Vec2 rim{c.x + d.x * (rx + kRimWidth), c.y + d.y * (ry + kRimWidth)};
    // Where the spoke through the rim leaves the shade's rectangle (never inside the rim).
    Vec2 dir{rim.x - c.x, rim.y - c.y};
    float t = 1e6f;
    if (dir.x > 1e-4f) t = std::min(t, (r.x + r.w - c.x) / dir.x);
    if (dir.x < -1e-4f) t = std::min(t, (r.x - c.x) / dir.x);
    if (dir.y > 1e-4f) t = std::min(t, (r.y + r.h - c.y) / dir.y);
    if (dir.y < -1e-4f) t = std::min(t, (r.y - c.y) / dir.y);
    t = std::max(t, 1.f);
    Vec2 outer{c.x + dir.x * t, c.y + dir.y * t};
    v.push_back({inner, ring, {}});
    v.push_back({lit, clear, {}});
    v.push_back({rim, shade, {}});
    v.push_back({outer, shade, {}});
  }
  for (int k = 0; k < kHoleSegments; ++k) {
    int a = k * 4, b = (k + 1) * 4;
    for (int ring_ = 0; ring_ < 3; ++ring_)
      idx.insert(idx.end(), {a + ring_, b + ring_, b + ring_ + 1, a + ring_, b + ring_ + 1, a + ring_ + 1});
  }
  // The parts of the screen the spokes do not reach (a hole partly off screen) stay as they are: the outer points
  // lie on the rectangle's edge, so the ring covers it whenever the centre is on screen.
  list.triangles(nullptr, v, idx);
}

// ---- GuidePanel.

void GuidePanel::awake() {
  if (!markPanel)
    if (Object* m = object().find("MaskPanel")) markPanel = Handle<GuideMask>(m->get<GuideMask>());
}

void GuidePanel::placeAtScreen(Object& o, Vec2 screen) {
  auto& rt = RectTransform::of(o);
  Object* parent = o.parent();
  if (!parent) return;
  auto& prt = RectTransform::of(*parent);
  o.world().system<UiSystem>().rebuild(rt);
  Vec2 want = prt.screenToLocal(screen);
  Vec3 now = o.localPosition();
  rt.anchoredPosition.x += want.x - now.x;
  rt.anchoredPosition.y += want.y - now.y;
  o.setLocalPosition(Vec3{want.x, want.y, now.z});
}

void GuidePanel::startBounce(Object& picture, float height) {
  auto& rt = RectTransform::of(picture);
  Vec2 start = rt.anchoredPosition;
  Handle<RectTransform> at(&rt);
  world()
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
    for (const std::string& arrow : {big, small})
      if (Object* t = o.find(arrow + "/Txt"))
        if (auto* m = t->get<Multilingual>()) ArrowTxt.emplace_back(m);
  }
  markPanel->hole = Handle<RectTransform>(&RectTransform::of(mark->object()));
  adClick->object().setActive(false);
  dialogBtn->onClick.add([this] { OnDialogTap(); }, this);
  skipBen->object().setActive(developer);
  if (developer)
    skipBen->onClick.add(
        [this] {
          if (onSkip) onSkip();
        },
        this);
  for (Object* f : {finger.get(), finger2.get()})
    if (Object* hand = f->find("Hand")) startBounce(*hand, f == finger.get() ? 28.f : -28.f);
}

void GuidePanel::OnDialogTap() {
  // The callback is copied first: it may lay out the panel again and so replace the one held.
  uint64_t before = layouts_;
  std::function<void()> first = clickDialog;
  if (first) world().guarded(&object(), "guide dialog", first);
  if (layouts_ == before) return;
  std::function<void()> second = clickDialog;
  if (second) world().guarded(&object(), "guide dialog", second);
}

void GuidePanel::ShowDialog(Image* img, const std::string& str, int dialogPos, int fingerStyle, int showDialog, int dir,
                            std::function<void()> onClick) {
  markPanel->target = Handle<Image>(img);
  object().setAsLastSibling();
  auto& ui = world().system<UiSystem>();
  if (img) {
    mark->object().setActive(true);
    finger->setActive(fingerStyle == 0);
    finger2->setActive(fingerStyle == 1);
    // The highlight takes the target's place and size as the screen shows it, whatever canvas the target is on.
    ui.layout();
    Rect target = img->rectTransform().screenRect();
    auto& mrt = RectTransform::of(mark->object());
    auto& parent = RectTransform::of(*mark->object().parent());
    Vec2 a = parent.screenToLocal({target.x, target.y}),
         b = parent.screenToLocal({target.x + target.w, target.y + target.h});
    mrt.setSize({std::abs(b.x - a.x), std::abs(b.y - a.y)});
    Vec2 centre = centreOf(target);
    placeAtScreen(mark->object(), centre);
    placeAtScreen(*finger, centre);
    placeAtScreen(*finger2, centre);
    Vec3 up = finger2->localPosition();
    RectTransform::of(*finger2).anchoredPosition.y += std::abs(b.y - a.y) / 2;
    finger2->setLocalPosition(Vec3{up.x, up.y + std::abs(b.y - a.y) / 2, up.z});
    ui.rebuild(mrt);
    Object& anchor = (dir == 0 || dir == 3) ? *ArrowUpPos : *ArrowDownPos;
    Vec2 at = centreOf(RectTransform::of(anchor).screenRect());
    for (auto* list : {&ArrowBig, &ArrowSmall})
      for (auto& arrow : *list)
        if (arrow) placeAtScreen(*arrow, at);
  } else {
    mark->object().setActive(false);
    finger->setActive(false);
    finger2->setActive(false);
  }
  dialogClick->setActive(static_cast<bool>(onClick));
  clickDialog = std::move(onClick);
  ++layouts_;
  dialogTxt->SetKey(str);
  for (auto& t : ArrowTxt)
    if (t) t->SetKey(str);
  auto& drt = RectTransform::of(*dialogGo);
  float scale = 1;
  if (Canvas* cv = RectTransform::of(object()).canvas(); cv && cv->scaleFactor() > 0) scale = cv->scaleFactor();
  float H = ui.screenSize().y / scale;
  if (dialogPos == 2) drt.anchoredPosition.y = -H / 3;
  if (dialogPos == 1) drt.anchoredPosition = {0, 0};
  if (dialogPos == 0) drt.anchoredPosition.y = H / 5;
  if (showDialog == 1) {
    auto& tweens = world().system<Tweens>();
    tweens.kill(*dialogGo);
    dialogGo->setLocalScale(0.f);
    tweens.scale(*dialogGo, 1.3f, 0.2f);
  }
  for (size_t i = 0; i < 4; ++i) {
    ArrowBig[i]->setActive(showDialog == 2 && static_cast<int>(i) == dir);
    ArrowSmall[i]->setActive(showDialog == 3 && static_cast<int>(i) == dir);
  }
  if (showDialog == 2 || showDialog == 3) {
    finger->setActive(false);
    finger2->setActive(false);
  }
  dialogGo->setActive(showDialog == 1);
}

void GuidePanel::SetClickNum(int num) {
  if (!adClick->object().activeSelf()) adClick->object().setActive(true);
  adClick->Language(std::to_string(num));
}

void GuidePanel::HideNumTxt() { adClick->object().setActive(false); }

}  // namespace Lumen
