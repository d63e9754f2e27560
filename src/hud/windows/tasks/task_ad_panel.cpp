/*
 * Offers one task reward in a dialog and pays it once, or doubled after an advert or a ticket.
 * UpdateUI turns the row handed over in Object into a Claim, and the buttons then only choose the
 * rate. Cancel goes through GetReward(1), a ticket through AdComplete and OnConfirm to
 * GetReward(2), and a finished advert straight to pay with its own copy of the claim. Both claims
 * meet in pay, where TaskRules::Pay checks again whether the reward is still due, so the order in
 * which the paths finish does not matter.
 */
#include "hud/windows/tasks/task_ad_panel.hpp"

#include <any>

#include "bridge/bridge_settings.hpp"
#include "bridge/kelm_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "hud/window_parts/advert_choice.hpp"
#include "hud/windows/tasks/task_panel.hpp"
#include "hud/windows/tasks/tasks_windows.hpp"
#include "state/achieve_manager.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;
using TaskRules::Claim;

namespace {
// The kind of main task a completed rewarded advert counts for.
constexpr int kAdvertTask = 6;
constexpr int kDailyIcons = 15;
constexpr int kAchieveIcons = 10;

const char* placeOf(const Claim& c) { return c.kind == Claim::Kind::Achieve ? "achievement" : "daily_task"; }
}  // namespace

void TaskADPanel::Init() {
  Engine::Object& root = object();
  Confirm = root.requireAt<Button>("Confirm");
  Cancelbtn = root.requireAt<Button>("Cancelbtn");
  jumpAd = Handle<Engine::Object>(&root.child("jumpAd"));
  Icon = root.requireAt<Image>("ConfirmNum/Icon");
  Num = root.requireAt<Text>("ConfirmNum/Num");
  RewardImage = root.requireAt<Image>("Image/Image");
  // "Confirm" is the advert button and "jumpAd" the ticket of one advert-or-ticket choice (the layout names them).
  AdvertChoice& c = root.require<AdvertChoice>();
  choice_ = &c;
  c.BeforeAdvert = [this] {
    // Copied before the check below, so that an advert started with nothing on offer overwrites
    // the claim left by an earlier one.
    advertised_ = claim;
    if (!claim || !choice_) return;
    const bool achieve = claim->kind == Claim::Kind::Achieve;
    choice_->page = achieve ? AdsPage::achievement : AdsPage::daily_task;
    if (KelmManager::Instance)
      KelmManager::Instance->OnEvent(
          "", "",
          achieve ? AdjustToken::ADJUST_2_ACHIEVEMENT_VIDEO_AD_CLICK : AdjustToken::ADJUST_2_TASK_VIDEO_AD_CLICK);
  };
  // A ticket is settled against the reward now on show, an advert against the copy in advertised_,
  // because UpdateUI may have replaced claim while the advert ran.
  c.Granted.add(
      [this](AdvertOutcome how) {
        if (how == AdvertOutcome::Advert) {
          // The advert pays the reward it was started for, even when it ends after the dialog was closed.
          const std::optional<Claim> watched = advertised_;
          // Emptied before paying: a second grant for the same advert finds no claim and returns.
          advertised_.reset();
          if (!watched) return;
          // The watched advert counts for the main task even if its reward was claimed meanwhile
          // and pay then gives nothing.
          BeanManager::Require().AddMainTaskProgress(1, kAdvertTask);
          pay(*watched, 2);
          return;
        }
        AdComplete("");
      },
      this);
  Cancelbtn->onClick.add([this] { OnCancel(); }, this);
}

void TaskADPanel::UpdateUI() {
  // Cleared first, so that the throws below cannot leave the claim of an earlier showing behind.
  claim.reset();
  BeanManager& store = BeanManager::Require();
  int rewardType = 0, reward = 0;
  // std::any_cast matches the exact pointer type: a row passed as a non-const Achieve* matches
  // neither branch and ends in the throw below, as does a null pointer.
  if (auto* a = std::any_cast<const Achieve*>(&Object); a && *a) {
    AchieveManager* manager = AchieveManager::Instance;
    if (!manager) throw NullReferenceError("AchieveManager is NUll");
    claim = TaskRules::AchieveClaim(*manager, **a);
    rewardType = (*a)->RewardType;
    reward = (*a)->Reward;
  } else if (auto* d = std::any_cast<const DailyTasks*>(&Object); d && *d) {
    claim = TaskRules::DailyClaim(store, **d);
    rewardType = (*d)->RewardType;
    reward = (*d)->Reward;
  } else {
    throw NullReferenceError("not find Object form call this window");
  }
  const char* key = rewardType == 1 ? "Gold" : rewardType == 2 ? "Prestige" : "Silver";
  if (const Sprite* s = Utils::GetResSprite(world(), key)) Icon->setSprite(s);
  static const char* kPictures[] = {"ui/tasks/reward_silver", "ui/tasks/reward_gold", "ui/tasks/reward_prestige"};
  RewardImage->setSprite(Utils::GetRes<Sprite>(world(), kPictures[rewardType == 1 ? 1 : rewardType == 2 ? 2 : 0]));
  // The amount shown is the single reward; doubling happens only through the rate given to pay.
  Num->setText(Utils::BigNumberToString(reward));
  if (choice_) {
    choice_->ticketPlace = claim ? placeOf(*claim) : "";
    choice_->page = claim && claim->kind == Claim::Kind::Achieve ? AdsPage::achievement : AdsPage::daily_task;
    choice_->Show(claim.has_value());
  }
  Cancelbtn->object().setActive(claim.has_value());
}

void TaskADPanel::WindowShowed() {
  // A showing without a claim has no advert to offer, so no impression is sent for it.
  if (!claim || !KelmManager::Instance) return;
  KelmManager::Instance->OnEvent("", "",
                                 claim->kind == Claim::Kind::Achieve ? AdjustToken::ADJUST_2_ACHIEVEMENT_VIDEO_AD_IMP
                                                                     : AdjustToken::ADJUST_2_TASK_VIDEO_AD_IMP);
}

void TaskADPanel::OnJumpAd() {
  if (AdvertChoice* c = choice_.get()) c->OnTicket();
}

void TaskADPanel::AdComplete(const std::string&) {
  if (!claim) return;
  BeanManager::Require().AddMainTaskProgress(1, kAdvertTask);
  OnConfirm();
}

void TaskADPanel::OnConfirm() { GetReward(2); }

void TaskADPanel::OnCancel() { GetReward(1); }

void TaskADPanel::GetReward(int rate) {
  // Nothing on offer, for example because the reward was paid already: the button just closes the
  // dialog.
  if (!claim) {
    close();
    return;
  }
  pay(*claim, rate);
}

void TaskADPanel::pay(const Claim& c, int rate) {
  BeanManager& store = BeanManager::Require();
  AchieveManager* achieve = AchieveManager::Instance;
  const int type = c.rewardType;
  const int64_t paid = TaskRules::Pay(store, achieve, c, rate);
  // Kind, id and tier must all match. If an advert for one daily ends while the dialog offers
  // another, the first is settled and the second stays open with its claim.
  const bool shown = claim && claim->kind == c.kind && claim->id == c.id && claim->tier == c.tier;
  if (shown) claim.reset();
  // Pay returns 0 for a claim that no longer holds; then nothing is reported or flown, but a
  // dialog still showing that claim closes.
  if (paid > 0) {
    TaskWindows::ReportGain(placeOf(c), type, paid);
    if (c.kind == Claim::Kind::Daily)
      if (TaskPanel* panel = TaskPanel::Instance) panel->RefreshDailyItem();
    TaskWindows::FlyReward(Cancelbtn->object(), c.rewardType, paid,
                           c.kind == Claim::Kind::Daily ? kDailyIcons : kAchieveIcons);
  }
  if (shown && IsShow()) close();
}

}  // namespace Lumen
