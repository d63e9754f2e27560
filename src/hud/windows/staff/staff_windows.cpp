/*
 * Binds the staff component classes to the type names the layouts know them by, which has to
 * happen before a staff prefab is instantiated.
 */
#include "hud/windows/staff/staff_windows.hpp"

#include "engine/core/layout.hpp"
#include "hud/windows/staff/employee_info_panel.hpp"
#include "hud/windows/staff/employee_item.hpp"
#include "hud/windows/staff/employee_panel.hpp"

namespace Lumen {

void registerStaffWindowTypes(Engine::Layouts& layouts) {
  layouts.registerType<EmployeePanel>("EmployeePanel");
  layouts.registerType<EmployeeItem>("EmployeeItem");
  layouts.registerType<EmployeeInfoPanel>("EmployeeInfoPanel");
}

}  // namespace Lumen
