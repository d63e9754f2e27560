/*
 * Builds the staff list, one item for each employee group that has rows, and keeps it in step with
 * the store. `Init` subscribes to the game manager's data changes and then creates and fills the
 * items. After that a change notice refills the items it concerns, and `update` refills them all
 * about once a second while the window is shown. Portraits wait for `WindowShowing`, and
 * `WindowsDestroy` ends the subscription, whose callback holds a pointer to this panel.
 */
#include "hud/windows/staff/employee_panel.hpp"

#include <cstdlib>

#include "core/game_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/widgets/red_dot_node.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "hud/red_dot_system.hpp"
#include "hud/windows/staff/employee_item.hpp"
#include "state/achieve_manager.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// The row of a group at its saved level, the last row for a level past the table.
const Employee* savedRow(int group) {
  const std::vector<Employee>* rows = DataManager::Require().GetEmployees(group);
  if (!rows || rows->empty()) return nullptr;
  const int level = std::clamp(BeanManager::Require().GetEmployeeLv(group), 0, static_cast<int>(rows->size()) - 1);
  return &(*rows)[level];
}

}  // namespace

void EmployeePanel::Init() {
  Engine::Object& root = object();
  EmployeeItemView = Handle<Engine::Object>(&root.child("EmployeeItemsView/Viewport/Content"));
  if (Engine::Object* count = frameChild("Hired/UnlockNumber")) UnlockNumber = Handle<Text>(&count->require<Text>());

  if (GameManager::Instance)
    subscription_ = GameManager::Instance->DataModifyHandle.add(
        [this](Bean bean, const std::string& value) { EmployeeDataChange(bean, value); }, this);

  DataManager& data = DataManager::Require();
  BeanManager::Require();
  auto& layouts = world().system<Layouts>();
  for (const auto& entry : data.GetAllEmployees()) {
    const std::vector<Employee>& rows = entry.value;
    if (rows.empty()) continue;
    const int group = rows.front().Group;
    Engine::Object& made = layouts.instantiate(kEmployeeItemPrefab, EmployeeItemView.get());
    made.setLocalScale(1.f);
    made.setLocalPosition(Vec3{0, 0, 0});
    made.setName("EmployeeItem" + std::to_string(group));
    EmployeeItem& item = made.require<EmployeeItem>();
    // `savedRow` returns null only for a group without rows, which the check above has skipped;
    // this counts on the rows being filed under their own `Group`.
    item.SetData(*savedRow(group));
    EmployeeItems.emplace_back(&item);
    if (RedDotSystem::Instance) RedDotSystem::Instance->ShowEmployee(*item.redDotNode, group);
  }
  UpdateUI();
}

// Hired means a saved level above 0, so three such employees among twelve items read "3/12".
void EmployeePanel::UpdateUI() {
  BeanManager& store = BeanManager::Require();
  int hired = 0;
  for (auto& item : EmployeeItems)
    if (item && item->CurrEmployee && store.GetEmployeeLv(item->CurrEmployee->Group) > 0) ++hired;
  if (UnlockNumber) UnlockNumber->setText(std::to_string(hired) + "/" + std::to_string(EmployeeItems.size()));
}

void EmployeePanel::refreshBadges() {
  if (!RedDotSystem::Instance) return;
  for (auto& item : EmployeeItems)
    if (item && item->CurrEmployee) RedDotSystem::Instance->ShowEmployee(*item->redDotNode, item->CurrEmployee->Group);
}

// Each item gets its own row back, which renews countdown, locks and price. Moving on to another
// level's row is left to `EmployeeDataChange`.
void EmployeePanel::refill() {
  for (auto& item : EmployeeItems)
    if (item && item->CurrEmployee) item->SetData(*item->CurrEmployee);
}

void EmployeePanel::WindowShowing() {
  for (auto& item : EmployeeItems)
    if (item) item->ShowPortrait();
}

void EmployeePanel::WindowShowed() { refreshBadges(); }

void EmployeePanel::update() {
  if (!IsShow()) return;
  // `Delta` starts at 1, so the first shown frame that takes any time refills at once. The reset
  // drops the excess, and hidden time is not counted.
  Delta += world().time().delta;
  if (Delta <= 1.f) return;
  Delta = 0;
  refill();
}

void EmployeePanel::EmployeeDataChange(Bean bean, const std::string& value) {
  if (bean == Bean::EmployeeADLock) {
    refill();
    return;
  }
  if (bean != Bean::Employee) return;
  // For "100,3" this takes "100" and gives group 100. Without a comma `find` returns npos and the
  // whole text is read; text that is no number gives 0.
  const int group = std::atoi(value.substr(0, value.find(',')).c_str());
  // The level has changed, so the row is looked up anew instead of reusing the item's pointer. An
  // unknown group gives null and leaves the items as they are.
  const Employee* row = savedRow(group);
  for (auto& item : EmployeeItems) {
    if (!item || !item->CurrEmployee) continue;
    if (row && item->CurrEmployee->Group == group) item->SetData(*row);
  }
  refreshBadges();
  UpdateUI();
  AchieveManager::UpdateAchieveEmployee(std::to_string(group), BeanManager::Require().GetEmployeeLv(group));
}

// Clearing the id makes a second call do nothing.
void EmployeePanel::WindowsDestroy() {
  if (subscription_ && GameManager::Instance) GameManager::Instance->DataModifyHandle.remove(subscription_);
  subscription_ = 0;
}

}  // namespace Lumen
