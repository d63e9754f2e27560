#pragma once
// Small behaviours that windows and the tutorial put on their objects: the tutorial mask's tap filter, a forced
// layout rebuild, the safe-area fitter, the scrolling background and a tap listener for any object.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_events.hpp"

namespace Lumen::Engine {
class SpriteRenderer;
}

namespace Lumen {

// On the tutorial's dimming mask: taps inside the target's rectangle reach the control under the mask; without a
// target the mask takes every tap.
class EventPenetrate : public Engine::TapFilter {};

// Lays out `RooTransform` at once every time it is enabled, so that a box fits what was just put in it.
class RebuildFoce : public Engine::Component {
 public:
  Engine::Handle<Engine::Object> RooTransform;
  void onEnable() override;
  void load(const Engine::Properties& p) override;
};

// Keeps the object's rectangle on the screen's safe area.
class SafeSceen : public Engine::SafeArea {};

// Scrolls its sprite's picture endlessly in a direction (degrees, 0 up) at a speed (pictures a second).
class tutLoopBG : public Engine::Component {
 public:
  Engine::Handle<Engine::SpriteRenderer> material;
  Engine::Vec2 offsetuv{0, 0};
  float rotation = 0;
  float speed = 0;
  void start() override;
  void update() override;
  void load(const Engine::Properties& p) override;
};

// Takes the UI's click under another name, so that the listener below can call its event `onPointerClick`.
class ClickRelay : public Engine::PointerClickHandler {
 public:
  void onPointerClick(Engine::PointerData& d) final { clicked(d); }
  virtual void clicked(Engine::PointerData&) = 0;
};

// Calls its subscribers with the object when a tap is released on it.
class EventTriggerListener : public Engine::Component, public ClickRelay {
 public:
  Engine::Signal<Engine::Object&> onPointerClick;
  // The object's listener, added when it has none.
  static EventTriggerListener& GetListener(Engine::Object& object);
  void clicked(Engine::PointerData&) override;
};

}  // namespace Lumen
