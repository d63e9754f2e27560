/*
 * Builds the fade and pop sequences on the world's Tweens system. Both fades go through one helper
 * and differ only in the alpha the caller passes; the pops tween the scale and switch the object's
 * active flag around it. The optional action comes last, and the returned Sequence lets a caller
 * kill the run early, as Windows::Show does.
 */
#include "core/windows/window_tweens.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/graphic.hpp"

namespace Lumen::Utils {

using namespace Engine;

namespace {

Sequence fade(Graphic& image, float alpha, std::function<void()> action) {
  auto& tweens = image.world().system<Tweens>();
  // The lambdas hold a Handle, not the reference, because the graphic may be destroyed while the
  // tween runs; they then read 0 and write nothing.
  Handle<Graphic> target(&image);
  auto s = tweens.sequence(image);
  s.append(tweens.to(
      image, [target] { return target ? target->color.a : 0.f; },
      [target](float a) {
        if (target) target->color.a = a;
      },
      alpha, kWindowTweenSeconds));
  if (action) s.appendCallback(std::move(action));
  return s;
}

}  // namespace

Sequence FadeIn(Graphic& image, float alpha, std::function<void()> action) {
  return fade(image, alpha, std::move(action));
}

Sequence FadeOut(Graphic& image, float alpha, std::function<void()> action) {
  return fade(image, alpha, std::move(action));
}

Sequence PopShowWindow(Object& transform, std::function<void()> action) {
  auto& tweens = transform.world().system<Tweens>();
  // Shrunk before it is activated, so it is not seen at its old size first.
  transform.setLocalScale(kPoppedScale);
  transform.setActive(true);
  auto s = tweens.sequence(transform);
  s.append(tweens.scale(transform, 1.f, kWindowTweenSeconds).ease(Ease::OutBack));
  if (action) s.appendCallback(std::move(action));
  return s;
}

Sequence PopHideWindow(Object& transform, std::function<void()> action) {
  auto& tweens = transform.world().system<Tweens>();
  Handle<Object> target(&transform);
  auto s = tweens.sequence(transform);
  s.append(tweens.scale(transform, kPoppedScale, kWindowTweenSeconds).ease(Ease::InBack));
  s.appendCallback([target, action = std::move(action)] {
    if (target) target->setActive(false);
    if (action) action();
  });
  return s;
}

}  // namespace Lumen::Utils
