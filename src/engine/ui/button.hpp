#pragma once
// Controls that respond to presses: the shared base with its pressed and disabled looks, and the button.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_events.hpp"

namespace Lumen::Engine {

struct Sprite;

enum class Transition { None, ColorTint, SpriteSwap };

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  const Sprite* pressedSprite = nullptr;
  const Sprite* disabledSprite = nullptr;
  // The graphic that shows the state; the object's own when unset.
  Handle<Graphic> target;

  // Its own switch and every CanvasGroup above it.
  bool isInteractable() const;
  bool isPressed() const { return pressed_; }

  void onPointerDown(PointerData&) override;
  void onPointerUp(PointerData&) override;
  void start() override { refresh(); }
  void lateUpdate() override { refresh(); }
  void onDisable() override;
  void load(const Properties& p) override;

 protected:
  void refresh();

 private:
  Graphic* targetGraphic() const;
  bool pressed_ = false;
  const Sprite* normalSprite_ = nullptr;
  bool spriteKnown_ = false;
};

class Button : public Selectable, public PointerClickHandler {
 public:
  Signal<> onClick;
  void onPointerClick(PointerData&) override;
  // A click from code, as a tap would make it (nothing when not interactable).
  void click();
};

}  // namespace Lumen::Engine
