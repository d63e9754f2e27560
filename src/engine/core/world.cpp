/*
 * Owns the objects and drives each frame: posted tasks, starts, updates, timers, routines and
 * systems run in a fixed order, and destroyed objects are freed near the end. enable() enters a
 * component in one list per hook it uses and records the index in slots_; disable() blanks those
 * entries, so lists can be walked by index while hooks change them. Destruction has two stages:
 * scheduleDestroy() runs the hooks and unlinks, and flushDestroyed() releases the memory. Tasks
 * from post() pass through a queue under a mutex.
 */
#include "engine/core/world.hpp"

#include <algorithm>

namespace Lumen::Engine {

namespace {
constexpr int kUpdate = 0, kLate = 1, kPause = 2, kQuit = 3;
// Indexed by the constants above, in the same order as hookLists_ and slots_.
constexpr unsigned kHookBits[4] = {HookUpdate, HookLateUpdate, HookPause, HookQuit};
}  // namespace

World::World() {
  sceneRoot_ = std::make_unique<Object>(*this, "");
  keptRoot_ = std::make_unique<Object>(*this, "");
  // Activity derives from the parent, so without active roots no created object would start out
  // active.
  sceneRoot_->activeInHierarchy_ = keptRoot_->activeInHierarchy_ = true;
}

World::~World() {
  // Walks a copy because destroy() takes each object out of the list.
  for (Object* o : std::vector<Object*>(keptRoot_->children_)) o->destroy();
  clearScene();
  flushDestroyed();
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  timers_.clear();
  systems_.clear();  // before the roots, since systems may still look at objects
}

Object& World::create(std::string name, Object* parent) {
  auto obj = std::make_unique<Object>(*this, std::move(name));
  Object& ref = *obj;
  // The index into objects_, which lets flushDestroyed() remove the object without a search.
  ref.slot_ = objects_.size();
  objects_.push_back(std::move(obj));
  Object* at = parent ? parent : sceneRoot_.get();
  ref.parent_ = at;
  at->children_.push_back(&ref);
  // Set directly rather than through updateActivity(), as a new object has no components to
  // notify.
  ref.activeInHierarchy_ = at->activeInHierarchy_ && ref.activeSelf_;
  return ref;
}

const std::vector<Object*>& World::roots() const { return sceneRoot_->children_; }
const std::vector<Object*>& World::keptRoots() const { return keptRoot_->children_; }

// Moves the whole tree that contains the object, so passing a child also keeps its ancestors and
// their other children.
void World::keepAcrossScenes(Object& object) {
  Object* root = &object;
  while (root->parent()) root = root->parent();
  if (root->parent_ == keptRoot_.get()) return;
  root->detach();
  root->parent_ = keptRoot_.get();
  keptRoot_->children_.push_back(root);
}

Object* World::find(std::string_view path) const {
  size_t cut = path.find('/');
  std::string_view head = path.substr(0, cut);
  std::string_view rest = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
  // Scene objects win over kept ones of the same name. If the rest of the path is missing under
  // one match, the next object with that name is tried.
  for (const Object* root : {sceneRoot_.get(), keptRoot_.get()})
    for (Object* o : root->children_)
      if (!o->destroyed_ && o->name_ == head) {
        if (rest.empty()) return o;
        if (Object* hit = o->find(rest)) return hit;
      }
  return nullptr;
}

void World::clearScene() {
  for (Object* o : std::vector<Object*>(sceneRoot_->children_)) o->destroy();
}

// ---- Component life.

void World::awaken(Component& c) {
  if (c.awoken_ || c.destroyed_) return;
  // Set before the call, so awake() runs once even if it leads back here.
  c.awoken_ = true;
  guarded(c.object_, "awake", [&] { c.awake(); });
}

void World::enable(Component& c) {
  if (c.live_ || c.destroyed_) return;
  c.live_ = true;
  guarded(c.object_, "onEnable", [&] { c.onEnable(); });
  if (!c.live_) return;  // onEnable turned it off again
  for (int l = 0; l < 4; ++l)
    if (c.hooks_ & kHookBits[l]) {
      // The index of the entry pushed next; disable() uses it to blank the entry directly.
      c.slots_[l] = static_cast<int>(hookLists_[l].size());
      hookLists_[l].push_back(&c);
    }
  // A component that has already started is not queued again, so start() does not repeat on
  // re-enabling.
  if (!c.started_) pendingStart_.push_back(&c);
}

void World::disable(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  for (int l = 0; l < 4; ++l)
    if (c.slots_[l] >= 0) {
      // Blanked, not erased: runHook() may be walking this list, and erasing would shift entries
      // whose indices other components hold. compact() closes the gaps.
      hookLists_[l][static_cast<size_t>(c.slots_[l])] = nullptr;
      c.slots_[l] = -1;
      hookDirty_[l] = true;
    }
  std::replace(pendingStart_.begin(), pendingStart_.end(), &c, static_cast<Component*>(nullptr));
  guarded(c.object_, "onDisable", [&] { c.onDisable(); });
}

void World::destroyComponentHooks(Component& c) {
  if (c.destroyed_) return;
  // Runs before destroyed_ is set, so onDisable() comes ahead of onDestroy() and still sees a
  // component that counts as alive.
  disable(c);
  c.destroyed_ = true;
  if (c.object_) c.object_->lookups_.clear();
  if (c.awoken_) guarded(c.object_, "onDestroy", [&] { c.onDestroy(); });
  stopRoutines(c);
  cancelTimers(c, nullptr);
}

void World::scheduleDestroy(Object& o) {
  if (o.destroyed_) return;
  // Systems are told first, while the object still has its parent, children and components.
  for (auto& s : systems_) s->objectDestroyed(o);
  for (Object* ch : std::vector<Object*>(o.children_)) scheduleDestroy(*ch);
  for (size_t i = 0; i < o.components_.size(); ++i) destroyComponentHooks(*o.components_[i]);
  // Set after the children are handled, so each child still detaches itself from this object's
  // list; that is why the loop above walks a copy.
  o.destroyed_ = true;
  o.activeInHierarchy_ = false;
  if (o.parent_ && !o.parent_->destroyed_) o.detach();
  doomed_.push_back(&o);
}

void World::flushDestroyed() {
  // Routines of destroyed or stopped owners end here, before their owners' memory goes.
  for (auto& e : routines_)
    if (e.handle && (!e.owner || e.owner->destroyed_)) {
      e.handle.destroy();
      e.handle = nullptr;
    }
  std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
  while (!doomed_.empty()) {
    // Taken out as a batch, so objects doomed while these are being freed form another round.
    auto batch = std::move(doomed_);
    doomed_.clear();
    for (Object* o : batch) {
      size_t slot = o->slot_;
      if (slot >= objects_.size() || objects_[slot].get() != o) continue;
      // Swapping with the last entry avoids shifting the rest: with five objects, freeing slot 1
      // moves the object in slot 4 there, and its slot_ must follow.
      std::swap(objects_[slot], objects_.back());
      objects_[slot]->slot_ = slot;
      objects_.pop_back();  // frees the object and its components; handles now read empty
    }
  }
}

// ---- Frame.

void World::runHook(int l) {
  // The size is fixed up front, so components enabled during the pass wait for the next one. Blank
  // entries were disabled, and unstarted ones get start() first in a later tick.
  size_t n = hookLists_[l].size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = hookLists_[l][i];
    if (!c || !c->started_) continue;
    if (l == kUpdate)
      guarded(c->object_, "update", [&] { c->update(); });
    else
      guarded(c->object_, "lateUpdate", [&] { c->lateUpdate(); });
  }
}

void World::compact(int l) {
  if (!hookDirty_[l]) return;
  hookDirty_[l] = false;
  auto& list = hookLists_[l];
  size_t w = 0;
  for (size_t r = 0; r < list.size(); ++r)
    if (list[r]) {
      list[w] = list[r];
      // Order is kept and indices are renewed: [A, blank, B] becomes [A, B], and B's slot goes
      // from 2 to 1.
      list[w]->slots_[l] = static_cast<int>(w);
      ++w;
    }
  list.resize(w);
}

void World::tick(float delta, bool draw) {
  delta = std::max(0.f, delta);
  ++time_.frame;
  time_.realDelta = delta;
  // timeScale affects only the game clock: a delta of 0.02 at scale 0.5 advances time by 0.01 and
  // realTime by 0.02.
  time_.delta = delta * time_.timeScale;
  time_.realTime += delta;
  time_.time += time_.delta;
  inFrame_ = true;

  // Swapped out under the lock but run without it, so a task may call post() without deadlocking;
  // what it posts runs next tick.
  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(postMutex_);
    posted.swap(posted_);
  }
  for (auto& fn : posted) guarded(nullptr, "posted task", fn);

  for (auto& s : systems_) guarded(nullptr, "input", [&] { s->beforeUpdate(); });

  // Components enabled while starting others start in the same frame.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c || c->started_ || !c->live_) continue;
    c->started_ = true;
    guarded(c->object_, "start", [&] { c->start(); });
  }
  pendingStart_.clear();

  runHook(kUpdate);
  runTimers();
  // This phase also resumes the routines waiting for seconds.
  resumeRoutines(Routine::Wait::NextFrame);
  for (auto& s : systems_) guarded(nullptr, "system", [&] { s->afterUpdate(); });
  runHook(kLate);
  for (auto& s : systems_) guarded(nullptr, "system", [&] { s->lateUpdate(); });
  if (draw)
    for (auto& s : systems_) guarded(nullptr, "draw", [&] { s->draw(); });
  resumeRoutines(Routine::Wait::EndOfFrame);
  for (auto& s : systems_) guarded(nullptr, "system", [&] { s->endOfFrame(); });
  // Freed after the hooks, routines and systems have run, so objects destroyed during this tick
  // stay in memory until here.
  flushDestroyed();
  for (int l = 0; l < 4; ++l) compact(l);
  inFrame_ = false;
}

void World::pause(bool paused) {
  size_t n = hookLists_[kPause].size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = hookLists_[kPause][i]) guarded(c->object_, "onPause", [&] { c->onPause(paused); });
}

void World::quit() {
  size_t n = hookLists_[kQuit].size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = hookLists_[kQuit][i]) guarded(c->object_, "onQuit", [&] { c->onQuit(); });
}

void World::post(std::function<void()> fn) {
  std::lock_guard lock(postMutex_);
  posted_.push_back(std::move(fn));
}

// ---- Routines.

RoutineId World::startRoutine(Component& owner, Routine routine) {
  // release() passes the coroutine to this entry, so a refusal for a destroyed owner must destroy
  // it by hand.
  RoutineEntry e{RoutineId{nextRoutine_++}, Handle<Component>(&owner), &owner, routine.release()};
  if (owner.destroyed_) {
    e.handle.destroy();
    return {};
  }
  RoutineId id = e.id;
  routines_.push_back(e);
  // A routine runs at once up to its first wait, as a plain call would.
  resume(routines_.back());
  return id;
}

bool World::resume(RoutineEntry& slot) {
  // Copied before resuming, because the routine may start others, and growth of routines_ would
  // leave `slot` dangling.
  RoutineId id = slot.id;
  Routine::Handle h = slot.handle;
  std::string where = slot.owner ? slot.owner->object().path() : std::string("(gone)");
  h.promise().wait = Routine::Wait::None;
  h.resume();
  // `routines_` may have grown while the routine ran; find the entry again.
  RoutineEntry* e = nullptr;
  for (auto& r : routines_)
    if (r.id == id) e = &r;
  // Still valid for a finished routine, since its final suspend keeps the coroutine frame until
  // destroy().
  auto& p = h.promise();
  if (p.error) {
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& ex) {
      Log::error("routine in {}: {}", where, ex.what());
    } catch (...) {
      Log::error("routine in {}: unknown exception", where);
    }
  }
  if (h.done() || p.error) {
    h.destroy();
    // The entry stays, emptied, because resumeRoutines() may be walking by index; it is erased
    // after that walk or in flushDestroyed().
    if (e) e->handle = nullptr;
    return false;
  }
  // Turns the duration into a deadline on the matching clock: 2 seconds begun at time 10 are due
  // once time reaches 12.
  if (p.wait == Routine::Wait::Seconds) e->deadline = time_.time + p.duration;
  if (p.wait == Routine::Wait::RealSeconds) e->deadline = time_.realTime + p.duration;
  e->frame = time_.frame;  // a wait begun in this frame resumes in a later one
  return true;
}

void World::resumeRoutines(Routine::Wait phase) {
  size_t n = routines_.size();
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    RoutineEntry& e = routines_[i];
    if (!e.handle) continue;
    if (!e.owner || e.owner->destroyed_) {
      e.handle.destroy();
      e.handle = nullptr;
      continue;
    }
    auto wait = e.handle.promise().wait;
    // EndOfFrame waits skip the frame check, so one begun during update resumes at the end of the
    // same frame. The other waits need a later frame, even for zero seconds.
    bool due = false;
    if (phase == Routine::Wait::EndOfFrame)
      due = wait == Routine::Wait::EndOfFrame;
    else if (e.frame >= time_.frame)
      due = false;
    else if (wait == Routine::Wait::NextFrame)
      due = true;
    else if (wait == Routine::Wait::Seconds)
      due = time_.time >= e.deadline;
    else if (wait == Routine::Wait::RealSeconds)
      due = time_.realTime >= e.deadline;
    if (due) resume(routines_[i]);
  }
  std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

void World::stopRoutine(RoutineId id) {
  for (auto& e : routines_)
    if (e.id == id && e.handle) {
      // Clearing the owner marks the routine for removal. A routine may stop itself, and
      // destroying a coroutine while it runs is undefined behaviour.
      e.owner.reset();  // ended at the next safe point, never inside its own resume
      e.ownerKey = nullptr;
    }
}

void World::stopRoutines(const Component& owner) {
  for (auto& e : routines_)
    if (e.ownerKey == &owner) {
      e.owner.reset();
      e.ownerKey = nullptr;
    }
}

// A stopped routine reads as not running at once, though its entry may remain for a while.
bool World::isRunning(RoutineId id) const {
  for (auto& e : routines_)
    if (e.id == id) return e.handle && e.owner;
  return false;
}

// ---- Delayed calls.

void World::addTimer(Component& owner, std::string name, float delay, float period, std::function<void()> fn) {
  if (owner.destroyed_) return;
  // Due times use scaled time, so a time scale of 0 holds timers back. The sequence number breaks
  // ties in order of adding.
  timers_.push_back(Timer{Handle<Component>(&owner), &owner, std::move(name), time_.time + std::max(0.f, delay), period,
                          std::move(fn), timerSeq_++});
}

void World::cancelTimers(const Component& owner, const std::string* name) {
  // Only marked, since runTimers() may be holding indices into this list. A null name cancels all
  // of the owner's timers.
  for (auto& t : timers_)
    if (t.ownerKey == &owner && (!name || t.name == *name)) t.cancelled = true;
}

bool World::hasTimer(const Component& owner, const std::string& name) const {
  for (auto& t : timers_)
    if (t.ownerKey == &owner && t.name == name && !t.cancelled) return true;
  return false;
}

void World::runTimers() {
  // Fire in order of due time; calls added while firing wait for the next frame.
  std::vector<size_t> due;
  for (size_t i = 0; i < timers_.size(); ++i)
    if (!timers_[i].cancelled && timers_[i].due <= time_.time) due.push_back(i);
  std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    return timers_[a].due != timers_[b].due ? timers_[a].due < timers_[b].due : timers_[a].seq < timers_[b].seq;
  });
  for (size_t idx : due) {
    // A callback fired earlier in this pass may have cancelled this one.
    if (timers_[idx].cancelled) continue;
    Component* owner = timers_[idx].owner.get();
    if (!owner || owner->destroyed_) {
      timers_[idx].cancelled = true;
      continue;
    }
    // A negative period means one shot. Otherwise the next due time builds on the last one, so
    // late frames cause no drift: due 1.0 with period 0.5, fired at 1.2, is next due at 1.5. The
    // floor keeps a zero period moving forward.
    if (timers_[idx].period < 0)
      timers_[idx].cancelled = true;
    else
      timers_[idx].due += std::max(timers_[idx].period, 1e-4f);
    // Copied because the callback may add timers and so move the stored ones.
    auto fn = timers_[idx].fn;
    std::string name = timers_[idx].name;
    // With an inactive owner a call by name is dropped, not postponed, as its due time has already
    // moved on; a stored function still runs.
    if (!owner->isActiveAndEnabled() && !fn) continue;
    if (fn)
      guarded(&owner->object(), name.c_str(), fn);
    else
      owner->receive(name);
  }
  std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

}  // namespace Lumen::Engine
