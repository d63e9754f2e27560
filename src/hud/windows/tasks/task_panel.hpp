#pragma once
// The task window (opened by the HUD's task button): achievements, today's daily tasks and the running
// appointments on three tabs. The daily tab opens at 35 prestige; its fixed row on top is the task that counts the
// other dailies claimed. The rows are built once with the window (the appointment rows at every refresh) and follow
// the balances through the store's data changes.
//
//   UIManagers::Instance->ShowWindow("", "TaskPanel", {});
#include <map>
#include <string>
#include <vector>

#include "core/bean.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/math.hpp"

namespace Lumen::Engine {
class Object;
class Text;
class Toggle;
}  // namespace Lumen::Engine

namespace Lumen {

class RedDotNode;
class ReservationItem;
class TasksItem;

class TaskPanel final : public BasicWindow {
 public:
  // The fixed all-dailies row, for the rows' claims to refresh.
  static TaskPanel* Instance;

  std::vector<Engine::Handle<Engine::Toggle>> Toggles;
  std::vector<Engine::Handle<Engine::Text>> Outlines;
  Engine::Color Select = Engine::Color::rgb(0x5A3A3C);
  Engine::Color UnSelect = Engine::Color::rgb(0xB07A5E);
  Engine::Handle<Engine::Object> AchieveScrollView, DailyTask, ReservationScrollView;
  Engine::Handle<Engine::Object> AchieveContent, DailyContent, ReservationContent;
  Engine::Handle<Engine::Object> DailyLock, ReservationEmpty;
  Engine::Handle<RedDotNode> AchieveRedDot, DailyRedDot;
  Engine::Handle<TasksItem> DailyItem;
  std::map<int, Engine::Handle<TasksItem>> AchieveItems;
  std::map<int, Engine::Handle<TasksItem>> DailyItems;
  std::map<int, Engine::Handle<ReservationItem>> ReservationItems;
  int LastToggle = 0;
  bool IsFinishAnimation = true;

  void Init() override;
  void UpdateUI() override;
  void WindowShowed() override;
  void WindowsDestroy() override;
  void load(const Engine::Properties& p) override;

  void OnToggleChanged(int id, bool on);
  void ShowAchieve(bool on);
  void ShowDaily(bool on);
  void ShowReservation(bool on);
  void DataChange(Bean bean, const std::string& text);
  void BuildForce() { IsFinishAnimation = true; }
  void ReBuildForce();
  // The fixed row shows the last of today's daily tasks; hidden on a day without any.
  void RefreshDailyItem();

 private:
  void refreshRows();
  void buildReservations();
  void refreshBadges();
  void showList(int id);
  int subscription_ = 0;
};

}  // namespace Lumen
