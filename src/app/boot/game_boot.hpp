#pragma once
// The boot of the whole game, run when the first scene creates its game manager: the engine's pace, the host's
// switches, the managers in their fixed order, then the switch to the main scene through the loading scene. After
// that it saves when the game is paused, quits, restarts or goes, and replays the music when the game comes back.
//
// A boot that fails stops at the failing step and keeps the reason (bootFailure()); the game then says why and
// ends without writing the save, whose managers may be half made.
#include <memory>

#include "core/game_manager.hpp"

namespace Lumen {

class BootContext;
class ScenesManager;
class SoundManager;

// Holds nothing: the game's tasks live in the player state. Its Instance marks that the boot got past it.
class TaskManager {
 public:
  TaskManager() { Instance = this; }
  ~TaskManager() {
    if (Instance == this) Instance = nullptr;
  }
  TaskManager(const TaskManager&) = delete;
  TaskManager& operator=(const TaskManager&) = delete;
  static TaskManager* Instance;
};

class GameBoot final : public GameManager {
 public:
  GameBoot();
  ~GameBoot() override;

  void awake() override;
  void update() override;
  void onPause(bool paused) override;
  void onQuit() override;
  void onDestroy() override;
  void OnRestartGame() override;

  BootContext& context() const;

 private:
  void boot();
  void step(const char* name, const std::function<void()>& fn);
  // The pause's first four steps: the mail-box guide flag, the full save, the two analytics properties.
  void saveAndReport(bool withAnalytics);

  std::unique_ptr<ScenesManager> scenes_;
  std::unique_ptr<SoundManager> sound_;
  std::unique_ptr<TaskManager> tasks_;
};

}  // namespace Lumen
