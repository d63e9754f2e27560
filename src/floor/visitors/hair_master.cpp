/*
 * Runs the hair master's visit as a tapping game. Init gives him a hidden health bar, OnArrived
 * shows it and opens him to taps, and onTap counts the health down to beaten, which starts the
 * dance and hands out the rewards. No timer limits his wait; the single timed call is the Exit
 * that ends the dance. The bar is an object of its own that he must destroy himself, so beaten,
 * Exit and onDestroy each drop it.
 */
#include "floor/visitors/hair_master.hpp"

#include <algorithm>

#include "core/notify.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "floor/floor_links.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "floor/visitors/hp_bar.hpp"
#include "floor/visitors/special_visitors.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/walking/spine_character.hpp"
#include "tutorial/finger_follower.hpp"
#include "tutorial/guide_manager.hpp"
// The balloon clowns are the yard's (its decorations); a build without them only warns.
#if __has_include("floor/yard/decorations.hpp")
#include "floor/yard/decorations.hpp"
#define LUMEN_HAS_BALLOON_CLOWNS 1
#endif

namespace Lumen {

using namespace Engine;

namespace {
void showBalloonClowns(float seconds) {
#ifdef LUMEN_HAS_BALLOON_CLOWNS
  if (XuanchuanQiQiuRen* clowns = XuanchuanQiQiuRen::Instance) {
    clowns->Show(seconds);
    return;
  }
#endif
  Log::warning("no balloon clowns to send out for {} s", seconds);
}
}  // namespace

void CharacterHairstylistMaster::Init(SpecialVisitors& schedule) {
  posTran = schedule.hairMasterPositionTran;
  HpBar& bar = schedule.CreateHpBar(*this);
  bar.offset = kHpBarOffset;
  bar.object().setActive(false);
  hpBar = &bar;
  currentHp = maxHp;
}

void CharacterHairstylistMaster::start() {
  Object* stand = posTran.get();
  if (!stand) throw NotFoundError(object().path() + " has no stand to walk to");
  Vec3 p = stand->position();
  walker().SetDestination({p.x, p.y}, [this] { OnArrived(); });
}

void CharacterHairstylistMaster::OnArrived() {
  if (!MetBefore()) {
    // Set on a first meeting so that onTap can swap the opening hint for the downward finger,
    // once.
    firstAttended = true;
    Npc("npc_exposure");
  }
  if (!IsExposed()) {
    IsExposed(true);
    if (HpBar* bar = hpBar.get()) bar->object().setActive(true);
  }
  Notify(Notify::Promoter);
}

void CharacterHairstylistMaster::CurrentHp(int value) {
  // Reaching 0 here does not end the visit; onTap checks the result and calls beaten. The casts
  // keep the fraction: 7 of 10 fills 0.7, where integer division would give 0. A maxHp of 0 fills
  // nothing.
  currentHp = std::clamp(value, 0, maxHp);
  if (HpBar* bar = hpBar.get()) bar->SetFill(maxHp > 0 ? static_cast<float>(currentHp) / static_cast<float>(maxHp) : 0);
}

void CharacterHairstylistMaster::onTap() {
  Npc("npc_click");
  // Taps during the dance stop here because health stays at 0, so the rewards are given once.
  if (currentHp <= 0 || !IsExposed()) return;
  GuideManager* guide = GuideManager::Instance;
  if (firstAttended && guide && guide->RunWeakGuide) {
    firstAttended = false;
    EndHint();
    ShowFingerTip(FingerStyle::Down, nullptr);
  }
  CurrentHp(currentHp - 1);
  if (currentHp > 0) return;
  beaten();
}

void CharacterHairstylistMaster::beaten() {
  dropHpBar();
  SpineCharacter* a = avatar();
  if (a) {
    // Idle and walk switching would replace the looping dance, so it stays off until Exit. If the
    // clip is absent a warning is logged, and the rewards and the timed exit still follow.
    a->autoSwitchIdleWalk = false;
    Skeleton* s = a->skAnim.get();
    if (s && s->hasData() && s->data().clip(tiaowu))
      s->play(tiaowu, true);
    else
      Log::warning("{} has no clip \"{}\"", object().path(), tiaowu);
  }
  HideFingerTip();
  // Cancelling has to precede the invoke, or it would drop the Exit booked for the end of the
  // dance.
  cancelInvoke();
  invoke("Exit", kDanceSeconds, [this] { Exit(); });
  Log::info("理发大师奖励启动");
  Npc("npc_success");
  if (TouristsManager* guests = TouristsManager::Instance)
    guests->AddBonusGuest(kBonusGuests);
  else
    Log::warning("no customer manager for the hair master's {} guests", kBonusGuests);
  showBalloonClowns(kBalloonSeconds);
  Notify(Notify::FinishPromo);
}

void CharacterHairstylistMaster::Exit() {
  if (exited_) return;
  exited_ = true;
  cancelInvoke();
  dropHpBar();
  if (SpineCharacter* a = avatar()) a->autoSwitchIdleWalk = true;
  LeaveFloor();
  if (SpecialVisitors* s = SpecialVisitors::Instance) s->Schedule_Vantrel();
}

void CharacterHairstylistMaster::dropHpBar() {
  if (HpBar* bar = hpBar.get()) bar->object().destroy();
  // Clearing the handle makes later calls do nothing, so the three callers need no order among
  // themselves.
  hpBar.reset();
}

void CharacterHairstylistMaster::onDestroy() {
  // Covers a character destroyed in mid-visit, whose bar would otherwise stay in the scene.
  dropHpBar();
  SpecialVisitor::onDestroy();
}

}  // namespace Lumen
