#pragma once
// One running game: it owns the engine (world, systems, layouts, scenes) and the save, and is handed its clock,
// random seed and display. Nothing about a game lives in a static, so a test or salon-drive can start, quit and
// start again many times in one process.
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/math.hpp"
#include "engine/platform/random.hpp"
#include "engine/prefs/preferences.hpp"

namespace Lumen {

class BootContext;
class GameWiringHolder;

namespace Engine {
class World;
class Input;
class Renderer;
class Display;
class Clock;
class Layouts;
class Scenes;
}  // namespace Engine

// Why a game could not start, in words for the player (a locked or unusable save folder, missing assets).
class GameStartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct GameSetup {
  std::filesystem::path assets;
  std::filesystem::path saveDir;
  Engine::Display* display = nullptr;  // none: headless, nothing is drawn unless asked
  Engine::Vec2 screen{540, 960};       // the drawable size when headless
  const Engine::Clock* clock = nullptr;
  uint64_t seed = 0;
  bool developer = false;
};

class Game {
 public:
  explicit Game(const GameSetup& setup);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Engine::World& world() const { return *world_; }
  Engine::Input& input() const { return *input_; }
  Engine::Renderer& renderer() const { return *renderer_; }
  Engine::Layouts& layouts() const { return *layouts_; }
  Engine::Scenes& scenes() const { return *scenes_; }
  Engine::Preferences& prefs() const { return *prefs_; }
  Engine::Random& random() { return random_; }
  const Engine::Clock& clock() const { return *setup_.clock; }
  const GameSetup& setup() const { return setup_; }
  // The boot's host answers, the managers of the other layers and what the saving hooks ask of the player state.
  BootContext& boot() const { return *boot_; }
  // What opening the save found; its message is logged, and the floor tells the player in their language.
  const Engine::PreferencesReport& saveReport() const { return saveReport_; }

  // Loads a scene; the game proper begins with "Start". A boot that fails is a GameStartError naming the reason,
  // and the save is then left as it was.
  void start(const std::string& scene);
  // The drawable size changed: drawings are rasterised again at the new density, so they stay sharp.
  void resized();
  void frame(float delta, bool draw);
  // The quit hook: components save, then the store flushes. Safe to call twice.
  void quit();

  // The game asked to be started afresh (the language changed): whoever runs it quits this game, destroys it and
  // makes a new one from the same setup. `onRestartRequested` is told at once, from inside the frame.
  bool restartRequested() const { return restartRequested_; }
  std::function<void()> onRestartRequested;

 private:
  GameSetup setup_;
  Engine::Random random_;
  std::unique_ptr<Engine::Preferences> prefs_;  // outlives the wiring: the store and billing write to it
  std::unique_ptr<GameWiringHolder> wiring_;    // outlives the world: the bridge and managers the world refers to
  Engine::PreferencesReport saveReport_;
  std::unique_ptr<Engine::World> world_;
  Engine::Input* input_ = nullptr;
  Engine::Renderer* renderer_ = nullptr;
  Engine::Layouts* layouts_ = nullptr;
  Engine::Scenes* scenes_ = nullptr;
  BootContext* boot_ = nullptr;
  bool quit_ = false;
  bool bootFailed_ = false;
  bool restartRequested_ = false;
};

}  // namespace Lumen
