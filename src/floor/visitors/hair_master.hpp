#pragma once
// The hair master: he walks to his stand and stands there with a health bar of 10 for as long as it takes; each tap
// takes one point. Tapped down, he dances for 10 s, brings 6 bonus customers and sends the balloon clowns out for
// 10 s, then leaves. Only taps hurt him; the guard leaves him alone.
//
//   <Object name="HairMaster"><PathAgent speed="1.6"/><Skeleton data="visitors/hair_master" animation="daiji"/>
//     <SpineCharacter/><AbstractCharacter/><BoxCollider size="1,1.8" offset="0,0.9"/>
//     <CharacterHairstylistMaster groupId="500"/></Object>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "floor/visitors/special_visitor.hpp"

namespace Lumen {

class HpBar;

class CharacterHairstylistMaster : public SpecialVisitor {
 public:
  static constexpr int kMaxHp = 10;
  static constexpr float kDanceSeconds = 10;
  static constexpr int kBonusGuests = 6;
  static constexpr float kBalloonSeconds = 10;
  // Over his tall silver pompadour, which a bar at the usual height would cover.
  static constexpr Engine::Vec2 kHpBarOffset{0, 2.15f};

  int maxHp = kMaxHp;
  Engine::Handle<HpBar> hpBar;
  std::string tiaowu = "tiaowu";
  Engine::Handle<Engine::Object> posTran;

  int CurrentHp() const { return currentHp; }
  // Stores the value clamped to 0..maxHp and fills the bar to health over maxHp.
  void CurrentHp(int value);

  void onTap() override;
  void Exit();

  void Init(SpecialVisitors& schedule) override;
  void start() override;
  void onDestroy() override;

 private:
  void OnArrived();
  void beaten();
  void dropHpBar();
  int currentHp = kMaxHp;
  bool exited_ = false;
};

}  // namespace Lumen
