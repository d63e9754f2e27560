/*
 * Lets the player accept an appointment, watch it count down, speed it up and collect its reward.
 * The shared state is the saved `AppointmentTaskBean`: accepting in the dialog marks it as taken
 * and stores its end time, and confirming again after that time resets it and pays out. The list
 * row reads the same bean about once a second. An advert or ticket there only moves the end time
 * into the past; the payout stays with the dialog.
 */
#include "hud/windows/tasks/reservation_windows.hpp"

#include <algorithm>
#include <any>

#include "bridge/bridge_settings.hpp"
#include "bridge/kelm_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "floor/stations/haircut_server.hpp"
#include "hud/red_dot_system.hpp"
#include "hud/window_parts/advert_choice.hpp"
#include "hud/window_parts/countdown_text.hpp"
#include "hud/windows/tasks/task_rules.hpp"
#include "hud/windows/tasks/tasks_windows.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

constexpr int kAwardIcons = 10;

// Writing and checking an end time both go through this one clock; mixing two clocks would shift
// the countdown.
LocalTime now() { return RedDotSystem::Instance ? RedDotSystem::Instance->Now() : BeanManager::Require().Now(); }

void showAwards(World& world, const AppointmentTask& task, ImageText& prestige, ImageText& currency) {
  // Any currency type other than 0 gets the gold picture.
  prestige.SetInfo(Utils::BigNumberToString(task.AwardPrestige), Utils::GetResSprite(world, "Prestige"), false);
  currency.SetInfo(Utils::BigNumberToString(task.AwardCurrency),
                   Utils::GetResSprite(world, task.CurrencyType != 0 ? "Gold" : "Silver"), false);
}

}  // namespace

// ---------------------------------------------------------------- the two dialogs

void ReservationDialog::Init() {
  Engine::Object& root = object();
  TaskTitle = root.requireAt<Multilingual>("TaskTitleBg/TaskTitle");
  InfoTxt = root.requireAt<Multilingual>("InfoBg/InfoTxt");
  NpcName = root.requireAt<Text>("InfoBg/NpcName");
  FinishTime = Handle<Engine::Object>(&root.child("FinishTime"));
  Confirm = root.requireAt<Button>("Confirm");
  ConfirmTxt = root.requireAt<Text>("Confirm/ConfirmTxt");
  Award_1 = root.requireAt<ImageText>("AwardGroup/Award_1");
  Award_2 = root.requireAt<ImageText>("AwardGroup/Award_2");
  Confirm->onClick.add([this] { OnConfirm(); }, this);
}

void ReservationDialog::UpdateUI() {
  // The pointer form of `any_cast` gives null for an empty or differently typed context instead of
  // throwing, so a wrong caller and a missing task end in the same error.
  const auto* context = std::any_cast<HaircutServer::AppointmentTaskContext>(&Object);
  if (!context || !context->task) throw NullReferenceError("not find Object form call this window");
  task = context->task;
  OnTaskConfirm = context->OnTaskConfirm;
  const AppointmentTaskBean& bean = BeanManager::Require().GetAppointmentTaskBean(task->ID);
  TaskTitle->SetKey(task->Name);
  NpcName->setText(Localise(DataManager::Require().GetCustomer(task->Group).Name));
  FinishTime->require<Text>().setText(
      Utils::FillPlaceholders(Localise("key_finishtime"), {std::to_string(task->TimeHour)}));
  showAwards(world(), *task, *Award_1, *Award_2);
  // `AwardShow` is set when the appointment is accepted, not when it ends, so the finish wording
  // already appears while the time is still running.
  if (bean.AwardShow) {
    InfoTxt->SetKey(task->InfoFinish);
    ConfirmTxt->setText(Localise("key_get"));
    FinishTime->setActive(false);
  } else {
    InfoTxt->SetKey(task->InfoBegin);
    ConfirmTxt->setText(Localise("key_jieshou"));
    FinishTime->setActive(true);
  }
}

// One button serves both steps, and `TaskGeted` decides between them. `task` is cleared at the
// end, so a further press before the next `UpdateUI` does nothing.
void ReservationDialog::OnConfirm() {
  if (!task) return;
  BeanManager& store = BeanManager::Require();
  AppointmentTaskBean& bean = store.GetAppointmentTaskBean(task->ID);
  if (bean.TaskGeted) {
    // Collected only once its time has run; an appointment still running stays as it is.
    if (bean.BeginTime <= now()) {
      // `row` refers to the task table, not to the bean, so the amounts stay readable after the
      // reset. Reset and save come ahead of the payout, so the stored appointment is already
      // cleared when the reward is added.
      const AppointmentTask& row = *task;
      store.ResetAppointment(row.ID);
      store.SaveAppointmentBean();
      store.AddPlayerCurrency(row.CurrencyType, row.AwardCurrency);
      TaskWindows::ReportGain("scheduled_task", row.CurrencyType, row.AwardCurrency);
      store.AddPlayerPrestige(row.AwardPrestige);
      if (row.AwardCurrency > 0)
        TaskWindows::FlyReward(Confirm->object(), row.CurrencyType, row.AwardCurrency, kAwardIcons);
      // Prestige is no currency type of the task; the 2 takes that argument's place for it.
      if (row.AwardPrestige > 0) TaskWindows::FlyReward(Confirm->object(), 2, row.AwardPrestige, kAwardIcons);
    }
  } else {
    // Despite its name the field holds the end: a two-hour appointment accepted at 10:00 stores
    // 12:00, and collecting compares that with the current time.
    bean.BeginTime = now() + std::chrono::duration_cast<Ticks>(std::chrono::hours(task->TimeHour));
    bean.TaskGeted = true;
    bean.AwardShow = true;
    store.SaveAppointmentBean();
  }
  // Task and callback are cleared before the callback runs, so anything it sets on this dialog is
  // not wiped afterwards. A moved-from `std::function` has an unspecified state, hence the
  // explicit empty value. The callback also runs when a running appointment was merely looked at.
  task = nullptr;
  std::function<void()> done = std::move(OnTaskConfirm);
  OnTaskConfirm = {};
  if (done) done();
  close();
}

// ---------------------------------------------------------------- the row of a running appointment

void ReservationItem::find() {
  // Both `awake` and `SetData` call this; without the guard `Granted` would get a second listener.
  if (found_) return;
  Engine::Object& o = object();
  Title = o.requireAt<Multilingual>("TitleBg/Title");
  TaskInfo = o.requireAt<Multilingual>("TaskInfo");
  ProgressBg = Handle<Engine::Object>(&o.child("ProgressBg"));
  ProgressTxt = o.requireAt<Text>("ProgressBg/ProgressTxt");
  Progress = o.requireAt<Image>("ProgressBg/Progress");
  Icon = o.requireAt<Image>("Icon");
  Award_1 = o.requireAt<ImageText>("Panel/Award_1");
  Award_2 = o.requireAt<ImageText>("Panel/Award_2");
  ViewAdDisable = Handle<Engine::Object>(&o.child("ViewAdDisable"));
  ViewAdEnable = Handle<Engine::Object>(&o.child("ViewAdEnable"));
  jumpAd = Handle<Engine::Object>(&o.child("jumpAd"));
  Finish = Handle<Engine::Object>(&o.child("Finish"));
  // "ViewAdEnable" is the advert button and "jumpAd" the ticket of one advert-or-ticket choice.
  AdvertChoice& c = o.require<AdvertChoice>();
  c.page = AdsPage::scheduled_task;
  c.ticketPlace = "scheduled_task";
  c.reportWithoutTicket = true;
  c.BeforeAdvert = [] {
    if (KelmManager::Instance) KelmManager::Instance->OnEvent("", "", AdjustToken::ADJUST_2_TASK_VIDEO_AD_CLICK);
  };
  // The outcome is ignored because advert and ticket earn the same speed-up.
  c.Granted.add([this](AdvertOutcome) { ReservationAdCompletehandler(""); }, this);
  choice_ = &c;
  found_ = true;
  c.Show(false);
  ViewAdDisable->setActive(true);
  Finish->setActive(false);
}

void ReservationItem::awake() { find(); }

void ReservationItem::SetData(const AppointmentTaskBean& bean) {
  find();
  taskId = bean.ID;
  task = DataManager::Require().GetAppointmentTask(bean.ID);
  if (!task) throw NullReferenceError("no appointment task " + std::to_string(bean.ID));
  const Customer& customer = DataManager::Require().GetCustomer(task->Group);
  std::string path = customer.AppointmentTask;
  std::replace(path.begin(), path.end(), '\\', '/');
  // The customer's portrait stands in while the appointment picture is not drawn.
  const Sprite* picture = nullptr;
  // The paths are tried in order and the first picture found wins. An empty path is skipped
  // silently, a failed one is logged, and with no picture at all the icon is hidden.
  for (const std::string& at : {path, "people/portraits/customer_" + std::to_string(task->Group)}) {
    if (picture || at.empty()) continue;
    try {
      picture = Utils::GetRes<Sprite>(world(), at);
    } catch (const NotFoundError&) {
      Log::warning("no appointment picture at {}", at);
    }
  }
  Icon->setSprite(picture);
  Icon->object().setActive(picture != nullptr);
  Title->SetKey(task->Name);
  TaskInfo->SetKey(task->InfoGet);
  showAwards(world(), *task, *Award_1, *Award_2);
  // Filling the countdown here spares the row from showing old text until the next tick.
  countdown();
}

// The bean is fetched anew on each call, so a speed-up or reset made elsewhere shows at the next
// tick.
void ReservationItem::countdown() {
  if (!task) return;
  BeanManager& store = BeanManager::Require();
  const AppointmentTaskBean& bean = store.GetAppointmentTaskBean(task->ID);
  const TaskRules::Countdown c = TaskRules::AppointmentCountdown(SecondsLeft(now(), bean.BeginTime), task->TimeHour);
  ProgressTxt->setText(c.text);
  Progress->fillAmount = c.fill;
  // Returning here keeps the speed-up offer from being opened on an appointment that is already
  // finished.
  if (c.done) {
    ProgressBg->setActive(false);
    ViewAdDisable->setActive(false);
    choice_->Show(false);
    Finish->setActive(true);
    return;
  }
  // Hiding `ViewAdDisable` makes this branch run once; without that test the offer would be
  // reported as shown at every tick.
  if (c.speedUp && ViewAdDisable->activeSelf()) {
    ViewAdDisable->setActive(false);
    choice_->Show(true);
    if (VexoBridge* ads = VexoBridge::Instance) ads->EventShowAdsButton(AdsPage::scheduled_task);
    if (KelmManager::Instance) KelmManager::Instance->OnEvent("", "", AdjustToken::ADJUST_2_TASK_VIDEO_AD_IMP);
  }
}

// The time left comes from the stored end time, not from adding up frames, so a slow frame delays
// the text but loses no time.
void ReservationItem::update() {
  Delta += world().time().delta;
  if (Delta <= 1.f) return;
  Delta = 0;
  countdown();
}

// This only starts the advert; the speed-up itself arrives later through `Granted`, and the same
// holds for the ticket.
void ReservationItem::VidwAdForSpeed() {
  if (AdvertChoice* c = choice_.get()) c->OnAdvert();
}

void ReservationItem::OnJumpAd() {
  if (AdvertChoice* c = choice_.get()) c->OnTicket();
}

void ReservationItem::ReservationAdCompletehandler(const std::string&) {
  if (!task) return;
  BeanManager& store = BeanManager::Require();
  AppointmentTaskBean& bean = store.GetAppointmentTaskBean(task->ID);
  // A speed-up that lands after the appointment was collected does not start it again.
  if (!bean.TaskGeted) return;
  // The zero time lies before the current time, so the countdown has nothing left to run and the
  // dialog's check passes at once. `TaskGeted` stays set, which is what lets the reward still be
  // collected.
  bean.BeginTime = LocalTime();
  store.SaveAppointmentBean();
  countdown();
}

}  // namespace Lumen
