/*
 * Keeps the line as raw member pointers, each paired with a handle that tells when its component
 * is destroyed. Joining, leaving at the head, counting and listing prune dead members first, so
 * the slot numbers they work with count the living ones.
 */
#include "floor/guests/guest_queue.hpp"

#include <algorithm>

#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"

namespace Lumen {

using namespace Engine;

void GuestQueue::awake() {
  Vec3 p = object().position();
  HeadPosition = {p.x, p.y};
}

void GuestQueue::load(const Properties& p) {
  QueueDirection = p.vec2("direction", QueueDirection);
  Capacity = p.integer("capacity", Capacity);
  Space = p.number("space", Space);
}

void GuestQueue::prune() const {
  std::erase_if(queue_, [](const Member& m) { return !m.alive; });
}

void GuestQueue::Enqueue(IQueueUp& item) {
  auto* component = dynamic_cast<Component*>(&item);
  if (!component) throw NullReferenceError("a queue member must be a component");
  prune();
  // With two members standing, direction (0,-1) and space 0.8, the newcomer gets slot 2, 1.6 below
  // the head.
  item.SetQueuePosition(SlotPosition(static_cast<int>(queue_.size())));
  item.OnEnqueue(*this);
  queue_.push_back({&item, Handle<Component>(component)});
}

IQueueUp* GuestQueue::Dequeue() {
  prune();
  if (queue_.empty()) return nullptr;
  IQueueUp* head = queue_.front().item;
  queue_.erase(queue_.begin());
  RefreshPositions();
  head->OnDequeue();
  return head;
}

void GuestQueue::RefreshPositions() {
  prune();
  // A member may leave the line while it is told its place; walk a copy.
  auto members = queue_;
  // The copy may hold a member destroyed by an earlier call in this loop, so each handle is
  // checked again; the slot numbers do not close up behind it.
  for (size_t k = 0; k < members.size(); ++k)
    if (members[k].alive) members[k].item->SetQueuePosition(SlotPosition(static_cast<int>(k)));
}

void GuestQueue::RemoveItem(const IQueueUp& item) {
  std::erase_if(queue_, [&](const Member& m) { return m.item == &item; });
}

bool GuestQueue::IsQueueFull() const { return QueueCount() >= Capacity; }

int GuestQueue::QueueCount() const {
  prune();
  return static_cast<int>(queue_.size());
}

std::vector<IQueueUp*> GuestQueue::GetInnerQueue() const {
  prune();
  std::vector<IQueueUp*> out;
  for (const Member& m : queue_) out.push_back(m.item);
  return out;
}

}  // namespace Lumen
