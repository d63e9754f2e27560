#include "hud/windows/register_hud_windows.hpp"

#include "engine/core/layout.hpp"
#include "hud/windows/custom/custom_info_panel.hpp"
#include "hud/windows/custom/custom_panel.hpp"
#include "hud/windows/custom/custom_show_panel.hpp"

namespace Lumen {

void registerHudWindowTypes(Engine::Layouts& layouts) {
  // One line a component, grouped by window family.
  (void)layouts;
  layouts.registerType<CustomPanel>("CustomPanel");
  layouts.registerType<CustomItem>("CustomItem");
  layouts.registerType<CustomInfoPanel>("CustomInfoPanel");
  layouts.registerType<CustomShowPanel>("CustomShowPanel");
}

}  // namespace Lumen
