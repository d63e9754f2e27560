#pragma once
// What dresses the salon floor and reacts to the player without changing his state: the seasonal decorations (shown
// while selected; the six stylist looks are chosen the same way), the firework over the road that a tap sets off,
// the promotion clowns with their balloons, the receptionist who strolls behind her desk, and the spinning ornament.
//
//   <Object name="NewYearDeco"><DecorationManager/><Object name="Lanterns"><Decorator groupId="101"/>...</Object>
//   XuanchuanQiQiuRen::Instance->Show(15);
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/collider.hpp"

namespace Lumen {

namespace Engine {
class Skeleton;
}

class AbstractCharacter;
class SpineCharacter;

class Decorator : public Engine::Component {
 public:
  int groupId = 0;
  void load(const Engine::Properties& p) override;
};

class DecorationManager : public Engine::Component {
 public:
  static constexpr int kFirstLook = 112, kLastLook = 117;
  std::vector<Engine::Handle<Decorator>> decorations;

  const std::vector<Engine::Handle<Decorator>>& Decorators() const { return decorations; }
  void Init();
  void SetEnable(int id, bool active);
  void SetbarberAvatar(int id, bool active);
  static bool IsBarber(int groupId) { return groupId >= kFirstLook && groupId <= kLastLook; }
  // A change of the saved selection, "group,True".
  void OnDataModify(const std::string& value);

  void start() override;
};

class FireworksController : public Engine::Component, public Engine::Pressable {
 public:
  static constexpr float kHintFirst = 60, kHintShown = 5, kHintPause = 300;
  Engine::Handle<Engine::Object> bg, tips;
  Engine::Handle<Engine::Skeleton> firework;
  Engine::Vec3 tipsOffset{0, 1, 0};

  bool IsFiring() const { return firing_; }
  void Fire();
  void HideFirework();

  void onTapped() override;
  void start() override;
  void update() override;
  void load(const Engine::Properties& p) override;

 private:
  Engine::Routine hintLoop();
  bool firing_ = false;
};

class XuanchuanQiQiuRen : public Engine::Component {
 public:
  static XuanchuanQiQiuRen* Instance;
  std::vector<Engine::Handle<Engine::Skeleton>> qiQiuRen;

  void Show(float duration);
  void Finish();
  void Hide();

  void awake() override;
  void start() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;
};

class CharacterQiantai : public Engine::Component {
 public:
  static constexpr const char* kLipstick = "tukouhong";
  Engine::Handle<AbstractCharacter> character;
  std::vector<Engine::Handle<Engine::Object>> WayPoints;
  int currentWayPoint = 0;

  void Wander();

  void start() override;
  void load(const Engine::Properties& p) override;

 private:
  void arrived();
};

class CubeRun : public Engine::Component {
 public:
  Engine::Handle<Engine::Object> Point, Point2;
  void update() override;
  void load(const Engine::Properties& p) override;

 private:
  float spin_ = 0;
};

}  // namespace Lumen
