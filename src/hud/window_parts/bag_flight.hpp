#pragma once
// Things the player gets fly to where they are kept: one picture each hops twice onto a point near where it came
// from, then moves on to the HUD's bag button (or a wallet counter) and vanishes there.
//
//   FlyToBag(machine.position(), {picture});                        // from a point of the salon floor
//   HopToTarget(left, tile.position(), picture, counter, [] {...});  // from a point of the HUD
#include <functional>
#include <vector>

#include "engine/core/math.hpp"

namespace Lumen::Engine {
class Object;
struct Sprite;
}  // namespace Lumen::Engine

namespace Lumen {

// The HUD's bag button, or none without a HUD.
Engine::Object* BagButton();

// One picture, made under `layer` at `from` (a world point of the HUD), hops to a random point near it and then
// moves to `target`, where it is destroyed and `landed` runs. Without a target it vanishes after its hops.
void HopToTarget(Engine::Object& layer, Engine::Vec3 from, const Engine::Sprite* picture, Engine::Object* target,
                 std::function<void()> landed = {});

// The pictures hop from `from`, a point of the salon floor, into the bag button.
void FlyToBag(Engine::Vec3 from, const std::vector<const Engine::Sprite*>& pictures);

}  // namespace Lumen
