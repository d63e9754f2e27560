#pragma once
// salon-drive runs the real game without a screen, on a simulated clock and as fast as it can, following a play
// script; it draws only for screenshots. It fails, naming the line, when a line fails or the game logs an error.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "script.hpp"

namespace Lumen::Drive {

struct DriveOptions {
  std::string saveDir;  // empty: a fresh temporary folder, removed afterwards
  uint64_t seed = 1;
  std::string now = "2026-03-02 09:00:00";
  std::string language;
  int width = 540, height = 960;
  bool developer = false;
  std::string scene = "Playground";  // "Start" for the game proper
};

// Returns the process's exit code: 0 when every line passed.
int runScript(const std::vector<ScriptLine>& lines, const DriveOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Lumen::Drive
