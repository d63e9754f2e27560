#pragma once
// A place of work drawn by an animated figure instead of sprites (the spice garden, the wishing pool): its level
// picks the idle animation ("daiji1" at level 1, "daiji0" while locked), and a tap on the built building reaches
// the facility components on the same object as "OnTargetClick".
//
//   <Object name="Pool"><Skeleton data="scene/pool"/><BoxCollider size="2,2"/><SpineService serviceId="3300"
//     serviceType="NoContent"/></Object>
#include "engine/core/handle.hpp"
#include "engine/physics/collider.hpp"
#include "floor/stations/service.hpp"

namespace Lumen::Engine {
class Skeleton;
}

namespace Lumen {

class SpineService : public Service, public Engine::Pressable {
 public:
  // The building's animation; the first skeleton on the object or below it when the layout names none.
  Engine::Handle<Engine::Skeleton> skAnimation;

  // Plays "daiji" and the level, then tells the object's components "Init". The sprite look is not applied.
  void SetLevel(int level) override;
  // What the build effect is sized on.
  Engine::Skeleton* GetMeshRenderer() const { return skAnimation.get(); }
  Engine::WorldRenderable* EffectTarget() const override;

  void onTapped() override;
  void awake() override;
  void load(const Engine::Properties& p) override;
};

// The tap on a placeholder of a building not built yet: it opens the building window. It sits beside the
// placeholder's DummyService and reads its group.
class DummyServiceTap : public Engine::Component, public Engine::Pressable {
 public:
  void onTapped() override;
};

// A plain tap target that opens the building window of its group, whatever the building's level.
class ClickObj : public Engine::Component, public Engine::Pressable {
 public:
  int Group = 0;
  void onTapped() override;
  void load(const Engine::Properties& p) override;
};

// A plain tap target that sends a message by name to an object of the scene (itself when none is named).
class ClickAble : public Engine::Component, public Engine::Pressable {
 public:
  std::function<void()> clickEvent;
  void onTapped() override;
  void load(const Engine::Properties& p) override;
};

}  // namespace Lumen
