/*
 * Chooses lines from the bubble tables and shows them in pooled bubbles. The triggers and two
 * endless routines get a key from pick(), where an empty string means silence, and pass any other
 * key to Create(). Create() spawns a DialogBox, starts it and records it in aliveDialogBox;
 * RemoveDialogBox() undoes this, whether the box timed out or its speaker got a new line. Instance
 * has to be set for the triggers to be reached, and GameContext supplies the layer, the guests and
 * the barber server.
 */
#include "floor/speech/dialog_manager.hpp"

#include <algorithm>

#include "core/tables/data_manager.hpp"
#include "core/tables/rows.hpp"
#include "core/utils/game_services.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/pool/object_pool.hpp"
#include "floor/floor_links.hpp"
#include "floor/game_context.hpp"
#include "floor/guests/guest_queue.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/speech/dialog_box.hpp"
#include "floor/stations/server.hpp"
#include "floor/stations/service.hpp"
#include "floor/walking/spine_character.hpp"

namespace Lumen {

using namespace Engine;

DialogManager* DialogManager::Instance = nullptr;

namespace {

// Held in a station's animation, a figure does not chat.
bool inFreeMotion(const Object& o) {
  auto* body = o.getInChildren<SpineCharacter>(true);
  // A figure without a SpineCharacter counts as free.
  return !body || body->autoSwitchIdleWalk;
}

}  // namespace

void DialogManager::load(const Properties& p) {
  dialogPrfab = p.text("dialogPrfab", dialogPrfab);
  barberQueueDialogMinInterval = p.number("barberQueueDialogMinInterval", barberQueueDialogMinInterval);
  barberQueueDialogMaxInterval = p.number("barberQueueDialogMaxInterval", barberQueueDialogMaxInterval);
  // Equal bounds are accepted and give a fixed pause.
  if (barberQueueDialogMinInterval > barberQueueDialogMaxInterval)
    p.fail("barberQueueDialogMinInterval is larger than barberQueueDialogMaxInterval");
}

void DialogManager::awake() {
  if (Instance && Instance != this) {
    Log::error("More than 1 DialogManager exist!!");
    return;
  }
  Instance = this;
}

void DialogManager::onDestroy() {
  // A duplicate that awake() turned away must not clear the pointer to the first manager.
  if (Instance == this) Instance = nullptr;
}

void DialogManager::start() {
  startRoutine(queueChatter());
  startRoutine(chairChatter());
}

// ---- Bubbles.

void DialogManager::Create(Object& tran, const std::string& content, float duration) {
  // Iterates over a copy, because RemoveDialogBox erases from aliveDialogBox during the loop.
  for (auto& box : std::vector<Handle<DialogBox>>(aliveDialogBox))
    if (box && box->follow.get() == &tran) RemoveDialogBox(*box);
  GameContext& ctx = GameContext::Require();
  Object* panel = ctx.sceneUIPanel.get();
  if (!panel) throw NullReferenceError("GameContext has no sceneUIPanel for speech bubbles");
  Object& o = world().system<ObjectPool>().spawn(dialogPrfab, panel);
  auto* box = o.get<DialogBox>();
  if (!box) {
    // Hands the object back before throwing, so that a bad template doesn't leave a stray object
    // in the layer.
    world().system<ObjectPool>().despawn(o);
    throw NotFoundError("the bubble template " + dialogPrfab + " has no DialogBox");
  }
  // In front of the lines before it, but behind everything else in the layer: the hairstyle bubbles, fingers and
  // progress bars the player reads and taps (a stylist's line about the waiting guest would otherwise cover the very
  // bubble it asks for).
  int behind = 0, index = 0;
  // The new bubble is left out of the count, so the index fits the list without it. With an open
  // bubble, a finger and an inactive bubble, behind ends at 1: just after the open bubble, below
  // the finger.
  for (const Object* other : panel->children()) {
    if (other == &o) continue;
    ++index;
    if (other->activeSelf() && other->get<DialogBox>()) behind = index;
  }
  o.setSiblingIndex(behind);
  box->InitDialog(tran, content, duration);
  aliveDialogBox.emplace_back(box);
}

void DialogManager::RemoveDialogBox(DialogBox& box) {
  // Also sweeps out handles whose boxes no longer exist. With no manager the box still returns to
  // the pool.
  if (DialogManager* m = Instance)
    std::erase_if(m->aliveDialogBox, [&](const Handle<DialogBox>& b) { return !b || b.get() == &box; });
  // Without a followed object, DialogBox::place() returns at once, so a pooled box stops tracking
  // its old speaker.
  box.follow.reset();
  box.world().system<ObjectPool>().despawn(box.object());
}

// ---- Lines.

template <class Row>
std::string DialogManager::pick(const std::vector<Row>& rows, int group, int condition, bool roll) {
  std::vector<const Row*> matching;
  for (const Row& r : rows)
    if (r.Group == group && r.Odds == condition) matching.push_back(&r);
  if (matching.empty()) return {};
  Random& rng = world().system<GameServices>().random;
  // The upper bound is excluded, which keeps the index inside the list.
  const Row* row = matching[static_cast<size_t>(rng.range(0, static_cast<int64_t>(matching.size())))];
  // The roll comes after the row is chosen, so a failure means silence, not another row. A
  // Probability of 30 speaks on rolls 0 to 30 and stays silent on 31 to 99.
  if (roll && row->Probability < rng.range(0, 100)) return {};
  return row->Dialog;
}

std::string DialogManager::TryGuestDialog(int characterId, int condition) {
  return pick(DataManager::Require().GetGuestBubbles(), characterId, condition, true);
}

std::string DialogManager::GetGuestDialog(int characterId, int condition) {
  return pick(DataManager::Require().GetGuestBubbles(), characterId, condition, false);
}

std::string DialogManager::TryEmployeeDialog(int groupId, int condition) {
  return pick(DataManager::Require().GetEmployeeBubbles(), groupId, condition, true);
}

void DialogManager::EmployeeDialogTrigger(Object& employeeTran, int groupId, int condition) {
  std::string key = TryEmployeeDialog(groupId, condition);
  if (!key.empty()) Create(employeeTran, key, 2);
}

void DialogManager::BarberServiceCompleteTrigger(Tourist& tourist) {
  std::string key = TryGuestDialog(kAnyGuest, kHaircutDone);
  if (!key.empty()) Create(tourist.object(), key, 1.5f);
}

void DialogManager::UniversialVicinalDialogTrigger(Vec3 origin, float radius, int max, int condition) {
  GameContext& ctx = GameContext::Require();
  Object* manager = ctx.guestManger.get();
  auto* guests = manager ? manager->get<VicinalGuests>() : nullptr;
  if (!guests) throw NullReferenceError("GameContext has no customer manager to find guests by place");
  for (Tourist* t : guests->FindVicinalTourist(origin, radius, max)) {
    // Held by handle and tested again before use, since the loop creates bubbles between finding
    // the guests and reaching this one.
    Handle<Tourist> guest(t);
    world().guarded(&object(), "guest line", [&] {
      std::string key = TryGuestDialog(kAnyGuest, condition);
      if (!key.empty() && guest && inFreeMotion(guest->object())) Create(guest->object(), key, 1.5f);
    });
  }
}

void DialogManager::ExactDialogTrigger(Object& origin, int condition) {
  // With no roll, silence here means that no row matched or that the chosen row's text is empty.
  std::string key = GetGuestDialog(kAnyGuest, condition);
  if (!key.empty()) Create(origin, key, 4);
}

// ---- Chatter.

Routine DialogManager::queueChatter() {
  for (;;) {
    Random& rng = world().system<GameServices>().random;
    float lo = barberQueueDialogMinInterval, hi = barberQueueDialogMaxInterval;
    // Bounds are read anew each round, so a change applies from the next pause. With 1 and 5, a
    // unit() of 0.5 waits 3 seconds.
    co_await Seconds{lo + rng.unit() * (hi - lo)};
    world().guarded(&object(), "queue chatter", [this] { queueLine(); });
  }
}

Routine DialogManager::chairChatter() {
  for (;;) {
    co_await Seconds{1};
    world().guarded(&object(), "chair chatter", [this] { chairLine(); });
  }
}

void DialogManager::queueLine() {
  // Rolling first means that most of the work is skipped on a silent round.
  std::string key = TryGuestDialog(kAnyGuest, kInQueue);
  if (key.empty()) return;
  Server* barber = GameContext::Require().barberServer.get();
  GuestQueue* queue = barber ? barber->queue.get() : nullptr;
  if (!queue) return;
  std::vector<IQueueUp*> members = queue->GetInnerQueue();
  if (members.empty()) return;
  Random& rng = world().system<GameServices>().random;
  // Queue members are known only as IQueueUp; the cast reaches the component that owns the object
  // to speak over. A member that isn't a component says nothing.
  auto* member =
      dynamic_cast<Component*>(members[static_cast<size_t>(rng.range(0, static_cast<int64_t>(members.size())))]);
  if (member) Create(member->object(), key, 4);
}

void DialogManager::chairLine() {
  std::string key = TryGuestDialog(kAnyGuest, kInChair);
  if (key.empty()) return;
  Server* barber = GameContext::Require().barberServer.get();
  if (!barber) return;
  std::vector<Service*> working;
  // Requiring currentGuest here is what allows it to be dereferenced below without another test.
  for (auto& s : barber->services)
    if (s && s->state == ServiceState::Work && s->currentGuest) working.push_back(s.get());
  if (working.empty()) return;
  Random& rng = world().system<GameServices>().random;
  Service* s = working[static_cast<size_t>(rng.range(0, static_cast<int64_t>(working.size())))];
  Create(s->currentGuest->object(), key, 1.5f);
}

}  // namespace Lumen
