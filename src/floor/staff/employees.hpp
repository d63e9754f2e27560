#pragma once
// The nine kinds of salon staff. Each starts its job when its shift begins and walks to its rest place when the
// shift ends: the cashier picks up coins, the cleaner sweeps garbage, the waiter patrols and drops tips, the guard
// fights the thief and the gangster, the postman goes out on timed trips, the maintenance man speeds up the
// manufactories, the publicist brings extra guests, the apprentice confirms hairstyle choices and the director
// patrols. The numbers come from the group's `Employee` row at its saved level, read when they are used.
//
//   <Object name="Cashier"><EmployeeCashier GroupId="100" character="Body"/>
//     <Object name="Body"><PathAgent/><Skeleton data="people/staff" skin="cashier"/><SpineCharacter/>
//       <AbstractCharacter/><BoxCollider size="0.6,0.6" isTrigger="true"/></Object></Object>
#include <string>
#include <vector>

#include "engine/physics/collider.hpp"
#include "floor/staff/employee_manager.hpp"

namespace Lumen {

// A picker of things lying on the floor: walks to the nearest, picks up what its trigger touches on the way.
class FloorPicker : public IEmpolyee, public Engine::TriggerHandler {
 public:
  static constexpr float kRetry = 1, kRetarget = 1.5f;
  Engine::Handle<Engine::Collider> collider2d;

  void StartNewJob();
  void awake() override;
  void load(const Engine::Properties& p) override;

 protected:
  void SetCollider(bool on);
  virtual Engine::Object* FindTarget() = 0;
};

class EmployeeCashier : public FloorPicker {
 public:
  std::string shouqian = "shouqian";
  bool isPicking = false;

  void StartWork() override;
  void StartRest() override;
  void onTriggerEnter(Engine::Collider& other) override;

 protected:
  Engine::Object* RestPlace() const override;
  Engine::Object* FindTarget() override;

 private:
  void Reset();
};

class EmployeeCleaner : public FloorPicker {
 public:
  std::string dasao = "saodi";
  bool isCleaning = false;

  void StartWork() override;
  void StartRest() override;
  void onTriggerEnter(Engine::Collider& other) override;

 protected:
  Engine::Object* RestPlace() const override;
  Engine::Object* FindTarget() override;
};

// A walker that goes from way point to way point in order, doing something at each.
class Patroller : public IEmpolyee {
 public:
  std::vector<Engine::Handle<Engine::Object>> WayPoints;
  int currentWayPoint = 0;

  void load(const Engine::Properties& p) override;

 protected:
  Engine::Vec2 NextWayPoint() const;
  void StepWayPoint();
};

class EmployeeFuwuYuan : public Patroller {
 public:
  static constexpr float kTipSeconds = 60;
  void StartWork() override;
  void StartRest() override;
  void start() override;

 protected:
  Engine::Object* RestPlace() const override;

 private:
  Engine::Routine tips();
};

class EmployeeGuard : public IEmpolyee {
 public:
  static constexpr float kSearchSeconds = 10, kRetrySeconds = 2;
  static constexpr float kStrike = 1.0f, kStop = 0.7f, kLost = 1.1f;
  static constexpr int kRepathFrames = 60;

  Engine::Handle<AbstractCharacter> thief, gangster;
  int targetType = 0;
  float AttackInterval = 4;
  float Damage = 0;
  float attackTime = 0;
  std::string da = "da";
  int frameCount = 0;

  void StartWork() override;
  void StartRest() override;
  void TrackBadGuy();
  void Attack();
  void start() override;
  void update() override;

 protected:
  Engine::Object* RestPlace() const override;

 private:
  AbstractCharacter* target() const;
};

// What the postman's seat bubble shows: the letters he brought (cargo) or the letter that sends him off.
class PostmanBubble {
 public:
  virtual ~PostmanBubble() = default;
  virtual void ShowCargo() = 0;
  virtual void ShowLetter() = 0;
};

class postmanCountdown;

class EmployeeTuiXiaoYuanXiaoDi : public IEmpolyee {
 public:
  static constexpr int kSpeedUpItem = 1004;
  static constexpr int kMailBuilding = 2500;

  Engine::Handle<Engine::Object> bubble, restTran;
  Engine::Handle<postmanCountdown> countdown;

  void StartWork() override;
  void StartRest() override;
  void StartOff();
  void Sit();
  void ShowBubble();
  void Absent();
  void GetBack();
  void OnCountdownTap();
  // Whether a return watch runs now (there is never more than one).
  bool Watching() const;
  // "hh:mm:ss" of a time left; the hours go past 24.
  static std::string TimeLeftText(int64_t seconds);

  void load(const Engine::Properties& p) override;

 private:
  void StartWatch();
  Engine::Routine watch();
  void Place(Engine::Vec2 at);
  void ShowAvatar(bool on);
  Engine::Vec2 ExitPoint() const;
  Engine::Vec2 Seat() const;
  Engine::RoutineId watch_{};
};

class EmployeeWeiHuYuanXiaoFan : public Patroller {
 public:
  static constexpr const char* weihu = "xiuli";
  std::vector<int> serviceOfWayPoints{2800, 2900, 2700, 3000};

  void StartWork() override;
  void StartRest() override;
  void ReduceTime(int group);
};

class EmployeeXuanchuanyuan : public IEmpolyee {
 public:
  Engine::Handle<Engine::Object> workPositionTran;
  std::string xuanchuan = "xuanchuan";

  void StartWork() override;
  void StartRest() override;
  void load(const Engine::Properties& p) override;

 protected:
  Engine::Object* RestPlace() const override;
};

class EmployeeXueTuXiaoAi : public Patroller {
 public:
  std::string shuabao = "shuabao";
  void StartWork() override;
  void StartRest() override;

 protected:
  Engine::Object* RestPlace() const override;
};

class EmployeeZongjan : public Patroller {
 public:
  std::string shuashuai = "shuashuai";
  void StartWork() override;
  void StartRest() override;

 protected:
  Engine::Object* RestPlace() const override;
};

}  // namespace Lumen
