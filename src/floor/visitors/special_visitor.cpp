/*
 * Holds what the visitor kinds share between arriving and walking off. BeginFirstMeeting sets
 * needAClickToActive and starts the hint watch and the delayed finger; TryActivate takes the flag
 * back on the tap and closes the hint. Leave marks the walker at once, and a second later
 * LeaveFloor hands the visitor to SpecialVisitors and the next visit is scheduled. The leaving
 * mark lives on the walker, so the finger and a repeated answer test it through IsLeaving before
 * they act.
 */
#include "floor/visitors/special_visitor.hpp"

#include <fmt/format.h>

#include "bridge/kelm_manager.hpp"
#include "core/game_manager.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "floor/visitors/hp_bar.hpp"
#include "floor/visitors/special_visitors.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/walking/spine_character.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

void SpecialVisitor::load(const Properties& p) {
  AbstractGuest::load(p);
  p.reference("character", [this](Object& o) { character = &o.require<AbstractCharacter>(); });
}

void SpecialVisitor::awake() {
  if (!character) character = object().getInChildren<AbstractCharacter>();
}

// Throws when there is no walker, while avatar() returns nullptr for the same case and leaves the
// test to its caller.
AbstractCharacter& SpecialVisitor::walker() const {
  AbstractCharacter* c = character.get();
  if (!c) throw NotFoundError(object().path() + " has no walker (AbstractCharacter)");
  return *c;
}

SpineCharacter* SpecialVisitor::avatar() const {
  AbstractCharacter* c = character.get();
  return c ? c->avatar.get() : nullptr;
}

// A visitor without a walker counts as leaving, which keeps Leave() from reaching the throw in
// walker().
bool SpecialVisitor::IsLeaving() const {
  const AbstractCharacter* c = character.get();
  return !c || c->IsLeaving;
}

bool SpecialVisitor::MetBefore() const {
  const BeanManager* store = BeanManager::Instance;
  return store && store->GetCustomerAttended(groupId);
}

void SpecialVisitor::Npc(const std::string& type) const {
  if (KelmManager* k = KelmManager::Instance) k->Event_npc_game(std::to_string(groupId), type);
}

void SpecialVisitor::Notify(Lumen::Notify kind) {
  if (!GameManager::Instance) return;
  // The body lives on the stack and is gone once OnNotify returns, so a receiver must not keep the
  // pointer.
  NotifyBody body("SpecialVisitor", static_cast<AbstractGuest*>(this));
  GameManager::Instance->OnNotify(kind, &body);
}

void SpecialVisitor::BeginFirstMeeting(bool markFirstAttended) {
  Npc("npc_exposure");
  needAClickToActive = true;
  if (markFirstAttended) firstAttended = true;
  // watching_ is never set back, so a second call cannot start a second endless UpdateGuid on the
  // same visitor.
  if (!watching_) {
    watching_ = true;
    startRoutine(UpdateGuid());
  }
  // The finger invites the tap that the hint asks for, should the player not find the visitor.
  invoke("ShowFingerTip", kFingerDelay, [this] {
    if (!IsLeaving()) ShowFingerTip(FingerStyle::Down, {});
  });
}

bool SpecialVisitor::TryActivate() {
  // The hint may have been closed by a tap on its dialog: the visitor still waits for this tap, or he would stand
  // at his first stop for good.
  if (!needAClickToActive) return false;
  needAClickToActive = false;
  EndHint();
  return true;
}

void SpecialVisitor::FingerAfterTap() {
  if (firstAttended) {
    ShowFingerTip(FingerStyle::Down, {});
    return;
  }
  cancelInvoke("ShowFingerTip");
  HideFingerTip();
}

void SpecialVisitor::EndHint() {
  GuideManager* g = GuideManager::Instance;
  if (g && g->RunWeakGuide) g->HideDialog();
}

void SpecialVisitor::onTapped() {
  if (Object* o = &object(); o->destroyed()) return;
  onTap();
}

Routine SpecialVisitor::UpdateGuid() {
  const Vec3 first = object().position();
  for (;;) {
    co_await NextFrame{};
    Vec3 now = object().position();
    // The test is against the starting spot, not the last frame, so small steps add up; a change
    // of z alone does not count.
    if (now.x != first.x || now.y != first.y) EndHint();
  }
}

void SpecialVisitor::onDestroy() {
  // A hint about a visitor that is gone would lock the screen over nothing.
  if (needAClickToActive || watching_) EndHint();
  AbstractGuest::onDestroy();
}

void SpecialVisitor::Leave() {
  // A second answer during the 1 s wait stops here; otherwise the next visit would be scheduled
  // twice.
  if (IsLeaving()) return;
  walker().IsLeaving = true;
  invoke("Leave", 1, [this] {
    LeaveFloor();
    if (SpecialVisitors* s = SpecialVisitors::Instance) s->ScheduleNext(groupId);
  });
}

void SpecialVisitor::EndVisit(Handle<HpBar>& bar) {
  // With no name given this drops all pending calls, so a call the way out needs must be invoked
  // after EndVisit.
  cancelInvoke();
  HideFingerTip();
  if (HpBar* b = bar.get()) b->object().destroy();
  bar.reset();
  firstAttended = false;
  needAClickToActive = false;
}

void SpecialVisitor::RunOff() {
  walker().SetWalkSpeedMultiple(2);
  if (SpineCharacter* b = avatar()) b->walk = "taopao";
}

void SpecialVisitor::LeaveFloor() {
  if (SpecialVisitors* s = SpecialVisitors::Instance) {
    s->CharacterLeave(*this);
    return;
  }
  if (AbstractCharacter* c = character.get()) c->IsLeaving = true;
  object().destroy();
}

}  // namespace Lumen
