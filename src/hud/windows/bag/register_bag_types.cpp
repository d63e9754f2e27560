/*
 * Ties the bag windows, their rows and the spice collection to the names by which layouts ask for
 * them.
 */
#include "hud/windows/bag/register_bag_types.hpp"

#include "engine/core/layout.hpp"
#include "hud/windows/bag/bag_item.hpp"
#include "hud/windows/bag/bag_mini_panel.hpp"
#include "hud/windows/bag/bag_windows.hpp"
#include "hud/windows/bag/spices_windows.hpp"

namespace Lumen {

// The strings are the contract with the layouts: renaming a class must leave its string as it is,
// or the layouts must change too.
void registerBagTypes(Engine::Layouts& layouts) {
  layouts.registerType<BagItem>("BagItem");
  layouts.registerType<BagMiniPanel>("BagMiniPanel");
  layouts.registerType<BagBigPanel>("BagBigPanel");
  layouts.registerType<PerfumeBagItem>("PerfumeBagItem");
  layouts.registerType<SpicesBagItem>("SpicesBagItem");
  layouts.registerType<SpicesInfoPanel>("SpicesInfoPanel");
  layouts.registerType<TimeSpeedRule>("TimeSpeedRule");
  layouts.registerType<SpicesPanel>("SpicesPanel");
  layouts.registerType<SpicesItem>("SpicesItem");
}

}  // namespace Lumen
