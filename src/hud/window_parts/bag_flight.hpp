#pragma once
// Things the player gets fly to the bag: one picture each, from a point of the floor, scattering a little and then
// moving to the HUD's bag button, where they vanish.
#include <vector>

#include "engine/core/math.hpp"

namespace Lumen::Engine {
class World;
struct Sprite;
}  // namespace Lumen::Engine

namespace Lumen {

void FlyToBag(Engine::World& world, Engine::Vec3 from, const std::vector<const Engine::Sprite*>& pictures);

}  // namespace Lumen
