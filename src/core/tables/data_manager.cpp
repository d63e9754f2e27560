#include "core/tables/data_manager.hpp"

namespace Lumen {

DataManager* DataManager::Instance = nullptr;

}  // namespace Lumen
