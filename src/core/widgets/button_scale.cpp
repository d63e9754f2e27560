/*
 * Adds a scale tween to the base button's press handling; the click sounds when the release tween
 * completes.
 */
#include "core/widgets/button_scale.hpp"

#include "core/widgets/language_texts.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tweens.hpp"

namespace Lumen {

using namespace Engine;

void ButtonScale::onPointerDown(PointerData& d) {
  if (!isInteractable()) return;
  Button::onPointerDown(d);
  world().system<Tweens>().scale(object(), kPressedScale, kSeconds);
}

void ButtonScale::onPointerUp(PointerData& d) {
  if (!isInteractable()) return;
  Button::onPointerUp(d);
  world().system<Tweens>().scale(object(), 1.f, kSeconds).onComplete([] {
    // Tested here because the callback runs later than the release.
    if (LanguageTexts::Instance) LanguageTexts::Instance->PlaySound("BtnClick");
  });
}

}  // namespace Lumen
