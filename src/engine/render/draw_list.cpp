#include "engine/render/draw_list.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/texture.hpp"

namespace Lumen::Engine {

namespace {

uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// How many batches back a draw looks for one to join, and how many rectangles a batch keeps before it counts as
// covering their union: both bound the work a draw costs.
constexpr size_t kLookBack = 48;
constexpr size_t kCoversKept = 24;

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect unite(const Rect& a, const Rect& b) {
  float l = std::min(a.x, b.x), t = std::min(a.y, b.y);
  float r = std::max(a.x + a.w, b.x + b.w), d = std::max(a.y + a.h, b.y + b.h);
  return {l, t, r - l, d - t};
}

bool sameRect(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// The whole pixels a clip lets through, as the renderer is given them.
Rect scissor(const Rect& c) { return {std::floor(c.x), std::floor(c.y), std::ceil(c.w), std::ceil(c.h)}; }

}  // namespace

void DrawList::begin(SDL_Renderer* renderer) {
  renderer_ = renderer;
  int w = 0, h = 0;
  hasScreen_ = renderer && SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && w > 0 && h > 0;
  screen_ = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  clips_.clear();
  used_ = 0;
  batches_ = 0;
}

int DrawList::end() {
  for (size_t i = 0; i < used_; ++i) submit(pool_[i]);
  batches_ = static_cast<int>(used_);
  used_ = 0;
  if (renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
  return batches_;
}

void DrawList::submit(const Batch& b) {
  if (!renderer_) return;
  if (b.clipped) {
    const Rect c = scissor(b.clip);
    SDL_Rect r{static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.w), static_cast<int>(c.h)};
    SDL_RenderSetClipRect(renderer_, &r);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  static_assert(sizeof(Batch::Rgba8) == sizeof(SDL_Color));
  SDL_RenderGeometryRaw(renderer_, b.texture ? b.texture->sdl() : nullptr, b.xy.data(), 2 * sizeof(float),
                        reinterpret_cast<const SDL_Color*>(b.colors.data()), sizeof(SDL_Color), b.uv.data(),
                        2 * sizeof(float), static_cast<int>(b.colors.size()), b.indices.data(),
                        static_cast<int>(b.indices.size()), sizeof(int));
}

DrawList::Batch& DrawList::batchFor(const Texture* texture, const Rect& drawn) {
  const bool clipped = !clips_.empty();
  const Rect clip = clipped ? clips_.back() : Rect{};
  // What the draw may change: inside the clip's whole pixels, which can reach a pixel beyond the clip itself.
  const Rect cover = clipped ? drawn.intersect(scissor(clip)) : drawn;
  auto keep = [&](Batch& b) -> Batch& {
    if (b.covers.size() < kCoversKept) {
      b.covers.push_back(cover);
      return b;
    }
    // Full: the new rectangle joins the kept one it enlarges least, so that the batch still covers only the
    // neighbourhoods of its draws and not all between them.
    size_t best = 0;
    float growth = 1e30f;
    for (size_t i = 0; i < b.covers.size(); ++i) {
      Rect u = unite(b.covers[i], cover);
      float g = u.w * u.h - b.covers[i].w * b.covers[i].h;
      if (g < growth) {
        growth = g;
        best = i;
      }
    }
    b.covers[best] = unite(b.covers[best], cover);
    return b;
  };
  const size_t stop = used_ > kLookBack ? used_ - kLookBack : 0;
  for (size_t i = used_; i-- > stop;) {
    Batch& b = pool_[i];
    if (b.texture == texture && b.clipped == clipped && (!clipped || sameRect(b.clip, clip))) return keep(b);
    if (std::any_of(b.covers.begin(), b.covers.end(), [&](const Rect& r) { return overlaps(r, cover); })) break;
  }
  if (used_ == pool_.size()) pool_.emplace_back();
  Batch& b = pool_[used_++];
  b.texture = texture;
  b.clipped = clipped;
  b.clip = clip;
  b.covers.clear();
  b.xy.clear();
  b.colors.clear();
  b.uv.clear();
  b.indices.clear();
  return keep(b);
}

void DrawList::triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (vertices.empty()) return;
  if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
  // The pixels the triangles may touch: their bounds and one pixel around for smoothing and filtering.
  float l = vertices[0].pos.x, t = vertices[0].pos.y, r = l, d = t;
  for (const Vertex& v : vertices) {
    l = std::min(l, v.pos.x);
    r = std::max(r, v.pos.x);
    t = std::min(t, v.pos.y);
    d = std::max(d, v.pos.y);
  }
  const Rect bounds{l - 1, t - 1, r - l + 2, d - t + 2};
  // What falls wholly outside the screen or the clip shows nothing, and costs no batch.
  if (hasScreen_ && !overlaps(bounds, screen_)) return;
  if (!clips_.empty() && !overlaps(bounds, scissor(clips_.back()))) return;
  Batch& b = batchFor(texture, bounds);
  int base = static_cast<int>(b.colors.size());
  for (const Vertex& v : vertices) {
    b.xy.push_back(v.pos.x);
    b.xy.push_back(v.pos.y);
    b.colors.push_back({channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)});
    b.uv.push_back(v.uv.x);
    b.uv.push_back(v.uv.y);
  }
  if (indices.empty()) {
    for (int i = 0; i < static_cast<int>(vertices.size()); ++i) b.indices.push_back(base + i);
  } else {
    for (int i : indices) b.indices.push_back(base + i);
  }
}

void DrawList::quad(const Texture* texture, const Vec2 corners[4], const Rect& uv, const Color& color) {
  float tw = texture ? static_cast<float>(texture->width()) : 1.f;
  float th = texture ? static_cast<float>(texture->height()) : 1.f;
  float u0 = uv.x / tw, v0 = uv.y / th, u1 = (uv.x + uv.w) / tw, v1 = (uv.y + uv.h) / th;
  Vertex v[4] = {{corners[0], color, {u0, v0}},
                 {corners[1], color, {u1, v0}},
                 {corners[2], color, {u1, v1}},
                 {corners[3], color, {u0, v1}}};
  static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
  triangles(texture, v, kIdx);
}

void DrawList::rect(const Rect& r, const Color& color) {
  Vec2 c[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  quad(nullptr, c, {0, 0, 1, 1}, color);
}

void DrawList::image(const Texture* texture, const Rect& r, const Rect& uv, const Color& color) {
  Vec2 c[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  quad(texture, c, uv, color);
}

void DrawList::pushClip(const Rect& screen) {
  clips_.push_back(clips_.empty() ? screen : clips_.back().intersect(screen));
}

void DrawList::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}

}  // namespace Lumen::Engine
