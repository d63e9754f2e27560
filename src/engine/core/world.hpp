#pragma once
// The world runs the frame: it owns every object, calls the component hooks in a fixed order, resumes routines,
// fires delayed calls, runs the systems (input, tweens, animation, drawing) and destroys objects at frame end.
//
// Order of one frame:
//   posted tasks -> systems' beforeUpdate (input) -> start -> update -> delayed calls and routines
//   -> systems' afterUpdate (tweens, animation, paths) -> lateUpdate -> systems' lateUpdate (camera)
//   -> systems' draw -> end-of-frame routines -> destruction.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

namespace Lumen::Engine {

struct Time {
  double time = 0;      // scaled seconds since the world began
  double realTime = 0;  // unscaled
  float delta = 0;
  float realDelta = 0;
  float timeScale = 1;
  uint64_t frame = 0;
};

// A frame-level service that lives as long as the world (input, tweens, animation, audio ...).
class System {
 public:
  virtual ~System() = default;
  virtual void beforeUpdate() {}
  virtual void afterUpdate() {}
  virtual void lateUpdate() {}
  virtual void draw() {}
  virtual void endOfFrame() {}
  // An object is about to be destroyed; drop whatever refers to it.
  virtual void objectDestroyed(Object&) {}
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- Objects.
  Object& create(std::string name, Object* parent = nullptr);
  // The objects at the root of the current scene, and those kept across scene changes.
  const std::vector<Object*>& roots() const;
  const std::vector<Object*>& keptRoots() const;
  // Keeps a root object (and its children) alive when the scene changes.
  void keepAcrossScenes(Object& object);
  // Finds by path from a root ("Canvas/Shop/Close"), or by a path's end anywhere when `anywhere`.
  Object* find(std::string_view path) const;
  size_t objectCount() const { return objects_.size(); }
  // Destroys every object of the current scene (not the kept ones), as a scene change does.
  void clearScene();

  // ---- Frame.
  void tick(float delta, bool draw = true);
  const Time& time() const { return time_; }
  void setTimeScale(float s) { time_.timeScale = s; }
  void pause(bool paused);
  void quit();

  // Runs `fn` on the main thread at the start of the next frame; safe to call from any thread.
  void post(std::function<void()> fn);

  // ---- Systems, one of each type, in the order added.
  template <class T, class... A>
  T& addSystem(A&&... args) {
    auto s = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *s;
    systemIndex_[typeid(T)] = s.get();
    systems_.push_back(std::move(s));
    return ref;
  }
  template <class T>
  T* findSystem() const {
    auto it = systemIndex_.find(typeid(T));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class T>
  T& system() const {
    if (T* s = findSystem<T>()) return *s;
    throw NotFoundError(std::string("no system ") + typeid(T).name());
  }

  // Runs a callback, logging an exception with the object's path instead of letting it out.
  template <class F>
  bool guarded(const Object* where, const char* what, F&& fn) noexcept;

  // ---- Used by components.
  RoutineId startRoutine(Component& owner, Routine routine);
  void stopRoutine(RoutineId id);
  void stopRoutines(const Component& owner);
  bool isRunning(RoutineId id) const;
  void addTimer(Component& owner, std::string name, float delay, float period, std::function<void()> fn);
  void cancelTimers(const Component& owner, const std::string* name);
  bool hasTimer(const Component& owner, const std::string& name) const;
  size_t routineCount() const { return routines_.size(); }

 private:
  friend class Object;
  friend class Component;

  struct RoutineEntry {
    RoutineId id;
    Handle<Component> owner;
    const Component* ownerKey;
    Routine::Handle handle;
    double deadline = 0;
    uint64_t frame = 0;
  };
  struct Timer {
    Handle<Component> owner;
    const Component* ownerKey;
    std::string name;
    double due;
    float period;  // negative: once
    std::function<void()> fn;
    uint64_t seq;
    bool cancelled = false;
  };

  void enable(Component& c);
  void disable(Component& c);
  void awaken(Component& c);
  void destroyComponentHooks(Component& c);
  void scheduleDestroy(Object& o);
  void flushDestroyed();
  void resumeRoutines(Routine::Wait phase);
  bool resume(RoutineEntry& e);
  void runTimers();
  void runHook(int list);
  void compact(int list);

  std::vector<std::unique_ptr<Object>> objects_;
  std::unique_ptr<Object> sceneRoot_, keptRoot_;
  std::vector<Object*> doomed_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> hookLists_[4];
  bool hookDirty_[4] = {};
  std::vector<RoutineEntry> routines_;
  unsigned nextRoutine_ = 1;
  std::vector<Timer> timers_;
  uint64_t timerSeq_ = 0;
  std::vector<std::unique_ptr<System>> systems_;
  std::map<std::type_index, System*> systemIndex_;
  std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;
  Time time_;
  bool inFrame_ = false;
};

}  // namespace Lumen::Engine

#include "engine/core/log.hpp"

namespace Lumen::Engine {
template <class F>
bool World::guarded(const Object* where, const char* what, F&& fn) noexcept {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    Log::error("{} in {}: {}", what, where ? where->path() : std::string("(engine)"), e.what());
  } catch (...) {
    Log::error("{} in {}: unknown exception", what, where ? where->path() : std::string("(engine)"));
  }
  return false;
}
}  // namespace Lumen::Engine
