/*
 * Decides what task rows show and settles their rewards, without touching a widget. A Claim is a
 * snapshot taken by DailyClaim or AchieveClaim when a reward is offered; Pay passes it through
 * StillClaimable against the current store before any money moves. Several snapshots of one reward
 * may therefore exist, in a row, a dialog or a running advert, and the first to be paid makes the
 * others worthless.
 */
#include "hud/windows/tasks/task_rules.hpp"

#include <algorithm>

#include "core/tables/data_manager.hpp"
#include "hud/window_parts/countdown_text.hpp"
#include "state/achieve_manager.hpp"
#include "state/bean_manager.hpp"

namespace Lumen::TaskRules {

bool NeedsRewardDialog(int rewardType, int reward) {
  return rewardType == 1 || (rewardType == 0 && reward > kDirectSilver);
}

DailyLayout LayDailies(BeanManager& store) {
  DailyLayout out;
  for (auto& entry : store.GetToadyDailyTaskBeans()) {
    // Each entry pushes the one before it into the list, so the last stays fixed: ids 11, 12, 13
    // give listed {11, 12} and fixed 13.
    if (out.fixed) out.listed.push_back(*out.fixed);
    out.fixed = entry.second.ID;
  }
  return out;
}

std::string ProgressText(int64_t value, int64_t target) {
  // 7 of 5 reads "5/5"; a target of 0 or less sets no cap, so 7 of 0 reads "7/0".
  if (target > 0) value = std::min(value, target);
  return std::to_string(value) + "/" + std::to_string(target);
}

RowState DailyState(BeanManager& store, int id) {
  const DailyTaskBean* bean = store.GetToadyDailyTaskBeans().find(std::to_string(id));
  if (!bean) return RowState::Unfinished;
  // Tested before Finished, since a claimed task that is also finished must not be offered again.
  if (bean->Geted) return RowState::Claimed;
  return bean->Finished ? RowState::Claimable : RowState::Unfinished;
}

RowState AchieveState(AchieveManager& achieve, int group) {
  if (achieve.GetAchieveDone(std::to_string(group))) return RowState::Claimed;
  return achieve.CanGetReward(group) ? RowState::Claimable : RowState::Unfinished;
}

std::optional<Claim> DailyClaim(BeanManager& store, const DailyTasks& row) {
  if (DailyState(store, row.ID) != RowState::Claimable) return std::nullopt;
  return Claim{Claim::Kind::Daily, row.ID, 0, row.TargetType, row.RewardType, row.Reward};
}

std::optional<Claim> AchieveClaim(AchieveManager& achieve, const Achieve& row) {
  if (!achieve.CanGetReward(row.Group)) return std::nullopt;
  return Claim{Claim::Kind::Achieve, row.Group,      achieve.GetTaskProgress(std::to_string(row.Group)),
               row.TaskType,         row.RewardType, row.Reward};
}

bool StillClaimable(BeanManager& store, AchieveManager* achieve, const Claim& claim) {
  if (claim.kind == Claim::Kind::Daily) return DailyState(store, claim.id) == RowState::Claimable;
  if (!achieve) return false;
  // The tier has to match too: once a group has moved from tier 2 to 3, a claim for tier 2 is
  // refused even if tier 3 can be claimed.
  return achieve->GetTaskProgress(std::to_string(claim.id)) == claim.tier && achieve->CanGetReward(claim.id);
}

int64_t Pay(BeanManager& store, AchieveManager* achieve, const Claim& claim, int rate) {
  if (!StillClaimable(store, achieve, claim)) return 0;
  if (claim.kind == Claim::Kind::Daily) {
    // Widened before multiplying, so that a large reward times the rate cannot overflow int.
    const int64_t amount = int64_t{rate} * claim.reward;
    // Marked claimed first, so that the count below cannot reach back into this task.
    store.SetDailyTaskFinishGeted(std::to_string(claim.id), true);
    if (claim.targetType != kAllDailiesType) store.AddDailyTaskFinishValue(kAllDailiesType, 1, -1);
    store.AddPlayerCurrency(claim.rewardType, amount);
    store.SaveDailyTaskBean();
    return amount;
  }
  // The ladder's own type is its last tier's; the tier claimed pays in the currency its row shows.
  const int reward = achieve->GetRewarde(std::to_string(claim.id)).second;
  const int64_t amount = int64_t{rate} * reward;
  store.AddPlayerCurrency(claim.rewardType, amount);
  return amount;
}

// For 3 hours with 2700 seconds left, fill is 1 - 2700/10800 = 0.75 and the speed-up is offered;
// at exactly 7200 seconds it is not yet. Negative time counts as 0 and done. Without a positive
// duration the bar is full, which also avoids dividing by zero.
Countdown AppointmentCountdown(int64_t secondsLeft, int hours) {
  Countdown c;
  const int64_t left = std::max<int64_t>(0, secondsLeft);
  c.text = FormatCountdown(left);
  const double whole = double(std::max(hours, 0)) * 3600.0;
  c.fill = whole > 0 ? static_cast<float>(std::clamp(1.0 - double(left) / whole, 0.0, 1.0)) : 1.f;
  c.done = left <= 0;
  c.speedUp = !c.done && left < kSpeedUpSeconds;
  return c;
}

}  // namespace Lumen::TaskRules
