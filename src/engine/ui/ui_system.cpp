/*
 * Turns the object tree under each canvas into screen rectangles, draws it, and finds which object
 * a pointer touches. Layout runs parent before child and stores each rectangle and its map to the
 * screen; drawing and picking then share one walk over the results. Pointer events pass from a
 * raycast to the nearest handlers, which a press remembers until its release. Handlers and
 * listeners can change the tree, so routing keeps handles and looks presses up again after calling
 * out.
 */
#include "engine/ui/ui_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/object.hpp"
#include "engine/render/display.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Lumen::Engine {

UiSystem::UiSystem(World& world) : world_(world) {
  input_ = world.findSystem<Input>();
  renderer_ = world.findSystem<Renderer>();
  if (input_) input_->addHandler(this, 100);
}

// The Input system may already be gone when the world takes its systems down, so nothing is unregistered here;
// the UI system lives as long as the world.
UiSystem::~UiSystem() = default;

const Sprite& UiSystem::sprite(const std::string& name) const {
  if (!spriteResolver) throw NotFoundError("sprite \"" + name + "\": the UI has no sprite resolver");
  const Sprite* s = spriteResolver(name);
  if (!s) throw NotFoundError("no sprite \"" + name + "\"");
  return *s;
}

Vec2 UiSystem::screenSize() const { return renderer_ ? renderer_->screenSize() : Vec2{1080, 1920}; }

Rect UiSystem::safeArea() const {
  // The game's own source comes first, then the display, then the whole screen.
  if (safeAreaSource) return safeAreaSource();
  if (renderer_ && renderer_->display()) return renderer_->display()->safeArea();
  Vec2 s = screenSize();
  return {0, 0, s.x, s.y};
}

bool UiSystem::isPointerOverUI(int pointer) const { return input_ && input_->isPointerOverUI(pointer); }

void UiSystem::select(Component* c) {
  Component* old = selected_.get();
  if (old == c) return;
  // Stored before the callbacks run, so a callback that asks for the selection sees the new one.
  selected_ = Handle<Component>(c);
  if (auto* f = dynamic_cast<FocusHandler*>(old)) world_.guarded(&old->object(), "deselect", [&] { f->onDeselect(); });
  if (auto* f = dynamic_cast<FocusHandler*>(c)) world_.guarded(&c->object(), "select", [&] { f->onSelect(); });
}

// ---- Canvases and passes.

void UiSystem::addCanvas(Canvas& c) {
  // Adding a canvas again must not leave a second list entry or a second pass.
  removeCanvas(c);
  // The fresh number puts a canvas added again above others of the same order.
  c.seq_ = nextSeq_++;
  canvases_.push_back(&c);
  if (renderer_ && c.drawsOwnPass()) {
    // The pass keeps a handle, so it draws nothing once the canvas is gone.
    Handle<Component> h(&c);
    c.passId_ = renderer_->addPass(c.passOrder(), [this, h](DrawList& list) {
      if (auto* cv = static_cast<Canvas*>(h.get())) drawCanvas(*cv, list);
    });
  }
}

void UiSystem::removeCanvas(Canvas& c) {
  std::erase(canvases_, &c);
  // A negative id means that no pass is registered.
  if (renderer_ && c.passId_ >= 0) renderer_->removePass(c.passId_);
  c.passId_ = -1;
}

std::vector<Canvas*> UiSystem::canvasesTopFirst() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_)
    if (c->drawsOwnPass()) out.push_back(c);
  std::sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    // Higher orders come first; among equals, the one added last does.
    if (a->passOrder() != b->passOrder()) return a->passOrder() > b->passOrder();
    return a->seq_ > b->seq_;
  });
  return out;
}

// ---- Layout.

struct UiLayoutPass {
  Canvas* canvas;

  // Places one object inside its parent's rectangle, then goes down to its children. The rectangle
  // is in the parent's local space and the matrix takes that space to the screen. An object
  // without a RectTransform hands its parent's rectangle on unchanged.
  void node(Object& o, const Rect& parentRect, const Affine& parentToScreen) {
    RectTransform* rt = o.get<RectTransform>();
    Rect mine = parentRect;
    if (rt) {
      // Both run before the anchors are read, so what they change counts in this same pass.
      if (auto* s = o.get<SafeArea>(); s && s->enabled()) s->apply(*rt);
      if (auto* f = o.get<ContentSizeFitter>(); f && f->enabled()) f->apply(*rt, parentRect);
      Vec2 pmin{parentRect.x, parentRect.y}, psize{parentRect.w, parentRect.h};
      // With a parent from -100 to 100, anchors 0.25 and 0.75 land at -50 and 50; a sizeDelta of
      // 20 makes the size 120, and a pivot of 0.5 puts the reference point at 0.
      Vec2 amin = pmin + rt->anchorMin * psize, amax = pmin + rt->anchorMax * psize;
      Vec2 size = (rt->anchorMax - rt->anchorMin) * psize + rt->sizeDelta;
      Vec2 ref = amin + (amax - amin) * rt->pivot;
      // Someone else moved the object (a tween, a script): keep that move as a change of the offset.
      Vec3 lp = o.localPosition();
      // Before the first layout there is no written position to compare with. Later, a position
      // written as 10 and found at 15 adds 5 to the offset.
      if (rt->laidOut_ && (lp.x != rt->writtenPosition_.x || lp.y != rt->writtenPosition_.y))
        rt->anchoredPosition += Vec2{lp.x, lp.y} - rt->writtenPosition_;
      Vec2 pos = ref + rt->anchoredPosition;
      o.setLocalPosition(pos);
      rt->writtenPosition_ = pos;
      rt->reference_ = ref;
      rt->laidOut_ = true;
      rt->canvas_ = canvas;
      // The rectangle is relative to the pivot: 120 wide with pivot 0.5 starts at -60.
      rt->rect_ = {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
      mine = rt->rect_;
    }
    // Read after the position was written above, so the matrix holds the new place.
    Vec3 lp = o.localPosition(), ls = o.localScale();
    Affine toScreen = parentToScreen * Affine::trs({lp.x, lp.y}, o.rotation(), {ls.x, ls.y});
    if (rt) {
      rt->toScreen_ = toScreen;
      // The group needs this object's finished rectangle, and must run before the children are
      // placed for its arrangement to show in this pass.
      if (auto* g = o.get<LayoutGroup>(); g && g->enabled()) g->arrange(*rt);
    }
    children(o, mine, toScreen);
  }

  void children(Object& o, const Rect& rect, const Affine& toScreen) {
    for (Object* ch : o.children())
      if (ch->activeSelf() && !ch->destroyed()) node(*ch, rect, toScreen);
  }
};

void UiSystem::layoutCanvas(Canvas& c) {
  Object& o = c.object();
  RectTransform& rt = RectTransform::of(o);
  Vec2 screen = screenSize();
  if (c.mode == CanvasMode::Screen) {
    Vec2 ref = c.referenceResolution;
    // Blending logarithms makes doubling and halving cancel out. A 2160 by 1920 screen with a 1080
    // by 1920 reference gives 1 and 0: match 0.5 yields a scale of about 1.41, while expand takes
    // the smaller, 1, and the canvas becomes 2160 by 1920.
    float lw = std::log2(screen.x / ref.x), lh = std::log2(screen.y / ref.y);
    c.scale_ = c.expand ? std::exp2(std::min(lw, lh)) : std::exp2(lw + (lh - lw) * std::clamp(c.match, 0.f, 1.f));
    Vec2 size = screen / c.scale_;
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = size;
    rt.rect_ = {-size.x / 2, -size.y / 2, size.x, size.y};
    // Canvas y is up, screen y is down; the canvas's pivot sits at the middle of the screen.
    c.toScreen_ = {c.scale_, 0, 0, -c.scale_, screen.x / 2, screen.y / 2};
  } else {
    if (!worldView) throw NullReferenceError(o.path() + ": a world-space canvas needs the UI system's worldView");
    View view = worldView();
    // Projecting the origin and one unit along each axis gives the columns of the map to the
    // screen.
    Vec2 o0 = view.toScreen(o.transformPoint({0, 0}));
    Vec2 ox = view.toScreen(o.transformPoint({1, 0})) - o0;
    Vec2 oy = view.toScreen(o.transformPoint({0, 1})) - o0;
    // The object's own transform is already in this map, so the canvas space is the object's local space.
    c.toScreen_ = {ox.x, ox.y, oy.x, oy.y, o0.x, o0.y};
    // One scale for both axes, from the area that a unit square covers on screen.
    c.scale_ = std::sqrt(std::abs(ox.x * oy.y - ox.y * oy.x));
    Vec2 size = rt.sizeDelta;
    rt.rect_ = {-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y};
  }
  rt.toScreen_ = c.toScreen_;
  rt.canvas_ = &c;
  // No position was written for the canvas object here, so a later pass through node must not take
  // its position for a moved offset.
  rt.laidOut_ = false;
  UiLayoutPass pass{&c};
  if (auto* g = o.get<LayoutGroup>(); g && g->enabled()) g->arrange(rt);
  pass.children(o, rt.rect_, c.toScreen_);
}

void UiSystem::layout() {
  // Lets raycast skip another layout within this frame.
  layoutFrame_ = world_.time().frame;
  auto list = canvases_;
  for (Canvas* c : list)
    if (c->isRoot()) world_.guarded(&c->object(), "UI layout", [&] { layoutCanvas(*c); });
}

void UiSystem::rebuild(RectTransform& rect) {
  // Lays out the whole root canvas, not just this branch, and without a guard, so an error reaches
  // the caller.
  for (Object* o = &rect.object(); o; o = o->parent())
    if (auto* c = o->get<Canvas>(); c && c->isRoot()) {
      layoutCanvas(*c);
      return;
    }
  // Not under a canvas: lay out its subtree inside its parent's last rectangle.
  Affine parentToScreen{};
  for (Object* o = rect.object().parent(); o; o = o->parent())
    if (auto* r = o->get<RectTransform>()) {
      parentToScreen = r->localToScreen();
      break;
    }
  UiLayoutPass pass{nullptr};
  pass.node(rect.object(), rect.parentRect(), parentToScreen);
}

// ---- Drawing and hits. Both walk the tree in sibling order, so later siblings are on top.

namespace {

// Visits an object before its children, so a parent lies under them. Alpha and the raycast switch
// are passed by value, so a group affects its own subtree and not its siblings. The visitor
// supplies push and pop for clipping and node for the work.
template <class F>
void walk(Object& o, Canvas& root, float alpha, bool raycasts, F& visit) {
  if (!o.activeInHierarchy() || o.destroyed()) return;
  // A nested canvas with its own sorting is left out, so it is neither drawn nor hit in this
  // canvas's order.
  if (auto* c = o.get<Canvas>(); c && c != &root && c->isActiveAndEnabled() && c->overrideSorting) return;
  if (auto* g = o.get<CanvasGroup>(); g && g->enabled()) {
    // Nested groups of 0.5 and 0.5 give 0.25, or 0.5 when the inner one ignores its parents. That
    // flag affects alpha alone: raycasts blocked further up stay blocked.
    alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    if (!g->blocksRaycasts) raycasts = false;
  }
  auto* mask = o.get<RectMask>();
  bool clip = mask && mask->enabled() && o.get<RectTransform>();
  // Pushed before the object itself is visited, so the mask's own graphics are clipped too.
  if (clip) visit.push(o.get<RectTransform>()->screenRect());
  visit.node(o, alpha, raycasts);
  for (Object* ch : o.children()) walk(*ch, root, alpha, raycasts, visit);
  if (clip) visit.pop();
}

struct Drawer {
  DrawList& list;
  World& world;
  void push(const Rect& r) { list.pushClip(r); }
  void pop() { list.popClip(); }
  void node(Object& o, float alpha, bool) {
    // Picking does not look at alpha, so a fully faded object can still take a press.
    if (alpha <= 0) return;
    for (Graphic* g : o.getAll<Graphic>())
      if (g->enabled()) world.guarded(&o, "UI draw", [&] { g->drawUi(list, g->rectTransform(), alpha); });
  }
};

struct Picker {
  Vec2 point;
  Object* hit = nullptr;
  Graphic* graphic = nullptr;
  std::vector<Rect> clips;
  // Each entry is already cut by those around it, so testing the last one covers all the masks
  // above.
  void push(const Rect& r) { clips.push_back(clips.empty() ? r : clips.back().intersect(r)); }
  void pop() { clips.pop_back(); }
  void node(Object& o, float, bool raycasts) {
    if (!raycasts || (!clips.empty() && !clips.back().contains(point))) return;
    // Does not stop at the first match: a later graphic is on top and replaces an earlier hit.
    for (Graphic* g : o.getAll<Graphic>())
      if (g->enabled() && g->raycastTarget && g->raycast(point)) {
        hit = &o;
        graphic = g;
      }
  }
};

}  // namespace

void UiSystem::drawCanvas(Canvas& c, DrawList& list) {
  if (!c.isActiveAndEnabled()) return;
  // Laid out again right before drawing, so changes made after the last layout still show.
  if (c.isRoot()) world_.guarded(&c.object(), "UI layout", [&] { layoutCanvas(c); });
  Drawer d{list, world_};
  walk(c.object(), c, 1.f, true, d);
}

Object* UiSystem::raycast(Vec2 screen, Graphic** graphic) {
  // The recorded frame starts at the largest value, so an early raycast does not work on
  // rectangles that were never laid out.
  if (layoutFrame_ != world_.time().frame) layout();
  for (Canvas* c : canvasesTopFirst()) {
    if (!c->isActiveAndEnabled()) continue;
    Picker p{screen};
    walk(c->object(), *c, 1.f, true, p);
    if (p.hit) {
      if (graphic) *graphic = p.graphic;
      return p.hit;
    }
  }
  if (graphic) *graphic = nullptr;
  return nullptr;
}

// ---- Pointer routing.

namespace {

// The nearest object from `o` upwards with an active, enabled component of this kind.
template <class T>
Object* handlerOf(Object* o) {
  for (; o; o = o->parent())
    for (auto& c : o->components())
      if (dynamic_cast<T*>(c.get()) && c->isActiveAndEnabled()) return o;
  return nullptr;
}

// Calls every active component of the kind on one object. The targets are collected as handles
// first, because a handler may add or destroy components; one destroyed meanwhile is skipped.
template <class T, class F>
void send(Object* o, const char* what, F&& fn) {
  if (!o || o->destroyed()) return;
  std::vector<Handle<Component>> targets;
  for (auto& c : o->components())
    if (dynamic_cast<T*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
  for (auto& h : targets)
    if (Component* c = h.get()) o->world().guarded(o, what, [&] { fn(*dynamic_cast<T*>(c)); });
}

}  // namespace

bool UiSystem::hits(Vec2 screen) { return raycast(screen) != nullptr; }

// Runs after the Input system handed out the frame's presses: one that missed the UI still ends the editing.
void UiSystem::beforeUpdate() {
  bool pressed = input_ && input_->mouseButtonDown(0);
  if (input_)
    for (auto& t : input_->touches())
      if (t.phase == PointerPhase::Began) pressed = true;
  // A press that reached pointerDown has already settled the selection there.
  if (pressed && !pressedUi_) select(nullptr);
  pressedUi_ = false;
}

UiSystem::Press* UiSystem::find(int pointer) {
  for (auto& p : presses_)
    if (p.pointer == pointer) return &p;
  return nullptr;
}

PointerData UiSystem::data(const Press& p, const PointerEvent& e) const {
  PointerData d;
  d.pointer = e.pointer;
  d.position = e.position;
  d.pressPosition = p.pressPosition;
  d.delta = e.delta;
  d.dragging = p.dragging;
  d.canceled = e.phase == PointerPhase::Canceled;
  return d;
}

void UiSystem::pointerDown(const PointerEvent& e) {
  // A leftover press of the same pointer is dropped, so find meets one entry per pointer.
  std::erase_if(presses_, [&](const Press& p) { return p.pointer == e.pointer; });
  pressedUi_ = true;
  Object* hit = raycast(e.position);
  // Pressing the selected control or anything inside it keeps the focus.
  if (Component* sel = selected_.get(); sel && !(hit && (hit == &sel->object() || hit->isChildOf(sel->object()))))
    select(nullptr);
  Press p{e.pointer, e.position, e.position};
  Object* down = handlerOf<PointerDownHandler>(hit);
  p.click = Handle<Object>(handlerOf<PointerClickHandler>(hit));
  // Without a down handler the click target holds the press, so it still gets the pointer up.
  p.press = down ? Handle<Object>(down) : p.click;
  p.drag = Handle<Object>(handlerOf<DragHandler>(hit));
  // Stored before the handlers run; from here on the local copy is used, since they may change the
  // list.
  presses_.push_back(p);
  PointerData d = data(p, e);
  send<PointerDownHandler>(down, "pointer down", [&](PointerDownHandler& h) { h.onPointerDown(d); });
  send<DragHandler>(p.drag.get(), "drag start", [&](DragHandler& h) { h.onInitializePotentialDrag(d); });
}

void UiSystem::pointerMove(const PointerEvent& e) {
  Press* p = find(e.pointer);
  if (!p) return;
  p->last = e.position;
  Vec2 moved = e.position - p->pressPosition;
  float distance = std::sqrt(moved.x * moved.x + moved.y * moved.y);
  // With the defaults the limit is 40 pixels, so where nothing drags a press that wandered 25
  // still clicks.
  if (distance > dragThreshold * clickSlop) p->eligibleForClick = false;
  PointerData d = data(*p, e);
  if (!p->dragging && p->drag && distance >= dragThreshold) {
    p->dragging = d.dragging = true;
    Handle<Object> dragObj = p->drag;
    send<DragHandler>(dragObj.get(), "begin drag", [&](DragHandler& h) { h.onBeginDrag(d); });
    // The press now belongs to the dragger: whatever was pressed under it is released without a click.
    if (p->press.get() != dragObj.get()) {
      Handle<Object> pressed = std::move(p->press);
      p->eligibleForClick = false;
      send<PointerUpHandler>(pressed.get(), "pointer up", [&](PointerUpHandler& h) { h.onPointerUp(d); });
    }
    // The handlers may have changed the list of presses, so the entry is looked up again.
    p = find(e.pointer);
    if (!p) return;
  }
  if (p->dragging) send<DragHandler>(p->drag.get(), "drag", [&](DragHandler& h) { h.onDrag(d); });
}

void UiSystem::pointerUp(const PointerEvent& e) {
  Press* found = find(e.pointer);
  if (!found) return;
  Press p = *found;
  // Removed before any handler runs, so code called from one no longer finds this press; the copy
  // carries on.
  std::erase_if(presses_, [&](const Press& x) { return x.pointer == e.pointer; });
  PointerData d = data(p, e);
  // A cancelled press has nothing under it and so cannot click. Otherwise the target is found
  // before the up handlers can move or hide things.
  Object* over = e.phase == PointerPhase::Canceled ? nullptr : raycast(e.position);
  Object* clickObj = handlerOf<PointerClickHandler>(over);
  send<PointerUpHandler>(p.press.get(), "pointer up", [&](PointerUpHandler& h) { h.onPointerUp(d); });
  // The click handle is read after the up handlers, so an object they destroyed gets no click.
  if (p.click && p.eligibleForClick && !d.canceled && clickObj == p.click.get())
    send<PointerClickHandler>(clickObj, "click", [&](PointerClickHandler& h) { h.onPointerClick(d); });
  if (p.dragging) send<DragHandler>(p.drag.get(), "end drag", [&](DragHandler& h) { h.onEndDrag(d); });
}

void UiSystem::wheel(Vec2 screen, Vec2 delta) {
  // The wheel needs no press: the event goes to the nearest scroll handler under the point, with
  // the pointer left at -1.
  Object* target = handlerOf<ScrollHandler>(raycast(screen));
  PointerData d;
  d.position = d.pressPosition = screen;
  d.scrollDelta = delta;
  send<ScrollHandler>(target, "scroll", [&](ScrollHandler& h) { h.onScroll(d); });
}

}  // namespace Lumen::Engine
