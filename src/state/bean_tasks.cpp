// Daily, main and appointment task state.
#include "core/tables/data_manager.hpp"
#include "state/bean_manager.hpp"
#include "state/bean_store_detail.hpp"
#include "state/store_analytics.hpp"
#include "state/store_codec.hpp"

namespace Lumen {
using namespace bean_store;

// ---------------------------------------------------------------------------------------------------------- tasks

namespace {
// An unknown id throws instead of creating an empty record. The result refers to the stored
// record, so callers change it in place.
DailyTaskBean& daily(DailyTaskMap& m, const std::string& _id) {
  if (auto* d = m.find(_id)) return *d;
  throw NotFoundKeyException("'" + _id + "' is not in dailyTaskBeans");
}
}  // namespace

int BeanBaseManager::GetDailyTaskFinishValue(const std::string& _id) { return daily(dailyTaskBeans, _id).CurrentValue; }
bool BeanBaseManager::GetDailyTaskFinish(const std::string& _id) { return daily(dailyTaskBeans, _id).Finished; }
bool BeanBaseManager::GetDailyTaskFinishGeted(const std::string& _id) { return daily(dailyTaskBeans, _id).Geted; }
void BeanBaseManager::SetDailyTaskFinishGeted(const std::string& _id, bool _isGet) {
  // Changes memory only; the flag is stored by the next SaveDailyTaskBean.
  daily(dailyTaskBeans, _id).Geted = _isGet;
}

void BeanBaseManager::AddDailyTaskFinishValue(int _type, int _value, int _customerGroup) {
  // Below 35 prestige nothing is counted or saved: 34 returns here, 35 goes on.
  if (Currency.PlayerPrestige() < 35) return;
  for (auto& [k, task] : dailyTaskBeans) {
    if (task.TaskType != _type) continue;
    const DailyTasks& row = data().GetDailyTasks(task.ID);
    // An Npc of -1 accepts every customer group; otherwise the groups must be equal, so a row with
    // Npc 3 ignores a call for group 5.
    if (row.Npc != -1 && row.Npc != _customerGroup) continue;
    // Saturating keeps a huge count at the int maximum; wrapping to a negative would drop it below
    // the target.
    task.CurrentValue = saturatingAdd(task.CurrentValue, _value);
    // The Finished test lets the event go out once. With a target of 5, 4 + 2 gives 6 and finishes
    // the task; a later 1 makes it 7 without a second event.
    if (task.CurrentValue >= row.Target && !task.Finished) {
      task.Finished = true;
      if (analytics_) analytics_->Event_task(id(row.ID), row.Description, "daily_task", "finish");
      // Cleared only at the moment of finishing, so later progress leaves a Geted set since then
      // alone.
      task.Geted = false;
    }
  }
  // One save after the loop covers all matching tasks, and it runs even if none matched.
  SaveDailyTaskBean();
}

void BeanBaseManager::SetCurrentMainTask(int _id) {
  // The id is not checked against mainTaskBeans.
  CurrentTask = _id;
  SaveMainTaskBean();
}
// Gives null for an unknown id, where mainTask below throws, so callers must test the result.
MainTaskBean* BeanBaseManager::GetMainTaskBean(int _id) { return mainTaskBeans.find(id(_id)); }

namespace {
MainTaskBean& mainTask(MainTaskMap& m, int _id) {
  if (auto* t = m.find(std::to_string(_id))) return *t;
  throw NotFoundKeyException("'" + std::to_string(_id) + "' is not in mainTaskBeans");
}
}  // namespace

void BeanBaseManager::SetMainTaskFinish(int _id, bool _finished) {
  // The lookup comes first, so an unknown id throws before any event or save.
  MainTaskBean& t = mainTask(mainTaskBeans, _id);
  t.Finised = _finished;
  const MainTask& row = data().GetMainTask(t.ID);
  if (analytics_) analytics_->Event_task(id(row.ID), row.Name, "mainline_task", "finish");
  SaveMainTaskBean();
}
bool BeanBaseManager::GetMainTaskFinish(int _id) {
  // Ids outside 0 to size - 1 answer false instead of throwing: with 50 records, 50 is false. An
  // id inside the range still needs a record.
  if (_id < 0 || _id >= static_cast<int>(mainTaskBeans.size())) return false;
  return mainTask(mainTaskBeans, _id).Finised;
}
void BeanBaseManager::SetMainTaskGetReward(int _id, bool _getReward) {
  mainTask(mainTaskBeans, _id).GetReward = _getReward;
  SaveMainTaskBean();
}
bool BeanBaseManager::GetMainTaskGetReward(int _id) { return mainTask(mainTaskBeans, _id).GetReward; }

// Not a pure test: the counting types also change bean.ProgressVal, so calling it twice for one
// event counts that event twice.
bool BeanBaseManager::mainTaskReached(MainTaskBean& bean, int64_t val) {
  const MainTask& row = data().GetMainTask(bean.ID);
  // Text that is not a number becomes 0, which has no case and ends as not reached.
  const int type = static_cast<int>(StoredForm::parseDecimal(row.FinishedType).value_or(0));
  // "3,10" gives a = 3 and b = 10; a plain "500" gives a = 500 and b = 0.
  const auto [a, b] = pairOf(row.Finished);
  switch (type) {
    case 1:
      // Types 1, 2 and 4 compare a current level and ignore val: "3,10" asks for level 10 on id 3.
      return GetAdornLv(static_cast<int>(a)) >= b;
    case 2:
      return GetHairLv(static_cast<int>(a)) >= b;
    case 4: {
      const auto* e = employeeBeans.find(id(static_cast<int>(a)));
      // An employee without a record counts as not reached.
      return e && e->EmployeeLevel() >= b;
    }
    case 3:
    case 5:
    case 6:
      // These types add up over calls: with a = 20, progress 15 and val 6 give 21, which is
      // reached.
      bean.ProgressVal = saturatingAdd(bean.ProgressVal, val);
      return bean.ProgressVal >= a;
    case 7:
      // While centre a is locked, val is dropped, not saved up for later. Here b is the target,
      // since a names the centre.
      if (!centreUnlocked(static_cast<int>(a))) return false;
      bean.ProgressVal = saturatingAdd(bean.ProgressVal, val);
      return bean.ProgressVal >= b;
    case 8:
      // Replaces the progress instead of adding. The stored copy stops at the int range, but the
      // comparison uses the full val, so 3000000000 is stored as 2147483647 and still meets a
      // target of 2500000000.
      bean.ProgressVal = sat32(val);
      return val >= a;
  }
  return false;
}

void BeanBaseManager::AddMainTaskProgress(int64_t _val, int _taskType) {
  for (auto& [k, bean] : mainTaskBeans) {
    const MainTask& row = data().GetMainTask(bean.ID);
    // A FinishedType that does not parse is an empty optional and equals no _taskType, not even 0.
    if (StoredForm::parseDecimal(row.FinishedType) != _taskType) continue;
    // Every task of this type advances, not only CurrentTask.
    if (mainTaskReached(bean, _val)) {
      bean.Finised = true;
      bean.GetReward = false;
    }
  }
  SaveMainTaskBean();
}

AppointmentTaskBean& BeanBaseManager::GetAppointmentTaskBean(int _id) {
  const AppointmentTask* row = data().GetAppointmentTask(_id);
  // An id missing from the table and a group without a list both leave this null, so one throw
  // covers both.
  auto* list = row ? appointmentTaskBeans.find(id(row->Group)) : nullptr;
  if (!list) throw NotFoundKeyException("id: " + id(_id) + "not fond in AppointmentTask");
  for (auto& a : *list)
    if (a.ID == _id) return a;
  throw NotFoundKeyException("'" + id(_id) + "' is not in AppointmentTaskBean");
}
AppointmentTaskBean* BeanBaseManager::GetRunningAppointmentTaskBean(int _groud, int _id) {
  // A missing group throws, while a task that is absent or not taken gives null.
  auto* list = appointmentTaskBeans.find(id(_groud));
  if (!list) throw NotFoundKeyException("groud " + id(_groud) + " is not in AppointmentTaskBean");
  for (auto& a : *list)
    if (a.ID == _id && a.TaskGeted) return &a;
  return nullptr;
}
std::vector<AppointmentTaskBean*> BeanBaseManager::GetRunningAppointmentTaskBeans() {
  std::vector<AppointmentTaskBean*> out;
  for (auto& [k, list] : appointmentTaskBeans)
    for (auto& a : list)
      if (a.TaskGeted) {
        // The record is looked up again by its own Group and ID, so the pointers lead into the
        // stored lists and changes through them reach the store.
        if (auto* found = GetRunningAppointmentTaskBean(a.Group, a.ID)) out.push_back(found);
      }
  return out;
}
std::vector<AppointmentTaskBean*> BeanBaseManager::GetFinishedAppointmentTaskBeans() {
  std::vector<AppointmentTaskBean*> out;
  // Read once, so all tasks are compared with the same moment.
  const LocalTime t = now();
  for (auto* a : GetRunningAppointmentTaskBeans())
    if (a->BeginTime <= t) out.push_back(a);
  return out;
}
void BeanBaseManager::ResetAppointment(int _id) {
  for (auto& [k, list] : appointmentTaskBeans)
    for (auto& a : list)
      if (a.ID == _id) {
        // Clearing TaskGeted takes the record out of the running and finished lists.
        a.BeginTime = {};
        a.TaskGeted = false;
        a.AwardShow = false;
        // Leaves only the current group's list; the other groups are still searched.
        break;
      }
  SaveAppointmentBean();
}

}  // namespace Lumen
