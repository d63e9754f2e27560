/*
 * Plays the named clip on the object's skeleton, and either destroys the object when the clip ends
 * or loops it until hidden. The skeleton comes from the layout or, failing that, from a search in
 * awake, so the play methods need awake to have run.
 */
#include "floor/walking/spine_effect.hpp"

#include "engine/anim/skeleton.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"

namespace Lumen {

using namespace Engine;

void SpineEffect::load(const Properties& p) {
  effectName = p.text("effectName", effectName);
  if (p.has("skeleton")) p.reference("skeleton", [this](Object& o) { spineEffect = &o.require<Skeleton>(); });
}

void SpineEffect::awake() {
  if (!spineEffect) spineEffect = object().getInChildren<Skeleton>(true);
}

Skeleton& SpineEffect::skeleton() const {
  if (Skeleton* s = spineEffect.get()) return *s;
  throw NotFoundError(object().path() + " has no skeleton for its effect");
}

void SpineEffect::PlayOnceThenDelete() {
  TrackEntry& entry = skeleton().play(effectName, false, 0);
  // The callback holds a handle, so an object destroyed before the clip completes is left alone.
  Handle<Object> self(&object());
  entry.onComplete = [self](TrackEntry&) {
    if (Object* o = self.get()) o->destroy();
  };
}

void SpineEffect::Loop() {
  object().setActive(true);
  skeleton().play(effectName, true, 0);
}

void SpineEffect::StopAndHide() { object().setActive(false); }

}  // namespace Lumen
