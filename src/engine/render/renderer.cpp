/*
 * Keeps the passes sorted by order and, when there is a visible display to draw on, clears it and
 * runs them into one draw list, whose end() submits the batches.
 */
#include "engine/render/renderer.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/render/display.hpp"

namespace Lumen::Engine {

Renderer::Renderer(Display* display) : display_(display) {}

Vec2 Renderer::screenSize() const { return display_ ? display_->size() : headlessSize_; }

int Renderer::addPass(int order, Pass pass) {
  int id = nextId_++;
  Entry e{id, order, std::move(pass)};
  // Passes of equal order run in the order they were added.
  auto at = std::upper_bound(passes_.begin(), passes_.end(), order, [](int o, const Entry& x) { return o < x.order; });
  passes_.insert(at, std::move(e));
  return id;
}

void Renderer::removePass(int id) {
  std::erase_if(passes_, [id](const Entry& e) { return e.id == id; });
}

void Renderer::draw() {
  if (!display_ || !enabled || display_->minimized()) return;
  SDL_Renderer* r = display_->renderer();
  SDL_SetRenderDrawColor(r, static_cast<Uint8>(clearColor.r * 255), static_cast<Uint8>(clearColor.g * 255),
                         static_cast<Uint8>(clearColor.b * 255), 255);
  SDL_RenderClear(r);
  list_.begin(r);
  // Changes made during the frame take effect in the next: a pass removed now still runs once
  // more.
  auto passes = passes_;  // a pass may add or remove passes
  for (auto& p : passes) p.pass(list_);
  lastBatches_ = list_.end();
}

}  // namespace Lumen::Engine
