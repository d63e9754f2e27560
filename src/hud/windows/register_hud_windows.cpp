/*
 * Collects the registration of the HUD's window components in one call that takes the Layouts to
 * fill. Some families are listed here type by type, while others, such as perfume and sachets,
 * bring their own function and are only called. Here the order of the lines carries no data from
 * one to the next: each hands over a type and a name, or passes the same Layouts on.
 */
#include "hud/windows/register_hud_windows.hpp"

#include "engine/core/layout.hpp"
#include "hud/ad_icons/ad_icons.hpp"
#include "hud/windows/adorn/adorn_info_panel.hpp"
#include "hud/windows/adorn/adorn_item.hpp"
#include "hud/windows/adorn/adorn_panel.hpp"
#include "hud/windows/bag/register_bag_types.hpp"
#include "hud/windows/barber/barber_hair_item.hpp"
#include "hud/windows/barber/barber_rush.hpp"
#include "hud/windows/centres/centre_unlock_panel.hpp"
#include "hud/windows/custom/custom_info_panel.hpp"
#include "hud/windows/custom/custom_panel.hpp"
#include "hud/windows/custom/custom_show_panel.hpp"
#include "hud/windows/egg/egg_broken.hpp"
#include "hud/windows/hair/hair_windows.hpp"
#include "hud/windows/help/help_panels.hpp"
#include "hud/windows/mail/register_mail_types.hpp"
#include "hud/windows/main_task/main_task_panel.hpp"
#include "hud/windows/mini_game/mini_game.hpp"
#include "hud/windows/new_year/new_year_adorn.hpp"
#include "hud/windows/perfume/perfume_windows.hpp"
#include "hud/windows/produce/produce_panel.hpp"
#include "hud/windows/sachet/sachet_windows.hpp"
#include "hud/windows/signin/signin_item.hpp"
#include "hud/windows/signin/signin_panel.hpp"
#include "hud/windows/spices/spice_garden_panel.hpp"
#include "hud/windows/spices/spices_shop_panel.hpp"
#include "hud/windows/staff/staff_windows.hpp"
#include "hud/windows/tasks/reservation_windows.hpp"
#include "hud/windows/tasks/task_ad_panel.hpp"
#include "hud/windows/tasks/task_panel.hpp"
#include "hud/windows/tasks/tasks_item.hpp"
#include "hud/windows/tip_box/tip_panel.hpp"
#include "hud/windows/visitors/visitor_offers.hpp"
#include "hud/windows/wheel/awheel_panel.hpp"

namespace Lumen {

void registerHudWindowTypes(Engine::Layouts& layouts) {
  // One line a component, grouped by window family.
  layouts.registerType<AdornPanel>("AdornPanel");
  // A panel and the component on its list entries are separate types, so each needs a line of its
  // own; registering the panel does not bring its item along.
  layouts.registerType<AdornItem>("AdornItem");
  layouts.registerType<AdornInfoPanel>("AdornInfoPanel");
  // A family function receives the same Layouts object, so its types land beside the ones listed
  // here. A new type of such a family belongs in that function.
  registerHairWindowTypes(layouts);
  layouts.registerType<CustomPanel>("CustomPanel");
  layouts.registerType<CustomItem>("CustomItem");
  layouts.registerType<CustomInfoPanel>("CustomInfoPanel");
  layouts.registerType<CustomShowPanel>("CustomShowPanel");
  layouts.registerType<NewFuncPanel>("NewFuncPanel");
  // The string is an ordinary argument the compiler cannot compare with the type, so a misspelt
  // name still builds. When a class is renamed, check both halves of its line.
  layouts.registerType<NewFuncPanel_2>("NewFuncPanel_2");
  registerStaffWindowTypes(layouts);
  layouts.registerType<TipPanel>("TipPanel");
  layouts.registerType<NewYearAdornPanel>("NewYearAdornPanel");
  layouts.registerType<NewYearAdornList>("NewYearAdornList");
  layouts.registerType<NewYearAdornItem>("NewYearAdornItem");
  layouts.registerType<NewYearAdornInfoPanel>("NewYearAdornInfoPanel");
  layouts.registerType<BorrinADPanel>("BorrinADPanel");
  layouts.registerType<QuintorADPanel>("QuintorADPanel");
  registerMiniGameTypes(layouts);
  registerEggTypes(layouts);
  // The capital B inside the name is part of the string; keep it as spelt, since layouts refer to
  // the type by this text.
  layouts.registerType<BarBerHairItem>("BarBerHairItem");
  layouts.registerType<TaskPanel>("TaskPanel");
  layouts.registerType<TasksItem>("TasksItem");
  layouts.registerType<TaskADPanel>("TaskADPanel");
  layouts.registerType<ReservationTaskPanel>("ReservationTaskPanel");
  layouts.registerType<ReservationGetPanel>("ReservationGetPanel");
  layouts.registerType<ReservationItem>("ReservationItem");
  layouts.registerType<MainTaskPanel>("MainTaskPanel");
  layouts.registerType<SigninPanel>("SigninPanel");
  layouts.registerType<SigninItem>("SigninItem");
  layouts.registerType<HelpPanel>("HelpPanel");
  layouts.registerType<HelpItem>("HelpItem");
  layouts.registerType<HelpInfoPanel>("HelpInfoPanel");
  layouts.registerType<PraisePanel>("PraisePanel");
  layouts.registerType<ExitGamePanel>("ExitGamePanel");
  layouts.registerType<MainPanel>("MainPanel");
  layouts.registerType<XiangliaoyuanPanel>("XiangliaoyuanPanel");
  layouts.registerType<SpicesGardenBagItem>("SpicesGardenBagItem");
  layouts.registerType<SpicesShopPanel>("SpicesShopPanel");
  layouts.registerType<SpicesShopItem>("SpicesShopItem");
  // Registered directly, being the one component its source file defines.
  layouts.registerType<ProducePanel>("ProducePanel");
  registerAdIconTypes(layouts);
  registerBagTypes(layouts);
  registerMailTypes(layouts);
  // Adds the compounding, handbook and auction panels together with the two compounding item types
  // and PerfumeItem.
  registerPerfumeWindowTypes(layouts);
  registerWheelTypes(layouts);
  // Adds SachetPanel and SachetGamePanel, the stall and the game it opens.
  registerSachetTypes(layouts);
  registerBarberRushTypes(layouts);
}

}  // namespace Lumen
