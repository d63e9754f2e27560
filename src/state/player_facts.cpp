/*
 * Builds a set of callbacks that look up BeanManager::Instance each time they are called, so they
 * hold no pointer to a store and follow whichever one is current.
 */
#include "state/player_facts.hpp"

#include "state/bean_manager.hpp"

namespace Lumen {

DataManager::PlayerFacts storePlayerFacts() {
  DataManager::PlayerFacts facts;
  facts.language = [] { return BeanManager::Instance ? BeanManager::Instance->Language() : 10; };
  facts.loginDays = [] { return BeanManager::Instance ? BeanManager::Instance->GetPlayerLoginDays() : 1; };
  facts.prestige = [] { return BeanManager::Instance ? BeanManager::Instance->GetPlayerPrestige() : int64_t{0}; };
  facts.appointmentTaken = [](int taskId) {
    if (!BeanManager::Instance) return false;
    // The first record with this ID decides, whatever its group; an ID found nowhere counts as not
    // taken.
    for (auto& [group, list] : BeanManager::Instance->appointmentTaskBeans)
      for (const AppointmentTaskBean& a : list)
        if (a.ID == taskId) return a.TaskGeted;
    return false;
  };
  facts.adornLevel = [](int group) { return BeanManager::Instance ? BeanManager::Instance->GetAdornLv(group) : 0; };
  return facts;
}

}  // namespace Lumen
