/*
 * Ties each type name used in layout files to its class; HairPanel::Init depends on this, since it
 * instantiates the row layout and requires a HairItem on it.
 */
#include "hud/windows/hair/hair_windows.hpp"

#include "engine/core/layout.hpp"
#include "hud/windows/hair/custom_hairstyle.hpp"
#include "hud/windows/hair/hair_about_panel.hpp"
#include "hud/windows/hair/hair_info_panel.hpp"
#include "hud/windows/hair/hair_item.hpp"
#include "hud/windows/hair/hair_panel.hpp"

namespace Lumen {

void registerHairWindowTypes(Engine::Layouts& layouts) {
  layouts.registerType<HairPanel>("HairPanel");
  layouts.registerType<HairItem>("HairItem");
  layouts.registerType<HairInfoPanel>("HairInfoPanel");
  layouts.registerType<HairAboutPanel>("HairAboutPanel");
  layouts.registerType<CustomHairstyle>("CustomHairstyle");
}

}  // namespace Lumen
