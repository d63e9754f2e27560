#pragma once
// salon-drive runs the real game without a screen, on a simulated clock and as fast as it can, following a play
// script; it draws only for screenshots. It fails, naming the line, when a line fails or the game logs an error.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/clock.hpp"
#include "script.hpp"

namespace Lumen {
class Game;
class Windows;
}  // namespace Lumen
namespace Lumen::Engine {
class Display;
class Object;
class World;
}  // namespace Lumen::Engine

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

// A script line that did not do what it says.
class LineFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One game under a script's control. Each line throws LineFailed when it fails or when the game logged an error
// while it ran.
class Driver {
 public:
  Driver(const DriveOptions& options, std::ostream& out);
  ~Driver();

  void run(const ScriptLine& line);
  // Runs a line written as in a script.
  void run(const std::string& line);
  // Frames for this long without drawing.
  void runFor(float seconds);
  // One frame, drawn when asked; a restart the game asked for happens here.
  void step(bool draw);
  // Draws a frame and writes it; false when the file cannot be written.
  bool screenshot(const std::string& file);
  // Quits (which saves), moves the clock and starts the game again.
  void restart(float awaySeconds);
  // The game in the background for this long, as a phone keeps it: no frames meanwhile, then one frame of the
  // longest step the main loop hands the game.
  void pause(float seconds);

  Game& game() { return *game_; }
  Engine::Display& display() { return *display_; }
  Engine::World& world();
  // The errors the game logged since the last call, which clears them.
  std::vector<std::string> takeErrors();
  // The shown window in front (each one shown goes to the front of its siblings), or null.
  static Windows* frontWindow();

 private:
  void boot();
  void start();
  void mouse(unsigned type, float x, float y);
  void press(float fromX, float fromY, float toX, float toY);
  std::optional<std::string> savedValue(const std::string& key);
  std::optional<std::string> shownText(Engine::Object& o);
  void tree(Engine::Object& o, int depth);

  DriveOptions options_;
  std::ostream& out_;
  Engine::SimulatedClock clock_{Engine::LocalTime{}};
  std::filesystem::path saveDir_;
  bool ownSave_ = false;
  std::unique_ptr<Engine::Display> display_;
  std::unique_ptr<Game> game_;
  int sink_ = 0;
  std::vector<std::string> errors_;
  int framesSinceBoot_ = 0;
  bool started_ = false;
  uint64_t boots_ = 0;
};

// Returns the process's exit code: 0 when every line passed.
int runScript(const std::vector<ScriptLine>& lines, const DriveOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Lumen::Drive
