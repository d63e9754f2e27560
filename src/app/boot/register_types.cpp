/*
 * Ties the type names written in layouts to the component classes that implement them. The boot,
 * tutorial and HUD components are named here one by one, and the widgets, dialogs, floor, HUD
 * windows and store add theirs through their own functions, all into the same Layouts. The strings
 * are a contract with the layout data: a class can be renamed freely, but a changed string must
 * change in the layouts as well.
 */
#include "app/boot/register_types.hpp"

#include "app/boot/fleeting.hpp"
#include "app/boot/game_boot.hpp"
#include "app/boot/main_canvas.hpp"
#include "app/boot/scene_loading.hpp"
#include "core/res/res.hpp"
#include "core/scenes/currency_counter.hpp"
#include "core/scenes/icon_fly_control.hpp"
#include "core/widgets/register_widgets.hpp"
#include "core/windows/dialogs.hpp"
#include "engine/core/layout.hpp"
#include "floor/register_floor_types.hpp"
#include "hud/bullet_bubble_panel.hpp"
#include "hud/game_object_follower.hpp"
#include "hud/menu_icon.hpp"
#include "hud/menu_panel.hpp"
#include "hud/red_dot_system.hpp"
#include "hud/window_parts/window_parts.hpp"
#include "hud/windows/register_hud_windows.hpp"
#include "store/register_store_types.hpp"
#include "tutorial/guide_panel.hpp"

namespace Lumen {

// Call this before instantiating a layout that uses one of these names.
void registerBootTypes(Engine::Layouts& layouts) {
  // The layout name differs from the class: a "GameManager" entry makes a GameBoot.
  layouts.registerType<GameBoot>("GameManager");
  layouts.registerType<SceneLoading>("SceneLoading");
  layouts.registerType<Res>("Res");
  // Layouts ask for the base class's name and get the derived MainCanvas, whose start-up then runs
  // on the UI root.
  layouts.registerType<MainCanvas>("CanvasM");
  layouts.registerType<Fleeting>("Fleeting");
  layouts.registerType<IconFlyControl>("IconFlyControl");
  layouts.registerType<CurrencyCounter>("CurrencyCounter");
  // The tutorial's set-up looks for this component on the canvas child "GuidePanel"; without it a
  // warning is logged and the tutorial shows nothing.
  layouts.registerType<GuidePanel>("GuidePanel");
  layouts.registerType<GuideMask>("GuideMask");
  layouts.registerType<BulletBubblePanel>("BulletBubblePanel");
  layouts.registerType<BulletBubbleItem>("BulletBubbleItem");
  layouts.registerType<GameObjectFollower>("GameObjectFollower");
  layouts.registerType<MenuPanel>("MenuPanel");
  layouts.registerType<MenuIcon>("MenuIcon");
  layouts.registerType<RedDotSystem>("RedDotSystem");
  layouts.registerType<AdvertChoice>("AdvertChoice");
  layouts.registerType<CountdownText>("CountdownText");
  layouts.registerType<PriceDifferenceOffer>("PriceDifferenceOffer");
  layouts.registerType<PurchaseListener>("PurchaseListener");
  // The widgets and generic dialogs that the windows of the main scene are made of.
  registerWidgetTypes(layouts);
  registerDialogTypes(layouts);
  // The salon floor's coordinator, stations, queues and walkers.
  registerFloorTypes(layouts);
  // The salon management windows, the shop and its packs.
  registerHudWindowTypes(layouts);
  registerStoreTypes(layouts);
}

}  // namespace Lumen
