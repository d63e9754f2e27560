#pragma once
// The task window's rules without widgets: what state a row shows, which rewards go through the reward dialog, the
// claim of one reward (captured when offered, paid at most once however it is confirmed) and the countdown of a
// running appointment.
//
//   if (auto claim = TaskRules::DailyClaim(store, row)) TaskRules::Pay(store, achieve, *claim, 1);
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Lumen {

class AchieveManager;
class BeanManager;
struct Achieve;
struct DailyTasks;

namespace TaskRules {

// The prestige from which the daily tasks open.
inline constexpr int64_t kDailyPrestige = 35;
// The largest silver reward paid without the reward dialog.
inline constexpr int kDirectSilver = 1000;
// The daily task that counts the other dailies claimed.
inline constexpr int kAllDailiesType = 0;
// Below this many seconds left an appointment offers its speed-up.
inline constexpr int64_t kSpeedUpSeconds = 120 * 60;

enum class RowState { Unfinished, Claimable, Claimed };

// Gold, or silver above 1000, is offered twice for an advert; the rest is paid at once.
bool NeedsRewardDialog(int rewardType, int reward);

// Today's daily tasks as the window lays them out: the list (every task but the last, in the store's order) and the
// fixed row on top (the last, which counts the others); on a day without any, both are empty.
struct DailyLayout {
  std::vector<int> listed;
  std::optional<int> fixed;
};
DailyLayout LayDailies(BeanManager& store);

// A row's progress "value/target"; a count past the goal reads as the goal.
std::string ProgressText(int64_t value, int64_t target);

// The state of today's daily task `id` (unfinished when it is not among today's).
RowState DailyState(BeanManager& store, int id);
// The state of an achievement group's ladder.
RowState AchieveState(AchieveManager& achieve, int group);

// One reward on offer: a daily task by id, or the next tier of an achievement group.
struct Claim {
  enum class Kind { Daily, Achieve };
  Kind kind = Kind::Daily;
  int id = 0;    // the daily task's id, or the achievement group
  int tier = 0;  // the achievement tier being claimed
  int targetType = 0;
  int rewardType = 0;
  int reward = 0;
};

// The claim a row offers now; none when there is nothing to claim.
std::optional<Claim> DailyClaim(BeanManager& store, const DailyTasks& row);
std::optional<Claim> AchieveClaim(AchieveManager& achieve, const Achieve& row);
// Whether the claim has not been paid meanwhile (and, for a daily, is still one of today's tasks).
bool StillClaimable(BeanManager& store, AchieveManager* achieve, const Claim& claim);
// Pays rate x the reward when the claim still holds: marks the daily claimed (counting it towards the all-dailies
// task, unless it is that task) or moves the ladder on. Returns the amount paid, 0 when it was paid already.
int64_t Pay(BeanManager& store, AchieveManager* achieve, const Claim& claim, int rate);

// The row of an appointment that runs `hours` and has `secondsLeft` to go.
struct Countdown {
  std::string text;  // "HH:MM:SS"
  float fill = 0;    // the part already run
  bool done = false;
  bool speedUp = false;  // less than two hours left
};
Countdown AppointmentCountdown(int64_t secondsLeft, int hours);

}  // namespace TaskRules
}  // namespace Lumen
