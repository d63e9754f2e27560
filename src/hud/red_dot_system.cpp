/*
 * Decides for one badge at a time whether its item can be paid for or claimed now, and switches
 * the badge to match. The rules look up their facts through the manager singletons at each call,
 * so nothing about the player is cached here. Badges put in by AddRedDot are kept as handles;
 * AnyShowing walks them, runs the rule for their kind and reads the answer back from the node's
 * isShow. In the unlock rules the closing checks only hide, so they must stay after the price
 * check.
 */
#include "hud/red_dot_system.hpp"

#include <cstdlib>
#include <string>

#include "core/tables/data_manager.hpp"
#include "engine/core/object.hpp"
#include "state/achieve_manager.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

RedDotSystem* RedDotSystem::Instance = nullptr;

namespace {

// A badge shows the upgrade arrow for something already owned and the dot for a first unlock.
void show(RedDotNode& rd, int level) { rd.ShowRedDot(level > 0); }

// The result starts with one empty part, so it is never empty itself: "" gives one empty string,
// "12,3" gives "12" and "3".
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts(1);
  for (char c : text)
    if (c == ',')
      parts.emplace_back();
    else
      parts.back() += c;
  return parts;
}

}  // namespace

void RedDotSystem::awake() {
  Instance = this;
  redDots.clear();
}

void RedDotSystem::onDestroy() {
  // The pointer is cleared only if it is still this component's, so destroying an older one does
  // not unset a newer one.
  if (Instance == this) Instance = nullptr;
}

void RedDotSystem::AddRedDot(RedDotNode& node) {
  // Nodes are compared by address, so a list item that is filled again and registers again is
  // still checked once per pass.
  for (const auto& h : redDots)
    if (h.get() == &node) return;
  redDots.emplace_back(&node);
}

void RedDotSystem::ShowHair(RedDotNode& rd, int hairGroup) {
  rd.object().setActive(true);
  BeanManager* bean = BeanManager::Instance;
  DataManager* data = DataManager::Instance;
  if (!bean || !data) return;
  const int level = bean->GetHairLevel(std::to_string(hairGroup));
  const std::vector<Hair>* rows = data->GetHairs(hairGroup);
  // The level doubles as the index of the row to pay for next, so a level outside the table hides
  // the badge before the row is read.
  if (!rows || level < 0 || level >= static_cast<int>(rows->size())) {
    rd.HideRedDot();
    return;
  }
  const Hair& row = (*rows)[level];
  // Another cost type leaves the balance at 0, and then only a price of zero or less passes.
  int64_t balance = 0;
  if (row.UnlockCostType == 1) balance = bean->GetPlayerGold();
  if (row.UnlockCostType == 0) balance = bean->GetPlayerSilver();
  bool ok = bean->GetPlayerPrestige() >= row.PrestigeClaim && balance >= row.UnlockCost;
  // The claim reads as "group,level": "12,3" asks for adorn group 12 at level 3 or higher. With
  // fewer than two parts there is no such requirement.
  std::vector<std::string> claim = split(row.AdornClaim);
  if (claim.size() >= 2) ok = ok && bean->GetAdornLevel(claim[0]) >= std::atoi(claim[1].c_str());
  ok = ok && (row.LetterClaim < 0 || bean->GetHadLetter(row.LetterClaim));
  if (ok)
    show(rd, level);
  else
    rd.HideRedDot();
  // The last row has no next level to buy. With three rows, levels 0 and 1 can show a badge and
  // level 2 cannot.
  if (level + 1 >= static_cast<int>(rows->size())) rd.HideRedDot();
}

void RedDotSystem::ShowAdron(RedDotNode& rd, int adornGroup) {
  rd.object().setActive(true);
  BeanManager* bean = BeanManager::Instance;
  DataManager* data = DataManager::Instance;
  if (!bean || !data) return;
  const int level = bean->GetAdornLevel(std::to_string(adornGroup));
  const std::vector<Adorn>* rows = data->GetAdorns(adornGroup);
  if (!rows || level < 0 || level >= static_cast<int>(rows->size())) {
    rd.HideRedDot();
    return;
  }
  const Adorn& row = (*rows)[level];
  // The silver price is compared in full: prices beyond 32 bits are real and must not wrap into a false badge.
  const int64_t silverPrice = row.NormalUnlockCost;
  // A positive silver price decides alone, and gold is compared only without one: with silver 500
  // and gold 20, only the silver balance counts. A row with neither price leaves the badge as it
  // was, apart from the hides below.
  if (silverPrice > 0 || row.UnlockCost > 0) {
    bool price = bean->GetPlayerPrestige() >= row.PrestigeClaim &&
                 (silverPrice > 0 ? bean->GetPlayerSilver() >= silverPrice : bean->GetPlayerGold() >= row.UnlockCost);
    // A negative claim means no requirement; a hair claim is met once that hair group is above
    // level 0.
    bool ok = price && (row.LetterClaim < 0 || bean->GetHadLetter(row.LetterClaim)) &&
              (row.HairClaim < 0 || bean->GetHairLevel(std::to_string(row.HairClaim)) > 0);
    if (ok)
      show(rd, level);
    else
      rd.HideRedDot();
  }
  if (level + 1 >= static_cast<int>(rows->size())) rd.HideRedDot();
  // The centre locks come last so that they override an affordable price. Both ranges include
  // their ends, and a group between them, such as 3450, needs neither centre.
  if (adornGroup >= 2500 && adornGroup <= 3400 && !bean->GetUnlockTherapeuticCentre()) rd.HideRedDot();
  if (adornGroup >= 3500 && adornGroup <= 3900 && !bean->GetUnlockPerfumeResearchCentre()) rd.HideRedDot();
}

void RedDotSystem::ShowEmployee(RedDotNode& rd, int employeeGroup) {
  rd.object().setActive(true);
  BeanManager* bean = BeanManager::Instance;
  DataManager* data = DataManager::Instance;
  if (!bean || !data) return;
  const int level = bean->GetEmployeeLevel(std::to_string(employeeGroup));
  const std::vector<Employee>* rows = data->GetEmployees(employeeGroup);
  // A missing table counts as zero rows, so level 0 skips the cost lookup and is hidden by the
  // last-row check.
  const int count = rows ? static_cast<int>(rows->size()) : 0;
  if (level >= 0 && level < count) {
    auto [type, amount] = data->GetEmployeeUpdateCost(employeeGroup, level);
    if (type == 0 || type == 1) {
      const int64_t balance = type == 1 ? bean->GetPlayerGold() : bean->GetPlayerSilver();
      if (bean->GetEmployeeUnlockCD(employeeGroup) > Now() || balance < amount)
        rd.HideRedDot();
      else
        show(rd, level);
    }
  }
  if (level + 1 >= count) rd.HideRedDot();
  // Group 600 itself is not tied to the centre; 601 is.
  if (employeeGroup > 600 && !bean->GetUnlockTherapeuticCentre()) rd.HideRedDot();
}

void RedDotSystem::ShowCustomer(RedDotNode& rd, int group) {
  rd.object().setActive(true);
  BeanManager* bean = BeanManager::Instance;
  if (bean && bean->GetCustomerAttended(group) && !bean->GetCustomerGetedReward(group))
    rd.ShowRedDot(false);
  else
    rd.HideRedDot();
}

void RedDotSystem::ShowTask(RedDotNode& rd, int witch) {
  // Hiding first lets each early return, and a `witch` other than 0 or 1, end with no dot.
  rd.HideRedDot();
  if (witch == 1) {
    AchieveManager* achieve = AchieveManager::Instance;
    if (!achieve) return;
    for (auto& entry : achieve->GetAchieveBeans())
      if (achieve->CanGetReward(std::atoi(entry.first.c_str()))) {
        rd.ShowRedDot(false);
        return;
      }
  } else if (witch == 0) {
    BeanManager* bean = BeanManager::Instance;
    if (!bean) return;
    for (auto& entry : bean->GetToadyDailyTaskBeans())
      if (entry.second.Finished && !entry.second.Geted) {
        rd.ShowRedDot(false);
        return;
      }
  }
}

bool RedDotSystem::AnyShowing(RedDot kind) {
  // The walk stops at the first badge that shows, so later badges of the kind are not refreshed by
  // this call.
  for (std::size_t i = 0; i < redDots.size(); ++i) {
    RedDotNode* node = redDots[i].get();
    if (!node || node->RedDotType != kind) continue;
    switch (kind) {
      case RedDot::Hair:
        ShowHair(*node, node->Group);
        break;
      case RedDot::Adorn:
        ShowAdron(*node, node->Group);
        break;
      case RedDot::Employee:
        ShowEmployee(*node, node->Group);
        break;
      case RedDot::Customer:
        ShowCustomer(*node, node->Group);
        break;
      // A kind without a rule here is skipped before isShow is read, so it never makes the answer
      // true.
      default:
        continue;
    }
    if (node->isShow) return true;
  }
  return false;
}

}  // namespace Lumen
