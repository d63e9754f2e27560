#pragma once
// salon-drive's gallery: every registered window and sheet shown with sample content and saved as WindowName.png,
// to look at the whole UI without playing to it.
#include <iosfwd>
#include <string>
#include <vector>

#include "drive.hpp"

namespace Lumen::Engine {
class World;
}

namespace Lumen::Drive {

// Every window registered with the window manager, in the scene's order.
std::vector<std::string> windowNames(Engine::World& world);
// Opens a window as the game does, with a context made from the tables and the running floor (none for a window
// its menu button opens without one).
void openWindow(Engine::World& world, const std::string& name);
// Closes whatever windows are shown, letting their closing run.
void hideWindows(Driver& driver);

// Returns the process's exit code: 0 when every picture was written and nothing logged an error.
int runGallery(const std::string& dir, const DriveOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Lumen::Drive
