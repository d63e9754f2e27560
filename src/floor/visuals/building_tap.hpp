#pragma once
// What a tap on a building or its placeholder does: it is ignored during the tutorial, over a window and at the
// end of a camera drag; a building of a centre still locked only logs; otherwise a built building hears
// "OnTargetClick" and a building still to build opens its building window (when the building it needs is there).
#include <string>

namespace Lumen::Engine {
class Object;
class World;
}  // namespace Lumen::Engine

namespace Lumen::BuildingTap {

// The tutorial runs, the pointer is over a window, or the last touch was a camera drag.
bool Ignored(const Engine::World& world);
// A building of the back yard or the perfume quarter while that centre is locked: logged, true.
bool CentreLocked(int group);
// The log line of a tap, and the free finger taken away for the first barber chair.
void Noted(int group);
// "BtnClick" (when asked) and the building window with the building's row at its saved level, opened from the
// building list. A window not in the game yet is logged.
void OpenInfo(int group, bool withSound);
// The group of a building as a whole number; logged and -1 when it is none.
int GroupOf(const std::string& groupId);

}  // namespace Lumen::BuildingTap
