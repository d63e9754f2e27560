#include "floor/guests/tourist.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "floor/walking/abstract_character.hpp"

namespace Lumen {

using namespace Engine;

void AbstractGuest::load(const Properties& p) { groupId = p.integer("groupId", groupId); }

void Tourist::load(const Properties& p) {
  AbstractGuest::load(p);
  workTime = p.number("workTime", workTime);
  if (p.has("character")) p.reference("character", [this](Object& o) { character = &o.require<AbstractCharacter>(); });
}

void Tourist::awake() {
  if (!character) character = object().getInChildren<AbstractCharacter>(true);
}

AbstractCharacter& Tourist::walker() const {
  if (AbstractCharacter* c = character.get()) return *c;
  throw NotFoundError(object().path() + " has no AbstractCharacter to walk with");
}

bool Tourist::HasCompleted(ServiceType type) const {
  return std::find(completedServices.begin(), completedServices.end(), type) != completedServices.end();
}

void Tourist::OnEnqueue(GuestQueue& queue) { currentQueue = &queue; }

void Tourist::SetQueuePosition(Vec2 pos) { walker().SetDestination(pos, nullptr); }

bool Tourist::IsInPosition(Vec2 pos) const {
  Vec3 p = object().position();
  return glm::length(Vec2{p.x, p.y} - pos) < kInPositionDistance;
}

void Tourist::OnDequeue() { currentQueue.reset(); }

}  // namespace Lumen
