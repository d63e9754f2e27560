#pragma once
// What the configuration lookups ask of the player (language, login day, prestige, taken appointments, building
// levels), answered by whichever store is running: the boot hands these to DataManager::SetPlayer once. They read
// through BeanManager::Instance, so they stay safe after the store is gone (they answer as for a fresh game).
#include "core/tables/data_manager.hpp"

namespace Lumen {

DataManager::PlayerFacts storePlayerFacts();

}  // namespace Lumen
