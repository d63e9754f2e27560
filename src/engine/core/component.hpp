#pragma once
// The base of every behaviour on a scene object, with its hooks, routines, delayed calls and messages.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace Lumen::Engine {

class Object;
class World;
class Properties;

// Which hooks a component class overrides; only those are called, so a component without `update` costs
// nothing per frame.
enum Hook : unsigned {
  HookUpdate = 1u << 0,
  HookLateUpdate = 1u << 1,
  HookPause = 1u << 2,
  HookQuit = 1u << 3,
};

class Component : public Tracked {
 public:
  ~Component() override;

  Object& object() const { return *object_; }
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled and on an object that is active with all its parents.
  bool isActiveAndEnabled() const;

  // Hooks, in the order the engine calls them. `awake` runs once when the object is first active, `start` once
  // before the first update; `onEnable`/`onDisable` whenever the component starts or stops taking part.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onPause(bool /*paused*/) {}
  virtual void onQuit() {}

  // Reads the component's fields from a layout element. Unknown attributes are errors, reported by the loader.
  virtual void load(const Properties&) {}

  // Routines run while the component is alive; they end with it (not when it is merely disabled).
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();
  bool isRunning(RoutineId id) const;

  // Delayed and repeating calls, cancelled by name. Without a function the call runs the message `name`.
  void invoke(const std::string& name, float delay, std::function<void()> fn = {});
  void invokeRepeating(const std::string& name, float delay, float period, std::function<void()> fn = {});
  void cancelInvoke(const std::string& name);
  void cancelInvoke();
  bool isInvoking(const std::string& name) const;

  // Messages by name: `Object::sendMessage` runs every handler of that name on the object's components.
  void onMessage(std::string name, std::function<void()> fn);
  bool receive(const std::string& name);

  unsigned hooks() const { return hooks_; }

  template <class T>
  static constexpr unsigned hooksOf() {
    unsigned m = 0;
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) m |= HookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) m |= HookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::onPause), void (Component::*)(bool)>) m |= HookPause;
    if constexpr (!std::is_same_v<decltype(&T::onQuit), void (Component::*)()>) m |= HookQuit;
    return m;
  }

 private:
  friend class Object;
  friend class World;

  Object* object_ = nullptr;
  unsigned hooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // onEnable ran and onDisable has not
  bool destroyed_ = false;
  int slots_[4] = {-1, -1, -1, -1};  // places in the world's hook lists
  std::vector<std::pair<std::string, std::function<void()>>> messages_;
};

}  // namespace Lumen::Engine
