#include "store/register_store_types.hpp"

#include "engine/core/layout.hpp"
#include "store/packs/newbie_pack.hpp"

namespace Lumen {

void registerStoreTypes(Engine::Layouts& layouts) {
  // One line a component, grouped by window.
  layouts.registerType<NewBiePackageItem>("NewBiePackageItem");
  layouts.registerType<NewbiePackPanel>("NewbiePackPanel");
}

}  // namespace Lumen
