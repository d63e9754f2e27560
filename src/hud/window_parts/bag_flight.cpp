/*
 * Creates one temporary icon per picture on the menu panel and animates it from a point of the
 * salon floor to the bag button. Start and goal are both converted to the panel's local space
 * first, so the flight is plain 2D movement. Each icon owns its tween sequence, whose last step
 * destroys it.
 */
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

// The bag button of the HUD's left column.
constexpr const char* kBagButton = "BigIcon";
constexpr float kScatter = 70, kScatterSeconds = 0.7f, kToBagSeconds = 0.3f, kIconSize = 110;

}  // namespace

void FlyToBag(World& world, Vec3 from, const std::vector<const Sprite*>& pictures) {
  MenuPanel* menu = MenuPanel::Instance;
  // The flight is decoration only: without a HUD, its left column or pictures, nothing happens.
  if (!menu || !menu->Left || pictures.empty()) return;
  // The icons fly over the whole HUD: the left column lays out its own children.
  Object& panel = menu->object();
  RectTransform& into = RectTransform::of(panel);
  View view = world.findSystem<WorldPass>() ? world.system<WorldPass>().view() : View{};
  Vec2 start = into.screenToLocal(view.toScreen({from.x, from.y}));
  // The goal defaults to the start, so without a bag button the icons scatter, return and vanish
  // there.
  Vec2 bag = start;
  if (Object* button = menu->Left->object().find(kBagButton))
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
    // The icon must not catch taps meant for the HUD beneath it.
    image.raycastTarget = false;
    icon.setLocalScale(1.f);
    PlaceUi(icon, start);
    // The square root spreads the points evenly over the disc instead of crowding its centre: a
    // draw of 0.25 gives a reach of 35 out of 70.
    float angle = random.unit() * 6.2831853f, reach = std::sqrt(random.unit()) * kScatter;
    // The disc's centre is shifted by 42 in y, so an icon lands between 28 below and 112 above the
    // start value.
    Vec3 scatter{start.x + std::cos(angle) * reach, start.y + kScatter * 0.6f + std::sin(angle) * reach, 0};
    Handle<Object> held(&icon);
    // The layout places a rectangle by its anchored position: the flight moves that, by the way from the start.
    RectTransform* rect = &RectTransform::of(icon);
    // Read after PlaceUi, since it is the base for the whole flight. With start (100, 50) and
    // anchored (10, 20), the local point (130, 50) becomes (40, 20).
    Vec2 anchored = rect->anchoredPosition;
    auto at = [anchored, start](Vec2 local) { return anchored + (local - start); };
    auto get = [rect] { return rect->anchoredPosition; };
    auto set = [rect](Vec2 v) { rect->anchoredPosition = v; };
    tweens.sequence(icon)
        .append(tweens.to(icon, get, set, at({scatter.x, scatter.y}), kScatterSeconds).ease(Ease::OutBack))
        .append(tweens.to(icon, get, set, at(bag), kToBagSeconds).ease(Ease::InQuad))
        .appendCallback([held] {
          // The handle is tested because the icon may already be gone by then.
          if (held) held->destroy();
        });
  }
}

}  // namespace Lumen
