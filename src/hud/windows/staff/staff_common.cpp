/*
 * Shared helpers of the staff windows that answer a missing picture, manager or window with null,
 * the zero time or false, so that callers can go on filling their children. The picture lookups
 * catch only `NotFoundError`; other exceptions reach the caller.
 */
#include "hud/windows/staff/staff_common.hpp"

#include <algorithm>

#include "core/res/res.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "hud/red_dot_system.hpp"

namespace Lumen::StaffWindows {

using namespace Engine;

const Sprite* Portrait(World& world, const std::string& icon, const std::string& head) {
  std::string path = icon;
  std::replace(path.begin(), path.end(), '\\', '/');
  const Sprite* sprite = nullptr;
  try {
    if (!path.empty()) sprite = Utils::GetRes<Sprite>(world, path);
  } catch (const NotFoundError&) {
    sprite = nullptr;
  }
  if (sprite) return sprite;
  // The employee's head, as the greeting shows it, stands in for a portrait that is not drawn.
  if (Res::Instance && !head.empty())
    if (const Sprite* face = Res::Instance->GetSpriteByName(head, Res::RESTYPE::EmployeeHeads)) return face;
  Log::warning("no employee portrait at {} yet", path);
  return nullptr;
}

const Sprite* ResourceSprite(World& world, const std::string& key) {
  if (!DataManager::Instance) return nullptr;
  try {
    return Utils::GetRes<Sprite>(world, DataManager::Instance->GetResPath(key));
  } catch (const NotFoundError&) {
    return nullptr;
  }
}

// Measured against the zero time, any later end time still counts as running.
LocalTime Now() { return RedDotSystem::Instance ? RedDotSystem::Instance->Now() : LocalTime(); }

// The window is looked up before `ShowWindow` is called, and `context` is moved only once it is
// known to open. False covers both a missing manager and a missing window, but only the latter is
// logged.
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
