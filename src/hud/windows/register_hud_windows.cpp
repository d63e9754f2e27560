#include "hud/windows/register_hud_windows.hpp"

#include "engine/core/layout.hpp"
#include "hud/windows/hair/hair_windows.hpp"

namespace Lumen {

void registerHudWindowTypes(Engine::Layouts& layouts) {
  // One line a component, grouped by window family.
  (void)layouts;
  registerHairWindowTypes(layouts);
}

}  // namespace Lumen
