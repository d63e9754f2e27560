#pragma once
// The main scene's start-up on its UI root: hands the tutorial its panel, registers every window, picks the music
// (the New Year tune while a seasonal decoration is chosen), shows the daily welcome banner, spawns the first
// comment bubbles and checks for finished appointments once a second. Every press on the screen leaves a small
// click effect where it landed.
#include "core/scenes/canvas_m.hpp"
#include "engine/core/routine.hpp"

namespace Lumen {

class MainCanvas final : public CanvasM {
 public:
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // The music for the chosen decorations: the New Year tune when one is chosen (kept when it already plays), else
  // "BGM", restarted.
  void PickMusic(bool restartNewYear);

 private:
  Engine::Routine StartGame();
  int musicHandler_ = 0;
};

}  // namespace Lumen
