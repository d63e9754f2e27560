#pragma once
// The real game behind the boot's seams: the desktop host and its bridge, the configuration tables, the player
// state, the windows and the achievements, and the small interfaces the lower layers read them through. A test
// replaces any part of it on the BootContext before the boot runs.
#include <filesystem>
#include <functional>
#include <memory>

namespace Lumen::Engine {
class World;
class Random;
class Clock;
class Preferences;
}  // namespace Lumen::Engine

namespace Lumen {

class BootContext;

struct GameWiring;

// What the wiring keeps for the game's life (the host, the analytics and billing fronts, the bridge's settings).
class GameWiringHolder {
 public:
  GameWiringHolder(BootContext& ctx, Engine::World& world, const std::filesystem::path& assets, Engine::Random& random,
                   const Engine::Clock& clock, Engine::Preferences& prefs, bool developer);
  ~GameWiringHolder();
  GameWiringHolder(const GameWiringHolder&) = delete;
  GameWiringHolder& operator=(const GameWiringHolder&) = delete;
  // What the desktop host does when the game asks to be started again.
  void onRestart(std::function<void()> restart);

 private:
  std::unique_ptr<GameWiring> parts_;
};

}  // namespace Lumen
