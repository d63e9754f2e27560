#pragma once
// The billionaire: a rich visitor who strolls a loop of way points through the salon and throws a coin worth the
// salon's tip rate each time he is tapped, twenty at most; after his stay he walks back to the first way point and
// out. On the player's first meeting he waits at his first stop until the hint's tap wakes him.
//
//   <Object name="Billionaire"><PathAgent speed="1.6"/><Skeleton data="visitors/billionaire" animation="daiji"/>
//     <SpineCharacter/><AbstractCharacter/><BoxCollider size="1,1.8" offset="0,0.9"/>
//     <CharacterBillionaire groupId="200"/></Object>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "floor/visitors/special_visitor.hpp"

namespace Lumen {

class CharacterBillionaire : public SpecialVisitor {
 public:
  static constexpr float kDuration = 15;
  static constexpr int kBalance = 20;
  static constexpr float kSpeechPeriod = 1, kSpeechRadius = 2.5f;
  static constexpr int kSpeechMax = 4, kSpeechCondition = 10;
  static constexpr const char* kGroup = "billionaire";

  // His loop; way point 0 is also his way out.
  std::vector<Engine::Handle<Engine::Object>> WayPoints;
  std::string saqian = "saqian";
  int currentWayPoint = 0;
  float duration = kDuration;
  int balance = kBalance;
  bool isExited = false;

  void Init(SpecialVisitors& schedule) override;
  // Also his stay and his coins, as the schedule hands them over.
  void Init(std::vector<Engine::Handle<Engine::Object>> wayPoints, float stay, int coins);
  void onTap() override;
  // Back to way point 0, then off the floor.
  void Exit();

  void start() override;
  void load(const Engine::Properties& p) override;

 private:
  void walkToWayPoint();
  void OnReachedWayPoint();
  void throwCoin();
  Engine::Routine speech();
  bool exiting_ = false;
};

}  // namespace Lumen
