#include "hud/window_parts/bag_flight.hpp"

#include <cmath>

#include "core/utils/game_services.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/world_pass.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "floor/pickups/ui_placement.hpp"
#include "hud/menu_panel.hpp"

namespace Lumen {

using namespace Engine;

namespace {

constexpr const char* kBagButton = "SubLeftMenu/BigIcon";
constexpr float kScatter = 70, kScatterSeconds = 0.7f, kToBagSeconds = 0.3f, kIconSize = 110;

}  // namespace

void FlyToBag(World& world, Vec3 from, const std::vector<const Sprite*>& pictures) {
  MenuPanel* menu = MenuPanel::Instance;
  if (!menu || !menu->Left || pictures.empty()) return;
  Object& panel = menu->Left->object();
  RectTransform& into = *menu->Left;
  View view = world.findSystem<WorldPass>() ? world.system<WorldPass>().view() : View{};
  Vec2 start = into.screenToLocal(view.toScreen({from.x, from.y}));
  Vec2 bag = start;
  if (Object* button = panel.find(kBagButton))
    if (auto* rect = button->get<RectTransform>()) {
      Rect r = rect->screenRect();
      bag = into.screenToLocal({r.x + r.w / 2, r.y + r.h / 2});
    }
  Random& random = world.system<GameServices>().random;
  auto& tweens = world.system<Tweens>();
  for (const Sprite* picture : pictures) {
    Object& icon = world.create("ItemImage", &panel);
    RectTransform::of(icon).sizeDelta = {kIconSize, kIconSize};
    Image& image = icon.add<Image>();
    image.setSprite(picture);
    image.preserveAspect = true;
    image.raycastTarget = false;
    icon.setLocalScale(1.f);
    PlaceUi(icon, start);
    float angle = random.unit() * 6.2831853f, reach = std::sqrt(random.unit()) * kScatter;
    Vec3 scatter{start.x + std::cos(angle) * reach, start.y + kScatter * 0.6f + std::sin(angle) * reach, 0};
    Handle<Object> held(&icon);
    tweens.sequence(icon)
        .append(tweens.localMove(icon, scatter, kScatterSeconds).ease(Ease::OutBack))
        .append(tweens.localMove(icon, {bag.x, bag.y, 0}, kToBagSeconds).ease(Ease::InQuad))
        .appendCallback([held] {
          if (held) held->destroy();
        });
  }
}

}  // namespace Lumen
