#pragma once
// The main scene's start-up on its UI root: hands the tutorial its panel, registers every window, picks the music
// (the New Year tune while a seasonal decoration is chosen), shows the daily welcome banner, spawns the first
// comment bubbles and checks for finished appointments once a second; it points the free hand at the first
// barber chair while the player can afford it. Every press on the screen leaves a small
// click effect where it landed. A save that could not be read whole is told in a toast.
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
  // A save that was not read whole is told on the floor, once: restored from its copy, begun anew, or with values
  // set back.
  Engine::Routine TellSaveFound();
  // Points the free hand at the first barber chair while the player can pay for it and nothing else guides.
  Engine::Routine ShowTips();
  // Takes the free hand away ten seconds after that chair is built.
  Engine::Routine HideFigner();
  int musicHandler_ = 0;
};

}  // namespace Lumen
