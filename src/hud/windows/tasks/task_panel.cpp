/*
 * Builds the task window's three lists and keeps rows, badges and tabs in step with the store.
 * Init makes the achievement and daily rows once and keeps them in maps by group and id;
 * refreshRows later only hands them new data, while buildReservations also adds and removes
 * appointment rows. Balance changes arrive through DataChange, which redraws badges and rows. A
 * tab's index (0 achievements, 1 dailies, 2 appointments) is shared by Toggles, Outlines,
 * LastToggle and showList, so these must keep the same order.
 */
#include "hud/windows/tasks/task_panel.hpp"

#include "core/game_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/red_dot_node.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_system.hpp"
#include "hud/red_dot_system.hpp"
#include "hud/windows/tasks/reservation_windows.hpp"
#include "hud/windows/tasks/task_rules.hpp"
#include "hud/windows/tasks/tasks_item.hpp"
#include "state/achieve_manager.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

TaskPanel* TaskPanel::Instance = nullptr;

namespace {
// The position in this array is the tab id; Init fills Toggles and Outlines in this order.
constexpr const char* kTabs[] = {"ToggleGroup/Achieve", "ToggleGroup/Daily", "ToggleGroup/Reservation"};

// The last of today's daily tasks, the one that counts the others; null on a day without any.
const DailyTasks* lastDaily(BeanManager& store, DataManager& data) {
  const auto fixed = TaskRules::LayDailies(store).fixed;
  return fixed ? &data.GetDailyTasks(*fixed) : nullptr;
}

bool dailiesOpen(BeanManager& store) { return store.GetPlayerPrestige() >= TaskRules::kDailyPrestige; }
}  // namespace

void TaskPanel::load(const Properties& p) {
  BasicWindow::load(p);
  Select = p.color("selectColor", Select);
  UnSelect = p.color("unselectColor", UnSelect);
}

void TaskPanel::Init() {
  Instance = this;
  // The returned id is kept so that WindowsDestroy can remove the listener, whose lambda holds
  // this.
  if (GameManager::Instance)
    subscription_ = GameManager::Instance->DataModifyHandle.add(
        [this](Bean bean, const std::string& text) { DataChange(bean, text); }, this);

  Engine::Object& root = object();
  for (const char* tab : kTabs) {
    Engine::Object& t = root.child(tab);
    Toggles.emplace_back(&t.require<Toggle>());
    Outlines.emplace_back(&t.child("Label").require<Text>());
  }
  DailyLock = Handle<Engine::Object>(&root.child("ToggleGroup/Daily/Lock"));
  DailyRedDot = root.requireAt<RedDotNode>("ToggleGroup/Daily/RedDotNode");
  AchieveRedDot = root.requireAt<RedDotNode>("ToggleGroup/Achieve/RedDotNode");
  AchieveScrollView = Handle<Engine::Object>(&root.child("AchieveScrollView"));
  DailyTask = Handle<Engine::Object>(&root.child("DailyTask"));
  ReservationScrollView = Handle<Engine::Object>(&root.child("ReservationScrollView"));
  AchieveContent = Handle<Engine::Object>(&root.child("AchieveScrollView/Viewport/Content"));
  DailyContent = Handle<Engine::Object>(&root.child("DailyTask/DailyScrollView/Viewport/Content"));
  ReservationContent = Handle<Engine::Object>(&root.child("ReservationScrollView/Viewport/Content"));
  ReservationEmpty = Handle<Engine::Object>(&root.child("ReservationScrollView/Viewport/Image"));

  Toggles[0]->onValueChanged.add([this](bool on) { OnToggleChanged(0, on); }, this);
  Toggles[1]->onValueChanged.add(
      [this](bool on) {
        // The prestige is read at each tap, so the tab works as soon as the player reaches 35,
        // without rebuilding the window.
        if (dailiesOpen(BeanManager::Require())) {
          OnToggleChanged(1, on);
        } else if (on) {
          if (Lumen::UIManagers* ui = Lumen::UIManagers::Instance)
            ui->ShowWindow("TaskPanel", "DialogPanel", Localise("key_unlockdailytask"));
          // The locked tab does not stay chosen: the list shown keeps its tab.
          if (LastToggle != 1 && Toggles[LastToggle]) Toggles[LastToggle]->setIsOn(true, false);
        }
      },
      this);
  Toggles[2]->onValueChanged.add([this](bool on) { OnToggleChanged(2, on); }, this);

  DailyItem = root.requireAt<TasksItem>("DailyTask/DailyItem");

  DataManager& data = DataManager::Require();
  BeanManager& store = BeanManager::Require();
  auto& layouts = world().system<Layouts>();
  for (const auto& entry : data.GetAllAchieve()) {
    // A group without tiers gets no row; front() on an empty vector would be undefined.
    if (entry.value.empty()) continue;
    const int group = entry.value.front().Group;
    Engine::Object& made = layouts.instantiate(kTasksItemPrefab, AchieveContent.get());
    made.setLocalScale(1.f);
    made.setLocalPosition(Vec3{0, 0, 0});
    made.setName("Achieve" + std::to_string(group));
    AchieveItems[group] = Handle<TasksItem>(&made.require<TasksItem>());
  }
  // Every daily task of today but the last, which is the fixed row; a day without any has an empty list.
  for (const int id : TaskRules::LayDailies(store).listed) {
    Engine::Object& made = layouts.instantiate(kTasksItemPrefab, DailyContent.get());
    made.setLocalScale(1.f);
    made.setLocalPosition(Vec3{0, 0, 0});
    made.setName("Daily" + std::to_string(id));
    DailyItems[id] = Handle<TasksItem>(&made.require<TasksItem>());
  }
  buildReservations();

  Toggles[0]->setIsOn(true, false);
  AchieveRedDot->Group = 0;
  DailyRedDot->Group = 0;
  if (RedDotSystem* dots = RedDotSystem::Instance) {
    AchieveRedDot->RedDotType = RedDot::Achieve;
    DailyRedDot->RedDotType = RedDot::Task;
    dots->AddRedDot(*AchieveRedDot);
    dots->AddRedDot(*DailyRedDot);
  }
  AchieveRedDot->Create();
  DailyRedDot->Create();
  // Comes last, since it fills the rows through the maps built above and uses DailyLock.
  refreshRows();
}

// Matches the appointment rows to the running tasks in three steps: move the rows that stay into
// kept, destroy what is left in the old map, then create the missing ones and give every row its
// data. With rows 4 and 7 and tasks 7 and 9 running, 7 is kept, 4 destroyed and 9 created.
void TaskPanel::buildReservations() {
  BeanManager& store = BeanManager::Require();
  std::map<int, Handle<ReservationItem>> kept;
  std::vector<AppointmentTaskBean*> running = store.GetRunningAppointmentTaskBeans();
  // A row still running keeps its object, so that a speed-up advert it started still lands on it.
  for (AppointmentTaskBean* bean : running)
    if (bean)
      if (auto it = ReservationItems.find(bean->ID); it != ReservationItems.end() && it->second) {
        kept[bean->ID] = it->second;
        // Taken out of the old map, because everything still in it is destroyed below.
        ReservationItems.erase(it);
      }
  for (auto& [id, item] : ReservationItems)
    if (item) item->object().destroy();
  ReservationItems = std::move(kept);
  auto& layouts = world().system<Layouts>();
  for (AppointmentTaskBean* bean : running) {
    if (!bean) continue;
    // For a new id the map adds an empty handle here, which the branch below fills through the
    // reference.
    Handle<ReservationItem>& item = ReservationItems[bean->ID];
    if (!item) {
      Engine::Object& made = layouts.instantiate(kReservationItemPrefab, ReservationContent.get());
      made.setLocalScale(1.f);
      made.setLocalPosition(Vec3{0, 0, 0});
      made.setName("Reservation" + std::to_string(bean->ID));
      item = Handle<ReservationItem>(&made.require<ReservationItem>());
    }
    item->SetData(*bean);
  }
  ReservationEmpty->setActive(ReservationItems.empty());
}

void TaskPanel::refreshRows() {
  DataManager& data = DataManager::Require();
  BeanManager& store = BeanManager::Require();
  if (AchieveManager* achieve = AchieveManager::Instance)
    for (auto& [group, item] : AchieveItems) {
      const std::vector<Achieve>* rows = data.GetAchieves(std::to_string(group));
      if (!item || !rows || rows->empty()) continue;
      // The progress is the index of the next tier, and it is held inside the ladder: with 5 tiers
      // a progress of 5 gives min(5, 4) = 4, so a completed group keeps showing its last tier. The
      // check above guarantees at least one tier, so the upper bound is never below 0.
      const int tier = std::min(achieve->GetTaskProgress(std::to_string(group)), static_cast<int>(rows->size()) - 1);
      item->SetData((*rows)[static_cast<std::size_t>(std::max(tier, 0))]);
    }
  // Done at each refresh, so a prestige change that reaches DataChange also shows or hides the
  // lock.
  DailyLock->setActive(!dailiesOpen(store));
  // A row whose task is no longer among today's keeps its last content; DailyItems itself is
  // filled only in Init.
  for (auto& [id, item] : DailyItems)
    if (item && store.GetToadyDailyTaskBeans().find(std::to_string(id))) item->SetData(data.GetDailyTasks(id));
  buildReservations();
}

void TaskPanel::refreshBadges() {
  if (RedDotSystem* dots = RedDotSystem::Instance) {
    dots->ShowTask(*AchieveRedDot, 1);
    dots->ShowTask(*DailyRedDot, 0);
  }
}

// Works out the last daily anew at each call, so the fixed row follows the store even if today's
// tasks have changed since Init. A claim on another daily raises this row's count, which is why
// the payers call it.
void TaskPanel::RefreshDailyItem() {
  BeanManager& store = BeanManager::Require();
  const DailyTasks* last = lastDaily(store, DataManager::Require());
  DailyItem->object().setActive(last != nullptr);
  if (last) DailyItem->SetData(*last);
}

void TaskPanel::UpdateUI() {
  Instance = this;
  refreshRows();
  // Must be set before the call below: if the window was left during the half-second pause,
  // OnToggleChanged would return before choosing the label colour and the list.
  IsFinishAnimation = true;
  OnToggleChanged(0, true);
  // Each list back at its top.
  for (Engine::Object* content : {AchieveContent.get(), DailyContent.get(), ReservationContent.get()})
    if (content) RectTransform::of(*content).anchoredPosition = Vec2{0, 0};
}

// Picks the opening tab from the badges, so they are refreshed first. The daily tab opens only
// when its dot shows, the achievement dot does not, and the player has the prestige for it;
// otherwise achievements open. Label colours and list are set directly here, not through
// OnToggleChanged, so a running pause cannot block them.
void TaskPanel::WindowShowed() {
  BeanManager& store = BeanManager::Require();
  refreshBadges();
  const bool achieveTab = AchieveRedDot->isShow || !DailyRedDot->isShow || !dailiesOpen(store);
  const int on = achieveTab ? 0 : 1;
  Toggles[static_cast<std::size_t>(on)]->setIsOn(true, false);
  LastToggle = on;
  for (int i = 0; i < 3; ++i) Outlines[static_cast<std::size_t>(i)]->color = i == on ? Select : UnSelect;
  showList(on);
  RefreshDailyItem();
}

void TaskPanel::showList(int id) {
  ShowAchieve(id == 0);
  ShowDaily(id == 1);
  ShowReservation(id == 2);
}

// Runs for a tab switched off as well as on; only a switch on goes past the check below. Each
// accepted switch clears IsFinishAnimation, and BuildForce sets it again after 0.5 seconds.
void TaskPanel::OnToggleChanged(int id, bool on) {
  for (auto& label : Outlines)
    if (label) label->color = UnSelect;
  LastToggle = id;
  if (!on || !IsFinishAnimation) return;
  IsFinishAnimation = false;
  invoke("BuildForce", 0.5f, [this] { BuildForce(); });
  Outlines[static_cast<std::size_t>(id)]->color = Select;
  showList(id);
}

void TaskPanel::ShowAchieve(bool on) { AchieveScrollView->setActive(on); }

void TaskPanel::ShowDaily(bool on) {
  DailyTask->setActive(on);
  // The fixed row is refreshed on a switch to this tab only while the window is shown;
  // WindowShowed refreshes it by itself after showList.
  if (on && IsShow()) RefreshDailyItem();
}

void TaskPanel::ShowReservation(bool on) { ReservationScrollView->setActive(on); }

void TaskPanel::ReBuildForce() { world().system<UiSystem>().rebuild(RectTransform::of(object().child("ToggleGroup"))); }

void TaskPanel::DataChange(Bean bean, const std::string&) {
  // Only the three balances matter here. A reward paid in one of them brings the rows up to date
  // this way, including an achievement row that has to move on to its next tier.
  if (bean != Bean::PlayerGold && bean != Bean::PlayerPrestige && bean != Bean::PlayerSilver) return;
  refreshBadges();
  refreshRows();
}

void TaskPanel::WindowsDestroy() {
  if (subscription_ && GameManager::Instance) GameManager::Instance->DataModifyHandle.remove(subscription_);
  subscription_ = 0;
  // Cleared only if it still points here, so that destroying an old panel does not unhook a newer
  // one that has taken its place.
  if (Instance == this) Instance = nullptr;
}

}  // namespace Lumen
