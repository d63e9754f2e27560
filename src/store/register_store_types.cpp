#include "store/register_store_types.hpp"

#include "engine/core/layout.hpp"
#include "store/packs/growing_package.hpp"
#include "store/packs/newbie_pack.hpp"
#include "store/packs/no_ads.hpp"

namespace Lumen {

void registerStoreTypes(Engine::Layouts& layouts) {
  // One line a component, grouped by window.
  layouts.registerType<NewBiePackageItem>("NewBiePackageItem");
  layouts.registerType<NewbiePackPanel>("NewbiePackPanel");
  layouts.registerType<NoAdsPanel>("NoAdsPanel");
  layouts.registerType<NoAdsLimitTime>("NoAdsLimitTime");
  layouts.registerType<GrowingPackagePanel>("GrowingPackagePanel");
  layouts.registerType<GrowingItem>("GrowingItem");
}

}  // namespace Lumen
