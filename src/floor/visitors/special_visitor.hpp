#pragma once
// The base of the salon's seven special visitors (billionaire, gangster, thief, hair master, investor, film
// character, celebrity): a walker, the kind's first-meeting rules (wait at the first stop for an activating tap while
// the hint runs), the guide watch that ends a hint once the visitor walks on, the delayed finger, the analytics
// events and the way out. The schedule that brings them is `SpecialVisitors` (special_visitors.hpp).
//
// How a visitor kind plugs in:
//   1. Derive from SpecialVisitor; give the template (Prefabs/Floor/Visitors/<Kind>.xml) the person rig, a
//      PathAgent, AbstractCharacter, a collider for taps and your component with its `groupId` (200 ... 800).
//   2. Override `Init(SpecialVisitors&)` to take your stand or way points from the schedule (it runs right after
//      the copy is placed, before `start`), `start()` to walk to your first stop, and `onTap()` for a tap.
//   3. At the first stop call `MetBefore()`: false means `BeginFirstMeeting(...)` and wait; `TryActivate()` in your
//      tap handler returns true on the activating tap (the hint is hidden then) and you go on with your work.
//   4. Leave with `LeaveFloor()`; schedule your next visit with `SpecialVisitors::ScheduleNext(groupId)`.
//   5. Register the type in register_floor_types.cpp and name the template in the schedule's `<kind>Prefab`.
//   6. An offer window gets the visitor in its context (visitor_offer_context.hpp) and calls `Leave()`; the payouts
//      are the schedule's `borrinReward` / `quintorReward`, which the investor and the film character set.
// Gameplay events carry the visitor as an `AbstractGuest*` (`Notify(...)`).
// Floor figures of the thief and the gangster come from tools/art/make_visitor_people.py; the other kinds add
// theirs to that script (one function per kind, called from its main) or to a script of their own.
#include <string>

#include "core/notify.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/collider.hpp"
#include "floor/guests/abstract_guest.hpp"

namespace Lumen {

class AbstractCharacter;
class HpBar;
class SpecialVisitors;
class SpineCharacter;

class SpecialVisitor : public AbstractGuest, public Engine::Pressable {
 public:
  // The finger the first meeting asks for comes this long after the first stop.
  static constexpr float kFingerDelay = 10;

  // The walker on this object (found in awake when the layout names none).
  Engine::Handle<AbstractCharacter> character;
  bool needAClickToActive = false;
  bool firstAttended = false;

  // Takes what the kind needs from the schedule; runs once, after the copy is placed.
  virtual void Init(SpecialVisitors& /*schedule*/) {}
  // A tap on the visitor (the press's tap); sends "npc_click" first in the kinds' own handlers.
  virtual void onTap() {}
  // The player answered the visitor's offer: it is marked leaving at once and walks out 1 s later, and the kind's
  // next visit is scheduled then. Kinds with an offer may override it.
  virtual void Leave();

  bool IsLeaving() const;
  // Whether the kind's saved record was already marked attended: the player has met this kind before.
  bool MetBefore() const;
  // The first meeting at the first stop: "npc_exposure", waiting for the activating tap, the guide watch, and the
  // finger over the visitor after kFingerDelay seconds.
  void BeginFirstMeeting(bool markFirstAttended);
  // The activating tap: true when the visitor waited for it, also once its hint has been closed; clears the wait
  // and hides a hint still shown.
  bool TryActivate();
  // Called from taps after the first meeting: the finger stays over a visitor met for the first time; otherwise a
  // pending finger is cancelled and a shown one hidden.
  void FingerAfterTap();
  // Hides a running hint; the hint about a visitor ends when it is tapped, walks on or is gone.
  static void EndHint();
  void Npc(const std::string& type) const;
  void Notify(Lumen::Notify kind);
  // Off the floor through the schedule (or straight out when there is none).
  void LeaveFloor();

  SpineCharacter* avatar() const;
  AbstractCharacter& walker() const;

  void onTapped() override;
  void awake() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 protected:
  // The start of a bad guy's way out: no more delayed calls, finger or first-meeting wait, and his health bar gone.
  void EndVisit(Engine::Handle<HpBar>& bar);
  // Beaten: he runs for the door at double speed.
  void RunOff();
  // Runs until the visitor is destroyed: whenever it stands elsewhere than at the watch's first step, the hint ends.
  Engine::Routine UpdateGuid();
  bool watching_ = false;
};

}  // namespace Lumen
