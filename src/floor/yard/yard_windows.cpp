/*
 * Checks that the window exists before showing it, so a wrong name ends in a warning and false.
 */
#include "floor/yard/yard_windows.hpp"

#include "core/windows/ui_managers.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

namespace Lumen {

bool OpenYardWindow(const std::string& called, std::any context) {
  UIManagers* ui = UIManagers::Instance;
  if (!ui) return false;
  if (!ui->GetWindow(called)) {
    Engine::Log::warning("no window named \"{}\" to open from the floor", called);
    return false;
  }
  // With no window shown, the opener's name is passed as an empty string.
  Windows* shown = ui->GetShowedWindow();
  ui->ShowWindow(shown ? shown->object().name() : "", called, std::move(context));
  return true;
}

}  // namespace Lumen
