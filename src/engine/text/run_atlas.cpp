/*
 * Turns the alpha of rendered text into white, tintable pixels and gives each run a slot in a
 * texture. Callers try `find` first and call `add` on a miss; the surface form of `add` extracts
 * coverage with `alphaOf` and passes it to the other, which borders the run and puts it on a page
 * through `place` or in a texture of its own. When either store is full, `reset` empties both, so
 * any `add` may invalidate slots handed out earlier.
 */
#include "engine/text/run_atlas.hpp"

#include <SDL.h>

namespace Lumen::Engine {

namespace {
// The budget counts pixels, borders included: 1024 * 1024 * 2 = 2097152, as much as two pages.
constexpr size_t kMaxOwnPixels = size_t{RunAtlas::kPageSize} * RunAtlas::kPageSize * 2;
}

const AtlasSlot* RunAtlas::find(const std::string& key) const {
  auto it = slots_.find(key);
  return it == slots_.end() ? nullptr : &it->second;
}

void RunAtlas::reset() {
  // What an earlier reset retired has been submitted by now, even where nobody calls releaseRetired.
  retired_.clear();
  // Moving the textures keeps them alive for draws already queued with their pointers.
  for (Page& p : pages_) retired_.push_back(std::move(p.texture));
  for (auto& t : own_) retired_.push_back(std::move(t));
  pages_.clear();
  own_.clear();
  slots_.clear();
  ownPixels_ = 0;
  ++generation_;
}

// Needs `w` no wider than a page, since a new shelf is opened without checking it. A shelf 40 high
// takes runs 30 to 40 high.
bool RunAtlas::place(Page& page, int w, int h, int& x, int& y) {
  for (Shelf& s : page.shelves) {
    // A shelf takes runs up to its height, and not much lower ones, which would waste its space.
    if (h <= s.height && h * 4 >= s.height * 3 && s.x + w <= kPageSize) {
      x = s.x;
      y = s.y;
      s.x += w;
      return true;
    }
  }
  if (page.nextY + h > kPageSize) return false;
  page.shelves.push_back({page.nextY, h, w});
  x = 0;
  y = page.nextY;
  page.nextY += h;
  return true;
}

std::vector<uint8_t> RunAtlas::alphaOf(SDL_Surface* surface, int& w, int& h) {
  w = h = 0;
  if (!surface || surface->w <= 0 || surface->h <= 0) return {};
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return {};
  w = argb->w;
  h = argb->h;
  std::vector<uint8_t> alpha(static_cast<size_t>(w) * static_cast<size_t>(h));
  SDL_LockSurface(argb);
  for (int row = 0; row < h; ++row) {
    // Rows are stepped by `pitch`, in bytes, because a surface may pad its rows.
    const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                        static_cast<ptrdiff_t>(row) * argb->pitch);
    for (int col = 0; col < w; ++col) alpha[static_cast<size_t>(row) * static_cast<size_t>(w) + col] = src[col] >> 24;
  }
  SDL_UnlockSurface(argb);
  if (argb != surface) SDL_FreeSurface(argb);
  return alpha;
}

const AtlasSlot* RunAtlas::add(SDL_Renderer* renderer, const std::string& key, SDL_Surface* surface) {
  int w = 0, h = 0;
  std::vector<uint8_t> alpha = alphaOf(surface, w, h);
  return add(renderer, key, alpha, w, h);
}

const AtlasSlot* RunAtlas::add(SDL_Renderer* renderer, const std::string& key, const std::vector<uint8_t>& alpha,
                               int aw, int ah) {
  // Also catches the empty result of a failed `alphaOf`, before anything is reset.
  if (aw <= 0 || ah <= 0 || alpha.size() < static_cast<size_t>(aw) * static_cast<size_t>(ah)) return nullptr;
  if (renderer != renderer_) {
    reset();
    renderer_ = renderer;
  }
  // A transparent border keeps linear filtering from reaching the neighbours.
  int w = aw + 2, h = ah + 2;
  // The clear pixels are white, not black, so filtering at a glyph's edge fades only its alpha.
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0x00FFFFFFu);
  for (int row = 0; row < ah; ++row) {
    const uint8_t* src = alpha.data() + static_cast<size_t>(row) * static_cast<size_t>(aw);
    uint32_t* dst = pixels.data() + static_cast<size_t>(row + 1) * static_cast<size_t>(w) + 1;
    for (int col = 0; col < aw; ++col) dst[col] = (uint32_t{src[col]} << 24) | 0x00FFFFFFu;
  }

  AtlasSlot slot{};
  // With the border, 1022 pixels is the longest side that fits a page.
  if (w > kPageSize || h > kPageSize) {
    // A run above the whole budget is still stored, after the reset.
    if (ownPixels_ + pixels.size() > kMaxOwnPixels) reset();
    own_.push_back(std::make_unique<Texture>(renderer, w, h, pixels.data(), "text " + key.substr(0, 32)));
    ownPixels_ += pixels.size();
    slot = {own_.back().get(), {1, 1, static_cast<float>(w - 2), static_cast<float>(h - 2)}};
  } else {
    int x = 0, y = 0;
    Page* page = nullptr;
    for (Page& p : pages_) {
      if (place(p, w, h, x, y)) {
        page = &p;
        break;
      }
    }
    if (!page) {
      if (static_cast<int>(pages_.size()) >= kMaxPages) reset();
      std::vector<uint32_t> clear(size_t{kPageSize} * kPageSize, 0x00FFFFFFu);
      pages_.push_back({std::make_unique<Texture>(renderer, kPageSize, kPageSize, clear.data(),
                                                  "text atlas " + std::to_string(pages_.size())),
                        {},
                        0});
      page = &pages_.back();
      // Cannot fail: the page is empty and the run was checked against its size.
      place(*page, w, h, x, y);
    }
    page->texture->update(x, y, w, h, pixels.data());
    slot = {
        page->texture.get(),
        {static_cast<float>(x + 1), static_cast<float>(y + 1), static_cast<float>(w - 2), static_cast<float>(h - 2)}};
  }
  // Map elements stay put when it grows, so this pointer holds until the next reset.
  return &slots_.emplace(key, slot).first->second;
}

}  // namespace Lumen::Engine
