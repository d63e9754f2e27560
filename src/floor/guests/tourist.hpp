#pragma once
// An ordinary customer on the floor: he stands in queues, is served at one station after another, and remembers
// which kinds of station he has used or passed over on this visit, so he is not offered them again. Where he goes
// next is decided by the coordinator and the stations.
//
//   <Object name="Guest"><PathAgent/><Skeleton data="people/person"/><SpineCharacter/><AbstractCharacter/>
//     <Tourist groupId="100"/></Object>
#include <vector>

#include "engine/core/handle.hpp"
#include "floor/guests/abstract_guest.hpp"
#include "floor/guests/guest_queue.hpp"
#include "floor/stations/service_type.hpp"

namespace Lumen {

class AbstractCharacter;
struct Hair;

class Tourist : public AbstractGuest, public IQueueUp {
 public:
  enum class State : int { ENTER = 0, LEAVE = 1, VISIT = 2, None = 3 };

  // How close counts as standing at a queue slot.
  static constexpr float kInPositionDistance = 0.2f;

  // The walker of this figure; the first one on the object or below it when the layout names none.
  Engine::Handle<AbstractCharacter> character;
  // The hairstyle being given, set when a hairstyle is chosen for him; a row of the tables, which outlive him.
  const Hair* HairData = nullptr;
  // Haircut duration during the barber rush.
  float workTime = 15;
  // Served as part of the barber rush.
  bool BarBerBegin = false;
  State CurrentState = State::None;
  // The station kinds used or passed over on this visit; a kind may appear twice, only membership matters.
  std::vector<ServiceType> completedServices;
  // The queue he stands in. A customer taken out of the middle of a line keeps it.
  Engine::Handle<GuestQueue> currentQueue;

  bool HasCompleted(ServiceType type) const;
  AbstractCharacter& walker() const;

  void OnEnqueue(GuestQueue& queue) override;
  // Walks to the slot, with nothing to do on arrival.
  void SetQueuePosition(Engine::Vec2 pos) override;
  bool IsInPosition(Engine::Vec2 pos) const override;
  void OnDequeue() override;

  void awake() override;
  void load(const Engine::Properties& p) override;
};

}  // namespace Lumen
