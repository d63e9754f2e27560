#pragma once
// The walker every moving figure of the floor holds: send it somewhere with a callback for the arrival, make it
// stand and carry on, hurry it; each frame it turns the figure's body to the way it walks.
//
//   <Object name="Guest"><PathAgent/><Skeleton data="people/person"/><SpineCharacter/><AbstractCharacter/></Object>
//
//   character.SetDestination(seat, [this] { sitDown(); });
//   character.SetWalkSpeedMultiple(2);   // hurry; 1 is the normal pace
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace Lumen {

class PathAgent;
class SpineCharacter;

class AbstractCharacter : public Engine::Component {
 public:
  // The first PathAgent and SpineCharacter on the object or below it when the layout names none.
  Engine::Handle<PathAgent> navAgent;
  Engine::Handle<SpineCharacter> avatar;
  // Set by whoever sends the figure out; a leaving figure is ignored by those looking for someone.
  bool IsLeaving = false;

  // Asks for a route to `pos` and makes `OnArrived` the arrival callback at once, replacing any earlier one
  // (an empty function removes it).
  void SetDestination(Engine::Vec2 pos, std::function<void()> OnArrived);
  // The walk goes on, but nothing runs on arrival.
  void CancelDestinationCallback();
  void Stand();
  void CarryOn();
  // Sets the walking speed and the animation's speed to `mul` itself, not to a multiple of the last speed.
  void SetWalkSpeedMultiple(float mul);
  bool IsReachedEndofCurrentPath() const;

  PathAgent& agent() const;

  void awake() override;
  // After the agents have moved, so the body faces this frame's direction.
  void lateUpdate() override;
  void load(const Engine::Properties& p) override;
};

}  // namespace Lumen
