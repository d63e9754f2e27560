/*
 * Moves the thief through a cycle: StartNewJob picks a coin and walks to it, arrival turns the
 * hand trigger on, and a coin entering it starts steal, which plays the reach and leaves the
 * taking to finishSteal. Health drops through one setter, which closes the visit at zero. Timers,
 * walk callbacks and trigger events can arrive after he has begun to leave, so the steps that
 * start new work check IsLeaving first.
 */
#include "floor/visitors/character_thief.hpp"

#include <algorithm>

#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "floor/game_context.hpp"
#include "floor/pickups/coin_thrower.hpp"
#include "floor/pickups/drop_coin.hpp"
#include "floor/speech/dialog_manager.hpp"
#include "floor/visitors/hp_bar.hpp"
#include "floor/visitors/special_visitors.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/walking/spine_character.hpp"

namespace Lumen {

using namespace Engine;

namespace {
// Yields null when the context, the object or its component is absent; StartNewJob then acts as if
// no coin lay on the floor.
CoinThrower* thrower() {
  GameContext* ctx = GameContext::ctx;
  Object* o = ctx ? ctx->coinThrower.get() : nullptr;
  return o ? o->get<CoinThrower>() : nullptr;
}
}  // namespace

void CharacterThief::load(const Properties& p) {
  SpecialVisitor::load(p);
  p.reference("collider2d", [this](Object& o) { collider2d = &o.require<Collider>(); });
  touqian = p.text("touqian", touqian);
}

void CharacterThief::Init(float stay, HpBar* bar, Object* firstStop) {
  duration = stay;
  hpBar = bar;
  exposeTran = firstStop;
  if (bar) bar->object().setActive(false);
}

void CharacterThief::start() {
  // The hand starts switched off, so coins he passes on the way in are not taken.
  StopTryPickingMoney();
  Vec3 to = exposeTran ? exposeTran->position() : object().position();
  walker().SetDestination({to.x, to.y}, [this] { atFirstStop(); });
  // On a first meeting this timer is not set here; the activating tap in OnThiefClicked sets it.
  if (MetBefore()) invoke("Exit", duration, [this] { Exit(); });
  invokeRepeating("Speech", 1, 1, [this] {
    if (!IsExposed() || IsLeaving()) return;
    if (DialogManager* d = DialogManager::Instance)
      d->UniversialVicinalDialogTrigger(object().position(), kSpeechRadius, kSpeechMax, kSpeechCondition);
  });
}

void CharacterThief::atFirstStop() {
  if (IsLeaving()) return;
  if (MetBefore()) {
    StartNewJob();
  } else {
    BeginFirstMeeting(true);
    Log::info("首次出现小偷，需要点击激活其行为");
  }
  IsExposed(true);
  if (HpBar* bar = hpBar.get()) bar->object().setActive(true);
  Notify(Notify::Thief);
}

void CharacterThief::StopTryPickingMoney() {
  if (Collider* c = collider2d.get()) c->setEnabled(false);
}

void CharacterThief::TryPickupMoney() {
  if (Collider* c = collider2d.get()) c->setEnabled(true);
}

void CharacterThief::StartNewJob() {
  if (IsLeaving()) return;
  StopTryPickingMoney();
  CoinThrower* t = thrower();
  DropCoin* coin = t ? t->FindRandomCoin() : nullptr;
  // With nothing to steal he looks again every 1.2 s. The same delay follows an arrival, and the
  // next StartNewJob switches the hand off, so a reach that meets no coin stays open for about 1.2
  // s.
  if (!coin) {
    invoke("StartNewJob", kJobRetry, [this] { StartNewJob(); });
    return;
  }
  Vec3 at = coin->object().position();
  walker().SetDestination({at.x, at.y}, [this] {
    if (IsLeaving()) return;
    TryPickupMoney();
    Notify(Notify::Thief);
    invoke("StartNewJob", kJobRetry, [this] { StartNewJob(); });
    IsExposed(true);
  });
}

void CharacterThief::onTriggerEnter(Collider& other) {
  // isPicking limits him to one coin at a time: a second one touching the hand during the clip
  // would replace stolen_, and the first would never be recycled.
  if (other.tag() != "coin" || isPicking || IsLeaving()) return;
  DropCoin* coin = other.object().get<DropCoin>();
  if (!coin || coin->isCollected) return;
  steal(*coin);
}

void CharacterThief::steal(DropCoin& coin) {
  StopTryPickingMoney();
  isPicking = true;
  IsExposed(true);
  walker().Stand();
  stolen_ = &coin;
  SpineCharacter* body = avatar();
  // With no body there is no clip whose end could call finishSteal, so the coin is taken at once.
  if (!body) {
    finishSteal();
    return;
  }
  body->autoSwitchIdleWalk = false;
  TrackEntry& e = body->skeleton().play(touqian, false);
  Handle<CharacterThief> self(this);
  e.onComplete = [self](TrackEntry&) {
    if (CharacterThief* t = self.get()) t->finishSteal();
  };
}

// A defeat during the reach still lets its end take the coins.
void CharacterThief::finishSteal() {
  if (AbstractCharacter* w = character.get()) w->CarryOn();
  // The coin is checked again because it may have been collected or removed while the clip played.
  if (DropCoin* d = stolen_.get(); d && !d->isCollected)
    if (CoinThrower* t = thrower()) t->RecycleCoin(*d, true);
  stolen_.reset();
  isPicking = false;
  if (SpineCharacter* b = avatar()) b->autoSwitchIdleWalk = true;
}

void CharacterThief::OnThiefClicked() {
  Log::info("点击小偷");
  Npc("npc_click");
  if (IsLeaving() || currentHp <= 0 || !IsExposed()) return;
  if (TryActivate()) {
    invoke("Exit", duration, [this] { Exit(); });
    StartNewJob();
  }
  FingerAfterTap();
  // The tap that activates him also hurts him, so it counts as the first of the ten.
  CurrentHp(std::clamp(currentHp - 1, 0.f, maxHp));
}

void CharacterThief::CurrentHp(float value) {
  if (currentHp <= 0) return;
  currentHp = std::clamp(value, 0.f, maxHp);
  if (HpBar* bar = hpBar.get()) bar->SetFill(currentHp / maxHp);
  // This branch runs once per visit, since the check at the top turns away calls made at zero
  // health. A hit of 3 on a health of 2 is clamped to 0 and lands here.
  if (currentHp <= 0) {
    Notify(Notify::GetOutThief);
    Exit();
    RunOff();
  }
  if (currentHp < maxHp) EndHint();
}

void CharacterThief::Exit() {
  if (IsLeaving()) return;
  EndVisit(hpBar);
  StopTryPickingMoney();
  LeaveFloor();
  if (SpecialVisitors* s = SpecialVisitors::Instance) s->Schedule_BadGuy();
}

}  // namespace Lumen
