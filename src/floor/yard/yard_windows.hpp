#pragma once
// Opens a window of the HUD by name over whatever window is shown, from a tap on the floor. A window that this
// build does not carry is a warning, not a failure: the floor goes on.
#include <any>
#include <string>

namespace Lumen {

// True when the window was there and opened.
bool OpenYardWindow(const std::string& called, std::any context);

}  // namespace Lumen
