#pragma once
// What a test world needs to build the HUD's prefab: its components, the advert icons, the no-ads countdown and the
// skeletons its promotion button plays.
#include "engine/anim/skeleton.hpp"
#include "engine/anim/skeletons.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"
#include "hud/ad_icons/ad_icons.hpp"
#include "hud/menu_icon.hpp"
#include "hud/menu_panel.hpp"
#include "hud/window_parts/countdown_text.hpp"
#include "store/packs/no_ads.hpp"

namespace Lumen::Testing {

inline void prepareHudPrefab(Engine::Layouts& layouts, Engine::World& world) {
  layouts.registerType<MenuPanel>("MenuPanel");
  layouts.registerType<MenuIcon>("MenuIcon");
  // The advert icons and the buff timers.
  registerAdIconTypes(layouts);
  // The no-ads button's countdown.
  layouts.registerType<CountdownText>("CountdownText");
  layouts.registerType<NoAdsLimitTime>("NoAdsLimitTime");
  Engine::registerAnimTypes(layouts);
  world.addSystem<Engine::Skeletons>(world, LUMEN_SOURCE_DIR "/assets/skeletons",
                                     Engine::spritesFrom(*world.findSystem<Engine::SpriteLibrary>()));
}

}  // namespace Lumen::Testing
