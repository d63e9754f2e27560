#pragma once
// The desktop frame loop: pumps window events into input, ticks the world at up to the target rate and sleeps in
// between, pauses the world while the window is minimised (drawing nothing), and runs the quit hook on closing the
// window, SIGINT or SIGTERM.
#include <functional>

namespace Lumen::Engine {

class World;
class Display;
class Input;

class MainLoop {
 public:
  MainLoop(World& world, Display& display, Input& input);

  // Called when the drawable size changes (density or window size), with the new size's pixel scale.
  std::function<void()> onResize;
  int targetFps = 60;

  // Runs until quit; returns the process exit code.
  int run();
  void requestQuit() { quit_ = true; }

 private:
  World& world_;
  Display& display_;
  Input& input_;
  bool quit_ = false;
};

}  // namespace Lumen::Engine
