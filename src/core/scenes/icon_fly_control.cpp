#include "core/scenes/icon_fly_control.hpp"

#include <array>

#include "core/scenes/canvas_m.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/collection_extensions.hpp"
#include "core/utils/utils.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/graphic.hpp"

namespace Lumen {

using namespace Engine;

const char* resTypeName(IconFlyControl::ResType type) {
  static constexpr const char* names[] = {"Silver", "Gold", "Prestige", "Gems", "TimeSpeed"};
  auto i = static_cast<int>(type);
  return i >= 0 && i < 5 ? names[i] : "";
}

Vec3 insideUnitSphere(Random& rng) {
  for (;;) {
    Vec3 v{rng.unit() * 2 - 1, rng.unit() * 2 - 1, rng.unit() * 2 - 1};
    if (v.x * v.x + v.y * v.y + v.z * v.z <= 1) return v;
  }
}

namespace {

// A random point in the unit sphere times a whole number of world units from -2 to 1.
Vec3 wobble(Random& rng, float unit) {
  Vec3 v = insideUnitSphere(rng);
  float by = static_cast<float>(rng.range(-2, 2)) * unit;
  return {v.x * by, v.y * by, v.z * by};
}

}  // namespace

void IconFlyControl::awake() {
  if (!Icon) Icon = Handle<Image>(object().get<Image>());
}

void IconFlyControl::SetData(ResType _type, Vec3 endPos, int) {
  TargetPos = endPos;
  type = _type;
  if (!Icon) throw NotFoundError("the fly icon " + object().path() + " has no image");
  if (!DataManager::Instance) throw NullReferenceError("no tables for the fly icon's sprite");
  const std::string& path = DataManager::Instance->GetResPath(resTypeName(type));
  const Sprite* sprite = Utils::GetRes<Sprite>(world(), path);
  if (!sprite) throw NotFoundError("no sprite \"" + path + "\" for the fly icon " + resTypeName(type));
  Icon->setSprite(sprite);
  Icon->setNativeSize();
  Fly();
}

void IconFlyControl::Fly() {
  Random& rng = SharedRandom();
  Vec3 at = object().position();
  float unit = CanvasM::Instance ? CanvasM::Instance->WorldUnit() : 1.f;
  Vec3 a = wobble(rng, unit), b = wobble(rng, unit);
  // The two control points, then the counter as the end of the one cubic piece.
  std::array<Vec3, 3> points = {Vec3{at.x + a.x, at.y + a.y, at.z + a.z},
                                Vec3{TargetPos.x + b.x, TargetPos.y + b.y, TargetPos.z + b.z}, TargetPos};
  world().system<Tweens>().path(object(), points, 0.5f, PathType::Cubic, 10).delay(0.15f).onComplete([this] {
    Arrive();
  });  // the tween dies with the icon, so `this` is alive when it runs
}

void IconFlyControl::Arrive() {
  // A missing sound is logged; the icon goes all the same.
  world().guarded(&object(), "fly icon sound", [this] {
    if (SoundManager* sound = SoundManager::Instance) {
      if (type == ResType::Silver || type == ResType::Prestige) sound->PlaySound("Silver", false);
      if (type == ResType::Gold) sound->PlaySound("Gold", false);
    }
  });
  object().destroy();
}

}  // namespace Lumen
