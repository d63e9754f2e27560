#pragma once
// A small animated effect (a sparkle, a puff of dust): played once and removed, looped, or hidden.
//
//   <Object name="Dust"><Skeleton data="effects/dust"/><SpineEffect effectName="play"/></Object>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen {

namespace Engine {
class Skeleton;
}

class SpineEffect : public Engine::Component {
 public:
  // The first skeleton on the object or below it when the layout names none.
  Engine::Handle<Engine::Skeleton> spineEffect;
  std::string effectName;

  // Plays once on track 0 and destroys the effect's object when the animation completes.
  void PlayOnceThenDelete();
  // Shows the object and loops the animation.
  void Loop();
  void StopAndHide();

  void awake() override;
  void load(const Engine::Properties& p) override;

 private:
  Engine::Skeleton& skeleton() const;
};

}  // namespace Lumen
