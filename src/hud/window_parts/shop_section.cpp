/*
 * Opens the shop panel on one section, sending the section as the window's context and the shown
 * window's name, or an empty one, as caller.
 */
#include "hud/window_parts/shop_section.hpp"

#include <any>

#include "core/windows/ui_managers.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"

namespace Lumen {

void OpenShopOn(ShopItemEnum section) {
  UIManagers* ui = UIManagers::Instance;
  if (!ui) throw Engine::NullReferenceError("UIManagers is NUll");
  Windows* shown = ui->GetShowedWindow();
  ui->ShowWindow(shown ? shown->object().name() : "", "ShopPanel", std::any(section));
}

}  // namespace Lumen
