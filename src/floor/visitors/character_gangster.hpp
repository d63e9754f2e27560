#pragma once
// The gangster: he walks a loop of way points through the salon and, every second, drives the customers near him
// out of the station queues (not the barber's). A press on him is a punch (the "beida" clip); ten beat him. He leaves
// after a minute in any case, and the next bad guy is scheduled. On the player's first meeting he waits at his first
// way point for the tap that the hint asks for.
//
//   <Object name="Gangster"><PathAgent/><Skeleton data="visitors/gangster"/><SpineCharacter/><AbstractCharacter/>
//     <CircleCollider radius="0.5" offset="0,0.8"/><CharacterGangster groupId="300"/></Object>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/object.hpp"
#include "floor/visitors/special_visitor.hpp"

namespace Lumen {

class HpBar;

class CharacterGangster : public SpecialVisitor {
 public:
  static constexpr float kDuration = 60;
  static constexpr float kScareRadius = 4;
  static constexpr int kScareMax = 10;
  static constexpr int kScareCondition = 9;

  std::vector<Engine::Handle<Engine::Object>> WayPoints;
  std::string beida = "beida";
  int currentWayPoint = 0;
  float duration = kDuration;
  int maxHp = 10;
  Engine::Handle<HpBar> hpBar;

  using SpecialVisitor::Init;
  void Init(const std::vector<Engine::Handle<Engine::Object>>& wayPoints, HpBar* bar, float stay);
  float CurrentHp() const { return currentHp; }
  // The guard's hits: clamped; at 0 he leaves at double speed.
  void CurrentHp(float value);
  // The punch of a press on him.
  void OnGangsterPressed();
  void Exit();
  // One scare pass; exceptions inside are dropped.
  void notifyDialogTrigger();

  void onPressDown() override { OnGangsterPressed(); }
  void start() override;

 private:
  void walkOn();
  void atWayPoint();
  float currentHp = 10;
};

}  // namespace Lumen
