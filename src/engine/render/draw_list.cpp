#include "engine/render/draw_list.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/texture.hpp"

namespace Lumen::Engine {

namespace {
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
}  // namespace

void DrawList::begin(SDL_Renderer* renderer) {
  renderer_ = renderer;
  texture_ = nullptr;
  clips_.clear();
  clipChanged_ = true;
  batches_ = 0;
  xy_.clear();
  colors_.clear();
  uv_.clear();
  indices_.clear();
}

int DrawList::end() {
  flush();
  if (renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
  return batches_;
}

void DrawList::setState(const Texture* texture) {
  if (texture != texture_ || clipChanged_) {
    flush();
    texture_ = texture;
    if (clipChanged_) {
      clipChanged_ = false;
      if (renderer_) {
        if (clips_.empty()) {
          SDL_RenderSetClipRect(renderer_, nullptr);
        } else {
          const Rect& c = clips_.back();
          SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                     static_cast<int>(std::ceil(c.w)), static_cast<int>(std::ceil(c.h))};
          SDL_RenderSetClipRect(renderer_, &r);
        }
      }
    }
  }
}

void DrawList::flush() {
  if (indices_.empty()) return;
  if (renderer_) {
    static_assert(sizeof(Rgba8) == sizeof(SDL_Color));
    SDL_RenderGeometryRaw(renderer_, texture_ ? texture_->sdl() : nullptr, xy_.data(), 2 * sizeof(float),
                          reinterpret_cast<const SDL_Color*>(colors_.data()), sizeof(SDL_Color), uv_.data(),
                          2 * sizeof(float), static_cast<int>(colors_.size()), indices_.data(),
                          static_cast<int>(indices_.size()), sizeof(int));
  }
  ++batches_;
  xy_.clear();
  colors_.clear();
  uv_.clear();
  indices_.clear();
}

void DrawList::triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (vertices.empty()) return;
  if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
  setState(texture);
  int base = static_cast<int>(colors_.size());
  for (const Vertex& v : vertices) {
    xy_.push_back(v.pos.x);
    xy_.push_back(v.pos.y);
    colors_.push_back({channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)});
    uv_.push_back(v.uv.x);
    uv_.push_back(v.uv.y);
  }
  if (indices.empty()) {
    for (int i = 0; i < static_cast<int>(vertices.size()); ++i) indices_.push_back(base + i);
  } else {
    for (int i : indices) indices_.push_back(base + i);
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
  clipChanged_ = true;
}

void DrawList::popClip() {
  if (!clips_.empty()) clips_.pop_back();
  clipChanged_ = true;
}

}  // namespace Lumen::Engine
