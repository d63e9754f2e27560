#pragma once
// A rectangle of the floor from which figures draw random points: where customers appear and leave, where they
// wander, where cats and idle employees stroll. Its box is a BoxCollider on the same object, used only for its
// outline and switched off when the area is made.
//
//   <Object name="SpawnArea" pos="-4,-6"><BoxCollider size="3,1.5"/><WatchArea/></Object>
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace Lumen {

namespace Engine {
class BoxCollider;
class Random;
}  // namespace Engine

class WatchArea : public Engine::Component {
 public:
  Engine::Handle<Engine::BoxCollider> areaCollider2d;
  // The box's corners in the world when the area was made: top-left, top-right, bottom-right, bottom-left.
  std::array<Engine::Vec2, 4> worldPoints{};

  // A uniform point of the box (the areas are not turned), from the game's generator.
  Engine::Vec2 RandomPos() const;
  Engine::Vec2 RandomPos(Engine::Random& random) const;
  // The box's centre in the world, where the area stands now.
  Engine::Vec2 CenterPos() const;

  void awake() override;
};

}  // namespace Lumen
