/*
 * Works out prices, balances, bar fill and skill text for the staff windows from tables and store;
 * only `ChargeEmployeeLevel` changes anything. The caller raises the level itself after a
 * successful charge.
 */
#include "hud/windows/staff/staff_rules.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "bridge/kelm_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

EmployeePrice EmployeePriceOf(const DataManager& data, int group, int level) {
  auto [type, amount] = data.GetEmployeeUpdateCost(group, level);
  return {type, amount};
}

int64_t BalanceFor(const BeanManager& store, const EmployeePrice& price) {
  if (price.type == kEmployeeSilver) return store.GetPlayerSilver();
  if (price.type == kEmployeeGold) return store.GetPlayerGold();
  return 0;
}

// The two flags are independent: a silver price of 0 with a balance of 5 hides the price block yet
// reports ready.
ItemPriceView ItemPriceOf(const EmployeePrice& price, int64_t balance, bool lockRunning) {
  if (!price.payable()) return {};
  return {!lockRunning && price.amount >= 1, balance > price.amount};
}

// With 150 seconds left of a 10-minute lock this gives 1 - 2.5 / 10 = 0.75. The clamp holds 15
// minutes left of 10 at 0 instead of -0.5.
float LockFill(int64_t secondsLeft, int lockMinutes) {
  if (lockMinutes <= 0) return 1.f;
  const double minutesLeft = static_cast<double>(secondsLeft) / 60.0;
  return static_cast<float>(std::clamp(1.0 - minutesLeft / lockMinutes, 0.0, 1.0));
}

// True for 601 and 999, false for 600 and for the director's 1000.
bool NeedsTreatmentCentre(int group) { return group > 600 && group != kDirectorGroup; }

std::string SkillValues(const Employee& row, const std::string& format) {
  return Utils::FillPlaceholders(
      format, {fmt::format("{}", row.SkillVal1), fmt::format("{}", row.SkillVal2), fmt::format("{}", row.SkillVal3),
               std::to_string(row.WorkTime), std::to_string(row.RestTime)});
}

// The balance is compared before anything is taken, so a refusal leaves the store untouched. Only
// silver spending is reported.
bool ChargeEmployeeLevel(BeanManager& store, const EmployeePrice& price) {
  if (price.type == kEmployeeGold) {
    if (store.GetPlayerGold() < price.amount) return false;
    store.AddPlayerGold(-price.amount);
  } else if (price.type == kEmployeeSilver) {
    if (store.GetPlayerSilver() < price.amount) return false;
    store.AddPlayerSilver(-price.amount);
    if (KelmManager::Instance) KelmManager::Instance->Event_bill_use("employee", static_cast<int32_t>(price.amount));
  }
  return true;
}

}  // namespace Lumen
