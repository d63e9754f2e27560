/*
 * Shows the current goal of a task chain, pays its reward and leads the player to where an
 * unreached goal is done. Init binds the widgets and click handlers; UpdateUI then reads the
 * current index from the store and caches the table row in mainTask. Both click handlers work on
 * that cached row and return early while it is null. OnGetClick either claims the reward and
 * refreshes, or closes and hands over to OnLinkClick, which picks a window, a HUD spot, a floor
 * lock or a tip by the goal's kind.
 */
#include "hud/windows/main_task/main_task_panel.hpp"

#include <cstdlib>

#include "core/scenes/canvas_m.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/widgets/tips.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "floor/camera/zoom_in_zoom_out.hpp"
#include "hud/menu_panel.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// The two numbers of a "group,level" goal; a missing part reads 0.
std::pair<int, int> goalParts(const std::string& goal) {
  // "3,20" gives {3, 20}. Without a comma find returns npos, substr takes the whole string, and
  // "7" gives {7, 0}; text that is no number reads 0 through atoi.
  const size_t comma = goal.find(',');
  const int first = std::atoi(goal.substr(0, comma).c_str());
  const int second = comma == std::string::npos ? 0 : std::atoi(goal.substr(comma + 1).c_str());
  return {first, second};
}

void openFrom(const std::string& calling, const std::string& called, std::any context) {
  UIManagers* ui = UIManagers::Instance;
  if (!ui) return;
  // A window that can't be found is logged and skipped, so a goal pointing at it leaves the player
  // where they are.
  if (!ui->GetWindow(called)) {
    Log::warning("{} is not part of this build yet", called);
    return;
  }
  // The context keeps the exact pointer type it was given, such as const Adorn*, and std::any_cast
  // finds it under that type alone.
  ui->ShowWindow(calling, called, std::move(context));
}

Engine::Object* hud(std::string_view path) {
  return MenuPanel::Instance ? MenuPanel::Instance->object().find(path) : nullptr;
}

void pointAt(std::string_view path) {
  if (!GuideManager::Instance) return;
  // A missing HUD or path gives null, and then no finger is shown.
  if (Engine::Object* target = hud(path)) GuideManager::Instance->ShowFinger(target);
}

bool weakGuide() { return GuideManager::Instance && GuideManager::Instance->RunWeakGuide; }

}  // namespace

void MainTaskPanel::Init() {
  Engine::Object& root = object();
  auto text = [&root](const char* path) { return Handle<Multilingual>(&root.child(path).require<Multilingual>()); };
  taskName = text("NameBg/Name");
  description = text("Info/Description");
  linkTxt = text("Info/LinkBtn/LinkTxt");
  getTxt = text("GetBtn/GetTxt");
  linkBtn = root.requireAt<Button>("Info/LinkBtn");
  getBtn = root.requireAt<Button>("GetBtn");
  rewardIcon = root.requireAt<Image>("RewardBg/Reward");
  rewardNum = root.requireAt<Text>("RewardBg/Reward/Num");
  getBtn->onClick.add(
      [this] {
        // getKey_ is the label from the last refresh, while OnGetClick asks the store again, so
        // the two can differ if the goal was reached in between.
        if (getKey_ == "key_go" && GuideManager::Instance) GuideManager::Instance->HideDialog();
        OnGetClick();
      },
      this);
  linkBtn->onClick.add(
      [this] {
        // A link that opens a window returns here when that window closes; the others point at the floor or the
        // HUD, which the window would cover.
        const int kind = mainTask ? std::atoi(mainTask->FinishedType.c_str()) : 0;
        // Kinds 1, 2 and 4 are the adorn, hair and employee levels. With no task the kind is 0, so
        // the window closes and OnLinkClick then does nothing.
        if (kind != 1 && kind != 2 && kind != 4) close();
        OnLinkClick();
      },
      this);
}

void MainTaskPanel::UpdateUI() {
  BeanManager& store = BeanManager::Require();
  const DataManager& data = DataManager::Require();
  currentTask = store.GetCurrentMainTask();
  // Past the last goal the window keeps showing the last one it showed.
  if (currentTask < 0 || currentTask >= static_cast<int>(data.MainTasks().size())) return;
  // If the chain was already past its end when the window first refreshed, this is not reached and
  // mainTask stays null.
  mainTask = &data.GetMainTask(currentTask);
  taskName->SetKey(mainTask->Name);
  description->SetKey(mainTask->Description);
  linkTxt->SetKey(mainTask->Tag);
  getKey_ = store.GetMainTaskFinish(currentTask) ? "key_get" : "key_go";
  getTxt->SetKey(getKey_);
  // Reward type 1 is gold and 0 is silver. For another type the method stops here and leaves the
  // previous icon and number in place.
  const char* currency = mainTask->RewardType == 1 ? "Gold" : mainTask->RewardType == 0 ? "Silver" : nullptr;
  if (!currency) return;
  if (const Sprite* sprite = Utils::GetResSprite(world(), currency)) rewardIcon->setSprite(sprite);
  rewardNum->setText(Utils::BigNumberToString(mainTask->Reward));
}

void MainTaskPanel::WindowShowed() {
  if (weakGuide()) GuideManager::Instance->ShowDialog(getBtn->object().get<Image>(), "", 1, 0, 0, 0, {});
}

void MainTaskPanel::OnGetClick() {
  if (!mainTask) return;
  BeanManager& store = BeanManager::Require();
  const int id = mainTask->ID;
  if (!store.GetMainTaskFinish(id)) {
    close();
    OnLinkClick();
    return;
  }
  // A claimed task is never paid again, however often the button is tapped before the window refreshes.
  if (!store.GetMainTaskGetReward(id)) {
    // The claim is recorded before the payment, so a second call for the same id finds it taken
    // and pays nothing.
    store.SetMainTaskGetReward(id, true);
    store.SetMainTaskFinish(id, true);
    // Claiming task 7 makes 8 current, and UpdateUI uses that number as the index for GetMainTask.
    // The rows' IDs therefore have to run in step with their indexes.
    store.SetCurrentMainTask(id + 1);
    const int type = mainTask->RewardType;
    store.AddPlayerCurrency(type, mainTask->Reward);
    CanvasM* canvas = CanvasM::Instance;
    // The type also indexes Currency and becomes the icon kind, which is why other types are paid
    // without a flying icon.
    if (canvas && (type == 0 || type == 1)) {
      const auto& counter = canvas->Currency[static_cast<size_t>(type)];
      if (counter)
        canvas->FlyIcon(static_cast<IconFlyControl::ResType>(type), getBtn->object().position(), counter->position(),
                        std::to_string(mainTask->Reward), 10);
    }
  }
  // This can move mainTask to another row: after claiming 4 it points at 5, and the check below
  // asks about 5. If that one is already finished, the window stays open for the next claim.
  UpdateUI();
  // The task now shown: past the last goal that is still the last one, claimed, and there is no next task to send
  // the player to.
  if (store.GetMainTaskFinish(mainTask->ID)) return;
  close();
  if (weakGuide())
    GuideManager::Instance->ShowDialog(nullptr, "key_BuChong_15", 2, 0, 1, 0, [] {
      // The button is looked up when the callback runs, and nothing is captured, so the callback
      // doesn't depend on this window, which has closed by then.
      Engine::Object* button = hud("LeftMenu/MainTask");
      if (GuideManager::Instance && button)
        GuideManager::Instance->ShowDialog(button->get<Image>(), "", 0, 0, 0, 0, {});
    });
}

void MainTaskPanel::OnLinkClick() {
  if (!mainTask) return;
  BeanManager& store = BeanManager::Require();
  const DataManager& data = DataManager::Require();
  // The links need just the first part, the group; the wanted level goes unused.
  const auto [first, second] = goalParts(mainTask->Finished);
  (void)second;
  switch (static_cast<TaskType>(std::atoi(mainTask->FinishedType.c_str()))) {
    case TaskType::AdornLevel:
      // The row is the one for the level the player has now, not the level the goal asks for.
      // Without such a row no window opens; hair and employees work the same way.
      if (const Adorn* row = data.GetAdorn(first, store.GetAdornLv(first)))
        openFrom("MainTaskPanel", "AdornInfoPanel", row);
      break;
    case TaskType::HairLevel:
      if (const Hair* row = data.GetHair(first, store.GetHairLv(first)))
        openFrom("MainTaskPanel", "HairInfoPanel", row);
      break;
    case TaskType::AdvertiseClick:
      pointAt("BottomMenu/AdvertiseClick/GuideImg");
      break;
    case TaskType::EmployeeLevel:
      if (const Employee* row = data.GetEmployee(first, store.GetEmployeeLv(first))) {
        // Task 55 alone goes to the advert dialog while the employee's advert lock is on, and it
        // names EmployeePanel as the calling window.
        if (mainTask->ID == 55 && store.GetEmployeeADLock(first))
          openFrom("EmployeePanel", "ADDialogPanel", row);
        else
          openFrom("MainTaskPanel", "EmployeeInfoPanel", row);
      }
      break;
    case TaskType::AdvertiseAdvert:
    case TaskType::AnyAdvert:
      // Any advert counts for kind 6; the promotion's advert is the one the floor offers all the time.
      pointAt("BottomMenu/Advertise");
      break;
    case TaskType::Centre: {
      if (weakGuide()) break;
      // The closed areas' locks stand on the salon floor (see docs/scene.md).
      const char* lockName = first == 0 ? "Floor/BackYardLock" : first == 1 ? "Floor/XiangShuiLock" : nullptr;
      // A first part of 0 or 1 names a lock; other values lead nowhere.
      if (!lockName || !ZoomInZoomOut::Instance) break;
      Engine::Object* lock = world().find(lockName);
      if (!lock) break;
      // The camera calls back later, when the lock may be gone, so the callback holds a checked
      // handle, not the raw pointer.
      Handle<Engine::Object> target(lock);
      ZoomInZoomOut::Instance->FocuseTransform(*lock, [target] {
        if (GuideManager::Instance && target) GuideManager::Instance->ShowFinger(target.get());
      });
      break;
    }
    case TaskType::Prestige:
      Tips::ShowTips("key_maintasksw");
      break;
    default:
      break;
  }
}

}  // namespace Lumen
