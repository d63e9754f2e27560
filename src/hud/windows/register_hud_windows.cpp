#include "hud/windows/register_hud_windows.hpp"

#include "engine/core/layout.hpp"

namespace Lumen {

void registerHudWindowTypes(Engine::Layouts& layouts) {
  // One line a component, grouped by window family.
  (void)layouts;
}

}  // namespace Lumen
