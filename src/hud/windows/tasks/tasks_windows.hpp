#pragma once
// What the task windows share: the reward's flight to its HUD counter, its gain analytics and the currency pictures.
#include <cstdint>
#include <string>

namespace Lumen::Engine {
class Object;
struct Sprite;
class World;
}  // namespace Lumen::Engine

namespace Lumen::TaskWindows {
// Flies `count` icons of currency `type` (0 silver, 1 gold, 2 prestige) from `from` to its HUD counter.
void FlyReward(const Engine::Object& from, int type, int64_t amount, int count);
// The gain analytics of a reward paid at `place` ("achievement", "daily_task", "scheduled_task").
void ReportGain(const std::string& place, int type, int64_t amount);
}  // namespace Lumen::TaskWindows
