/*
 * Turns a sprite, a draw mode and a material into textured quads on the draw list. drawWorld picks
 * the sprite to show, reduces the object's transform to an affine map and cuts the local rectangle
 * into pieces: nine for a sliced picture, one for a plain one, a grid of spans for a tiled or
 * scrolling one. worldBounds works from the same size, pivot and flips, so the two must change
 * together. load fills the fields from properties and fetches the sprite last.
 */
#include "engine/render/sprite_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <sstream>
#include <vector>

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/texture.hpp"

namespace Lumen::Engine {

namespace {

// A stretch of one axis and the part of the picture (0..1) shown on it.
struct Span {
  float from, to, f0, f1;
};

// Covers [a, b] with copies of a picture `tile` long, starting `phase` (0..1) into the picture; this is how a
// scrolling picture wraps around although the texture does not.
void repeat(float a, float b, float tile, float phase, std::vector<Span>& out) {
  // Cleared before the length check, so a picture without length yields no spans and the caller's
  // reused buffer holds none from an earlier call.
  out.clear();
  if (tile <= 0) return;
  float pos = a, f = phase;
  // From 0 to 2.5 with tile 1 and phase 0.25 this gives 0..0.75 showing 0.25..1, then 0.75..1.75
  // showing 0..1, then 1.75..2.5 showing 0..0.75. The tolerance drops a sliver left by rounding;
  // the guard caps the spans at 4096, and what lies beyond stays uncovered.
  for (int guard = 0; pos < b - 1e-6f * tile && guard < 4096; ++guard) {
    float end = std::min(b, pos + (1 - f) * tile);
    out.push_back({pos, end, f, f + (end - pos) / tile});
    pos = end;
    f = 0;
  }
}

}  // namespace

void SpriteRenderer::setSprite(const Sprite* sprite) {
  sprite_ = sprite;
  // The cached twin belongs to the previous sprite; kept, it would still be drawn under the grey
  // material.
  grey_ = nullptr;
}

void SpriteRenderer::setSprite(const std::string& name) { setSprite(&world().system<SpriteLibrary>().get(name)); }

Vec2 SpriteRenderer::drawnSize() const {
  if (drawMode != SpriteDrawMode::Simple) return size;
  // A picture 250 art pixels wide measures 2.5 units; `size` plays no part in this mode.
  return sprite_ ? sprite_->size * 0.01f : Vec2{0, 0};
}

const Sprite* SpriteRenderer::drawnSprite() {
  if (!sprite_ || material.kind != Material::Kind::Grey) return sprite_;
  // The twin is fetched at the first grey draw and kept until setSprite.
  if (!grey_) grey_ = &world().system<SpriteLibrary>().greyOf(*sprite_);
  return grey_;
}

bool SpriteRenderer::worldBounds(Rect& out) const {
  if (!sprite_) return false;
  Vec2 sz = drawnSize();
  float x0 = -sprite_->pivot.x * sz.x, y0 = -sprite_->pivot.y * sz.y;
  // Starts inside out, so the first corner sets both ends. All four corners are needed because
  // under rotation any of them may be the outermost.
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 c : {Vec2{x0, y0}, Vec2{x0 + sz.x, y0}, Vec2{x0, y0 + sz.y}, Vec2{x0 + sz.x, y0 + sz.y}}) {
    // Mirrors about the pivot, which is local zero, just as drawWorld does by negating its axes.
    Vec2 w = object().transformPoint({flipX ? -c.x : c.x, flipY ? -c.y : c.y});
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
  }
  out = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  return true;
}

void SpriteRenderer::drawWorld(DrawList& list, const View& view) {
  const Sprite* s = drawnSprite();
  if (!s || !s->texture || alpha <= 0 || color.a <= 0) return;
  const Texture* tex = s->texture;
  Vec2 sz = drawnSize();
  Vec2 picture = s->size * 0.01f;
  float x0 = -s->pivot.x * sz.x, y0 = -s->pivot.y * sz.y, x1 = x0 + sz.x, y1 = y0 + sz.y;

  // The object's transform as an affine map, so each corner costs two multiply-adds.
  const Object& o = object();
  Vec2 origin = o.transformPoint({0, 0});
  // The images of one unit step along x and y, with the translation taken out; a local point lands
  // at origin + ax * lx + ay * ly.
  Vec2 ax = o.transformPoint({1, 0}) - origin, ay = o.transformPoint({0, 1}) - origin;
  if (flipX) ax = -ax;
  if (flipY) ay = -ay;
  Color c = color;
  c.a *= alpha;
  const Rect& r = s->region;
  float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());

  // One piece: local rectangle, and the picture's part as fractions (v counted from the picture's bottom).
  auto piece = [&](float lx0, float ly0, float lx1, float ly1, float fu0, float fv0, float fu1, float fv1) {
    // Drops pieces without area, such as the side column of a slice whose border is zero.
    if (lx1 - lx0 <= 0 || ly1 - ly0 <= 0) return;
    auto at = [&](float lx, float ly) { return view.toScreen(origin + ax * lx + ay * ly); };
    float u0 = (r.x + fu0 * r.w) / tw, u1 = (r.x + fu1 * r.w) / tw;
    // Texture rows count down from the top, so v is turned over: for a region at y 10, 20 high, in
    // a texture 100 high, the full picture runs from 0.1 at the top to 0.3 at the bottom.
    float v0 = (r.y + (1 - fv1) * r.h) / th, v1 = (r.y + (1 - fv0) * r.h) / th;  // v0 is the top
    Vertex v[4] = {{at(lx0, ly1), c, {u0, v0}},
                   {at(lx1, ly1), c, {u1, v0}},
                   {at(lx1, ly0), c, {u1, v1}},
                   {at(lx0, ly0), c, {u0, v1}}};
    static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
    list.triangles(tex, v, kIdx);
  };

  if (drawMode == SpriteDrawMode::Sliced && s->border.any()) {
    const SpriteBorder& b = s->border;
    float l = b.left * 0.01f, rt = b.right * 0.01f, bt = b.bottom * 0.01f, tp = b.top * 0.01f;
    // Too small for its borders: they shrink together, as the picture would.
    if (l + rt > sz.x) {
      // Borders of 0.4 and 0.6 on a width of 0.5 get k = 0.5 and become 0.2 and 0.3; they then
      // meet, leaving the middle column no width.
      float k = sz.x / (l + rt);
      l *= k;
      rt *= k;
    }
    if (bt + tp > sz.y) {
      float k = sz.y / (bt + tp);
      bt *= k;
      tp *= k;
    }
    float xs[4] = {x0, x0 + l, x1 - rt, x1}, ys[4] = {y0, y0 + bt, y1 - tp, y1};
    // Taken from the unshrunk borders in art pixels, so a shrunk corner still shows its whole part
    // of the picture. A left border of 20 on a picture 200 wide ends at 0.1.
    float us[4] = {0, b.left / s->size.x, 1 - b.right / s->size.x, 1};
    float vs[4] = {0, b.bottom / s->size.y, 1 - b.top / s->size.y, 1};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) piece(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
    return;
  }

  // Outside Tiled one copy is as long as the whole rectangle, so a scrolled picture is stretched
  // over it and wraps once: phase 0.25 shows 0.25..1, then 0..0.25.
  Vec2 tile = drawMode == SpriteDrawMode::Tiled ? picture : sz;
  Vec2 phase = material.offset(world().time().time);
  if (drawMode != SpriteDrawMode::Tiled && phase == Vec2{0, 0}) {
    piece(x0, y0, x1, y1, 0, 0, 1, 1);
    return;
  }
  // Kept between calls to reuse their memory; repeat empties them first.
  static thread_local std::vector<Span> across, up;
  repeat(x0, x1, tile.x, phase.x, across);
  repeat(y0, y1, tile.y, phase.y, up);
  for (const Span& j : up)
    for (const Span& i : across) piece(i.from, j.from, i.to, j.to, i.f0, j.f0, i.f1, j.f1);
}

void SpriteRenderer::load(const Properties& p) {
  sortingLayer = p.integer("layer", sortingLayer);
  sortingOrder = p.integer("order", sortingOrder);
  alpha = p.number("alpha", alpha);
  color = p.color("color", color);
  flipX = p.flag("flipX", flipX);
  flipY = p.flag("flipY", flipY);
  visibleInsideMask = p.flag("maskInside", visibleInsideMask);
  size = p.vec2("size", size);
  drawMode = p.choice(
      "mode",
      {{"simple", SpriteDrawMode::Simple}, {"sliced", SpriteDrawMode::Sliced}, {"tiled", SpriteDrawMode::Tiled}},
      drawMode);
  // With no material named the choice is -1 and the present material stays.
  switch (p.choice("material", {{"normal", 0}, {"grey", 1}, {"scrolling", 2}}, -1)) {
    case 1:
      material = Material::grey();
      break;
    case 2:
      material.kind = Material::Kind::Scrolling;
      break;
    default:
      break;
  }
  // Read after the switch because the grey case replaces the whole material, which would overwrite
  // a speed set earlier.
  material.scrollSpeed = p.vec2("scrollSpeed", material.scrollSpeed);

  if (!p.has("sprite")) return;
  SpriteKey key{p.text("sprite"), p.integer("level", -1), {}};
  try {
    key.colors = parseColorSlots(p.text("colors"));
  } catch (const std::invalid_argument& e) {
    p.fail(std::string("colors: ") + e.what());
  }
  // Looked up with findSystem so that a world without a library is reported as a load failure
  // naming the sprite.
  SpriteLibrary* lib = world().findSystem<SpriteLibrary>();
  if (!lib) p.fail("there is no sprite library to load \"" + key.name + "\" from");
  try {
    setSprite(&lib->get(key));
  } catch (const std::exception& e) {
    p.fail(e.what());
  }
}

}  // namespace Lumen::Engine
