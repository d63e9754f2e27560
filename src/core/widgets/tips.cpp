/*
 * Builds a toast from a template and hands its whole life to one tween sequence: rise, wait,
 * destroy. The short overload only finds the root to put it under. Nothing here remembers a toast,
 * so calls don't affect each other.
 */
#include "core/widgets/tips.hpp"

#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Lumen {

using namespace Engine;

Object& Tips::ShowTips(const std::string& str, float staySeconds) {
  auto* manager = UIManagers::Instance;
  if (!manager || !manager->ShieldImage || !manager->ShieldImage->object().parent())
    throw NullReferenceError("CanvasM is NUll");
  return ShowTips(*manager->ShieldImage->object().parent(), str, staySeconds);
}

Object& Tips::ShowTips(Object& root, const std::string& str, float staySeconds) {
  World& world = root.world();
  Object& toast = world.system<Layouts>().instantiate(kTemplate, &root);
  auto& rect = RectTransform::of(toast);
  float h = rect.sizeDelta.y;
  toast.setLocalScale(1.f);
  // Starts one height below the anchor and ends one height above: a toast 60 high moves from -60
  // to 60.
  rect.anchoredPosition = {rect.anchoredPosition.x, -h};
  toast.setAsLastSibling();
  toast.child("Text").require<Multilingual>().SetKey(str);
  auto& tweens = world.system<Tweens>();
  // The callbacks run in later frames, when something else may have destroyed the toast, so they
  // hold handles and test them instead of keeping the references.
  Handle<Object> self(&toast);
  Handle<RectTransform> r(&rect);
  // The layout drives the local position from the anchored one, so the rise moves that.
  auto s = tweens.sequence(toast);
  s.append(tweens.to(
      toast, [r] { return r ? r->anchoredPosition.y : 0.f; },
      [r](float y) {
        if (r) r->anchoredPosition.y = y;
      },
      h, kRiseSeconds));
  s.appendInterval(staySeconds);
  // Runs after rise and stay: with a stay of 2 s the toast goes after 2.8 s.
  s.appendCallback([self] {
    if (self) self->destroy();
  });
  return toast;
}

}  // namespace Lumen
