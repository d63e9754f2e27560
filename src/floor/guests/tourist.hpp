#pragma once
// An ordinary customer on the floor: he stands in queues, is served at one station after another, plays what each
// station asks of his body (sitting, the haircut, the beauty bed), shows his new hairstyle when a haircut ends, and
// remembers which kinds of station he has used or passed over on this visit, so he is not offered them again.
// Where he goes next is decided by the coordinator and the stations. Copies come from the object pool and start
// every visit clean.
//
//   <Object name="Guest"><PathAgent/><Skeleton data="people/person"/><SpineCharacter/><AbstractCharacter/>
//     <Tourist groupId="100" hairEffect="HairEffect"/><Object name="HairEffect"><Skeleton data="people/hair_effect"/>
//     </Object></Object>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/pool/object_pool.hpp"
#include "floor/guests/abstract_guest.hpp"
#include "floor/guests/guest_queue.hpp"
#include "floor/stations/service_type.hpp"

namespace Lumen {

namespace Engine {
class Skeleton;
}

class AbstractCharacter;
class ChoosehairBubble;
class SpineCharacter;
struct Hair;

class Tourist : public AbstractGuest, public IQueueUp, public Engine::Poolable {
 public:
  enum class State : int { ENTER = 0, LEAVE = 1, VISIT = 2, None = 3 };

  // How close counts as standing at a queue slot.
  static constexpr float kInPositionDistance = 0.2f;
  static constexpr float kRushWorkTime = 15;
  static constexpr float kWorkEffectDelay = 0.8f;
  static constexpr float kFinishEffectTime = 2;
  static constexpr float kFadeTime = 0.7f;

  // The walker of this figure; the first one on the object or below it when the layout names none.
  Engine::Handle<AbstractCharacter> character;
  // The sparkle over the head during and after the haircut ("lifa", "zhanshi"); none: no sparkle.
  Engine::Handle<Engine::Skeleton> hairEffect;
  // The hairstyle being given, set when a hairstyle is chosen for him; a row of the tables, which outlive him.
  const Hair* HairData = nullptr;
  // Haircut duration during the barber rush.
  float workTime = kRushWorkTime;
  // Served as part of the barber rush.
  bool BarBerBegin = false;
  State CurrentState = State::None;
  // The hairstyle bubble over him while he waits in a chair, set by the bubble.
  Engine::Handle<ChoosehairBubble> Bubble;
  // The station kinds used or passed over on this visit; a kind may appear twice, only membership matters.
  std::vector<ServiceType> completedServices;
  // The queue he stands in. A customer taken out of the middle of a line keeps it.
  Engine::Handle<GuestQueue> currentQueue;

  bool HasCompleted(ServiceType type) const;
  AbstractCharacter& walker() const;
  SpineCharacter* avatar() const;

  void OnEnqueue(GuestQueue& queue) override;
  // Walks to the slot, with nothing to do on arrival.
  void SetQueuePosition(Engine::Vec2 pos) override;
  bool IsInPosition(Engine::Vec2 pos) const override;
  void OnDequeue() override;

  // A new visit: dressed as his kind with his own hair, at normal speed, in no queue, with no hairstyle, rush flag,
  // bubble, finger or delayed call left from an earlier visit.
  void Init();
  void PlaySitDown();
  void PlayCutHair();
  // Shows the finished hairstyle `look` (a hair skin of the rig); during the rush the one of the hairstyle the
  // player gave instead, when he was given one.
  void SetHair(const std::string& look);
  // The walking speed his template gives him, which every visit starts with.
  float NormalSpeed() const { return normalSpeed_; }
  // His pace is his template's speed times the salon's walking boost (1 or 2) times 2 once he hurries out; the walk
  // clip plays at the same multiple. Either factor may change in the middle of a walk.
  void SetWalkBoost(float boost);
  void Hurry();
  // The hairstyle he wears now, or empty while he has his own hair.
  const std::string& NewHair() const { return newHair_; }
  void TouristLeave();
  void AutoIdlWalk();
  void PlayNailArt();
  void PlayZuliao();
  void PlaySPA(Engine::Vec3 InPos);
  void FinishSPA(Engine::Vec3 OutPos);
  void PlayMeiRong(Engine::Vec3 InPos);
  void FinishMeiRong(Engine::Vec3 OutPos);
  void FadeOut(std::function<void()> OnOut, float duration);
  void FadeIn(std::function<void()> OnIn, float duration);
  void ShowWorkEffect();
  void ShowFinishEffect();
  void HideEffect();

  // The skill of his kind's customer row; a kind with no row is a NotFoundError.
  int GetSkillType() const;
  // The prestige or gold his kind gives at the end of a haircut, by its chance; 0 (logged) when misconfigured.
  int Skill2_ExtraPrestige();
  int Skill3_ExtraRareCurrency();
  // The skill's value for a roll of 0 to 99: the value when chance >= roll. Malformed text is std::invalid_argument.
  static int SkillResult(const std::string& skillVal, int roll);

  void awake() override;
  void start() override;
  void onDisable() override;
  void onSpawn() override;
  void onDespawn() override;
  void load(const Engine::Properties& p) override;

 private:
  Engine::Skeleton* body() const;
  // Plays `clip` now, then each of `then` queued, the last looping.
  void pose(const std::string& clip, std::vector<std::string> then, bool lastLoops = true);
  void dress();
  int skill(const char* what);
  Engine::Routine fade(float to, float duration, std::function<void()> done);
  Engine::RoutineId fading_;
  std::string newHair_;
  float alpha_ = 1;
  float normalSpeed_ = -1;
  float walkBoost_ = 1;
  float hurry_ = 1;
  void applyPace();
};

}  // namespace Lumen
