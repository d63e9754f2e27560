#pragma once
// The frame's drawing: textured triangles in screen pixels, merged into as few SDL_RenderGeometry calls (batches) as
// texture and clip changes allow. Everything visible goes through one of these. A draw joins an earlier batch of its
// texture and clip when nothing drawn since then covers any of its pixels, so that the picture is the same as when
// each draw came in order; the batches are submitted at the end of the frame. Draws wholly off the screen or
// outside the clip are dropped.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

struct SDL_Renderer;

namespace Lumen::Engine {

class Texture;

struct Vertex {
  Vec2 pos{};  // screen pixels, y down
  Color color;
  Vec2 uv{};  // 0..1 over the texture
};

class DrawList {
 public:
  void begin(SDL_Renderer* renderer);
  // Ends the frame's drawing; returns the number of batches it took.
  int end();

  // `indices` may be empty for a plain triangle list. A null texture draws flat colour.
  void triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices = {});
  // Corners clockwise from the top-left on screen; `uv` in texture pixels.
  void quad(const Texture* texture, const Vec2 corners[4], const Rect& uv, const Color& color);
  void rect(const Rect& screen, const Color& color);
  void image(const Texture* texture, const Rect& screen, const Rect& uv, const Color& color);

  // Clipping nests: each push intersects with the one before. Rectangles in screen pixels.
  void pushClip(const Rect& screen);
  void popClip();
  const Rect* clip() const { return clips_.empty() ? nullptr : &clips_.back(); }

  int batches() const { return batches_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  // Draws of one texture and clip, with the screen rectangles they cover.
  struct Batch {
    const Texture* texture = nullptr;
    bool clipped = false;
    Rect clip;
    std::vector<Rect> covers;
    std::vector<float> xy;
    struct Rgba8 {
      uint8_t r, g, b, a;
    };
    std::vector<Rgba8> colors;
    std::vector<float> uv;
    std::vector<int> indices;
  };
  Batch& batchFor(const Texture* texture, const Rect& covers);
  void submit(const Batch& batch);

  SDL_Renderer* renderer_ = nullptr;
  Rect screen_;  // the renderer's output, when it has one
  bool hasScreen_ = false;
  std::vector<Rect> clips_;
  std::vector<Batch> pool_;  // kept across frames for their storage; the first `used_` are this frame's
  size_t used_ = 0;
  int batches_ = 0;
};

}  // namespace Lumen::Engine
