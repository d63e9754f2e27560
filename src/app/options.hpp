#pragma once
// The game's command line: where it saves, at what window size, and whether the developer tools are on.
#include <optional>
#include <string>
#include <vector>

namespace Lumen {

struct Options {
  std::string saveDir;        // empty: $XDG_DATA_HOME/lumen-salon
  int width = 0, height = 0;  // 0: fit the screen
  bool developer = false;
  bool help = false;
  bool version = false;
};

// Parses the arguments; a bad one is reported in `error` and leaves the rest untouched.
struct ParsedOptions {
  Options options;
  std::string error;
};
ParsedOptions parseOptions(const std::vector<std::string>& args);
std::string usage();
// $XDG_DATA_HOME/lumen-salon, or ~/.local/share/lumen-salon.
std::string defaultSaveDir();

}  // namespace Lumen
