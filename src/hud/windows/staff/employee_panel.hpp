#pragma once
// The staff list: one item an employee, in the table's order, with how many are hired. It is built once when the
// window registers, follows hires, upgrades and advert locks through the store's data changes, and ticks the items'
// lock countdowns once a second while it is shown.
//
//   UIManagers::Instance->ShowWindow("", "EmployeePanel", {});
#include <string>
#include <vector>

#include "core/bean.hpp"
#include "core/windows/windows.hpp"

namespace Lumen::Engine {
class Object;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

class EmployeeItem;

class EmployeePanel final : public BasicWindow {
 public:
  Engine::Handle<Engine::Object> EmployeeItemView;
  std::vector<Engine::Handle<EmployeeItem>> EmployeeItems;
  Engine::Handle<Engine::Text> UnlockNumber;
  float Delta = 1;
  bool ShowTime = true;

  void Init() override;
  void UpdateUI() override;
  void WindowShowing() override;
  void WindowShowed() override;
  void WindowsDestroy() override;
  void update() override;
  // The store's data-change notice: advert locks refill every item, a hire or upgrade ("group,level") its own.
  void EmployeeDataChange(Bean bean, const std::string& value);

 private:
  void refill();
  void refreshBadges();
  int subscription_ = 0;
};

}  // namespace Lumen
