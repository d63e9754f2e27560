#pragma once
// The salon's staff and their shifts. `EmployeeManager` hides every employee that is not hired, and for each hired
// one alternates a work period and a rest period, each as long as the `Employee` row of its group and level says;
// the end of the current period is saved, so the shifts go on across restarts (after a long absence an employee
// flips once and starts a fresh period). `IEmpolyee` is the base of the working kinds: the working flag, the
// speech timers and the rest effect.
//
//   <Object name="Staff"><EmployeeManager employees="Cashier Cleaner ..." chashierRestTran="Rest/Cashier" .../>
//   EmployeeManager::Instance->EmployeeRest(publicist);   // ends a work period early
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/platform/clock.hpp"

namespace Lumen {

class AbstractCharacter;
class SpineCharacter;
class SpineEffect;
struct Employee;
class EmployeeXueTuXiaoAi;
class EmployeeZongjan;
class EmployeeTuiXiaoYuanXiaoDi;

class IEmpolyee : public Engine::Component {
 public:
  static constexpr float kWorkSpeechSeconds = 6, kRestSpeechSeconds = 8;
  static constexpr int kRestSpeech = 1, kWorkSpeech = 3;

  int GroupId = 0;
  Engine::Handle<SpineEffect> restEffect;
  Engine::Handle<AbstractCharacter> character;
  Engine::Vec2 RestPosition{};
  Engine::RoutineId restDialogRoutine{}, workDialogRoutine{};

  bool IsWorking() const { return working_; }
  void IsWorking(bool on) { working_ = on; }

  virtual void StartWork();
  virtual void StartRest();

  // The row of the group at its saved level, or nullptr.
  const Employee* Row() const;
  float SkillVal1() const;
  float SkillVal2() const;
  float SkillVal3() const;

  void awake() override;
  void load(const Engine::Properties& p) override;

 protected:
  // The rest place this kind copies from the manager when it is made; none keeps where it stands.
  virtual Engine::Object* RestPlace() const { return nullptr; }

  AbstractCharacter& walker() const;
  SpineCharacter* avatar() const;
  Engine::Vec2 Here() const;
  void AutoIdleWalk(bool on);
  void Pause();
  void Resume();
  void WalkTo(Engine::Vec2 to, std::function<void()> arrived = {});
  void Face(float flip);
  void SitDown(float flip);
  // Plays `clip` once on the avatar and runs `done` when it completes (a second later when the rig lacks it).
  void PlayOnce(const std::string& clip, std::function<void()> done);

 private:
  Engine::Routine speech(float every, int condition);
  void prepare();
  bool working_ = false;
  bool prepared_ = false;
};

class EmployeeManager : public Engine::Component {
 public:
  static EmployeeManager* Instance;

  Engine::Handle<Engine::Object> guardRestTran, chashierRestTran, cleanerRestTran, zongjianRestTran, fuwuyuanRestTran,
      xuanchuanyuanRestTran, xuetuRestTran;
  std::vector<Engine::Handle<IEmpolyee>> employees;
  Engine::Handle<EmployeeXueTuXiaoAi> xiaoAi;
  Engine::Handle<EmployeeZongjan> zongjian;
  Engine::Handle<EmployeeTuiXiaoYuanXiaoDi> tuixiaoyuan;

  void EmployeeWork(IEmpolyee& e);
  void EmployeeRest(IEmpolyee& e);
  void UnlockEmployee(int group);
  bool IsXiaoAiWorking() const;
  void TuiXiaoYuanStart();

  // The check of one employee, run for each once a second.
  void Check(IEmpolyee& e);
  Engine::LocalTime Now() const;

  void awake() override;
  void start() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 private:
  Engine::Routine checkLoop();
  void OnDataModify(const std::string& value);
  int subscription_ = 0;
};

}  // namespace Lumen
