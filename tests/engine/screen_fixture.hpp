#pragma once
// A world with an offscreen window of a phone's shape, for tests that draw and look at the result.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"

namespace Lumen::Engine::Testing {

inline std::string sourceDir() { return LUMEN_SOURCE_DIR; }

struct Screen {
  explicit Screen(int width = 540, int height = 960) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Display::Config config;
    config.width = width;
    config.height = height;
    config.hidden = true;
    display = std::make_unique<Display>(config);
    world = std::make_unique<World>();
    input = &world->addSystem<Input>(display->pixelScale());
    renderer = &world->addSystem<Renderer>(display.get());
  }
  ~Screen() {
    world.reset();  // the world's textures and passes go before the window
  }
  void frame(float dt = 1 / 60.f) { world->tick(dt); }
  void shot(const std::string& name) { display->screenshot(name); }
  // Reads one drawn pixel (call after a frame and before anything else draws) as 0xRRGGBB.
  uint32_t pixel(int x, int y) const {
    uint8_t rgba[4] = {};
    SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(display->renderer(), &r, SDL_PIXELFORMAT_ABGR8888, rgba, 4);
    return (uint32_t{rgba[0]} << 16) | (uint32_t{rgba[1]} << 8) | rgba[2];
  }
  void mouse(int type, float x, float y) {
    SDL_Event e{};
    e.type = static_cast<Uint32>(type);
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<Sint32>(x);
      e.motion.y = static_cast<Sint32>(y);
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<Sint32>(x);
      e.button.y = static_cast<Sint32>(y);
    }
    input->feed(e);
  }
  void tap(float x, float y) {
    mouse(SDL_MOUSEBUTTONDOWN, x, y);
    frame();
    mouse(SDL_MOUSEBUTTONUP, x, y);
    frame();
  }

  std::unique_ptr<Display> display;
  std::unique_ptr<World> world;
  Input* input = nullptr;
  Renderer* renderer = nullptr;
};

}  // namespace Lumen::Engine::Testing
