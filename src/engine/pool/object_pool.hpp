#pragma once
// The object pool: copies of a template (coins, floating texts, flying icons, customers) are taken from it and
// given back instead of being built and destroyed each time.
//
// `spawn` hands out an idle copy of that template if there is one, else builds a new one; either way the copy
// comes back active under the given parent, its root at the place, scale and rotation it was first built with,
// and every Poolable component in it (inactive children included) is told `onSpawn`. `despawn` tells them
// `onDespawn`, stops the routines and delayed calls of every component in it (so nothing left over fires on the
// next user), deactivates it and keeps it under a hidden, inactive pool root, where it costs nothing per frame.
// Pooled copies spawned under a despawned one go back to their own templates first.
//
// The pool root belongs to the current scene: a scene change destroys the idle copies with it, since they may
// refer to the old scene's objects, and copies alive in the scene go with their parents. The pool notices every
// destruction, so its counts stay true. Copies under objects kept across scenes stay counted as alive.
//
//   auto& coin = world.system<ObjectPool>().spawn("Prefabs/Floor/Coin", &thrower.object());
//   ...
//   world.system<ObjectPool>().despawn(coin);
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/layout.hpp"
#include "engine/core/world.hpp"

namespace Lumen::Engine {

// Components that reset themselves for each use of a pooled copy.
class Poolable {
 public:
  virtual ~Poolable() = default;
  // The copy is active under its new parent; runs after its first build too.
  virtual void onSpawn() {}
  // Still active, just before it is put away.
  virtual void onDespawn() {}
};

class ObjectPool : public System {
 public:
  // Builds a new copy under `parent`. Objects cannot be copied component by component, so a prototype is given as
  // the function that makes one.
  using Builder = std::function<Object&(Object* parent)>;

  ObjectPool(World& world, Layouts& layouts);
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // A copy of a layout template, built with `Layouts::instantiate` when none is idle. Errors of the layout
  // (NotFoundError, FileFormatError) come through.
  Object& spawn(const std::string& templateName, Object* parent = nullptr);
  // A copy made by `build`, pooled under `key`; `build` must always make the same kind of object.
  Object& spawn(const std::string& key, Object* parent, const Builder& build);
  // Puts a spawned copy back. An object no pool made is destroyed, with a warning; a copy already idle is left
  // as it is, with a warning.
  void despawn(Object& object);

  // Whether the object is a copy handed out by the pool and not yet given back.
  bool isSpawned(const Object& object) const;
  size_t liveCount(const std::string& key) const;
  size_t idleCount(const std::string& key) const;
  // The hidden root that holds the idle copies, or nullptr before the first despawn of the scene.
  Object* root() const;

  void objectDestroyed(Object& object) override;

 private:
  struct Record {
    std::string key;
    bool idle = false;
    Vec3 position, scale;
    float rotation = 0;
  };
  Object& take(const std::string& key, Object* parent, const Builder& build);
  void putAway(Object& object, Record& record);
  Object& poolRoot();

  World& world_;
  Layouts& layouts_;
  std::unordered_map<const Object*, Record> records_;
  std::map<std::string, std::vector<Object*>> idle_;
  std::map<std::string, size_t> live_;
  Handle<Object> root_;
};

}  // namespace Lumen::Engine
