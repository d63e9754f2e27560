/*
 * Hands a component's switching on and off, routines and timers to the world of its object, with
 * the component passed along as their owner. Message handlers are kept in the component itself and
 * run through the world's guarded call. The forwarding calls reach the world through object_, so
 * the component must be attached to an object before they are used.
 */
#include "engine/core/component.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace Lumen::Engine {

Component::~Component() = default;

World& Component::world() const { return object_->world(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on || destroyed_) return;
  enabled_ = on;
  // The flag is stored even while the object is inactive, but the world is told of the change only
  // when the object is active.
  if (!object_ || !object_->activeInHierarchy()) return;
  if (on)
    world().enable(*this);
  else
    world().disable(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy() && !destroyed_;
}

RoutineId Component::startRoutine(Routine routine) { return world().startRoutine(*this, std::move(routine)); }
void Component::stopRoutine(RoutineId id) { world().stopRoutine(id); }
void Component::stopAllRoutines() { world().stopRoutines(*this); }
bool Component::isRunning(RoutineId id) const { return world().isRunning(id); }

void Component::invoke(const std::string& name, float delay, std::function<void()> fn) {
  // The -1 stands where invokeRepeating passes its period, so this call does not repeat.
  world().addTimer(*this, name, delay, -1, std::move(fn));
}
void Component::invokeRepeating(const std::string& name, float delay, float period, std::function<void()> fn) {
  world().addTimer(*this, name, delay, period, std::move(fn));
}
void Component::cancelInvoke(const std::string& name) { world().cancelTimers(*this, &name); }
void Component::cancelInvoke() { world().cancelTimers(*this, nullptr); }
bool Component::isInvoking(const std::string& name) const { return world().hasTimer(*this, name); }

void Component::onMessage(std::string name, std::function<void()> fn) {
  messages_.emplace_back(std::move(name), std::move(fn));
}

bool Component::receive(const std::string& name) {
  bool any = false;
  // Goes by index and reads the size again each turn, because a handler that registers another may
  // move the vector's storage.
  for (size_t i = 0; i < messages_.size(); ++i) {
    if (messages_[i].first != name) continue;
    any = true;
    auto fn = messages_[i].second;  // the handler may register more
    world().guarded(object_, name.c_str(), fn);
  }
  return any;
}

}  // namespace Lumen::Engine
