/*
 * Keeps the list of enabled colliders and uses it to answer point and circle queries, route
 * presses and track trigger contacts. Presses and queries recompute outlines as they go and share
 * one front order, while `afterUpdate` compares the current overlaps with the stored contacts to
 * find enters and exits. Handlers may destroy objects or change components in the middle of a
 * call, so press and contact state is updated before they run, and handles or fresh lookups are
 * used afterwards.
 */
#include "engine/physics/colliders.hpp"

#include <algorithm>
#include <set>

#include "engine/core/object.hpp"
#include "engine/render/renderer.hpp"

namespace Lumen::Engine {

namespace {

template <class T>
bool hasListener(const Object& o) {
  for (auto& c : o.components())
    if (dynamic_cast<T*>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

// Calls `fn` on every active and enabled T of the object. Handlers may add or remove components while this
// runs, so the list is taken first and each one is checked again before its call.
template <class T, class F>
void notify(World& world, Object& o, const char* what, F&& fn) {
  std::vector<Handle<Component>> targets;
  for (auto& c : o.components())
    if (dynamic_cast<T*>(c.get())) targets.emplace_back(c.get());
  for (auto& h : targets) {
    Component* c = h.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    world.guarded(&o, what, [&] { fn(*dynamic_cast<T*>(c)); });
  }
}

// Fills `out` with the path from the root down to `o`, root first, so that two paths can be
// compared from the top.
void chainOf(const Object& o, std::vector<const Object*>& out) {
  out.clear();
  for (const Object* p = &o; p; p = p->parent()) out.push_back(p);
  std::reverse(out.begin(), out.end());
}

bool isKept(const World& world, const Object* root) {
  auto& kept = world.keptRoots();
  return std::find(kept.begin(), kept.end(), root) != kept.end();
}

// Whether `a` comes after `b` in depth-first order of the tree.
bool laterInTree(const World& world, const Object& a, const Object& b) {
  if (&a == &b) return false;
  // Kept between calls so that sorting need not allocate for each comparison; `chainOf` clears
  // them before use.
  thread_local std::vector<const Object*> ca, cb;
  chainOf(a, ca);
  chainOf(b, cb);
  size_t i = 0;
  while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
  if (i == cb.size()) return true;  // a lies below b
  if (i == ca.size()) return false;
  // The roots differ: a kept root counts as later than a scene root, and two roots of the same
  // kind fall through to the sibling index.
  if (i == 0) {
    bool ka = isKept(world, ca[0]), kb = isKept(world, cb[0]);
    if (ka != kb) return ka;
  }
  // Paths root/A/B and root/A/C agree up to i = 2, so the sibling indices of B and C decide.
  return ca[i]->siblingIndex() > cb[i]->siblingIndex();
}

}  // namespace

Colliders::Colliders(World& world, Input& input, std::function<View()> view, DrawOrderOf drawOrder)
    : world_(world), input_(input), view_(std::move(view)), drawOrder_(std::move(drawOrder)) {
  // No removal in the destructor: systems go in the order they were added, so the input system, which had to
  // exist first, is already gone by then.
  input_.addHandler(this, kInputPriority);
}

View Colliders::view() const {
  if (view_) return view_();
  View v;
  if (auto* r = world_.findSystem<Renderer>()) v.screenSize = r->screenSize();
  return v;
}

void Colliders::add(Collider& c) {
  if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) colliders_.push_back(&c);
}

// Contacts naming the collider stay in `contacts_`; the next `afterUpdate` no longer finds their
// overlap and sends the exits.
void Colliders::remove(Collider& c) { std::erase(colliders_, &c); }

// ---- Order and queries.

DrawOrder Colliders::orderOf(const Object& o) const {
  if (!drawOrder_) return {};
  return drawOrder_(o).value_or(DrawOrder{});
}

bool Colliders::inFront(const Collider& a, const Collider& b) const {
  if (a.screenSpace != b.screenSpace) return a.screenSpace;
  const Object &oa = a.object(), &ob = b.object();
  // Two colliders of one object tie, giving false both ways, as the strict ordering needed by
  // `std::stable_sort` demands. Tied colliders stay in the order they were added.
  if (&oa == &ob) return false;
  DrawOrder da = orderOf(oa), db = orderOf(ob);
  if (da != db) return da > db;
  return laterInTree(world_, oa, ob);
}

std::vector<Collider*> Colliders::sortedFront(std::vector<Collider*> found) const {
  std::stable_sort(found.begin(), found.end(), [&](Collider* a, Collider* b) { return inFront(*a, *b); });
  return found;
}

std::vector<Collider*> Colliders::overlapPoint(Vec2 world, std::string_view tag) {
  ShapeSpace v = space();
  std::vector<Collider*> found;
  for (Collider* c : colliders_) {
    // The tag is tested first, so a collider it rules out keeps the shape from an earlier check.
    if (!tag.empty() && c->tag() != tag) continue;
    c->refreshShape(v);
    if (c->shape().contains(world)) found.push_back(c);
  }
  return sortedFront(std::move(found));
}

std::vector<Collider*> Colliders::overlapCircle(Vec2 center, float radius, std::string_view tag) {
  ShapeSpace v = space();
  std::vector<Collider*> found;
  for (Collider* c : colliders_) {
    if (!tag.empty() && c->tag() != tag) continue;
    c->refreshShape(v);
    if (c->shape().overlapsCircle(center, radius)) found.push_back(c);
  }
  return sortedFront(std::move(found));
}

Collider* Colliders::frontPressable(Vec2 world) {
  ShapeSpace v = space();
  Collider* best = nullptr;
  for (Collider* c : colliders_) {
    if (!hasListener<Pressable>(c->object())) continue;
    c->refreshShape(v);
    // `best` gives way only to a collider strictly in front of it, so a tie goes to the one added
    // first, as in a sorted query.
    if (c->shape().contains(world) && (!best || inFront(*c, *best))) best = c;
  }
  return best;
}

Collider* Colliders::pressableAt(Vec2 screen) { return frontPressable(view().toWorld(screen)); }

// ---- Presses.

bool Colliders::hits(Vec2 screen) { return pressableAt(screen) != nullptr; }

void Colliders::pointerDown(const PointerEvent& e) {
  std::erase_if(presses_, [&](const Press& p) { return p.pointer == e.pointer; });
  Collider* c = pressableAt(e.position);
  if (!c) return;
  // Stored as a handle and before the handlers run, because the collider may be gone by the time
  // the pointer is released.
  presses_.push_back({e.pointer, Handle<Collider>(c)});
  notify<Pressable>(world_, c->object(), "onPressDown", [](Pressable& p) { p.onPressDown(); });
}

void Colliders::pointerUp(const PointerEvent& e) {
  auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointer == e.pointer; });
  if (it == presses_.end()) return;
  Handle<Collider> pressed = it->collider;
  // Erased before any handler runs, since a change to `presses_` could leave `it` invalid.
  presses_.erase(it);
  Collider* c = pressed.get();
  if (!c || c->object().destroyed()) return;
  // Decided before `onPressUp` is sent, so that whatever its handlers move or hide can't change
  // whether the release counts as a tap.
  bool tap = e.phase == PointerPhase::Ended && !input_.isOverUI(e.position) && pressableAt(e.position) == c;
  Handle<Object> object(&c->object());
  notify<Pressable>(world_, *object, "onPressUp", [](Pressable& p) { p.onPressUp(); });
  if (tap && object && !object->destroyed())
    notify<Pressable>(world_, *object, "onTapped", [](Pressable& p) { p.onTapped(); });
}

// ---- Triggers.

void Colliders::sendEnter(Collider& trigger, Collider& other) {
  notify<TriggerHandler>(world_, trigger.object(), "onTriggerEnter",
                         [&](TriggerHandler& h) { h.onTriggerEnter(other); });
}

void Colliders::sendExit(Collider& trigger, Collider& other) {
  notify<TriggerHandler>(world_, trigger.object(), "onTriggerExit", [&](TriggerHandler& h) { h.onTriggerExit(other); });
}

void Colliders::afterUpdate() {
  // An empty collider list alone is no reason to stop: contacts left by the last removed collider
  // still need their exits.
  if (colliders_.empty() && contacts_.empty()) return;
  ShapeSpace v = space();
  std::vector<Collider*> live = colliders_;
  // All outlines are refreshed before the first pair is tested, because `overlaps` reads both
  // shapes.
  for (Collider* c : live) c->refreshShape(v);

  using Pair = std::pair<Collider*, Collider*>;
  std::vector<Pair> now;
  // Pairs are directed: two touching triggers on different objects, both with active handlers,
  // give (A, B) and (B, A), so each hears of the other.
  for (Collider* t : live) {
    if (!t->isTrigger || !hasListener<TriggerHandler>(t->object())) continue;
    for (Collider* o : live)
      if (&o->object() != &t->object() && t->shape().overlaps(o->shape())) now.emplace_back(t, o);
  }
  // If (T, A) was entered before and only (T, B) overlaps now, (T, A) goes to `ended` and (T, B)
  // to `fresh`. A pair found in both sets carries over without a call.
  std::set<Pair> is(now.begin(), now.end()), was;
  std::vector<Pair> ended;
  for (const Contact& c : contacts_)
    if (c.entered) {
      was.insert({c.trigger, c.other});
      if (!is.count({c.trigger, c.other})) ended.emplace_back(c.trigger, c.other);
    }
  // Rebuilt in full before the first handler is called, so that `objectDestroyed`, when a handler
  // sets it off, edits the new list.
  contacts_.clear();
  std::vector<Pair> fresh;
  for (const Pair& p : now) {
    bool entered = was.count(p) > 0;
    contacts_.push_back({p.first, p.second, entered});
    if (!entered) fresh.push_back(p);
  }

  // Objects are freed only at the end of the frame, so every collider named here can still be read; a handler
  // that destroys one takes its contacts out of `contacts_`, and its enter is then skipped.
  for (auto& [t, o] : ended) sendExit(*t, *o);
  for (auto& pair : fresh) {
    Collider* t = pair.first;
    Collider* o = pair.second;
    auto it = std::find_if(contacts_.begin(), contacts_.end(),
                           [&](const Contact& c) { return c.trigger == t && c.other == o; });
    if (it == contacts_.end() || it->entered) continue;
    // Set before the call: if the handler destroys the other object, `objectDestroyed` then sees
    // an entered contact and sends the matching exit. `it` must not be used after the call, which
    // may have changed `contacts_`.
    it->entered = true;
    sendEnter(*t, *o);
  }
}

void Colliders::objectDestroyed(Object& object) {
  for (auto& c : object.components())
    if (auto* col = dynamic_cast<Collider*>(c.get())) remove(*col);
  std::vector<Contact> exits;
  std::erase_if(contacts_, [&](const Contact& c) {
    const Object& to = c.trigger->object();
    // A trigger on the destroyed object or below it is going too, so its contacts are dropped
    // without an exit.
    bool triggerGoes = &to == &object || to.isChildOf(object);
    bool otherGoes = &c.other->object() == &object;
    if (!triggerGoes && !otherGoes) return false;
    // Only a surviving trigger that was told of the enter gets an exit. It is sent after the erase
    // has finished, because handlers may change `contacts_` themselves.
    if (otherGoes && !triggerGoes && c.entered) exits.push_back(c);
    return true;
  });
  // Reported now, while the leaving collider still exists; its memory goes at the end of the frame.
  for (const Contact& c : exits)
    if (!c.trigger->object().destroyed()) sendExit(*c.trigger, *c.other);
}

}  // namespace Lumen::Engine
