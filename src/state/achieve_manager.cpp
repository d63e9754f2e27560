/*
 * Tracks how far each achievement group has come and which of its reward tiers have been claimed.
 * Table rows are gathered into one AchieveData per group, and a saved AchieveBean beside it holds
 * the reached value and the index of the next tier to claim. Gains are either added to the value
 * or, for groups that follow a level, copied from the store's current level. Claiming moves the
 * tier index and leaves the value alone. Changes to a bean are written to the preferences straight
 * away.
 */
#include "state/achieve_manager.hpp"

#include <algorithm>
#include <limits>

#include "core/tables/data_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "state/bean_manager.hpp"
#include "state/store_codec.hpp"

namespace Lumen {

AchieveManager* AchieveManager::Instance = nullptr;

// The store's feed of silver and prestige gains.
void feedAchieve(const std::string& group, int amount) { AchieveManager::UpdateAchieve(group, amount); }

namespace {
// Adds without wrapping: 2147483600 + 100 gives 2147483647. Overflow needs both numbers to have
// the same sign, so the sign of b alone tells which limit was passed.
int saturatingAdd(int a, int b) {
  int r = 0;
  if (__builtin_add_overflow(a, b, &r))
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  return r;
}
}  // namespace

// InitData must run before LoadBean, since it resets the list that the saved progress is then laid
// over. The references are kept, so all three objects must outlive this one. A second instance is
// logged as an error but still takes over Instance.
AchieveManager::AchieveManager(Engine::Preferences& prefs, const DataManager& data, BeanBaseManager& store)
    : prefs_(prefs), data_(data), store_(store) {
  if (Instance && Instance != this) Engine::Log::error("a second AchieveManager was created");
  Instance = this;
  InitData();
  LoadBean();
}

AchieveManager::~AchieveManager() {
  // An older instance that goes after a newer one has taken over must not clear the newer one's
  // pointer.
  if (Instance == this) Instance = nullptr;
}

void AchieveManager::InitData() {
  AchieveDataList.clear();
  AchieveBeanList.clear();
  for (const Achieve& row : data_.AchieveLists()) {
    const std::string group = std::to_string(row.Group);
    AchieveData* d = AchieveDataList.find(group);
    if (!d) d = &AchieveDataList.set(group, AchieveData{});
    // The single fields are overwritten by each row, so the group's last row decides them. Task
    // and reward grow in step, in table order, and taskProgress indexes both: rows with tasks 10,
    // 50 and 100 become tiers 0, 1 and 2.
    d->ID = row.ID;
    d->Group = row.Group;
    d->Description = row.Description;
    d->OtherGroup = row.OtherGroup;
    d->TaskType = row.TaskType;
    d->type = row.RewardType;
    d->Task.push_back(row.Task);
    d->reward.push_back(row.Reward);
  }
  for (const auto& [group, d] : AchieveDataList) AchieveBeanList.set(group, AchieveBean{});
}

void AchieveManager::LoadBean() {
  const std::string text = prefs_.getText(kKey, "");
  if (text.empty()) {
    Save();
    return;
  }
  AchieveMap stored;
  try {
    StoredForm::read(text, stored);
  } catch (const std::exception& e) {
    // Progress that cannot be read is kept aside; the groups that did read (none when the text did not) keep theirs,
    // and the rest start afresh.
    const std::string side = std::string(kKey) + BeanBaseManager::kUnreadableSuffix;
    // The copy has to be made before Save below, which overwrites the only other place the
    // unreadable text is held.
    prefs_.setText(side, text);
    Engine::Log::warning("the saved \"{}\" could not be read ({}): kept as \"{}\"", kKey, e.what(), side);
    store_.NoteUnreadable(kKey);
    for (auto& [group, bean] : stored) AchieveBeanList.set(group, bean);
    Save();
    return;
  }
  // Groups new in the tables keep their fresh bean. Saved groups that the tables dropped are added
  // too, so this list can hold more groups than AchieveDataList.
  for (auto& [group, bean] : stored) AchieveBeanList.set(group, bean);
}

void AchieveManager::Save() {
  prefs_.setText(kKey, StoredForm::json(AchieveBeanList));
  prefs_.flush();
}

AchieveData& AchieveManager::dataOf(const std::string& group) {
  if (auto* d = AchieveDataList.find(group)) return *d;
  throw NotFoundKeyException("'" + group + "' is not in AchieveDataList");
}
AchieveBean& AchieveManager::beanOf(const std::string& group) {
  if (auto* b = AchieveBeanList.find(group)) return *b;
  throw NotFoundKeyException("'" + group + "' is not in AchieveBeanList");
}

namespace {
// Clamps the tier at both ends, so a finished group goes on showing its last target. With tasks
// 10, 50 and 100, progress 3 gives 100 and progress -1 gives 10.
int currentTarget(const AchieveData& d, const AchieveBean& b) {
  if (d.Task.empty()) return 0;
  const size_t i = std::min(static_cast<size_t>(std::max(b.taskProgress, 0)), d.Task.size() - 1);
  return d.Task[i];
}
}  // namespace

bool AchieveManager::CanGetReward(int group) {
  const std::string g = std::to_string(group);
  // A saved group the tables no longer have is kept, but it has no tier to claim: the badges that walk the saved
  // groups must not fail on it.
  if (!AchieveDataList.find(g)) return false;
  const AchieveData& d = dataOf(g);
  const AchieveBean& b = beanOf(g);
  // Tiers are claimed in order, so only the next one is tested. With tasks 10, 50 and 100 and
  // progress 1, a value of 50 can be claimed; at progress 3 nothing is left.
  return b.taskProgress >= 0 && b.taskProgress < static_cast<int>(d.Task.size()) &&
         b.value >= d.Task[static_cast<size_t>(b.taskProgress)];
}
int AchieveManager::GetTaskProgress(const std::string& group) { return beanOf(group).taskProgress; }
bool AchieveManager::GetAchieveDone(const std::string& group) {
  return beanOf(group).taskProgress >= static_cast<int>(dataOf(group).Task.size());
}
const std::string& AchieveManager::GetAchieveName(const std::string& group) { return dataOf(group).Description; }
int AchieveManager::GetAchieveTask(const std::string& group) { return currentTarget(dataOf(group), beanOf(group)); }
std::string AchieveManager::GetAchieveInfor(const std::string& group) {
  return dataOf(group).Description + std::to_string(GetAchieveTask(group));
}
std::string AchieveManager::GetAchieveProgressTxt(const std::string& group) {
  return std::to_string(beanOf(group).value) + "/" + std::to_string(GetAchieveTask(group));
}
float AchieveManager::GetAchieveFillAmount(const std::string& group) {
  const int t = GetAchieveTask(group);
  // A group with no tiers, or with a target of zero, shows a full bar instead of dividing by zero.
  if (t <= 0) return 1.0f;
  return std::min(1.0f, static_cast<float>(beanOf(group).value) / static_cast<float>(t));
}
// Counts the tiers the value has reached, whether claimed or not, unlike taskProgress: a value of
// 60 against 10, 50 and 100 gives 2.
int AchieveManager::GetAchieveGroupFinishNum(const std::string& group) {
  const int value = beanOf(group).value;
  int n = 0;
  if (const auto* rows = data_.GetAchieves(group))
    for (const Achieve& row : *rows)
      if (row.Task <= value) ++n;
  return n;
}
// Counts groups, not tiers: a group with two tiers waiting adds one.
int AchieveManager::GetAchieveFinishNum() {
  int n = 0;
  for (const auto& [group, d] : AchieveDataList)
    if (CanGetReward(d.Group)) ++n;
  return n;
}

// Takes the next tier and returns its reward type and amount; paying out is left to the caller.
// Only the existence of a tier is checked here, while CanGetReward is what compares the value with
// its target.
std::pair<int, int> AchieveManager::GetRewarde(const std::string& group) {
  const AchieveData& d = dataOf(group);
  AchieveBean& b = beanOf(group);
  if (b.taskProgress < 0 || b.taskProgress >= static_cast<int>(d.reward.size()))
    throw NotFoundKeyException("'" + group + "' has no tier left to claim");
  std::pair<int, int> pair{d.type, d.reward[static_cast<size_t>(b.taskProgress)]};
  ++b.taskProgress;
  Save();
  return pair;
}

void AchieveManager::UpdateAchieve(const std::string& group, int amount) {
  if (!Instance) return;
  const AchieveData& d = Instance->dataOf(group);
  // These kinds hold a level that mirror copies from the store; adding a gain on top would falsify
  // it.
  if (d.TaskType == 13 || d.TaskType == 14 || d.TaskType == 19) return;
  AchieveBean& b = Instance->beanOf(group);
  b.value = saturatingAdd(b.value, amount);
  if (Instance->UpdateAchieveProgress) Instance->UpdateAchieveProgress();
  Instance->Save();
}

// Here the group names what is followed, matched against OtherGroup, not the achievement's own
// group. Several achievements may follow the same one, so the whole list is walked.
void AchieveManager::mirror(const std::string& group, int taskType) {
  const auto other = StoredForm::parseDecimal(group);
  if (!other) return;
  for (auto& [g, d] : AchieveDataList) {
    if (d.OtherGroup != *other) continue;
    int level = 0;
    if (taskType == 13 && d.TaskType == 13) {
      level = store_.GetAdornLv(d.OtherGroup);
    } else if (taskType == 13 && d.TaskType == 19) {
      level = store_.GetHairLv(d.OtherGroup);
    } else if (taskType == 14 && d.TaskType == 14) {
      level = store_.employeeBeans.find(std::to_string(d.OtherGroup))
                  ? store_.employeeBeans.find(std::to_string(d.OtherGroup))->EmployeeLevel()
                  : 0;
    } else {
      continue;
    }
    AchieveBean& b = beanOf(g);
    // Assigned, not added, so repeating the call for an unchanged level changes nothing. The
    // callback below is raised only once the first tier is met.
    b.value = level;
    if (!d.Task.empty() && level >= d.Task.front() && UpdateAchieveProgress) UpdateAchieveProgress();
  }
  Save();
}

void AchieveManager::UpdateAchieveAdornEx(const std::string& group, int) {
  if (Instance) Instance->mirror(group, 13);
}
void AchieveManager::UpdateAchieveEmployee(const std::string& group, int) {
  if (Instance) Instance->mirror(group, 14);
}

// Takes the achievement's own group, unlike mirror. The amount counts only when the followed
// adorn's level has reached the first tier's task; the callback and the save happen either way.
void AchieveManager::UpdateAchieveAdorn(const std::string& group, int amount) {
  if (!Instance) return;
  const AchieveData& d = Instance->dataOf(group);
  AchieveBean& b = Instance->beanOf(group);
  if (!d.Task.empty() && Instance->store_.GetAdornLv(d.OtherGroup) >= d.Task.front())
    b.value = saturatingAdd(b.value, amount);
  if (Instance->UpdateAchieveProgress) Instance->UpdateAchieveProgress();
  Instance->Save();
}

}  // namespace Lumen
