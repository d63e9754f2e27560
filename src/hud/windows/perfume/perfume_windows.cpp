/*
 * Registers the components of the compounding, handbook and auction windows, list entries
 * included, each under a string equal to its class name; registerHudWindowTypes calls it with the
 * rest of the HUD's types.
 */
#include "hud/windows/perfume/perfume_windows.hpp"

#include "engine/core/layout.hpp"
#include "hud/windows/perfume/auction_panel.hpp"
#include "hud/windows/perfume/compound_panel.hpp"
#include "hud/windows/perfume/perfume_panel.hpp"

namespace Lumen {

void registerPerfumeWindowTypes(Engine::Layouts& layouts) {
  layouts.registerType<CompoundPanel>("CompoundPanel");
  layouts.registerType<CompoundSpicesItem>("CompoundSpicesItem");
  layouts.registerType<CompoundPerfumeItem>("CompoundPerfumeItem");
  layouts.registerType<PerfumePanel>("PerfumePanel");
  layouts.registerType<PerfumeItem>("PerfumeItem");
  layouts.registerType<AuctionPanel>("AuctionPanel");
}

}  // namespace Lumen
