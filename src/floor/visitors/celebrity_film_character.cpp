/*
 * Runs one visit of the film character, from the walk to its stand to the booking of the next
 * visit. start sends it off, OnArrived puts up the finger and opens it to taps, and a tap on
 * either leads to open, which shows the deal window. Leave begins the delayed exit and Exit
 * completes it. The gold is paid by a static method handed to the schedule, so paying needs no
 * live character.
 */
#include "floor/visitors/celebrity_film_character.hpp"

#include "bridge/kelm_manager.hpp"
#include "core/notify.hpp"
#include "core/utils/tools.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "floor/pickups/coin_thrower.hpp"
#include "floor/visitors/investor.hpp"
#include "floor/visitors/special_visitors.hpp"
#include "floor/walking/abstract_character.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/finger_follower.hpp"

namespace Lumen {

using namespace Engine;

void CharacterQuintor::Init(SpecialVisitors& schedule) {
  posTran = schedule.quintorPositionTran;
  // The lambda captures nothing, so the schedule can keep it after this character is gone.
  schedule.quintorReward = [](int gold) { QuintorReward(gold); };
}

void CharacterQuintor::start() {
  Npc("npc_exposure");
  Object* stand = posTran.get();
  if (!stand) throw NotFoundError(object().path() + " has no stand to walk to");
  Vec3 p = stand->position();
  walker().SetDestination({p.x, p.y}, [this] { OnArrived(); });
}

void CharacterQuintor::OnArrived() {
  Notify(Notify::Quintor);
  ShowFingerTip(FingerStyle::Bang, [h = Handle<CharacterQuintor>(this)] {
    if (CharacterQuintor* self = h.get()) self->OnFingerClick();
  });
  IsExposed(true);
}

void CharacterQuintor::onTap() {
  Npc("npc_click");
  if (Tools::IsPointerOverUI(world()) || IsLeaving() || !IsExposed()) return;
  open();
}

void CharacterQuintor::OnFingerClick() {
  Npc("npc_click");
  if (IsLeaving() || !IsExposed()) return;
  open();
}

void CharacterQuintor::open() {
  HideFingerTip();
  // The window gets a pointer to this member, not a copy; a local variable would be gone once open
  // returns.
  context_ = QuintorADContext{this, "", 0};
  ShowVisitorWindow("", kWindow, &context_);
}

void CharacterQuintor::Leave() {
  if (exited_ || IsLeaving()) return;
  walker().IsLeaving = true;
  // Pending calls are dropped before Exit is booked; the other way round, the new call would be
  // cancelled too.
  cancelInvoke();
  invoke("Exit", kLeaveDelay, [this] { Exit(); });
}

void CharacterQuintor::Exit() {
  if (exited_) return;
  exited_ = true;
  cancelInvoke();
  HideFingerTip();
  LeaveFloor();
  if (SpecialVisitors* s = SpecialVisitors::Instance) s->Schedule_Quintor();
}

void CharacterQuintor::QuintorReward(int64_t gold) {
  SpecialVisitors* s = SpecialVisitors::Instance;
  Object* stand = s ? s->quintorPositionTran.get() : nullptr;
  CoinThrower* coins = CoinThrower::Instance;
  if (coins && stand) {
    coins->GoldCollectDirectFromObject(gold, *stand);
  } else {
    Log::warning("the film character's gold is paid without its flying coins");
    BeanManager::Require().AddPlayerGold(gold);
  }
  // Analytics integers are 32-bit: the low 32 bits of the amount.
  if (KelmManager* k = KelmManager::Instance) k->Event_coin_get("npc_qnr", static_cast<int32_t>(gold));
}

}  // namespace Lumen
