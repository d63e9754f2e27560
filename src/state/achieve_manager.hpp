#pragma once
// The player's achievements: counters that grow with play (silver earned, haircuts, thieves driven out ...) or mirror
// a building's, hairstyle's or employee's level, each with a ladder of tiers whose rewards are claimed one after
// another. The progress is kept in the preferences under "AchieveBeanList".
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "state/saved_records.hpp"

namespace Lumen {

namespace Engine {
class Preferences;
}
class DataManager;
class BeanBaseManager;

// One achievement group's ladder, merged from its configuration rows.
struct AchieveData {
  int ID = 0;
  int Group = 0;
  std::string Description;
  std::vector<int> Task;
  int OtherGroup = 0;
  int TaskType = 0;
  std::vector<int> reward;
  int type = 0;
};

class AchieveManager {
 public:
  static constexpr const char* kKey = "AchieveBeanList";

  // Set while the manager exists.
  static AchieveManager* Instance;

  // Builds the ladders, sets Instance and loads. The store answers the mirrored levels.
  AchieveManager(Engine::Preferences& prefs, const DataManager& data, BeanBaseManager& store);
  ~AchieveManager();
  AchieveManager(const AchieveManager&) = delete;
  AchieveManager& operator=(const AchieveManager&) = delete;

  // Run whenever a counter changes (the HUD badge listens).
  std::function<void()> UpdateAchieveProgress;

  SavedMap<AchieveData> AchieveDataList;
  AchieveMap AchieveBeanList;

  void InitData();
  void LoadBean();
  void Save();

  AchieveMap& GetAchieveBeans() { return AchieveBeanList; }
  bool CanGetReward(int group);
  int GetTaskProgress(const std::string& group);
  bool GetAchieveDone(const std::string& group);
  const std::string& GetAchieveName(const std::string& group);
  int GetAchieveTask(const std::string& group);
  std::string GetAchieveInfor(const std::string& group);
  std::string GetAchieveProgressTxt(const std::string& group);
  float GetAchieveFillAmount(const std::string& group);
  int GetAchieveGroupFinishNum(const std::string& group);
  int GetAchieveFinishNum();
  // The reward pair (currency type, amount) of the next tier; moves on to the tier after it and saves.
  std::pair<int, int> GetRewarde(const std::string& group);

  // The feeds; each does nothing while no manager exists. Counters saturate instead of wrapping.
  static void UpdateAchieve(const std::string& group, int amount);
  static void UpdateAchieveAdornEx(const std::string& group, int value);
  static void UpdateAchieveEmployee(const std::string& group, int value);
  static void UpdateAchieveAdorn(const std::string& group, int amount);

 private:
  AchieveData& dataOf(const std::string& group);
  AchieveBean& beanOf(const std::string& group);
  void mirror(const std::string& group, int taskType);

  Engine::Preferences& prefs_;
  const DataManager& data_;
  BeanBaseManager& store_;
};

}  // namespace Lumen
