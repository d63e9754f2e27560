#pragma once
// The animated body of a walking figure: given the direction it walks in, it plays the idle or the walk loop by
// itself and turns the skeleton to face the way it goes, but only once the new facing has held for a few updates,
// so a figure that wobbles around a corner does not flicker.
//
//   <Skeleton data="people/person" animation="daiji"/><SpineCharacter idle="daiji" walk="zoulu"/>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace Lumen {

namespace Engine {
class Skeleton;
}

class SpineCharacter : public Engine::Component {
 public:
  // Updates with the new facing before the skeleton turns.
  static constexpr int kFlipUpdates = 6;

  // When off, the direction no longer picks idle or walk: the figure plays a scripted animation.
  bool autoSwitchIdleWalk = true;
  std::string idle = "daiji";
  std::string walk = "zoulu";
  // The skeleton; the first one on the object or below it when the layout names none.
  Engine::Handle<Engine::Skeleton> skAnim;
  Engine::Vec2 curDirection{};
  // The facing the debounce counts towards: 1 right, -1 left.
  float flipx = 1;
  int flipBuffer = 0;

  virtual Engine::Vec2 CurDirection() const { return curDirection; }
  // Stores the direction and, while automatic switching is on, picks the loop and counts towards the facing.
  virtual void SetCurDirection(Engine::Vec2 direction);

  // Loops `name` on track 0 unless that track already plays it.
  void PlayLoopAnimIfNotPlaying(const std::string& name);
  // Faces right (1) or left (-1) at once.
  void ForceFlipX(float flip);
  void SetAnimPlaySpeed(float timeScale);
  // Drawn only inside sprite masks while on.
  void SetMaskEnable(bool b);
  // The loops of a customer whose hair is being cut.
  void SetNoHair();
  void ResetAvatar();

  // The skeleton; a NotFoundError naming the object when it has none.
  Engine::Skeleton& skeleton() const;

  void awake() override;
  void load(const Engine::Properties& p) override;
};

}  // namespace Lumen
