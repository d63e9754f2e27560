/*
 * Holds the window opener that the visitors with an offer share, and the investor's own visit. He
 * walks to his stand, waits for a tap on himself or his finger, and open shows the deal with the
 * amount worked out at that moment. Leave starts the delayed exit, and Exit books his next visit.
 * The payment is static and reads the stand from the schedule, so it does not depend on him.
 */
#include "floor/visitors/investor.hpp"

#include <utility>

#include "core/notify.hpp"
#include "core/tables/data_manager.hpp"
#include "core/tables/rows.hpp"
#include "core/utils/tools.hpp"
#include "core/windows/ui_managers.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "floor/game_context.hpp"
#include "floor/pickups/coin_thrower.hpp"
#include "floor/visitors/special_visitors.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/yard/tip_counter.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/finger_follower.hpp"

namespace Lumen {

using namespace Engine;

bool ShowVisitorWindow(const std::string& calling, const std::string& called, std::any context) {
  UIManagers* ui = UIManagers::Instance;
  // The window is looked up first, so an absent one gives a warning and false instead of a
  // ShowWindow call.
  if (!ui || !ui->GetWindow(called)) {
    Log::warning("no window \"{}\" for the visitor", called);
    return false;
  }
  ui->ShowWindow(calling, called, std::move(context));
  return true;
}

void CharacterEntrepreneur::Init(SpecialVisitors& schedule) {
  posTran = schedule.borrinPositionTran;
  schedule.borrinReward = [] { BorrinReward(); };
}

void CharacterEntrepreneur::start() {
  Npc("npc_exposure");
  Object* stand = posTran.get();
  if (!stand) throw NotFoundError(object().path() + " has no stand to walk to");
  Vec3 p = stand->position();
  walker().SetDestination({p.x, p.y}, [this] { OnArrived(); });
}

void CharacterEntrepreneur::OnArrived() {
  Notify(Notify::Invest);
  ShowFingerTip(FingerStyle::Bang, [h = Handle<CharacterEntrepreneur>(this)] {
    if (CharacterEntrepreneur* self = h.get()) self->OnFingerClick();
  });
  IsExposed(true);
}

void CharacterEntrepreneur::onTap() {
  Npc("npc_click");
  GameContext* ctx = GameContext::ctx;
  // A running barber rush blocks taps on him, but OnFingerClick has no such check. This path also
  // reports the click before its checks, the finger's path only after them.
  if (Tools::IsPointerOverUI(world()) || IsLeaving() || !IsExposed() || (ctx && ctx->barberRush.BarBerBeginB)) return;
  open();
}

void CharacterEntrepreneur::OnFingerClick() {
  if (IsLeaving() || !IsExposed()) return;
  Npc("npc_click");
  open();
}

void CharacterEntrepreneur::open() {
  // Each opening rebuilds the context, so the offer follows the current building level. The window
  // receives its address, which is why it is a member.
  context_ = BorrinADContext{this, "", BorrinRewardAmount()};
  ShowVisitorWindow("", kWindow, &context_);
}

void CharacterEntrepreneur::Leave() {
  if (exited_ || IsLeaving()) return;
  walker().IsLeaving = true;
  cancelInvoke();
  invoke("Exit", kLeaveDelay, [this] { Exit(); });
}

void CharacterEntrepreneur::Exit() {
  // Leave has already set IsLeaving when its timer fires, so Exit needs a flag of its own to run
  // once.
  if (exited_) return;
  exited_ = true;
  cancelInvoke();
  HideFingerTip();
  LeaveFloor();
  if (SpecialVisitors* s = SpecialVisitors::Instance) s->Schedule_Borrin(false);
}

int64_t CharacterEntrepreneur::BorrinRewardAmount() {
  const Adorn* row = DataManager::Require().GetAdorn(kRewardAdorn, BeanManager::Require().GetAdornLv(kRewardAdorn));
  // An output of 50 and a tip rate of 3 pay (50 + 3) x 100 = 5300. Without a table row the output
  // counts as 0 and the tip rate alone is paid.
  int64_t output = row ? row->OutputAllVal : 0;
  return (output + XiaoFeiPanelController::GetTipEaringRate()) * kRewardTimes;
}

void CharacterEntrepreneur::BorrinReward() {
  // The amount is worked out again at payment, so it can differ from the one offered if the level
  // or tip rate has changed since.
  int64_t amount = BorrinRewardAmount();
  SpecialVisitors* s = SpecialVisitors::Instance;
  Object* stand = s ? s->borrinPositionTran.get() : nullptr;
  CoinThrower* coins = CoinThrower::Instance;
  if (coins && stand) {
    coins->CollectDirectFromObject(amount, *stand);
    return;
  }
  // Without the floor's pieces the deal still pays.
  Log::warning("the investor's silver is paid without its flying coins");
  BeanManager::Require().AddPlayerSilver(amount);
}

}  // namespace Lumen
