#pragma once
// The tutorial's coin steps: the first coin that lands at step 7 is pointed at; the tap that collects it moves
// the tutorial on through the dialogs of steps 8 and 9 to the hairstyle button of step 10.
namespace Lumen::Engine {
class Object;
class World;
}  // namespace Lumen::Engine

namespace Lumen {

class DropCoin;

namespace PickupGuide {

constexpr int kCoinStep = 7;

// A coin has landed.
void CoinLanded(DropCoin& coin);
// A coin was tapped and its group collected.
void CoinTapped(Engine::World& world);

}  // namespace PickupGuide
}  // namespace Lumen
