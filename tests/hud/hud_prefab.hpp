#pragma once
// What a test world needs to build the HUD's prefab: its two components and the skeletons its promotion button
// plays.
#include "engine/anim/skeleton.hpp"
#include "engine/anim/skeletons.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"
#include "hud/menu_icon.hpp"
#include "hud/menu_panel.hpp"

namespace Lumen::Testing {

inline void prepareHudPrefab(Engine::Layouts& layouts, Engine::World& world) {
  layouts.registerType<MenuPanel>("MenuPanel");
  layouts.registerType<MenuIcon>("MenuIcon");
  Engine::registerAnimTypes(layouts);
  world.addSystem<Engine::Skeletons>(world, LUMEN_SOURCE_DIR "/assets/skeletons",
                                     Engine::spritesFrom(*world.findSystem<Engine::SpriteLibrary>()));
}

}  // namespace Lumen::Testing
