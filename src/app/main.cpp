// Lumen Salon on the desktop: parses the command line, opens the window and runs the game until it is closed.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/assets.hpp"
#include "app/boot/boot_context.hpp"
#include "app/game.hpp"
#include "app/options.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/loop/main_loop.hpp"
#include "engine/platform/clock.hpp"
#include "engine/render/display.hpp"

namespace {

int fail(const std::string& why, bool window) {
  std::fprintf(stderr, "lumen-salon: %s\n", why.c_str());
  if (window) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Lumen Salon", why.c_str(), nullptr);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Lumen;
  auto parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "lumen-salon: %s\n\n%s", parsed.error.c_str(), usage().c_str());
    return 2;
  }
  const Options& opt = parsed.options;
  if (opt.help) {
    std::fputs(usage().c_str(), stdout);
    return 0;
  }
  if (opt.version) {
    std::printf("Lumen Salon %s\n", LUMEN_VERSION);
    return 0;
  }
  try {
    GameSetup setup;
    setup.assets = findAssets();
    setup.saveDir = opt.saveDir.empty() ? defaultSaveDir() : opt.saveDir;
    setup.developer = opt.developer;
    Engine::SystemClock clock;
    setup.clock = &clock;

    Engine::Display::Config config;
    config.width = opt.width;
    config.height = opt.height;
    Engine::Display display(config);
    display.setIcon((setup.assets / "art/app/icon.svg").string());
    display.keepAwake(true);
    setup.display = &display;
    // A change of language starts the game again: this loop quits the game (it saves and the store flushes), lets
    // it go, which frees the save's lock, and boots a new one from the save in the same window. Rebuilding in
    // place rather than replacing the process keeps the window where the player put it and needs nothing of how
    // the program was started (its path, arguments or working folder).
    for (;;) {
      setup.seed = Engine::Random::freshSeed();
      try {
        // A save that could not be read is set aside and logged as the game opens it, and the floor tells the
        // player in their language.
        Game game(setup);
        game.start("Start");
        Engine::MainLoop loop(game.world(), display, game.input());
        loop.targetFps = game.boot().targetFrameRate;
        loop.onResize = [&game] { game.resized(); };
        game.onRestartRequested = [&loop] { loop.requestQuit(); };
        int code = loop.run();
        const bool again = game.restartRequested();
        game.quit();
        if (!again) return code;
        Engine::Log::info("starting the game again");
      } catch (const GameStartError& e) {
        return fail(e.what(), true);
      }
    }
  } catch (const std::exception& e) {
    return fail(e.what(), false);
  }
}
