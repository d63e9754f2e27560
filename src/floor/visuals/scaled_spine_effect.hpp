#pragma once
// The sparkle burst over a building that has just been built or upgraded: it plays once over the building,
// sized to it (never larger than its own drawing, never below half of it), and hides again.
//
//   <Object name="UnlockEffect"><Object name="Anim" active="false"><Skeleton data="effects/unlock"/></Object>
//     <ScaledSpineEffect/></Object>
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "floor/floor_links.hpp"

namespace Lumen::Engine {
class Skeleton;
class WorldRenderable;
}  // namespace Lumen::Engine

namespace Lumen {

class ScaledSpineEffect : public Engine::Component, public BuildEffect {
 public:
  static constexpr float kMinScale = 0.5f, kMaxScale = 1;

  // The effect's animation; the first skeleton below the object when the layout names none.
  Engine::Handle<Engine::Skeleton> effectAnim;

  // Shows the effect over the target at its scale and plays "animation" until its first pass ends.
  void Play(Engine::WorldRenderable& target);
  void DelayPlay(Engine::WorldRenderable* target, float delay) override;
  // The effect's scale over a target this wide, for an effect drawn `own` wide.
  static float ScaleFor(float targetWidth, float own);

  void awake() override;
  void load(const Engine::Properties& p) override;

 private:
  Engine::Routine playLater(Engine::Handle<Engine::WorldRenderable> target, float delay);
  Engine::RoutineId pending_{};
  bool hasPending_ = false;
};

}  // namespace Lumen
