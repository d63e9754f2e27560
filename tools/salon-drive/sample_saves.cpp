/*
 * Writes sample progress into the running game's BeanManager, with the tables in DataManager
 * deciding which groups and levels exist. Both managers must be there before a call. Each function
 * changes its own part of the state and ends with a save, so it can be used alone or after
 * another; the half-way and the fully built salon both set building levels.
 */
#include "sample_saves.hpp"

#include <algorithm>

#include "core/tables/data_manager.hpp"
#include "hud/windows/pary/pary_panel.hpp"
#include "state/bean_manager.hpp"
#include "store/developer/debug_item.hpp"

namespace Lumen::Drive::SampleSaves {

void MeetEveryVisitor() {
  BeanManager& s = BeanManager::Require();
  for (const Customer& c : DataManager::Require().GetAllCustomer())
    s.SetCustomerBeanProp(c.Group, [](CustomerBean& b) { b.attended = true; });
  s.Save();
}

void MidGame() {
  BeanManager& s = BeanManager::Require();
  const DataManager& d = DataManager::Require();
  for (const auto& entry : d.GetAllAdorns()) {
    int group = entry.value.front().Group;
    // Half the top level, rounded down but at least 1: a top of 7 gives 3, a top of 1 gives 1, and
    // a group without a top level also gets 1.
    int level = std::max(1, AllAdronUpLevel(group).value_or(2) / 2);
    if (d.GetAdorn(group, level)) s.SetAdornLv(group, level);
  }
  for (const auto& entry : d.GetAllHairs())
    if (d.GetHair(entry.value.front().Group, 1)) s.SetHairLv(entry.value.front().Group, 1);
  for (const auto& entry : d.GetAllEmployees()) {
    int group = entry.value.front().Group;
    if (d.GetEmployee(group, 5)) s.SetEmployeeLv(group, 5);
  }
  s.SetUnlockTherapeuticCentre(true);
  s.SetUnlockPerfumeResearchCentre(true);
  s.AddPlayerSilver(250000);
  s.AddPlayerGold(300);
  s.AddPlayerGems(480);
  s.AddPlayerPrestige(1800);
  for (const Product& row : d.GetAllProducts())
    if (row.Group <= 1999) s.AddBagBeanNumByProduct(row.Group, row.Level, 3);
  for (const Spices& row : d.GetAllSpices()) s.AddSpicesNum(row.ID, 4);
  for (const Perfume& row : d.GetAllPerfumes()) s.AddPerfumeNum(row.ID, 2);
  // Every letter came; half the recipe books are open.
  int books = 0;
  for (const Letter& row : d.GetAllLetter()) {
    if (row.Type != 0) s.SetHadLetter(row.ID);
    // The counter moves only on letters of type 2, because the type is tested first; the first,
    // third and fifth of them are opened.
    if (row.Type == 2 && books++ % 2 == 0) s.SetUnlockLetter(row.ID);
  }
  // The wishing pool's and the mail box's first-time guides are behind the player.
  s.GetAdornBean(ParyPanel::kPool).FirstUse = true;
  s.SaveAdornBean();
  s.SetFirstOpenMailBox();
  s.SetMailBoxGuid(true);
  s.Save();
}

void FullyBuilt() {
  BeanManager& s = BeanManager::Require();
  const DataManager& d = DataManager::Require();
  for (const auto& entry : d.GetAllAdorns()) {
    int group = entry.value.front().Group;
    auto level = AllAdronUpLevel(group);
    if (level && d.GetAdorn(group, *level)) s.SetAdornLv(group, *level);
  }
  s.Save();
}

void FullyStaffed() {
  BeanManager& s = BeanManager::Require();
  for (const auto& entry : DataManager::Require().GetAllEmployees()) {
    if (entry.value.empty()) continue;
    int top = 0;
    // The highest level is searched for, so the order of the rows does not matter: levels 1, 3, 2
    // give 3.
    for (const Employee& row : entry.value) top = std::max(top, row.Level);
    if (top > 0) s.SetEmployeeLv(entry.value.front().Group, top);
  }
  s.Save();
}

}  // namespace Lumen::Drive::SampleSaves
