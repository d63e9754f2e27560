#include "hud/window_parts/bag_flight.hpp"

#include <cmath>

#include "core/scenes/canvas_m.hpp"
#include "core/utils/game_services.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "hud/menu_panel.hpp"

namespace Lumen {

using namespace Engine;

namespace {

constexpr const char* kPicture = "Prefabs/UI/Signin/ItemImage";
// In units of the canvas (`CanvasM::WorldUnit`): how far from its start a picture lands, and how high it hops.
constexpr float kReach = 1.2f, kHopHeight = 0.6f;
constexpr int kHops = 2;
constexpr float kHopSeconds = 0.7f, kToTargetSeconds = 0.3f;

}  // namespace

Object* BagButton() {
  MenuPanel* menu = MenuPanel::Instance;
  if (!menu || !menu->Left) return nullptr;
  Object& left = menu->Left->object();
  if (Object* bag = left.find("SubLeftMenu/BigIcon")) return bag;
  return left.findDeep("BigIcon");
}

void HopToTarget(Object& layer, Vec3 from, const Sprite* picture, Object* target, std::function<void()> landed) {
  World& world = layer.world();
  Object& icon = world.system<Layouts>().instantiate(kPicture, &layer);
  icon.setLocalScale(1.f);
  icon.setPosition(from);
  if (picture)
    if (Image* image = icon.get<Image>()) image->setSprite(picture);
  GameServices* services = world.findSystem<GameServices>();
  const float angle = services ? static_cast<float>(services->random.unit()) * 6.2831853f : 0.f;
  const float radius = services ? std::sqrt(static_cast<float>(services->random.unit())) : 0.f;
  const float unit = CanvasM::Instance ? CanvasM::Instance->WorldUnit() : 1.f;
  const Vec3 near{from.x + std::cos(angle) * radius * kReach * unit, from.y + std::sin(angle) * radius * kReach * unit,
                  from.z};
  auto& tweens = world.system<Tweens>();
  Handle<Object> flying(&icon), goal(target);
  tweens.sequence(&icon)
      .append(tweens.jump(icon, near, kHopHeight * unit, kHops, kHopSeconds))
      .appendCallback([flying, goal, landed, &tweens] {
        if (!flying || !goal) {
          if (flying) flying->destroy();
          if (landed) landed();
          return;
        }
        tweens.move(*flying, goal->position(), kToTargetSeconds).onComplete([flying, landed] {
          if (flying) flying->destroy();
          if (landed) landed();
        });
      });
}

void FlyToBag(Vec3 from, const std::vector<const Sprite*>& pictures) {
  MenuPanel* menu = MenuPanel::Instance;
  Object* bag = BagButton();
  if (!menu || !bag || pictures.empty()) return;
  // The pictures fly over the whole HUD: the left column lays out its own children.
  const Vec3 start = CanvasM::Instance ? CanvasM::Instance->FromScene(from) : bag->position();
  for (const Sprite* picture : pictures) HopToTarget(menu->object(), start, picture, bag);
}

}  // namespace Lumen
