#pragma once
// The "+" beside a balance: opens the shop on the gem or the time-capsule section. On an object with a Button,
// `<GemsAddBtn section="Gems"/>` (or "TimeSpeed") binds the button's click to the matching opening.
#include "engine/core/component.hpp"
#include "hud/window_parts/shop_section.hpp"

namespace Lumen {

class GemsAddBtn final : public Engine::Component {
 public:
  ShopItemEnum section = ShopItemEnum::Gems;

  // Opens "ShopPanel" on the gem section, returning to no window.
  static void ShowShop();
  // The same on the time-capsule section.
  static void ShowTimeSpeed();

  void load(const Engine::Properties& p) override;
  void start() override;
};

}  // namespace Lumen
