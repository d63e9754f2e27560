/*
 * Binds each floor component class to the name by which layout files create it. One function makes
 * all the registrations on the Layouts object it is given and keeps no state of its own. It has to
 * run before a layout that uses one of these names is loaded. The includes supply the class
 * declarations that the template arguments need, so a new component takes both an include and a
 * line in the function.
 */
#include "floor/register_floor_types.hpp"

#include "engine/core/layout.hpp"
#include "floor/backyard/built_building_tap.hpp"
#include "floor/backyard/display_shelf.hpp"
#include "floor/backyard/manufactory.hpp"
#include "floor/backyard/manufactory_widgets.hpp"
#include "floor/camera/zoom_in_zoom_out.hpp"
#include "floor/facilities/auction.hpp"
#include "floor/facilities/facility_components.hpp"
#include "floor/facilities/train_station.hpp"
#include "floor/game_context.hpp"
#include "floor/guests/guest_queue.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "floor/pickups/coin_thrower.hpp"
#include "floor/pickups/drop_coin.hpp"
#include "floor/speech/dialog_box.hpp"
#include "floor/speech/dialog_manager.hpp"
#include "floor/staff/employee_hairstylist.hpp"
#include "floor/staff/employee_manager.hpp"
#include "floor/staff/employees.hpp"
#include "floor/staff/mailbox_bubble.hpp"
#include "floor/staff/postman_countdown.hpp"
#include "floor/stations/beauty_bed_server.hpp"
#include "floor/stations/dummy_service.hpp"
#include "floor/stations/foot_massage_server.hpp"
#include "floor/stations/haircut_bubble.hpp"
#include "floor/stations/haircut_server.hpp"
#include "floor/stations/nail_art_server.hpp"
#include "floor/stations/passive_income.hpp"
#include "floor/stations/server.hpp"
#include "floor/stations/service.hpp"
#include "floor/stations/spa_server.hpp"
#include "floor/visitors/billionaire.hpp"
#include "floor/visitors/celebrity.hpp"
#include "floor/visitors/celebrity_film_character.hpp"
#include "floor/visitors/character_gangster.hpp"
#include "floor/visitors/character_thief.hpp"
#include "floor/visitors/hair_master.hpp"
#include "floor/visitors/hp_bar.hpp"
#include "floor/visitors/investor.hpp"
#include "floor/visitors/special_visitors.hpp"
#include "floor/visuals/backyard_taps.hpp"
#include "floor/visuals/scaled_spine_effect.hpp"
#include "floor/visuals/server_progressbar.hpp"
#include "floor/visuals/spine_service.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/walking/path_agent.hpp"
#include "floor/walking/spine_character.hpp"
#include "floor/walking/spine_effect.hpp"
#include "floor/watch_area.hpp"
#include "floor/yard/area_locks.hpp"
#include "floor/yard/cats.hpp"
#include "floor/yard/decorations.hpp"
#include "floor/yard/garbage.hpp"
#include "floor/yard/quarter_tip.hpp"
#include "floor/yard/spice_garden_object.hpp"
#include "floor/yard/tip_counter.hpp"

namespace Lumen {

// In every line the string repeats the class name exactly, including its capitals. The string is
// what layouts write, as in the element <DialogManager dialogPrfab="..."/>, so changing it means
// changing the layouts that use it as well. A class can be renamed in C++ without touching them as
// long as its string stays.
void registerFloorTypes(Engine::Layouts& layouts) {
  // DialogManager reaches the bubble layer, the customer manager and the barber server through
  // this component, and throws when the first two are missing at the time it needs them.
  layouts.registerType<GameContext>("GameContext");
  // Begins with a small letter, unlike the ManuFactory names below it, which also capitalise the
  // F. The spelling has to be kept as it is.
  layouts.registerType<manufactoryServerComponent>("manufactoryServerComponent");
  layouts.registerType<ManuFactoryBuildBubble>("ManuFactoryBuildBubble");
  layouts.registerType<ManuFactoryCountDown>("ManuFactoryCountDown");
  layouts.registerType<ZhanJiaServer>("ZhanJiaServer");
  layouts.registerType<BuiltBuildingTap>("BuiltBuildingTap");
  // Service and Server are separate components one letter apart. A Server holds a list of Services
  // and a queue; DialogManager walks that list to find guests being worked on.
  layouts.registerType<Service>("Service");
  layouts.registerType<Server>("Server");
  layouts.registerType<HuoCheZhanManager>("HuoCheZhanManager");
  layouts.registerType<PaiMaiServer>("PaiMaiServer");
  layouts.registerType<AuctionManager>("AuctionManager");
  layouts.registerType<GuDongCheComponent>("GuDongCheComponent");
  layouts.registerType<ServiceTap>("ServiceTap");
  layouts.registerType<FuDaiComponent>("FuDaiComponent");
  layouts.registerType<XiangShuiZhiZaoComponent>("XiangShuiZhiZaoComponent");
  layouts.registerType<DummyService>("DummyService");
  // Reached through a Server's queue handle when DialogManager picks a waiting guest to speak.
  layouts.registerType<GuestQueue>("GuestQueue");
  layouts.registerType<Tourist>("Tourist");
  layouts.registerType<PathAgent>("PathAgent");
  // DialogManager looks for this component in a guest's children and reads autoSwitchIdleWalk from
  // it to decide whether the guest may chat.
  layouts.registerType<SpineCharacter>("SpineCharacter");
  layouts.registerType<AbstractCharacter>("AbstractCharacter");
  layouts.registerType<SpineEffect>("SpineEffect");
  layouts.registerType<WatchArea>("WatchArea");
  layouts.registerType<TouristsManager>("TouristsManager");
  layouts.registerType<HaircutServer>("HaircutServer");
  layouts.registerType<ChoosehairBubble>("ChoosehairBubble");
  // Written with a small b, as is ServerProgressbar further down.
  layouts.registerType<HaircutProgressbar>("HaircutProgressbar");
  layouts.registerType<EmployeeHairstylist>("EmployeeHairstylist");
  layouts.registerType<CoinThrower>("CoinThrower");
  // PickupGuide takes this component when a coin lands and points the tutorial at the object that
  // carries it.
  layouts.registerType<DropCoin>("DropCoin");
  layouts.registerType<DropPrestige>("DropPrestige");
  layouts.registerType<DropRareCoin>("DropRareCoin");
  layouts.registerType<ZoomInZoomOut>("ZoomInZoomOut");
  // Its layout element can set the bubble template and the shortest and longest pause between
  // lines from the queue; attributes left out keep the defaults of the class.
  layouts.registerType<DialogManager>("DialogManager");
  // Belongs on the template that DialogManager spawns for each bubble. DialogManager::Create gives
  // the object back to the pool and throws if the component isn't there.
  layouts.registerType<DialogBox>("DialogBox");
  layouts.registerType<SpineService>("SpineService");
  // A name of its own beside ServiceTap and DummyService; neither of those stands for it.
  layouts.registerType<DummyServiceTap>("DummyServiceTap");
  layouts.registerType<XuyuanchiServerComponent>("XuyuanchiServerComponent");
  // Capital B in the middle here, small b in MailboxBubble on the next line: the two spellings
  // aren't interchangeable.
  layouts.registerType<MailBoxClickable>("MailBoxClickable");
  layouts.registerType<MailboxBubble>("MailboxBubble");
  layouts.registerType<ClickObj>("ClickObj");
  layouts.registerType<ClickAble>("ClickAble");
  // Registered apart from SpineEffect, so a layout chooses between the two by name.
  layouts.registerType<ScaledSpineEffect>("ScaledSpineEffect");
  layouts.registerType<ServerProgressbar>("ServerProgressbar");
  layouts.registerType<ServerBubble>("ServerBubble");
  layouts.registerType<MeiRongServer>("MeiRongServer");
  layouts.registerType<NailArtServer>("NailArtServer");
  layouts.registerType<SPAServer>("SPAServer");
  // Starts with a small letter although the servers around it start with a capital.
  layouts.registerType<zuliaoServer>("zuliaoServer");
  layouts.registerType<ServiceTip>("ServiceTip");
  layouts.registerType<EmployeeManager>("EmployeeManager");
  layouts.registerType<EmployeeCashier>("EmployeeCashier");
  layouts.registerType<EmployeeCleaner>("EmployeeCleaner");
  layouts.registerType<EmployeeFuwuYuan>("EmployeeFuwuYuan");
  layouts.registerType<EmployeeGuard>("EmployeeGuard");
  layouts.registerType<EmployeeTuiXiaoYuanXiaoDi>("EmployeeTuiXiaoYuanXiaoDi");
  // Small p, and a small d in the middle, where ManuFactoryCountDown has a capital one.
  layouts.registerType<postmanCountdown>("postmanCountdown");
  layouts.registerType<EmployeeWeiHuYuanXiaoFan>("EmployeeWeiHuYuanXiaoFan");
  layouts.registerType<EmployeeXuanchuanyuan>("EmployeeXuanchuanyuan");
  layouts.registerType<EmployeeXueTuXiaoAi>("EmployeeXueTuXiaoAi");
  layouts.registerType<EmployeeZongjan>("EmployeeZongjan");
  layouts.registerType<GarbageManager>("GarbageManager");
  layouts.registerType<Garbage>("Garbage");
  layouts.registerType<CatsManager>("CatsManager");
  layouts.registerType<Cat>("Cat");
  layouts.registerType<CatSpineCharacter>("CatSpineCharacter");
  layouts.registerType<XiaoFeiPanelController>("XiaoFeiPanelController");
  layouts.registerType<BackYardLock>("BackYardLock");
  layouts.registerType<XiangShuiLock>("XiangShuiLock");
  layouts.registerType<XiangliaozhongxinTipPanel>("XiangliaozhongxinTipPanel");
  layouts.registerType<XiangliaoyuanComponent>("XiangliaoyuanComponent");
  layouts.registerType<XiangliaoXiaofanComponent>("XiangliaoXiaofanComponent");
  layouts.registerType<DecorationManager>("DecorationManager");
  layouts.registerType<Decorator>("Decorator");
  layouts.registerType<FireworksController>("FireworksController");
  layouts.registerType<XuanchuanQiQiuRen>("XuanchuanQiQiuRen");
  layouts.registerType<CharacterQiantai>("CharacterQiantai");
  layouts.registerType<CubeRun>("CubeRun");
  layouts.registerType<SpecialVisitors>("SpecialVisitors");
  layouts.registerType<CharacterThief>("CharacterThief");
  layouts.registerType<CharacterGangster>("CharacterGangster");
  layouts.registerType<HpBar>("HpBar");
  layouts.registerType<CharacterBillionaire>("CharacterBillionaire");
  layouts.registerType<CharacterHairstylistMaster>("CharacterHairstylistMaster");
  layouts.registerType<CharacterEntrepreneur>("CharacterEntrepreneur");
  layouts.registerType<CharacterQuintor>("CharacterQuintor");
  // The only one of the character names here that starts with a small letter.
  layouts.registerType<characterSerelle>("characterSerelle");
}

}  // namespace Lumen
