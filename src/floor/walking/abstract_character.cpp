/*
 * Couples the PathAgent that moves a figure to the SpineCharacter that draws it. Orders go to the
 * agent, and each lateUpdate hands the agent's desiredVelocity to the body, which picks its loop
 * and facing from it. Orders throw without an agent, while a missing body is passed over.
 */
#include "floor/walking/abstract_character.hpp"

#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "floor/walking/path_agent.hpp"
#include "floor/walking/spine_character.hpp"

namespace Lumen {

using namespace Engine;

void AbstractCharacter::load(const Properties& p) {
  if (p.has("navAgent")) p.reference("navAgent", [this](Object& o) { navAgent = &o.require<PathAgent>(); });
  if (p.has("avatar")) p.reference("avatar", [this](Object& o) { avatar = &o.require<SpineCharacter>(); });
}

void AbstractCharacter::awake() {
  if (!navAgent) navAgent = object().getInChildren<PathAgent>(true);
  if (!avatar) avatar = object().getInChildren<SpineCharacter>(true);
}

PathAgent& AbstractCharacter::agent() const {
  if (PathAgent* a = navAgent.get()) return *a;
  throw NotFoundError(object().path() + " has no PathAgent to walk with");
}

void AbstractCharacter::SetDestination(Vec2 pos, std::function<void()> OnArrived) {
  PathAgent& a = agent();
  a.onReachedCallback = std::move(OnArrived);
  a.StartNewPath(pos);
}

void AbstractCharacter::CancelDestinationCallback() { agent().onReachedCallback = nullptr; }

// A paused agent keeps its path and way point and reports zero velocity, so the body can idle and
// CarryOn resumes the same walk.
void AbstractCharacter::Stand() { agent().Pause(true); }

void AbstractCharacter::CarryOn() { agent().Pause(false); }

void AbstractCharacter::SetWalkSpeedMultiple(float mul) {
  agent().speed = mul;
  if (SpineCharacter* body = avatar.get()) body->SetAnimPlaySpeed(mul);
}

// After SetDestination this keeps its earlier answer until the agent's first step on the new
// route.
bool AbstractCharacter::IsReachedEndofCurrentPath() const { return agent().IsReachedEndofCurrentPath(); }

void AbstractCharacter::lateUpdate() {
  PathAgent* a = navAgent.get();
  SpineCharacter* body = avatar.get();
  if (a && body) body->SetCurDirection(a->desiredVelocity);
}

}  // namespace Lumen
