/*
 * Builds the triangles for flat rectangles and sprite images and decides whether a press hits a
 * graphic. Drawing first settles the colour, leaving early if nothing would show, then fills a
 * Mesh in the rectangle's local space, where y runs up, and maps it to the screen as the last
 * step. Positions and texture coordinates are both derived from fractions of the rectangle or
 * sprite, which lets partial fills crop the picture instead of squeezing it. Hit testing is
 * separate from drawing and ignores colour and alpha.
 */
#include "engine/ui/graphic.hpp"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <vector>

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_events.hpp"
#include "engine/ui/ui_system.hpp"

namespace Lumen::Engine {

namespace {

// Triangles in the rectangle's local space, mapped to the screen when drawn.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  // A quad from local corners (x0, y0)-(x1, y1) with uv u0..u1, v0..v1 (v at y0 and y1).
  void quad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, const Color& c) {
    // Indices are offset by the vertices already present, so quads can share one mesh: the second
    // quad uses 4, 5, 6 and 4, 6, 7.
    int b = static_cast<int>(vertices.size());
    vertices.push_back({{p0.x, p0.y}, c, {uv0.x, uv0.y}});
    vertices.push_back({{p1.x, p0.y}, c, {uv1.x, uv0.y}});
    vertices.push_back({{p1.x, p1.y}, c, {uv1.x, uv1.y}});
    vertices.push_back({{p0.x, p1.y}, c, {uv0.x, uv1.y}});
    indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  void draw(DrawList& list, const Texture* texture, const Affine& toScreen) {
    // The positions are overwritten in place, so a mesh can be drawn just once; a second call
    // would apply the mapping twice.
    for (auto& v : vertices) v.pos = toScreen.apply(v.pos);
    list.triangles(texture, vertices, indices);
  }
};

// The sprite's uv rectangle: u, v at the sprite's bottom-left corner, du, dv towards its top-right.
struct UvBox {
  Vec2 origin, span;
  Vec2 at(Vec2 f) const { return origin + span * f; }
};

UvBox uvOf(const Sprite* s) {
  // Without a texture the box is the unit square, flipped like a real sprite's, with v at 1 along
  // the bottom.
  if (!s || !s->texture) return {{0, 1}, {1, -1}};
  float tw = static_cast<float>(s->texture->width()), th = static_cast<float>(s->texture->height());
  const Rect& r = s->region;
  // Texture rows run down while local y runs up, hence the start at the region's lower edge and
  // the negative height. For a region at (0, 32), 64 by 32, in a 128 by 128 texture, v goes from
  // 64/128 = 0.5 at the bottom to 0.25 at the top.
  return {{r.x / tw, (r.y + r.h) / th}, {r.w / tw, -r.h / th}};
}

}  // namespace

// ---- Graphic.

void Graphic::load(const Properties& p) {
  color = p.color("color", color);
  // Read after the colour, so a separate alpha replaces the one given there.
  if (p.has("alpha")) color.a = p.number("alpha");
  raycastTarget = p.flag("raycast", raycastTarget);
}

Color Graphic::finalColor(float alpha) const {
  Color c = color * tint;
  c.a *= alpha;
  return c;
}

bool Graphic::raycast(Vec2 screen) const {
  const RectTransform& rt = rectTransform();
  if (!rt.containsScreenPoint(screen)) return false;
  for (const Object* o = &object(); o; o = o->parent()) {
    for (auto& c : o->components())
      if (auto* f = dynamic_cast<const RaycastFilter*>(c.get());
          f && c->enabled() && !f->isRaycastLocationValid(screen))
        return false;
    // The walk ends at the nearest canvas, enabled or not, after that object's own filters have
    // been asked. Filters further up have no say.
    if (auto* cv = o->get<Canvas>(); cv) break;
  }
  return true;
}

void ColorRect::drawUi(DrawList& list, const RectTransform& rt, float alpha) {
  Color c = finalColor(alpha);
  if (c.a <= 0) return;
  Mesh m;
  Rect r = rt.rect();
  m.quad({r.x, r.y}, {r.x + r.w, r.y + r.h}, {0, 0}, {1, 1}, c);
  m.draw(list, nullptr, rt.localToScreen());
}

// ---- Image.

void Image::setSprite(const std::string& name) { sprite_ = &world().system<UiSystem>().sprite(name); }

void Image::setNativeSize() {
  if (!sprite_) return;
  RectTransform& rt = rectTransform();
  // Bringing the anchors together removes any stretching with the parent, so sizeDelta alone is
  // the size.
  rt.anchorMax = rt.anchorMin;
  rt.sizeDelta = sprite_->size;
}

Vec2 Image::preferredSize() { return sprite_ ? sprite_->size : Vec2{-1, -1}; }

void Image::drawUi(DrawList& list, const RectTransform& rt, float alpha) {
  Color c = finalColor(alpha);
  if (c.a <= 0 || (type == ImageType::Filled && fillAmount <= 0)) return;
  Rect r = rt.rect();
  const Texture* tex = sprite_ ? sprite_->texture : nullptr;
  UvBox uv = uvOf(sprite_);
  // Sliced images are left out because their borders already absorb the stretching. The size
  // checks keep the divisions below from meeting a zero.
  if (preserveAspect && sprite_ && type != ImageType::Sliced && sprite_->size.x > 0 && sprite_->size.y > 0) {
    float aspect = sprite_->size.x / sprite_->size.y;
    // A wider rectangle loses width, a taller one height, and the pivot shares out the spare room.
    // A square sprite in 200 by 100 is drawn 100 wide, moved right by 50 with pivot.x at 0.5 and
    // not at all with 0.
    if (r.w / r.h > aspect) {
      float w = r.h * aspect;
      r = {r.x + (r.w - w) * rt.pivot.x, r.y, w, r.h};
    } else {
      float h = r.w / aspect;
      r = {r.x, r.y + (r.h - h) * rt.pivot.y, r.w, h};
    }
  }
  Mesh m;
  // A sliced image with no sprite or no borders drops to the plain quad at the end.
  if (type == ImageType::Sliced && sprite_ && sprite_->border.any()) {
    const SpriteBorder& b = sprite_->border;
    Vec2 size = sprite_->size;
    // Borders in canvas pixels, shrunk together when the rectangle is smaller than they are.
    float l = b.left * sliceScale, rr = b.right * sliceScale, t = b.top * sliceScale, bt = b.bottom * sliceScale;
    // Borders of 30 and 30 in a width of 40 give sx = 40/60, so each becomes 20 and the middle
    // column vanishes. Without this the two sides would overlap.
    float sx = l + rr > r.w && l + rr > 0 ? r.w / (l + rr) : 1, sy = t + bt > r.h && t + bt > 0 ? r.h / (t + bt) : 1;
    l *= sx, rr *= sx, t *= sy, bt *= sy;
    float xs[4] = {r.x, r.x + l, r.x + r.w - rr, r.x + r.w};
    float ys[4] = {r.y, r.y + bt, r.y + r.h - t, r.y + r.h};
    // Texture cuts use the unscaled borders, since sliceScale changes the size on the canvas and
    // not the art: a border of 10 on a sprite 50 wide cuts at 0.2 whatever the scale.
    float us[4] = {0, b.left / size.x, 1 - b.right / size.x, 1};
    float vs[4] = {0, b.bottom / size.y, 1 - b.top / size.y, 1};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        // Columns and rows with no extent, such as those of a missing border, add no triangles.
        if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
        m.quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, uv.at({us[i], vs[j]}), uv.at({us[i + 1], vs[j + 1]}), c);
      }
  } else if (type == ImageType::Filled && fillAmount < 1 && fillMethod != FillMethod::Radial360) {
    float a = std::clamp(fillAmount, 0.f, 1.f);
    // f0 and f1 are opposite corners of the visible part, as fractions used for both position and
    // uv. A horizontal fill of 0.25 from the left ends at f1.x = 0.25 and shows the left quarter
    // of the picture at its normal scale.
    Vec2 f0{0, 0}, f1{1, 1};
    if (fillMethod == FillMethod::Horizontal) {
      // An origin that does not suit the method falls to the other branch: a horizontal fill with
      // Bottom starts at the left.
      if (fillOrigin == FillOrigin::Right)
        f0.x = 1 - a;
      else
        f1.x = a;
    } else {
      if (fillOrigin == FillOrigin::Top)
        f0.y = 1 - a;
      else
        f1.y = a;
    }
    m.quad({r.x + r.w * f0.x, r.y + r.h * f0.y}, {r.x + r.w * f1.x, r.y + r.h * f1.y}, uv.at(f0), uv.at(f1), c);
  } else if (type == ImageType::Filled && fillAmount < 1) {
    // A fan from the centre over the part of the rectangle swept by the angle, with the corners it passes.
    float sweep = std::clamp(fillAmount, 0.f, 1.f) * 360.f;
    float start = fillOrigin == FillOrigin::Bottom  ? 270.f
                  : fillOrigin == FillOrigin::Right ? 0.f
                  : fillOrigin == FillOrigin::Top   ? 90.f
                                                    : 180.f;
    float dir = fillClockwise ? -1.f : 1.f;  // angles run counter-clockwise
    Vec2 centre{r.x + r.w / 2, r.y + r.h / 2}, half{r.w / 2, r.h / 2};
    // Finds where the ray at this angle leaves the rectangle, which is at the nearer of the
    // vertical and horizontal sides. A ray parallel to a pair of sides gets a huge distance for
    // them, so the other pair decides.
    auto boundary = [&](float travelled) {
      float ang = glm::radians(start + dir * travelled);
      Vec2 d{std::cos(ang), std::sin(ang)};
      float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
      float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
      return centre + d * std::min(tx, ty);
    };
    std::vector<float> stops{0};
    // Each corner inside the sweep needs its own stop, or the straight edge between two
    // neighbouring stops would cut it off. The half sizes give the true corner angles of a
    // rectangle that is not square.
    for (Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
      float ang = glm::degrees(std::atan2(corner.y * half.y, corner.x * half.x));
      // fmod keeps the sign of its argument, so 720 is added to make it positive. Clockwise from
      // Bottom in a square, the lower left corner at -135 gives (-135 - 270) * -1 + 720 = 1125,
      // which is 45 degrees of travel.
      float travelled = std::fmod((ang - start) * dir + 720.f, 360.f);
      // Both limits are strict because 0 and the sweep are stops already; equal stops would make
      // empty triangles.
      if (travelled > 0 && travelled < sweep) stops.push_back(travelled);
    }
    stops.push_back(sweep);
    // Corners were added in a fixed order, while the fan needs them in order of travel.
    std::sort(stops.begin(), stops.end());
    auto vertex = [&](Vec2 p) {
      Vec2 f{(p.x - r.x) / r.w, (p.y - r.y) / r.h};
      return Vertex{p, c, uv.at(f)};
    };
    m.vertices.push_back(vertex(centre));
    for (float s : stops) m.vertices.push_back(vertex(boundary(s)));
    // Vertex 0 is the centre and each pair of neighbouring stops closes a triangle. A quarter fill
    // of a square from Bottom has stops 0, 45 and 90, so two triangles.
    for (int i = 1; i + 1 < static_cast<int>(m.vertices.size()); ++i) m.indices.insert(m.indices.end(), {0, i, i + 1});
  } else {
    m.quad({r.x, r.y}, {r.x + r.w, r.y + r.h}, uv.at({0, 0}), uv.at({1, 1}), c);
  }
  m.draw(list, tex, rt.localToScreen());
}

void Image::load(const Properties& p) {
  Graphic::load(p);
  if (p.has("sprite")) setSprite(p.text("sprite"));
  type = p.choice("type", {{"simple", ImageType::Simple}, {"sliced", ImageType::Sliced}, {"filled", ImageType::Filled}},
                  type);
  fillMethod = p.choice("fillMethod",
                        {{"horizontal", FillMethod::Horizontal},
                         {"vertical", FillMethod::Vertical},
                         {"radial360", FillMethod::Radial360}},
                        fillMethod);
  fillOrigin = p.choice("fillOrigin",
                        {{"left", FillOrigin::Left},
                         {"right", FillOrigin::Right},
                         {"bottom", FillOrigin::Bottom},
                         {"top", FillOrigin::Top}},
                        fillOrigin);
  fillAmount = p.number("fillAmount", fillAmount);
  fillClockwise = p.flag("clockwise", fillClockwise);
  preserveAspect = p.flag("preserveAspect", preserveAspect);
  sliceScale = p.number("sliceScale", sliceScale);
  // Comes after the sprite is set, since without one setNativeSize does nothing.
  if (p.flag("nativeSize", false)) setNativeSize();
}

}  // namespace Lumen::Engine
