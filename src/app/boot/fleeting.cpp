/*
 * Runs two tweens of equal length from the object's start, one scaling it up and one taking its
 * graphic's alpha to zero, and destroys the object when the scaling completes.
 */
#include "app/boot/fleeting.hpp"

#include "engine/core/handle.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/graphic.hpp"

namespace Lumen {

using namespace Engine;

void Fleeting::load(const Properties& p) {
  duration = p.number("duration", duration);
  growTo = p.number("growTo", growTo);
}

void Fleeting::start() {
  auto& tweens = world().system<Tweens>();
  // A handle lets the callback test that the object still exists.
  Handle<Object> self(&object());
  tweens.scale(object(), growTo, duration).ease(Ease::OutQuad).onComplete([self] {
    if (self) self->destroy();
  });
  if (auto* g = object().get<Graphic>())
    tweens.to(
        *g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, 0.f, duration);
}

}  // namespace Lumen
