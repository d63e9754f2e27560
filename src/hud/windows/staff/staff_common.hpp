#pragma once
// What the employee windows share: the portrait of an employee, the currency picture of a price, and opening a
// window that a later part of the game provides.
#include <any>
#include <string>

#include "engine/platform/clock.hpp"

namespace Lumen::Engine {
struct Sprite;
class World;
}  // namespace Lumen::Engine

namespace Lumen::StaffWindows {

// The portrait at a row's `Icon` path (backslashes read as slashes), else the employee's head `head` among the
// employee heads; null, with a warning, while neither is drawn.
const Engine::Sprite* Portrait(Engine::World& world, const std::string& icon, const std::string& head);
// "Silver", "Gold" or "Prestige" by the resource table; null when it is missing.
const Engine::Sprite* ResourceSprite(Engine::World& world, const std::string& key);
// The time of the salon's clock, as the red dots read it (the zero time without them).
Engine::LocalTime Now();
// Opens `called` when the scene has it; otherwise a warning and nothing.
bool OpenIfThere(const std::string& calling, const std::string& called, std::any context);

}  // namespace Lumen::StaffWindows
