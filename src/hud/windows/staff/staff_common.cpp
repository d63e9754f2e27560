#include "hud/windows/staff/staff_common.hpp"

#include <algorithm>

#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "hud/red_dot_system.hpp"

namespace Lumen::StaffWindows {

using namespace Engine;

const Sprite* Portrait(World& world, const std::string& icon) {
  if (icon.empty()) return nullptr;
  std::string path = icon;
  std::replace(path.begin(), path.end(), '\\', '/');
  try {
    return Utils::GetRes<Sprite>(world, path);
  } catch (const NotFoundError&) {
    Log::warning("no employee portrait at {} yet", path);
    return nullptr;
  }
}

const Sprite* ResourceSprite(World& world, const std::string& key) {
  if (!DataManager::Instance) return nullptr;
  try {
    return Utils::GetRes<Sprite>(world, DataManager::Instance->GetResPath(key));
  } catch (const NotFoundError&) {
    return nullptr;
  }
}

LocalTime Now() { return RedDotSystem::Instance ? RedDotSystem::Instance->Now() : LocalTime(); }

bool OpenIfThere(const std::string& calling, const std::string& called, std::any context) {
  UIManagers* ui = UIManagers::Instance;
  if (!ui) return false;
  if (!ui->GetWindow(called)) {
    Log::warning("{} is not part of this build yet", called);
    return false;
  }
  ui->ShowWindow(calling, called, std::move(context));
  return true;
}

}  // namespace Lumen::StaffWindows
