#pragma once
// Rendered text runs kept in video memory: white glyphs on transparent pixels, packed in shelves on a few large
// pages, so that any colour is a tint and most of a screen's text is one batch. When the pages are full they are
// all dropped and refilled with what is drawn next.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

struct SDL_Renderer;
struct SDL_Surface;

namespace Lumen::Engine {

struct AtlasSlot {
  const Texture* texture;
  Rect uv;  // texture pixels
};

class RunAtlas {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kMaxPages = 6;

  // Changes whenever slots are dropped: a slot pointer kept from an older generation is stale.
  uint32_t generation() const { return generation_; }
  const AtlasSlot* find(const std::string& key) const;
  // Copies the alpha of `surface` into a free place; null when the surface is empty.
  const AtlasSlot* add(SDL_Renderer* renderer, const std::string& key, SDL_Surface* surface);
  // The same for `w` x `h` coverage values (0..255), row by row.
  const AtlasSlot* add(SDL_Renderer* renderer, const std::string& key, const std::vector<uint8_t>& alpha, int w, int h);
  // The coverage of a rendered run, row by row; empty (and w = h = 0) when the surface is.
  static std::vector<uint8_t> alphaOf(SDL_Surface* surface, int& w, int& h);
  // Textures dropped during a frame live until the frame's batches have been submitted.
  void releaseRetired() { retired_.clear(); }
  int pages() const { return static_cast<int>(pages_.size()); }

 private:
  struct Shelf {
    int y, height, x;
  };
  struct Page {
    std::unique_ptr<Texture> texture;
    std::vector<Shelf> shelves;
    int nextY = 0;
  };
  bool place(Page& page, int w, int h, int& x, int& y);
  void reset();

  SDL_Renderer* renderer_ = nullptr;
  std::vector<Page> pages_;
  std::vector<std::unique_ptr<Texture>> own_;  // runs too large for a page
  std::vector<std::unique_ptr<Texture>> retired_;
  std::unordered_map<std::string, AtlasSlot> slots_;
  size_t ownPixels_ = 0;
  uint32_t generation_ = 1;
};

}  // namespace Lumen::Engine
