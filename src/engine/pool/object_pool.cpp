/*
 * Hands out copies by key and takes them back, reusing the one returned last first. A copy moves
 * between the idle_ list and the live_ count of its key, while records_ holds its key, state and
 * first transform until it is destroyed. Hooks run in the middle of these moves and can despawn or
 * destroy objects, so the order of bookkeeping and hook calls matters. objectDestroyed removes a
 * destroyed copy from the books, which keeps its raw pointer from being handed out again.
 */
#include "engine/pool/object_pool.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace Lumen::Engine {

namespace {

void collectPoolables(const Object& o, std::vector<Handle<Component>>& out) {
  for (auto& c : o.components())
    if (dynamic_cast<Poolable*>(c.get())) out.emplace_back(c.get());
  for (Object* ch : o.children()) collectPoolables(*ch, out);
}

// Hooks may destroy or rearrange the tree, so the list is taken first and each component checked before its call.
template <class F>
void tellPoolables(World& world, Object& root, const char* what, F&& fn) {
  std::vector<Handle<Component>> list;
  collectPoolables(root, list);
  for (auto& h : list) {
    Component* c = h.get();
    // The handle is empty once the component is gone; an object marked destroyed may still be
    // reachable, so it is skipped separately.
    if (!c || c->object().destroyed()) continue;
    world.guarded(&c->object(), what, [&] { fn(*dynamic_cast<Poolable*>(c)); });
  }
}

void stopPendingWork(Object& o) {
  for (auto& c : o.components()) {
    c->stopAllRoutines();
    c->cancelInvoke();
  }
  for (Object* ch : o.children()) stopPendingWork(*ch);
}

}  // namespace

ObjectPool::ObjectPool(World& world, Layouts& layouts) : world_(world), layouts_(layouts) {}

Object& ObjectPool::spawn(const std::string& templateName, Object* parent) {
  return take(templateName, parent, [&](Object* at) -> Object& { return layouts_.instantiate(templateName, at); });
}

Object& ObjectPool::spawn(const std::string& key, Object* parent, const Builder& build) {
  return take(key, parent, build);
}

Object& ObjectPool::take(const std::string& key, Object* parent, const Builder& build) {
  Object* o = nullptr;
  auto& idle = idle_[key];
  if (!idle.empty()) {
    o = idle.back();
    idle.pop_back();
    Record& r = records_.at(o);
    r.idle = false;
    // Parent and transform are restored before activation, so the copy becomes active in its new
    // place.
    o->setParent(parent);
    o->setLocalPosition(r.position);
    o->setLocalScale(r.scale);
    o->setRotation(r.rotation);
    o->setActive(true);
  } else {
    o = &build(parent);
    // Taken before onSpawn runs, so what a hook does to the transform does not become the starting
    // state of later uses.
    records_[o] = Record{key, false, o->localPosition(), o->localScale(), o->rotation()};
    o->setActive(true);
  }
  // Counted before the hooks: a copy that despawns itself in onSpawn takes the count from 1 back
  // to 0.
  ++live_[key];
  tellPoolables(world_, *o, "onSpawn", [](Poolable& p) { p.onSpawn(); });
  return *o;
}

void ObjectPool::despawn(Object& object) {
  auto it = records_.find(&object);
  if (it == records_.end()) {
    Log::warning("despawn of {}, which no pool made: destroyed instead", object.path());
    object.destroy();
    return;
  }
  if (it->second.idle) {
    Log::warning("despawn of {}, which is already in the pool", object.path());
    return;
  }
  putAway(object, it->second);
}

void ObjectPool::putAway(Object& object, Record& record) {
  // Copied because the record can be erased during the hooks, and the reference with it.
  std::string key = record.key;
  // Copies spawned under this one go back to their own templates rather than travel inside it.
  std::vector<Object*> stack(object.children().begin(), object.children().end());
  std::vector<Object*> nested;
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    auto at = records_.find(o);
    // The search stops at a spawned copy, since its own despawn deals with the copies below it.
    // Other objects are searched through.
    if (at != records_.end() && !at->second.idle)
      nested.push_back(o);
    else
      stack.insert(stack.end(), o->children().begin(), o->children().end());
  }
  for (Object* o : nested)
    if (!o->destroyed()) despawn(*o);

  tellPoolables(world_, object, "onDespawn", [](Poolable& p) { p.onDespawn(); });
  // A hook may have destroyed it, which already took it out of the records.
  auto it = records_.find(&object);
  // A hook may also have despawned this same copy; going on would list it as idle twice and hand
  // it to two users.
  if (it == records_.end() || it->second.idle) return;
  // Comes after the hooks so that routines and delayed calls started in onDespawn are stopped too.
  stopPendingWork(object);
  object.setActive(false);
  object.setParent(&poolRoot());
  it->second.idle = true;
  // The count is unsigned, so going below zero would wrap to a huge number.
  if (live_[key] > 0) --live_[key];
  idle_[key].push_back(&object);
}

Object& ObjectPool::poolRoot() {
  // The root can vanish while the pool lives on, so it is checked at each use and made anew when
  // needed.
  if (!root_ || root_->destroyed()) {
    Object& r = world_.create("Pool");
    r.setActive(false);
    root_ = &r;
  }
  return *root_;
}

Object* ObjectPool::root() const {
  Object* r = root_.get();
  return r && !r->destroyed() ? r : nullptr;
}

bool ObjectPool::isSpawned(const Object& object) const {
  auto it = records_.find(&object);
  return it != records_.end() && !it->second.idle;
}

// Uses find, because operator[] would add an entry for an unknown key.
size_t ObjectPool::liveCount(const std::string& key) const {
  auto it = live_.find(key);
  return it == live_.end() ? 0 : it->second;
}

size_t ObjectPool::idleCount(const std::string& key) const {
  auto it = idle_.find(key);
  return it == idle_.end() ? 0 : it->second.size();
}

void ObjectPool::objectDestroyed(Object& object) {
  auto it = records_.find(&object);
  if (it == records_.end()) return;
  const Record& r = it->second;
  if (r.idle)
    std::erase(idle_[r.key], &object);
  else if (live_[r.key] > 0)
    --live_[r.key];
  // Erased last, since r refers into this entry.
  records_.erase(it);
}

}  // namespace Lumen::Engine
