#pragma once
// The picture of a building at a level, as the list item and the detail window show it: one drawing per building,
// whose level groups are its stages. A building whose drawing is missing shows nothing; the miss is logged once
// per drawing for the run.
//
//   icon->setSprite(AdornSprite(world, AdornIcon(row, level)));
#include "hud/windows/adorn/adorn_rules.hpp"

namespace Lumen::Engine {
class World;
struct Sprite;
}  // namespace Lumen::Engine

namespace Lumen {

// Null when the drawing is not there (or no sprite library runs). An English billboard without its own drawing
// falls back to the plain one.
const Engine::Sprite* AdornSprite(Engine::World& world, const AdornIconKey& key);

}  // namespace Lumen
