/*
 * Ties the canvas to the scene's camera and plays the reward flight on it. WorldUnit converts
 * lengths and FromScene converts points; both look the camera up by name on each call, so neither
 * keeps a pointer to it. FlyIcon scatters icons around the start, hands each to its own
 * IconFlyControl, and adds a label that removes itself.
 */
#include "core/scenes/canvas_m.hpp"

#include <cmath>

#include "core/utils/collection_extensions.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace Lumen {

using namespace Engine;

CanvasM* CanvasM::Instance = nullptr;

void CanvasM::awake() { Instance = this; }

void CanvasM::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void CanvasM::load(const Properties& p) {
  // The order must match IconFlyControl::ResType, whose values index Currency. A name the scene
  // does not set leaves its handle empty.
  static constexpr const char* names[] = {"silver", "gold", "prestige", "gems", "timeSpeed"};
  for (size_t i = 0; i < Currency.size(); ++i)
    if (p.has(names[i])) p.reference(names[i], [this, i](Object& o) { Currency[i] = Handle<Object>(&o); });
  if (p.has("barberCamera")) p.reference("barberCamera", [this](Object& o) { BarBerCamera = Handle<Object>(&o); });
}

float CanvasM::WorldUnit() const {
  Object* cameraObject = world().find("Camera");
  auto* camera = cameraObject ? cameraObject->get<Camera>() : nullptr;
  auto* rect = object().get<RectTransform>();
  // A size or height of zero or less would give a useless scale or a division by zero, so it
  // counts as having no camera.
  if (!camera || !rect || camera->size <= 0 || rect->rect().h <= 0) return 1.f;
  // Twice the camera's size is the height it shows. A canvas 1280 high with size 5 gives 1280 / 10
  // = 128 units per world unit.
  return rect->rect().h / (2 * camera->size);
}

Vec3 CanvasM::FromScene(Vec3 scenePoint) const {
  Object* cameraObject = world().find("Camera");
  auto* camera = cameraObject ? cameraObject->get<Camera>() : nullptr;
  auto* rect = object().get<RectTransform>();
  if (!camera || !rect) return object().position();
  // World to screen, screen to this canvas's local space, then local to the position that
  // setPosition takes.
  const Vec2 local = rect->screenToLocal(camera->worldToScreen({scenePoint.x, scenePoint.y}));
  const Vec2 at = object().transformPoint(local);
  return {at.x, at.y, 0};
}

void CanvasM::FlyIcon(IconFlyControl::ResType type, Vec3 startPos, Vec3 endPos, const std::string& num, int count) {
  auto& layouts = world().system<Layouts>();
  Random& rng = SharedRandom();
  for (int i = 0; i < count; ++i) {
    Object& icon = layouts.instantiate("Prefabs/UI/IconFlyControl", &object());
    icon.setActive(true);
    icon.setAsLastSibling();
    icon.setLocalScale(1.f);
    // The spread is an integer drawn from [2, 3): always 2 world units.
    float spread = static_cast<float>(rng.range(2, 3)) * WorldUnit();
    Vec3 jitter = insideUnitSphere(rng);
    icon.setPosition({startPos.x + jitter.x * spread, startPos.y + jitter.y * spread, startPos.z + jitter.z * spread});
    // SetData starts the flight from the icon's current position, so it must follow setPosition.
    // If it throws, the remaining icons and the label are not made.
    if (auto* flying = icon.get<IconFlyControl>()) flying->SetData(type, endPos, i);
  }
  if (num.empty()) return;
  Object& label = layouts.instantiate("Prefabs/ScenePrefab/incomeText", &object());
  label.setActive(true);
  label.setAsLastSibling();
  label.setLocalScale(1.f);
  const char* key = nullptr;
  // In world units: at 128 canvas units each, silver's label starts 64 above the start point,
  // gold's 64 below, and prestige's level with it.
  float raise = 0;
  switch (type) {
    case IconFlyControl::ResType::Silver:
      key = "key_moneyplug", raise = 0.5f;
      break;
    case IconFlyControl::ResType::Gold:
      key = "key_goldplug", raise = -0.5f;
      break;
    case IconFlyControl::ResType::Prestige:
      key = "key_shengwangplug";
      break;
    case IconFlyControl::ResType::Gems:
      key = "key_gems", raise = -0.5f;
      break;
    case IconFlyControl::ResType::TimeSpeed:
      key = "key_timespeed", raise = -0.5f;
      break;
  }
  if (key) {
    label.setPosition({startPos.x, startPos.y + raise * WorldUnit(), startPos.z});
    if (auto* text = label.getInChildren<Text>(true)) text->setText(localise(key) + "+" + num);
  }
  auto& tweens = world().system<Tweens>();
  Vec3 at = label.localPosition();
  // The label may be destroyed before the tween completes, so the callback holds a handle it can
  // test. Otherwise the label goes after 0.8 + 1.5 = 2.3 seconds.
  Handle<Object> goner(&label);
  tweens.localMove(label, {at.x, at.y + 50, at.z}, 1.5f).delay(0.8f).onComplete([goner] {
    if (goner) goner->destroy();
  });
}

}  // namespace Lumen
