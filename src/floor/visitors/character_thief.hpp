#pragma once
// The thief: he walks in to the visitors' stand, then from coin to coin on the floor, and a coin that touches him
// while he reaches for it goes with its whole group, unpaid. Ten taps (or the guard) beat him; he then runs out at
// double speed and the next bad guy is scheduled. On the player's first meeting he waits at the stand for the tap
// that the hint asks for.
//
//   <Object name="Thief"><PathAgent/><Skeleton data="visitors/thief"/><SpineCharacter/><AbstractCharacter/>
//     <CircleCollider radius="0.5" offset="0,0.8"/><CharacterThief groupId="400" collider2d="Hand"/>
//     <Object name="Hand"><CircleCollider radius="0.4" isTrigger="true"/></Object></Object>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/physics/collider.hpp"
#include "floor/visitors/special_visitor.hpp"

namespace Lumen {

class DropCoin;
class HpBar;

class CharacterThief : public SpecialVisitor, public Engine::TriggerHandler {
 public:
  static constexpr float kDuration = 60;
  static constexpr float kJobRetry = 1.2f;
  static constexpr float kSpeechRadius = 2;
  static constexpr int kSpeechMax = 4;
  static constexpr int kSpeechCondition = 8;

  // The trigger that touches coins; on only while he reaches for one.
  Engine::Handle<Engine::Collider> collider2d;
  bool isPicking = false;
  std::string touqian = "touqian";
  float duration = kDuration;
  float maxHp = 10;
  Engine::Handle<Engine::Object> exposeTran;
  Engine::Handle<HpBar> hpBar;

  using SpecialVisitor::Init;
  void Init(float stay, HpBar* bar, Engine::Object* firstStop);
  float CurrentHp() const { return currentHp; }
  // The health rule: ignored once beaten; clamped; at 0 he runs out at double speed.
  void CurrentHp(float value);
  void OnThiefClicked();
  void StartNewJob();
  void TryPickupMoney();
  void StopTryPickingMoney();
  void Exit();

  void onTap() override { OnThiefClicked(); }
  void onTriggerEnter(Engine::Collider& other) override;
  void start() override;
  void load(const Engine::Properties& p) override;

 private:
  void atFirstStop();
  void steal(DropCoin& coin);
  void finishSteal();
  Engine::Handle<DropCoin> stolen_;
  float currentHp = 10;
};

}  // namespace Lumen
