#pragma once
// salon-drive's play scripts: one command a line, arguments separated by blanks, quoted when they hold blanks.
//
//   wait 2.5
//   until "BottomMenu/AdornIcon" 10
//   tap AdornIcon
//   expect Title "Styling Chair"
#include <stdexcept>
#include <string>
#include <vector>

namespace Lumen::Drive {

struct ScriptLine {
  int number = 0;
  std::string command;
  std::vector<std::string> args;
  std::string text;  // the line as written, for messages
};

class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& cause) : std::runtime_error("line " + std::to_string(line) + ": " + cause) {}
};

// Parses and checks every line before anything runs, so a typo at the end fails at once.
std::vector<ScriptLine> parseScript(const std::string& text);
float seconds(const ScriptLine& line, size_t index);
float number(const ScriptLine& line, size_t index);

}  // namespace Lumen::Drive
