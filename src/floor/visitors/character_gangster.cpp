/*
 * Two clocks drive him: each arrival moves the way-point loop on, and a one-second timer runs the
 * scare pass. Presses and the CurrentHp setter lower the same health but end differently: the last
 * press lets him walk out, while the setter makes him run. Both go through Exit, as does the stay
 * timer, and its IsLeaving check keeps a visit from being closed twice. Init has to come before
 * start, which uses the way points and the stay it stores.
 */
#include "floor/visitors/character_gangster.hpp"

#include <algorithm>
#include <exception>

#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "floor/game_context.hpp"
#include "floor/guests/guest_queue.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "floor/speech/dialog_manager.hpp"
#include "floor/stations/server.hpp"
#include "floor/visitors/hp_bar.hpp"
#include "floor/visitors/special_visitors.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/walking/spine_character.hpp"

namespace Lumen {

using namespace Engine;

void CharacterGangster::Init(const std::vector<Handle<Object>>& wayPoints, HpBar* bar, float stay) {
  WayPoints = wayPoints;
  hpBar = bar;
  duration = stay;
  if (bar) bar->object().setActive(false);
}

void CharacterGangster::start() {
  walkOn();
  // If the player has met him, the stay clock starts now. On a first meeting the activating press
  // starts it instead, so waiting for that press costs none of his time.
  if (MetBefore()) invoke("Exit", duration, [this] { Exit(); });
  invokeRepeating("notifyDialogTrigger", 1, 1, [this] { notifyDialogTrigger(); });
}

void CharacterGangster::walkOn() {
  if (WayPoints.empty() || IsLeaving()) return;
  // The index is a public field, so it is clamped before use: with 4 points, 7 becomes 3. A point
  // whose object is gone is replaced by his own position.
  currentWayPoint = std::clamp(currentWayPoint, 0, static_cast<int>(WayPoints.size()) - 1);
  Object* to = WayPoints[static_cast<size_t>(currentWayPoint)].get();
  Vec3 at = to ? to->position() : object().position();
  walker().SetDestination({at.x, at.y}, [this] { atWayPoint(); });
}

void CharacterGangster::atWayPoint() {
  if (IsLeaving()) return;
  // The index moves on before the meeting check, so the walkOn of a first press heads for the next
  // point, not the one he stands on. With 3 points it runs 0, 1, 2, 0.
  currentWayPoint += 1;
  if (currentWayPoint >= static_cast<int>(WayPoints.size())) currentWayPoint = 0;
  if (MetBefore()) {
    walkOn();
  } else if (!needAClickToActive) {
    BeginFirstMeeting(true);
    Log::info("首次出现恶霸，需要点击激活其行为");
  }
  if (!IsExposed()) {
    IsExposed(true);
    if (HpBar* bar = hpBar.get()) bar->object().setActive(true);
    Notify(Notify::Bully);
  }
}

void CharacterGangster::OnGangsterPressed() {
  Npc("npc_click");
  if (IsLeaving() || currentHp <= 0 || !IsExposed()) return;
  if (TryActivate()) {
    walkOn();
    invoke("Exit", duration, [this] { Exit(); });
  }
  FingerAfterTap();
  if (SpineCharacter* body = avatar()) {
    TrackEntry* now = body->skeleton().state().current(0);
    // A press while the clip plays still costs health but does not restart it.
    if (!now || now->name() != beida) {
      body->autoSwitchIdleWalk = false;
      TrackEntry& e = body->skeleton().play(beida, false);
      e.onComplete = [h = Handle<SpineCharacter>(body)](TrackEntry&) {
        if (h) h->autoSwitchIdleWalk = true;
      };
    }
  }
  // From 10, nine presses go through the setter and leave 1. The tenth gives 0 and bypasses the
  // setter, whose zero branch would call RunOff.
  float next = currentHp - 1;
  if (next > 0) {
    CurrentHp(next);
    return;
  }
  // Beaten by a tap: he walks out at his normal pace.
  currentHp = 0;
  Npc("npc_success");
  Exit();
}

void CharacterGangster::CurrentHp(float value) {
  if (currentHp <= 0) return;
  float max = static_cast<float>(maxHp);
  currentHp = std::clamp(value, 0.f, max);
  if (HpBar* bar = hpBar.get()) bar->SetFill(currentHp / max);
  if (currentHp <= 0) {
    Exit();
    RunOff();
  }
  if (currentHp < max) EndHint();
}

void CharacterGangster::Exit() {
  if (IsLeaving()) return;
  EndVisit(hpBar);
  // The punch clip may still hold idle and walk switching off, so it is restored for the way out.
  if (SpineCharacter* body = avatar()) body->autoSwitchIdleWalk = true;
  LeaveFloor();
  if (SpecialVisitors* s = SpecialVisitors::Instance) s->Schedule_BadGuy();
  Notify(Notify::GetOutBully);
}

void CharacterGangster::notifyDialogTrigger() {
  if (!IsExposed() || IsLeaving()) return;
  try {
    TouristsManager* m = TouristsManager::Instance;
    if (!m) return;
    GameContext* ctx = GameContext::ctx;
    const GuestQueue* barber = ctx && ctx->barberServer ? ctx->barberServer->queue.get() : nullptr;
    for (Tourist* t : m->FindVicinalTourist(&object(), kScareRadius, kScareMax)) {
      GuestQueue* q = t->currentQueue.get();
      // Without a context or a barber's server, barber is null and no queue is spared.
      if (!q || q == barber) continue;
      q->RemoveItem(*t);
      m->GuestAccelerateLeave(*t);
      if (DialogManager* d = DialogManager::Instance) d->ExactDialogTrigger(t->object(), kScareCondition);
    }
  } catch (const std::exception& e) {
    Log::warning("the gangster's scare check failed: {}", e.what());
  }
}

}  // namespace Lumen
