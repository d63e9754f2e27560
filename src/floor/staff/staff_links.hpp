#pragma once
// What the staff call on parts of the floor that are built beside them: the garbage on the floor (the cleaner), the
// troublesome visitors (the guard) and the manufactories (the maintenance man). Each part implements its interface
// and sets `Instance` while it exists (the manufactory is found as a component of its building's object); with
// none, the employee finds nothing and retries as he does on an empty floor.
#include <string>

#include "engine/core/math.hpp"

namespace Lumen {

namespace Engine {
class Object;
}

class AbstractCharacter;

// The garbage lying on the floor. A piece is an object tagged "garbage".
class GarbageFloor {
 public:
  static inline GarbageFloor* Instance = nullptr;

  virtual ~GarbageFloor() = default;
  // The piece nearest to `origin` on the floor's plane, or nullptr.
  virtual Engine::Object* FindNearbyGarbage(const Engine::Object& origin) = 0;
  // Whether someone has already swept the piece up.
  virtual bool IsCollected(const Engine::Object& piece) const = 0;
  virtual void RecycleGarbage(Engine::Object& piece) = 0;
};

// The thief and the gangster on the floor: the current one of each kind when it has been sighted and is not leaving.
class BadGuys {
 public:
  static inline BadGuys* Instance = nullptr;

  virtual ~BadGuys() = default;
  virtual AbstractCharacter* FindThief() = 0;
  virtual AbstractCharacter* FindGangster() = 0;
  // Lowers the visitor's health; the visitor reacts to it by itself.
  virtual void Hurt(AbstractCharacter& target, float damage) = 0;
};

// A building that produces over time, as the maintenance man sees it.
class ManufactoryState {
 public:
  virtual ~ManufactoryState() = default;
  virtual bool IsWorkingState() const = 0;
};

}  // namespace Lumen
