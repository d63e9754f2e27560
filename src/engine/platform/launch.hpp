#pragma once
// Handing the player over to other programs: a web page in the desktop's browser, and the game itself started
// afresh (after the language changes).
#include <string>
#include <string_view>
#include <vector>

namespace Lumen::Engine {

// Opens an http:// or https:// page with xdg-open, the address passed as one argument and no shell in between.
// Anything else, or a program that cannot be started, is logged and gives false.
bool openWebPage(std::string_view url);

// Replaces this process with a new run of the same executable given `arguments` (argv[0] first). Returns only when
// that fails, with false and a log line. Close the preferences first so their lock is free for the new run.
bool relaunch(const std::vector<std::string>& arguments);

// Whether openWebPage would accept the address: the scheme, a host, and no blanks or control characters.
bool isWebAddress(std::string_view url);

}  // namespace Lumen::Engine
