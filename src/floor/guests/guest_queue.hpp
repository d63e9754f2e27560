#pragma once
// The line in front of a station: customers stand one behind the other on a straight line, first come first
// served. The queue tells each member where to stand, hands the head to the station and closes the line up when
// the head leaves.
//
//   <Object name="BarberQueue" pos="2,-1"><GuestQueue direction="0,-1" capacity="6" space="0.8"/></Object>
//
//   queue.Enqueue(tourist);            // walks to the first free slot behind the others
//   if (IQueueUp* next = queue.Dequeue()) ...
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace Lumen {

class GuestQueue;

// A figure that can stand in a queue. It must be a component, so that a figure destroyed while queued drops out
// of the line instead of being called later.
class IQueueUp {
 public:
  virtual ~IQueueUp() = default;
  // The member learns which queue it stands in.
  virtual void OnEnqueue(GuestQueue& queue) = 0;
  // The member walks to this point.
  virtual void SetQueuePosition(Engine::Vec2 pos) = 0;
  virtual bool IsInPosition(Engine::Vec2 pos) const = 0;
  // The member has left the queue.
  virtual void OnDequeue() = 0;
};

class GuestQueue : public Engine::Component {
 public:
  // From the head towards the tail; its length counts.
  Engine::Vec2 QueueDirection{0, -1};
  // The number of members at which the queue counts as full; a full queue still takes more.
  int Capacity = 5;
  // Spacing between slots, as a factor of QueueDirection.
  float Space = 1;
  // Slot 0: where the component stood when it was created.
  Engine::Vec2 HeadPosition{};

  // Tells the item its slot (the one after the last member), then OnEnqueue, then appends it.
  void Enqueue(IQueueUp& item);
  // The head, after the others were told their new slots and before its OnDequeue; nullptr when empty.
  IQueueUp* Dequeue();
  // Member k, head first, is told slot k.
  void RefreshPositions();
  // Takes the item out, keeping the order; the others keep their old slots until the next refresh, and the item
  // is not told.
  void RemoveItem(const IQueueUp& item);
  bool IsQueueFull() const;
  int QueueCount() const;
  // The members, head first.
  std::vector<IQueueUp*> GetInnerQueue() const;
  Engine::Vec2 SlotPosition(int index) const {
    return HeadPosition + QueueDirection * Space * static_cast<float>(index);
  }

  void awake() override;
  void load(const Engine::Properties& p) override;

 private:
  struct Member {
    IQueueUp* item;
    Engine::Handle<Engine::Component> alive;
  };
  // Members whose figure was destroyed have left the line.
  void prune() const;
  mutable std::vector<Member> queue_;
};

}  // namespace Lumen
