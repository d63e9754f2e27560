/*
 * Drives the program from one thread: each pass drains the SDL events, ticks the world, presents
 * the picture and sleeps off the rest of the frame. Window events are handled here and the others
 * go to the input, which must have them before the tick that uses them. While paused, a pass just
 * waits for events.
 */
#include "engine/loop/main_loop.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/display.hpp"

namespace Lumen::Engine {

MainLoop::MainLoop(World& world, Display& display, Input& input) : world_(world), display_(display), input_(input) {}

int MainLoop::run() {
  Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  bool paused = false;
  while (!quit_) {
    SDL_Event ev;
    // While minimised, wait for the window to come back instead of spinning.
    bool got = paused ? SDL_WaitEventTimeout(&ev, 250) != 0 : SDL_PollEvent(&ev) != 0;
    while (got) {
      switch (ev.type) {
        case SDL_QUIT:  // also SIGINT and SIGTERM, which SDL turns into this event
          quit_ = true;
          break;
        case SDL_WINDOWEVENT:
          if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED && !paused) {
            paused = true;
            world_.pause(true);
          } else if ((ev.window.event == SDL_WINDOWEVENT_RESTORED || ev.window.event == SDL_WINDOWEVENT_SHOWN ||
                      ev.window.event == SDL_WINDOWEVENT_EXPOSED) &&
                     paused && !display_.minimized()) {
            paused = false;
            world_.pause(false);
            // Restarting the clock keeps the minimised time out of the next delta.
            last = SDL_GetPerformanceCounter();
          } else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            input_.setPixelScale(display_.pixelScale());
            if (onResize) onResize();
          }
          break;
        default:
          input_.feed(ev);
      }
      got = SDL_PollEvent(&ev) != 0;
    }
    if (quit_) break;
    // No sleep is needed on this way round, since the timed wait above sets the pace and lets
    // quit_ be checked again.
    if (paused) continue;

    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(freq));
    last = now;
    // A long stall (a debugger, a slow disk) must not turn into one giant simulation step.
    world_.tick(std::min(dt, 0.1f), true);
    display_.present();

    // The lower bound of 1 avoids dividing by zero. At 60 fps the budget is 16.67 ms; after 5.2 ms
    // of work the delay is 11.47, cut to 11 whole milliseconds.
    double frameBudget = 1.0 / std::max(1, targetFps);
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(freq);
    if (spent < frameBudget) SDL_Delay(static_cast<Uint32>((frameBudget - spent) * 1000.0));
  }
  world_.quit();
  return 0;
}

}  // namespace Lumen::Engine
