/*
 * Chooses a figure's loop and facing from the direction handed to SetCurDirection, which
 * AbstractCharacter calls each frame. Between calls flipx holds the wanted facing and flipBuffer
 * how long it has held. The remaining setters act on the skeleton directly or swap the loop names.
 */
#include "floor/walking/spine_character.hpp"

#include "engine/anim/skeleton.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"

namespace Lumen {

using namespace Engine;

void SpineCharacter::load(const Properties& p) {
  autoSwitchIdleWalk = p.flag("autoSwitchIdleWalk", autoSwitchIdleWalk);
  idle = p.text("idle", idle);
  walk = p.text("walk", walk);
  if (p.has("skeleton")) p.reference("skeleton", [this](Object& o) { skAnim = &o.require<Skeleton>(); });
}

void SpineCharacter::awake() {
  if (!skAnim) skAnim = object().getInChildren<Skeleton>(true);
}

Skeleton& SpineCharacter::skeleton() const {
  if (Skeleton* s = skAnim.get()) return *s;
  throw NotFoundError(object().path() + " has no skeleton to animate");
}

void SpineCharacter::SetCurDirection(Vec2 direction) {
  curDirection = direction;
  if (!autoSwitchIdleWalk) return;
  Vec2 d = CurDirection();
  if (d.x * d.x + d.y * d.y < 1e-10f) {
    PlayLoopAnimIfNotPlaying(idle);
    return;
  }
  // Walking straight up or down has an x of 0 and counts as facing right.
  float target = d.x < 0 ? -1.f : 1.f;
  // A new facing starts the count at 1, and the sixth walking update without a change turns the
  // skeleton. Turning back after three starts again at 1, so a short wobble never shows. While the
  // facing holds, the scale is set again every six updates, which also ends a ForceFlipX.
  if (flipx != target) {
    flipx = target;
    flipBuffer = 1;
  } else if (++flipBuffer >= kFlipUpdates) {
    flipBuffer = 0;
    skeleton().setScaleX(target);
  }
  PlayLoopAnimIfNotPlaying(walk);
}

void SpineCharacter::PlayLoopAnimIfNotPlaying(const std::string& name) { skeleton().playIfNotPlaying(name, true, 0); }

void SpineCharacter::ForceFlipX(float flip) { skeleton().setScaleX(flip); }

void SpineCharacter::SetAnimPlaySpeed(float timeScale) { skeleton().setTimeScale(timeScale); }

void SpineCharacter::SetMaskEnable(bool b) { skeleton().visibleInsideMask = b; }

// Only the names change here; the running loop is swapped at the next SetCurDirection with
// automatic switching on.
void SpineCharacter::SetNoHair() {
  idle = "daiji_xin";
  walk = "zoulu_xin";
}

void SpineCharacter::ResetAvatar() {
  idle = "daiji";
  walk = "zoulu";
}

}  // namespace Lumen
