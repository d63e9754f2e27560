/*
 * Ties the names used in layout files to the C++ components of the shop, packs, adverts, settings
 * and developer windows. It keeps no state of its own: each call hands one type and its name to
 * the Layouts object passed in. Windows and the rows or buttons inside them are separate
 * components, so both kinds have their own entry.
 */
#include "store/register_store_types.hpp"

#include "engine/core/layout.hpp"
#include "store/ad_dialog/ad_dialog_panel.hpp"
#include "store/adverts/ad_panel.hpp"
#include "store/adverts/advertise_click_panel.hpp"
#include "store/adverts/advertise_panel.hpp"
#include "store/developer/debug_item.hpp"
#include "store/developer/debug_panel.hpp"
#include "store/packs/growing_package.hpp"
#include "store/packs/newbie_pack.hpp"
#include "store/packs/no_ads.hpp"
#include "store/settings/setting_dialogs.hpp"
#include "store/settings/setting_panel.hpp"
#include "store/shop/gems_add_btn.hpp"
#include "store/shop/shop_package_item.hpp"
#include "store/shop/shop_panel.hpp"

namespace Lumen {

// Each string equals its class name. A new component needs its header included above, because the
// template needs the complete type, and a line here.
void registerStoreTypes(Engine::Layouts& layouts) {
  // One line a component, grouped by window.
  layouts.registerType<ShopPanel>("ShopPanel");
  layouts.registerType<ShopPackageItem>("ShopPackageItem");
  layouts.registerType<GemsAddBtn>("GemsAddBtn");
  // The capital B here and the small b in the next name are both part of the names, so layout
  // files must spell them the same way.
  layouts.registerType<NewBiePackageItem>("NewBiePackageItem");
  layouts.registerType<NewbiePackPanel>("NewbiePackPanel");
  layouts.registerType<NoAdsPanel>("NoAdsPanel");
  layouts.registerType<NoAdsLimitTime>("NoAdsLimitTime");
  layouts.registerType<GrowingPackagePanel>("GrowingPackagePanel");
  layouts.registerType<GrowingItem>("GrowingItem");
  layouts.registerType<ADDialogPanel>("ADDialogPanel");
  layouts.registerType<SettingPanel>("SettingPanel");
  layouts.registerType<SettingPanel_2>("SettingPanel_2");
  layouts.registerType<SettingPanel_3>("SettingPanel_3");
  layouts.registerType<BagsPanel>("BagsPanel");
  layouts.registerType<ADPanel>("ADPanel");
  layouts.registerType<AdvertiseClickPanel>("AdvertiseClickPanel");
  layouts.registerType<AdvertisePanel>("AdvertisePanel");
  layouts.registerType<AdvertiseItem>("AdvertiseItem");
  layouts.registerType<DebugPanel>("DebugPanel");
  layouts.registerType<DebugItem>("DebugItem");
  layouts.registerType<DebugConsole>("DebugConsole");
  layouts.registerType<RunGame>("RunGame");
}

}  // namespace Lumen
