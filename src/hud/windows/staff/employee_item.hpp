#pragma once
// One employee in the staff list: portrait, name and level, whether they work or rest, the price of the next level
// (or "ready" when it can be paid), the bar of a running upgrade lock and a badge. A tap opens the employee's detail
// window, or says what must be opened first.
//
//   EmployeeItem& item = layouts.instantiate(kEmployeeItemPrefab, content).require<EmployeeItem>();
//   item.SetData(*data.GetEmployee(100, store.GetEmployeeLv(100)));
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

struct Employee;
class ImageText;
class RedDotNode;

inline constexpr const char* kEmployeeItemPrefab = "Prefabs/UI/Staff/EmployeeItem";

class EmployeeItem final : public Engine::Component {
 public:
  Engine::Handle<Engine::Button> ItemBtn;
  Engine::Handle<Engine::Image> Icon;
  Engine::Handle<Engine::Text> Name;
  Engine::Handle<Engine::Object> Costcost;
  Engine::Handle<Engine::Text> Unlock;
  Engine::Handle<Engine::Object> Lock, Rest, Work, ProgressBg;
  Engine::Handle<Engine::Image> Progress;
  Engine::Handle<Engine::Text> UpdateTime;
  Engine::Handle<Engine::Text> level;
  Engine::Handle<RedDotNode> redDotNode;
  // The row at the saved level, the next one and the one below (whose lock length a running lock has); null until
  // SetData.
  const Employee* CurrEmployee = nullptr;
  const Employee* NextEmployee = nullptr;
  const Employee* LastEmployee = nullptr;

  void SetData(const Employee& row);
  // Loads the portrait from now on; the list asks for it when it is first shown, so that the scene's start does not
  // draw every portrait.
  void ShowPortrait();
  // The tap, after the press animation.
  void OnTap();

  void awake() override;

 private:
  void find();
  Engine::Handle<ImageText> cost_;
  std::string portrait_;  // the portrait path shown, so that a refresh does not look it up again
  bool found_ = false;
  bool portraitWanted_ = false;
};

}  // namespace Lumen
