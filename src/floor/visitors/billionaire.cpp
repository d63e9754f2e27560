/*
 * Drives the visitor's stroll, his coins and his departure. Each arrival advances the way point
 * and, for a visitor the player has met, sends him on to the next; at a first meeting he stands
 * still until a tap activates him. Taps spend the balance, and either the last coin or the stay
 * timer calls Exit, which walks him to way point 0 and schedules his next visit.
 */
#include "floor/visitors/billionaire.hpp"

#include <utility>

#include "core/notify.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "floor/game_context.hpp"
#include "floor/pickups/coin_thrower.hpp"
#include "floor/speech/dialog_manager.hpp"
#include "floor/visitors/special_visitors.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/walking/spine_character.hpp"
#include "floor/yard/tip_counter.hpp"
#include "tutorial/finger_follower.hpp"

namespace Lumen {

using namespace Engine;

void CharacterBillionaire::load(const Properties& p) {
  SpecialVisitor::load(p);
  duration = p.number("duration", duration);
  balance = p.integer("balance", balance);
}

// The schedule's values replace whatever duration and balance the layout had set.
void CharacterBillionaire::Init(SpecialVisitors& schedule) { Init(schedule.billionaireWayPoints, kDuration, kBalance); }

void CharacterBillionaire::Init(std::vector<Handle<Object>> wayPoints, float stay, int coins) {
  WayPoints = std::move(wayPoints);
  duration = stay;
  balance = coins;
}

void CharacterBillionaire::start() {
  walkToWayPoint();
  startRoutine(speech());
}

Routine CharacterBillionaire::speech() {
  for (;;) {
    co_await Seconds{kSpeechPeriod};
    if (!IsExposed() || IsLeaving()) continue;
    if (DialogManager* d = DialogManager::Instance)
      d->UniversialVicinalDialogTrigger(object().position(), kSpeechRadius, kSpeechMax, kSpeechCondition);
  }
}

void CharacterBillionaire::walkToWayPoint() {
  if (WayPoints.empty()) {
    Log::warning("{} has no way points to walk", object().path());
    return;
  }
  Object* to = WayPoints[currentWayPoint].get();
  if (!to) throw NotFoundError(object().path() + " walks to a way point that is gone");
  Vec3 p = to->position();
  walker().SetDestination({p.x, p.y}, [this] { OnReachedWayPoint(); });
}

void CharacterBillionaire::OnReachedWayPoint() {
  // Wraps around: with three points the index runs 0, 1, 2, 0. The modulus can't be zero, since
  // walkToWayPoint sets no destination for an empty list.
  currentWayPoint = (currentWayPoint + 1) % static_cast<int>(WayPoints.size());
  // Read once, before BeginFirstMeeting, so both tests below work from the same answer.
  bool metBefore = MetBefore();
  if (metBefore) {
    walkToWayPoint();
  } else if (!IsExposed()) {
    BeginFirstMeeting(false);
    Log::info("首次出现Dorvik，需要点击激活其行为");
  }
  if (!IsExposed()) {
    // For a known visitor the stay counts from his first stop; at a first meeting it counts from
    // the activating tap in onTap.
    if (metBefore) invoke("Exit", duration, [this] { Exit(); });
    IsExposed(true);
    Notify(Notify::Rich);
  }
}

void CharacterBillionaire::onTap() {
  Npc("npc_click");
  if (isExited || balance <= 0 || !IsExposed()) return;
  // The activating tap runs on into throwCoin, so it costs a coin as well: 20 becomes 19.
  if (needAClickToActive && TryActivate()) {
    walkToWayPoint();
    ShowFingerTip(FingerStyle::Down, nullptr);
    invoke("Exit", duration, [this] { Exit(); });
  }
  throwCoin();
  if (balance > 0) return;
  Npc("npc_success");
  HideFingerTip();
  Exit();
}

void CharacterBillionaire::throwCoin() {
  SpineCharacter* a = avatar();
  Skeleton* s = a ? a->skAnim.get() : nullptr;
  if (s && s->hasData() && s->data().clip(saqian)) {
    TrackEntry* now = s->state().current(0);
    // A tap during the throwing clip still throws a coin but doesn't restart the clip.
    if (!now || now->name() != saqian) {
      // Switched off so that the idle and walk clips don't cut the throw short; completion
      // switches it on again, through a handle because the body may be gone by then.
      a->autoSwitchIdleWalk = false;
      TrackEntry& e = s->play(saqian, false);
      Handle<SpineCharacter> body = a;
      e.onComplete = [body](TrackEntry&) {
        if (SpineCharacter* b = body.get()) b->autoSwitchIdleWalk = true;
      };
    }
  }
  if (GameContext* ctx = GameContext::ctx; ctx && ctx->coinThrower)
    ctx->Coins().ThrowCoin(XiaoFeiPanelController::GetTipEaringRate(), kGroup, object().position(), false);
  else if (CoinThrower* coins = CoinThrower::Instance)
    coins->ThrowCoin(XiaoFeiPanelController::GetTipEaringRate(), kGroup, object().position(), false);
  else
    Log::warning("no coin thrower for {}'s coin", object().path());
  balance -= 1;
  Notify(Notify::GetOutRich);
}

void CharacterBillionaire::Exit() {
  // Drops the pending stay timer when the last coin ends the visit early. The flag below turns
  // repeated calls into no-ops, so the next visit is scheduled once.
  cancelInvoke();
  if (exiting_) return;
  exiting_ = true;
  currentWayPoint = 0;
  auto out = [this] {
    LeaveFloor();
    if (SpecialVisitors* s = SpecialVisitors::Instance) s->Schedule_Dorvik();
    HideFingerTip();
    isExited = true;
  };
  Object* first = WayPoints.empty() ? nullptr : WayPoints[0].get();
  // With no way point left to walk to, he leaves from where he stands.
  if (!first) {
    out();
    return;
  }
  Vec3 p = first->position();
  walker().SetDestination({p.x, p.y}, out);
}

}  // namespace Lumen
