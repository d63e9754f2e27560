#pragma once
// What the running game hands to the code below it: its random generator and its preferences store. The game adds
// this to its world, so that nothing of a game hides in a static and a test can run many games in turn.
#include "engine/core/world.hpp"
#include "engine/platform/random.hpp"
#include "engine/prefs/preferences.hpp"

namespace Lumen {

class GameServices : public Engine::System {
 public:
  GameServices(Engine::Random& random, Engine::Preferences& prefs) : random(random), prefs(prefs) {}
  Engine::Random& random;
  Engine::Preferences& prefs;
};

}  // namespace Lumen
