/*
 * Holds the code of the small widgets that need more than their base class: a layout rebuild on
 * enable, a scrolling texture offset and a click listener made on demand. They share no state, and
 * each works from its own object and loaded properties.
 */
#include "core/widgets/small_widgets.hpp"

#include <cmath>

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace Lumen {

using namespace Engine;

void RebuildFoce::onEnable() {
  if (!RooTransform) return;
  if (auto* ui = world().findSystem<UiSystem>()) ui->rebuild(RectTransform::of(*RooTransform));
}

void RebuildFoce::load(const Properties& p) {
  // The object arrives through a callback; until that has run, `RooTransform` is empty and
  // `onEnable` does nothing.
  if (p.has("root")) p.reference("root", [this](Object& o) { RooTransform = Handle<Object>(&o); });
}

void tutLoopBG::start() {
  if (!material) {
    material = Handle<SpriteRenderer>(&object().require<SpriteRenderer>());
    offsetuv = {0, 0};
  }
}

void tutLoopBG::update() {
  if (!material) return;
  float step = world().time().delta * speed;
  // Sine and cosine take radians. At rotation 90, speed 0.5 and a frame of 0.02 s, x grows by 0.01
  // and y by practically nothing.
  float rad = rotation * 3.14159265f / 180.f;
  offsetuv.x += step * std::sin(rad);
  offsetuv.y += step * std::cos(rad);
  material->material.setFloat("_uvx", offsetuv.x);
  material->material.setFloat("_uvy", offsetuv.y);
}

void tutLoopBG::load(const Properties& p) {
  rotation = p.number("rotation", rotation);
  speed = p.number("speed", speed);
}

EventTriggerListener& EventTriggerListener::GetListener(Object& object) {
  if (auto* l = object.get<EventTriggerListener>()) return *l;
  return object.add<EventTriggerListener>();
}

void EventTriggerListener::clicked(PointerData&) {
  if (onPointerClick.size() > 0) onPointerClick.emit(object(), object());
}

}  // namespace Lumen
