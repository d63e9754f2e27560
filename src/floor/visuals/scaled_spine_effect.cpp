/*
 * Fits an effect skeleton to a building's width, moves it there and plays it, at once through Play
 * or after a wait through DelayPlay. DelayPlay keeps a single pending routine, so a newer request
 * replaces one still waiting.
 */
#include "floor/visuals/scaled_spine_effect.hpp"

#include <algorithm>

#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/world_renderable.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// A skeleton's extent is its pose; anything else knows its drawn bounds.
float widthOf(WorldRenderable& r) {
  if (auto* s = dynamic_cast<Skeleton*>(&r)) return s->drawnBounds().w;
  Rect b{};
  return r.worldBounds(b) ? b.w : 0.f;
}

}  // namespace

void ScaledSpineEffect::load(const Properties& p) {
  if (p.has("effectAnim")) p.reference("effectAnim", [this](Object& o) { effectAnim = &o.require<Skeleton>(); });
}

void ScaledSpineEffect::awake() {
  if (!effectAnim) effectAnim = object().getInChildren<Skeleton>(true);
}

// Under an effect 4 wide, a target 3 wide gives 0.75, and a target 1 wide gives 0.25, raised to
// 0.5. An effect without a width cannot be divided by and keeps its full size.
float ScaledSpineEffect::ScaleFor(float targetWidth, float own) {
  if (own <= 0) return kMaxScale;
  return std::clamp(targetWidth / own, kMinScale, kMaxScale);
}

void ScaledSpineEffect::Play(WorldRenderable& target) {
  Skeleton* anim = effectAnim.get();
  if (!anim) throw NotFoundError(object().path() + " has no skeleton for its effect");
  anim->object().setActive(true);
  // The factor is meant for the effect at scale 1, so the one left by an earlier Play is cleared
  // before measuring.
  object().setLocalScale(1.f);
  float factor = ScaleFor(widthOf(target), widthOf(*anim));
  object().setLocalScale(factor);
  Vec3 at = target.object().position();
  object().setPosition({at.x, at.y, object().position().z});
  Handle<Object> shown(&anim->object());
  anim->play("animation", true, 0).onComplete = [shown](TrackEntry& entry) {
    entry.onComplete = nullptr;
    if (shown) shown->setActive(false);
  };
  // The spice garden redraws its beds once the effect is over it.
  if (target.object().name() == "xiangliaoyuan") target.object().sendMessage("UpdateUI");
}

void ScaledSpineEffect::DelayPlay(WorldRenderable* target, float delay) {
  if (hasPending_) stopRoutine(pending_);
  hasPending_ = true;
  pending_ = startRoutine(playLater(target, delay));
}

// The target is held by a handle across the wait, so a building destroyed meanwhile is skipped.
Routine ScaledSpineEffect::playLater(Handle<WorldRenderable> target, float delay) {
  co_await Seconds{delay};
  // Cleared before Play, so that a later DelayPlay does not stop a routine whose wait is over.
  hasPending_ = false;
  if (WorldRenderable* t = target.get()) Play(*t);
}

}  // namespace Lumen
