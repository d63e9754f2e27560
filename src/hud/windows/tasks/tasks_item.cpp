/*
 * Shows one daily task or one achievement tier as a row and handles the tap on its reward. SetData
 * stores a pointer to the table row in DailyTask or achieve and nulls the other, and
 * GetRewardClick uses whichever is set to choose the rules. The pointed-to row must outlive the
 * item, as no copy is made. A tap either pays at once through TaskRules::Pay or hands the same row
 * pointer to TaskADPanel, which takes its own claim.
 */
#include "hud/windows/tasks/tasks_item.hpp"

#include "bridge/kelm_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "hud/windows/tasks/task_panel.hpp"
#include "hud/windows/tasks/task_rules.hpp"
#include "hud/windows/tasks/tasks_windows.hpp"
#include "state/achieve_manager.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;
using TaskRules::RowState;

namespace {
constexpr int kDailyIcons = 15;
constexpr int kAchieveIcons = 10;
}  // namespace

// Looks the widgets up once, from awake or from the first SetData, whichever comes first. found_
// also keeps the click listener from being added twice, which would run GetRewardClick twice for
// one tap. The three state objects start hidden, and SetData turns on the one that fits.
void TasksItem::find() {
  if (found_) return;
  Engine::Object& o = object();
  Reward = o.requireAt<ImageText>("Reward");
  Description = o.requireAt<Multilingual>("Description");
  ProgressImg = o.requireAt<Image>("ProgressBG/ProgressImg");
  ProgressTxt = o.requireAt<Text>("ProgressBG/ProgressTxt");
  GetReward = Handle<Engine::Object>(&o.child("GetReward"));
  Unfinish = Handle<Engine::Object>(&o.child("Unfinish"));
  Finish = Handle<Engine::Object>(&o.child("Finish"));
  found_ = true;
  GetReward->setActive(false);
  Unfinish->setActive(false);
  Finish->setActive(false);
  GetReward->require<Button>().onClick.add(
      [this] {
        if (GuideManager* g = GuideManager::Instance) g->HideDialog();
        GetRewardClick();
      },
      this);
}

void TasksItem::awake() { find(); }

void TasksItem::fillTo(float amount) {
  Image* fill = ProgressImg.get();
  if (!fill) return;
  // The tween's callbacks hold a handle and test it at each step, because the image may be
  // destroyed before the 0.2 seconds are over.
  Handle<Image> h(fill);
  world().system<Tweens>().to(
      *fill, [h] { return h ? h->fillAmount : 0.f; },
      [h](float v) {
        if (h) h->fillAmount = v;
      },
      amount, 0.2f);
}

void TasksItem::SetData(const DailyTasks& row) {
  find();
  DailyTask = &row;
  achieve = nullptr;
  BeanManager& store = BeanManager::Require();
  static const char* kIcons[] = {"Silver", "Gold", "Prestige"};
  // Types 0 to 2 index kIcons; any other type keeps the sprite already shown, if there is an
  // image, instead of reading past the array.
  const Sprite* icon = row.RewardType >= 0 && row.RewardType <= 2 ? Utils::GetResSprite(world(), kIcons[row.RewardType])
                       : Reward->Image.get()                      ? Reward->Image->sprite()
                                                                  : nullptr;
  Reward->SetInfo(Utils::BigNumberToString(row.Reward), icon, false);
  Description->SetKey(row.Description);
  const DailyTaskBean* bean = store.GetToadyDailyTaskBeans().find(std::to_string(row.ID));
  // A task that is not among today's shows 0 progress, and DailyState calls it unfinished.
  const int value = bean ? bean->CurrentValue : 0;
  ProgressTxt->setText(TaskRules::ProgressText(value, row.Target));
  // 3 of 4 fills 0.75 and 6 of 4 is capped at 1; a target of 0 counts as full, which avoids the
  // division.
  fillTo(row.Target > 0 ? std::min(1.f, static_cast<float>(value) / static_cast<float>(row.Target)) : 1.f);
  const RowState state = TaskRules::DailyState(store, row.ID);
  Unfinish->setActive(state == RowState::Unfinished);
  GetReward->setActive(state == RowState::Claimable);
  Finish->setActive(state == RowState::Claimed);
  // Claimed rows sink to the end of their parent's children and claimable ones rise to the front,
  // so waiting rewards are seen first.
  if (state == RowState::Claimed) object().setAsLastSibling();
  if (state == RowState::Claimable) object().setAsFirstSibling();
}

void TasksItem::SetData(const Achieve& row) {
  find();
  achieve = &row;
  DailyTask = nullptr;
  AchieveManager* manager = AchieveManager::Instance;
  // Achievement state exists only in the manager, so there is nothing sensible to draw without it;
  // a daily row does not need it.
  if (!manager) throw NullReferenceError("AchieveManager is NUll");
  const std::string group = std::to_string(row.Group);
  const Sprite* icon = row.RewardType == 1   ? Utils::GetResSprite(world(), "Gold")
                       : row.RewardType == 0 ? Utils::GetResSprite(world(), "Silver")
                       : Reward->Image.get() ? Reward->Image->sprite()
                                             : nullptr;
  Reward->SetInfo(Utils::BigNumberToString(row.Reward), icon, false);
  Description->SetKey(row.Description);
  const AchieveBean* bean = manager->GetAchieveBeans().find(group);
  ProgressTxt->setText(TaskRules::ProgressText(bean ? bean->value : 0, manager->GetAchieveTask(group)));
  fillTo(manager->GetAchieveFillAmount(group));
  const RowState state = TaskRules::AchieveState(*manager, row.Group);
  Unfinish->setActive(state == RowState::Unfinished);
  GetReward->setActive(state == RowState::Claimable);
  Finish->setActive(state == RowState::Claimed);
  if (state == RowState::Claimed) object().setAsLastSibling();
  if (state == RowState::Claimable) {
    object().setAsFirstSibling();
    // SetData runs again at every refresh of the window, so shangbao limits the "finish" event to
    // one until GetRewardClick clears the flag.
    if (!shangbao) {
      shangbao = true;
      if (KelmManager::Instance)
        KelmManager::Instance->Event_task(std::to_string(row.ID), row.Description, "achievement", "finish");
    }
  }
}

void TasksItem::GetRewardClick() {
  BeanManager& store = BeanManager::Require();
  UIManagers* ui = UIManagers::Instance;
  // The name of the window on show is passed on as the dialog's caller; it is empty when there is
  // no manager or no window.
  const std::string calling = ui && ui->GetShowedWindow() ? ui->GetShowedWindow()->object().name() : std::string();
  if (const DailyTasks* row = DailyTask) {
    const auto claim = TaskRules::DailyClaim(store, *row);
    if (!claim) return;  // claimed already: a second tap pays nothing
    if (TaskRules::NeedsRewardDialog(row->RewardType, row->Reward)) {
      // row is a const DailyTasks*, exactly the type that TaskADPanel looks for in its Object.
      // Nothing is paid yet: the dialog takes the claim itself.
      if (ui) ui->ShowWindow(calling, "TaskADPanel", row);
      return;
    }
    const int64_t paid = TaskRules::Pay(store, AchieveManager::Instance, *claim, 1);
    if (paid <= 0) return;
    TaskWindows::ReportGain("daily_task", row->RewardType, paid);
    // Paying a daily counts towards the all-dailies task, so the fixed row has to show its new
    // count.
    if (TaskPanel* panel = TaskPanel::Instance) panel->RefreshDailyItem();
    TaskWindows::FlyReward(*GetReward, row->RewardType, paid, kDailyIcons);
    // Redraws the same row as claimed, which hides the button and moves the row to the end.
    SetData(*row);
    return;
  }
  if (const Achieve* row = achieve) {
    AchieveManager* manager = AchieveManager::Instance;
    if (!manager) throw NullReferenceError("AchieveManager is NUll");
    const auto claim = TaskRules::AchieveClaim(*manager, *row);
    if (!claim) return;
    // Cleared before Pay: the currency added there can lead to a refresh that sets the next tier
    // on this item, and that tier's "finish" event is sent only while the flag is false.
    shangbao = false;
    if (TaskRules::NeedsRewardDialog(row->RewardType, row->Reward)) {
      if (ui) ui->ShowWindow(calling, "TaskADPanel", row);
      return;
    }
    const int64_t paid = TaskRules::Pay(store, manager, *claim, 1);
    if (paid <= 0) return;
    TaskWindows::ReportGain("achievement", row->RewardType, paid);
    // No SetData follows as it does for a daily: row is still the tier just paid, and choosing the
    // next one is left to TaskPanel::refreshRows.
    TaskWindows::FlyReward(*GetReward, row->RewardType, paid, kAchieveIcons);
  }
}

}  // namespace Lumen
