/*
 * Builds a whole game in the constructor, then runs it through start(), frame() and quit(). The
 * save is opened first, because services and wiring take references to the store and an unusable
 * save has to stop the game before a world exists. Systems follow, each handed the ones it depends
 * on, so their order cannot be shuffled freely. Component types are registered last, ahead of the
 * scene that start() loads. A boot failure found in start() is remembered, and quit() then skips
 * the final flush.
 */
#include "app/game.hpp"

#include <algorithm>
#include <cmath>

#include "app/assets.hpp"
#include "app/boot/boot_context.hpp"
#include "app/boot/game_wiring.hpp"
#include "app/boot/register_types.hpp"
#include "app/playground/playground_panel.hpp"
#include "app/playground/wanderer.hpp"
#include "core/game_manager.hpp"
#include "core/utils/game_services.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/anim/skeletons.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/path/path_finder.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/colliders.hpp"
#include "engine/physics/renderable_draw_order.hpp"
#include "engine/platform/clock.hpp"
#include "engine/pool/object_pool.hpp"
#include "engine/render/display.hpp"
#include "engine/render/render_types.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/world_pass.hpp"
#include "engine/text/text_engine.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace Lumen {

using namespace Engine;

// Throws when the clock is null or the save cannot be used. The destructor does not run after a
// throw here; the members already built are destroyed in reverse order of declaration, so the
// world goes before the wiring and the wiring before the store.
Game::Game(const GameSetup& setup) : setup_(setup), random_(setup.seed) {
  if (!setup_.clock) throw std::invalid_argument("a game needs a clock");
  auto opened = Preferences::open(setup_.saveDir, *setup_.clock);
  saveReport_ = opened.report;
  if (!opened.report.usable()) throw GameStartError(opened.report.message);
  prefs_ = std::move(opened.store);

  world_ = std::make_unique<World>();
  world_->addSystem<GameServices>(random_, *prefs_);
  boot_ = &world_->addSystem<BootContext>();
  // Only these two outcomes are passed on to the boot context; with any other usable status,
  // saveFound keeps its initial value.
  if (saveReport_.status == PreferencesOpen::Restored) boot_->saveFound = BootContext::SaveFound::Restored;
  if (saveReport_.status == PreferencesOpen::Reset) boot_->saveFound = BootContext::SaveFound::Reset;
  // Systems run their frame steps in the order they are added.
  input_ = &world_->addSystem<Input>(setup_.display ? setup_.display->pixelScale() : 1.f);
  layouts_ = &world_->addSystem<Layouts>(*world_, setup_.assets / "layouts");
  scenes_ = &world_->addSystem<Scenes>(*world_, *layouts_);
  renderer_ = &world_->addSystem<Renderer>(setup_.display);
  renderer_->setHeadlessSize(setup_.screen);
  auto& sprites = world_->addSystem<SpriteLibrary>(*renderer_, setup_.assets / "art");
  auto& pass = world_->addSystem<WorldPass>(*world_, *renderer_);
  // The view is handed over as a function, so it can be asked for when it is needed instead of
  // being fixed at this moment.
  auto& colliders = world_->addSystem<Colliders>(
      *world_, *input_, [&pass] { return pass.view(); }, renderableDrawOrder);
  // A collider on a UI object (a dragged copy) is laid out in canvas space.
  colliders.setScreenMapping([](const Object& o, Vec2 p) {
    auto* rect = o.get<RectTransform>();
    return rect ? rect->toScreen(p) : o.transformPoint(p);
  });
  world_->addSystem<TextEngine>(renderer_, (setup_.assets / "fonts").string());
  auto& ui = world_->addSystem<UiSystem>(*world_);
  ui.spriteResolver = [&sprites](const std::string& name) { return &sprites.get(name); };
  ui.worldView = [&pass] { return pass.view(); };
  world_->addSystem<Tweens>(*world_);
  world_->addSystem<ObjectPool>(*world_, *layouts_);
  world_->addSystem<PathFinder>(*world_);
  world_->addSystem<Skeletons>(*world_, setup_.assets / "skeletons", spritesFrom(sprites));
  Audio::Options sound;
  // A headless game asks for no sound device, so it can run on a machine without one.
  sound.openDevice = setup_.display != nullptr;
  world_->addSystem<Audio>(*world_, setup_.assets / "sounds", sound);

  // Needs the renderer and the sprite library, both added above. It comes before the drawings are
  // prepared so that they are made at the density of the actual window.
  resized();
  // The loading screen's drawings are rasterised beside the boot (the loading scene prepares its target's).
  if (setup_.display) sprites.prepare(spritesInLayouts(layouts_->directory(), "Loading", false, sprites));
  registerRenderTypes(*layouts_);
  registerUiTypes(*layouts_);
  registerPhysicsTypes(*layouts_);
  registerAnimTypes(*layouts_);
  PathFinder::registerTypes(*layouts_);
  registerBootTypes(*layouts_);
  // The wiring keeps company with objects it does not own: the clock comes from the caller and has
  // to outlive the game.
  wiring_ = std::make_unique<GameWiringHolder>(*boot_, *world_, setup_.assets, random_, *setup_.clock, *prefs_,
                                               setup_.developer);
  wiring_->onRestart([this] {
    // Set before the callback runs, so the flag is already true for a listener that reads it, and
    // it stays readable after the main loop has ended.
    restartRequested_ = true;
    if (onRestartRequested) onRestartRequested();
  });
  world_->addSystem<PlaygroundRandom>(random_);
  registerPlaygroundTypes(*layouts_);
  registerPlaygroundPanel(*layouts_);
}

// Covers an owner that never called quit(), for example when start() threw; after an earlier
// quit() the call returns at once.
Game::~Game() {
  quit();
  world_.reset();  // components go before the store they may write to
}

void Game::start(const std::string& scene) {
  scenes_->load(scene);
  if (GameManager* gm = GameManager::Instance; gm && !gm->bootFailure().empty()) {
    // Has to be set before the throw: unwinding destroys the game, and the quit() in its
    // destructor reads this flag to leave the save alone.
    bootFailed_ = true;
    throw GameStartError("Lumen Salon could not start: " + gm->bootFailure());
  }
}

void Game::resized() {
  if (!setup_.display) return;
  // Art is drawn for the 1080 x 1920 canvas; the world may be zoomed in up to about twice that.
  Vec2 size = renderer_->screenSize();
  // The tighter side decides. A 600 x 1000 window gives min(0.556, 0.521) = 0.521; doubled for
  // zoom and rounded up to the next quarter, that is a density of 1.25. Quarter steps mean that
  // small changes of size often keep the same density, and the check below then skips setting it
  // again.
  float canvas = std::min(size.x / 1080.f, size.y / 1920.f);
  float density = std::clamp(std::ceil(canvas * 2.f * 4.f) / 4.f, 0.5f, 4.f);
  auto& sprites = world_->system<SpriteLibrary>();
  if (density != sprites.density()) sprites.setDensity(density);
}

void Game::frame(float delta, bool draw) { world_->tick(delta, draw); }

void Game::quit() {
  if (quit_) return;
  // Set before the world quits, so a call that comes back here from a quit hook does nothing.
  quit_ = true;
  world_->quit();
  // After a failed boot the managers may be half made: what they hold must not replace the player's save.
  if (bootFailed_) return;
  // The components have saved by now, so this flush includes what they wrote. A failure is logged
  // and not thrown, since the destructor comes this way too.
  if (prefs_ && !prefs_->flush()) Log::error("the last save failed: {}", prefs_->lastFlush().message);
}

}  // namespace Lumen
