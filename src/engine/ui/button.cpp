/*
 * Turns presses into a visible state and clicks into a signal. The pointer handlers just change a
 * pressed flag; refresh then works out the look from that flag, the control's own switch and the
 * groups above it, and writes it to the target graphic as a tint or a sprite. Since start and
 * lateUpdate call refresh too, a switch or group changed from code shows up without any
 * notification.
 */
#include "engine/ui/button.hpp"

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_system.hpp"

namespace Lumen::Engine {

bool Selectable::isInteractable() const { return interactable && groupsAllowInteraction(object()); }

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = target.get()) return g;
  return object().get<Graphic>();
}

void Selectable::onPointerDown(PointerData&) {
  if (!isInteractable()) return;
  pressed_ = true;
  refresh();
}

void Selectable::onPointerUp(PointerData&) {
  pressed_ = false;
  refresh();
}

void Selectable::onDisable() {
  pressed_ = false;
  refresh();
}

void Selectable::refresh() {
  Graphic* g = targetGraphic();
  if (!g) return;
  bool on = isInteractable();
  if (transition == Transition::ColorTint) {
    // Disabled wins over pressed: a button held down while its group is switched off shows
    // disabledColor.
    g->tint = !on ? disabledColor : pressed_ ? pressedColor : normalColor;
  } else if (transition == Transition::SpriteSwap) {
    auto* img = dynamic_cast<Image*>(g);
    if (!img) return;
    // The normal sprite is read once, before the first swap. Read again later, it could pick up
    // the pressed or disabled sprite as the normal one.
    if (!spriteKnown_) {
      normalSprite_ = img->sprite();
      spriteKnown_ = true;
    }
    // A look without a sprite falls through to the next, ending at the normal one.
    const Sprite* s = !on && disabledSprite       ? disabledSprite
                      : pressed_ && pressedSprite ? pressedSprite
                                                  : normalSprite_;
    img->setSprite(s);
  }
}

void Selectable::load(const Properties& p) {
  interactable = p.flag("interactable", interactable);
  transition = p.choice(
      "transition", {{"none", Transition::None}, {"tint", Transition::ColorTint}, {"sprite", Transition::SpriteSwap}},
      transition);
  normalColor = p.color("normalColor", normalColor);
  pressedColor = p.color("pressedColor", pressedColor);
  disabledColor = p.color("disabledColor", disabledColor);
  UiSystem& ui = p.object().world().system<UiSystem>();
  if (p.has("pressedSprite")) pressedSprite = &ui.sprite(p.text("pressedSprite"));
  if (p.has("disabledSprite")) disabledSprite = &ui.sprite(p.text("disabledSprite"));
  if (p.has("target"))
    p.reference("target", [this](Object& o) {
      target = Handle<Graphic>(o.get<Graphic>());
      if (!target) throw NotFoundError(o.path() + " has no graphic for " + object().path());
    });
}

void Button::onPointerClick(PointerData&) { click(); }

void Button::click() {
  // The check sits here so that taps and clicks from code obey the same rule.
  if (isInteractable()) onClick.emit(object());
}

}  // namespace Lumen::Engine
