#include "app/game.hpp"

#include "engine/core/layout.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/clock.hpp"
#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"

namespace Lumen {

using namespace Engine;

Game::Game(const GameSetup& setup) : setup_(setup), random_(setup.seed) {
  if (!setup_.clock) throw std::invalid_argument("a game needs a clock");
  auto opened = Preferences::open(setup_.saveDir, *setup_.clock);
  saveReport_ = opened.report;
  if (!opened.report.usable()) throw GameStartError(opened.report.message);
  prefs_ = std::move(opened.store);

  world_ = std::make_unique<World>();
  // Systems run their frame steps in the order they are added.
  input_ = &world_->addSystem<Input>(setup_.display ? setup_.display->pixelScale() : 1.f);
  layouts_ = &world_->addSystem<Layouts>(*world_, setup_.assets / "layouts");
  scenes_ = &world_->addSystem<Scenes>(*world_, *layouts_);
  renderer_ = &world_->addSystem<Renderer>(setup_.display);
  renderer_->setHeadlessSize(setup_.screen);
}

Game::~Game() {
  quit();
  world_.reset();  // components go before the store they may write to
}

void Game::start(const std::string& scene) { scenes_->load(scene); }

void Game::frame(float delta, bool draw) { world_->tick(delta, draw); }

void Game::quit() {
  if (quit_) return;
  quit_ = true;
  world_->quit();
  if (prefs_ && !prefs_->flush()) Log::error("the last save failed: {}", prefs_->lastFlush().message);
}

}  // namespace Lumen
