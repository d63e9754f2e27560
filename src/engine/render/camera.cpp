/*
 * Places the camera each time track() runs: it takes position and size from the virtual camera if
 * one is set, pulls the centre back so that the view stays inside the confining polygon, and
 * writes the result to its own object. view() then derives the pixel scale from that position and
 * size, so it reflects the last track(). The polygon helpers at the top serve confine(), which
 * shrinks the bounds to the allowed centres and picks the nearest. Bounds are kept in their
 * object's space and converted to world space on each use.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/world_pass.hpp"

namespace Lumen::Engine {

namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Positive when the points run counter-clockwise with y up, negative when clockwise; confine()
// relies on the sign to settle the winding.
float signedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += cross(p[i], p[(i + 1) % p.size()]);
  return a * 0.5f;
}

// Keeps the part of a convex polygon where dot(n, x) <= d.
std::vector<Vec2> clip(const std::vector<Vec2>& poly, Vec2 n, float d) {
  std::vector<Vec2> out;
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 s = poly[i], e = poly[(i + 1) % poly.size()];
    float ds = glm::dot(n, s) - d, de = glm::dot(n, e) - d;
    // The edge crosses the line, so ds and de lie on different sides and the divisor is not zero.
    // With ds = -1 and de = 3 the cut is at -1 / -4 = 0.25 of the way from s to e.
    if ((ds <= 0) != (de <= 0)) out.push_back(s + (e - s) * (ds / (ds - de)));
    if (de <= 0) out.push_back(e);
  }
  return out;
}

Vec2 nearestOnSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len = glm::dot(ab, ab);
  // A segment of zero length yields its start point instead of dividing by zero.
  float t = len > 0 ? std::clamp(glm::dot(p - a, ab) / len, 0.f, 1.f) : 0.f;
  return a + ab * t;
}

// Needs at least one point, and counter-clockwise order for the inside test. Clipping can leave a
// single point or a segment, which have no inside.
Vec2 nearestInConvex(Vec2 p, const std::vector<Vec2>& poly) {
  if (poly.size() == 1) return poly[0];
  if (poly.size() >= 3) {
    bool inside = true;
    for (size_t i = 0; i < poly.size() && inside; ++i)
      inside = cross(poly[(i + 1) % poly.size()] - poly[i], p - poly[i]) >= -1e-5f;
    if (inside) return p;
  }
  Vec2 best = poly[0];
  float bestD = std::numeric_limits<float>::max();
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 q = nearestOnSegment(p, poly[i], poly[(i + 1) % poly.size()]);
    float d = glm::dot(q - p, q - p);
    if (d < bestD) {
      bestD = d;
      best = q;
    }
  }
  return best;
}

}  // namespace

// ---- VirtualCamera and CameraBounds.

void VirtualCamera::load(const Properties& p) { size = p.number("size", size); }

void CameraBounds::setRect(Vec2 center, Vec2 s) {
  Vec2 h = s * 0.5f;
  points = {{center.x - h.x, center.y - h.y},
            {center.x + h.x, center.y - h.y},
            {center.x + h.x, center.y + h.y},
            {center.x - h.x, center.y + h.y}};
}

std::vector<Vec2> CameraBounds::worldPoints() const {
  std::vector<Vec2> out;
  out.reserve(points.size());
  for (Vec2 p : points) out.push_back(object().transformPoint(p));
  return out;
}

void CameraBounds::check() const {
  if (points.size() < 3) throw std::invalid_argument("camera bounds need at least three points");
  float sign = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    Vec2 a = points[i], b = points[(i + 1) % points.size()], c = points[(i + 2) % points.size()];
    float z = cross(b - a, c - b);
    // Nearly straight corners say nothing about the turning direction, so extra points along an
    // edge are accepted.
    if (std::abs(z) < 1e-6f) continue;
    if (sign != 0 && (z > 0) != (sign > 0)) throw std::invalid_argument("camera bounds must be a convex polygon");
    sign = z;
  }
  if (sign == 0) throw std::invalid_argument("camera bounds enclose no area");
}

void CameraBounds::load(const Properties& p) {
  if (p.has("points")) {
    std::string text = p.text("points");
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream in(text);
    points.clear();
    float x, y;
    while (in >> x >> y) points.push_back({x, y});
    // Reading stops at the first thing that is not a number; if that happens before the end of the
    // text, the list is malformed.
    if (!in.eof()) p.fail("points=\"" + p.text("points") + "\" is not a list of x,y pairs");
  } else {
    setRect(p.vec2("offset"), p.vec2("size", {10, 10}));
  }
  try {
    check();
  } catch (const std::invalid_argument& e) {
    p.fail(e.what());
  }
}

// ---- Camera.

Vec2 Camera::screenSize() const {
  if (Renderer* r = world().findSystem<Renderer>()) return r->screenSize();
  return {1080, 1920};
}

View Camera::view() const {
  View v;
  Vec3 p = object().position();
  v.center = {p.x, p.y};
  v.screenSize = screenSize();
  // The view is 2 * size units high: 1920 pixels at size 5 give 192 pixels per unit. The lower
  // limit keeps a zero or negative size from dividing by zero.
  v.pixelsPerUnit = v.screenSize.y / (2 * std::max(size, 1e-3f));
  return v;
}

Vec2 Camera::confine(Vec2 wanted, Vec2 half, const std::vector<Vec2>& polygon) {
  std::vector<Vec2> poly = polygon;
  if (signedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
  Vec2 lo = poly[0], hi = poly[0];
  for (Vec2 q : poly) {
    lo = glm::min(lo, q);
    hi = glm::max(hi, q);
  }
  Vec2 mid = (lo + hi) * 0.5f;
  // Along an axis where the view is wider than the shape, the view is centred on it instead.
  bool centreX = half.x * 2 >= hi.x - lo.x, centreY = half.y * 2 >= hi.y - lo.y;
  // A centred axis gets no reach, since moving the edges by the full half view would leave no
  // centre at all and lose the other axis too.
  Vec2 h{centreX ? 0 : half.x, centreY ? 0 : half.y};
  // The centres whose view fits: each edge moved inwards by the view's reach along its normal.
  std::vector<Vec2> fit = poly;
  for (size_t i = 0; i < poly.size() && !fit.empty(); ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    // Points outwards only because the polygon was made counter-clockwise: a bottom edge running
    // right gives (0, -1). For a 24 x 40 rectangle around the origin and a half view of 5 x 9, the
    // centres left are x -7..7 and y -11..11, so a wanted (10, 0) becomes (7, 0).
    Vec2 n = glm::normalize(Vec2{b.y - a.y, a.x - b.x});
    fit = clip(fit, n, glm::dot(n, a) - (h.x * std::abs(n.x) + h.y * std::abs(n.y)));
  }
  // Nothing is left when the view fits the shape's extents but not its outline, as near a
  // triangle's tip; the middle of the extents then stands in.
  Vec2 out = fit.empty() ? mid : nearestInConvex(wanted, fit);
  if (centreX) out.x = mid.x;
  if (centreY) out.y = mid.y;
  return out;
}

void Camera::track() {
  Vec3 p = object().position();
  Vec2 want{p.x, p.y};
  if (VirtualCamera* v = virtualCamera.get()) {
    size = v->size;
    Vec3 q = v->object().position();
    want = {q.x, q.y};
  }
  if (CameraBounds* b = confiner_.get(); b && b->points.size() >= 3) {
    Vec2 s = screenSize();
    want = confine(want, {size * s.x / s.y, size}, b->worldPoints());
  }
  // The depth stays the camera's own; the virtual camera steers x and y alone.
  object().setPosition({want.x, want.y, p.z});
}

void Camera::onEnable() {
  if (WorldPass* pass = world().findSystem<WorldPass>()) pass->addCamera(*this);
}

void Camera::onDisable() {
  if (WorldPass* pass = world().findSystem<WorldPass>()) pass->removeCamera(*this);
}

void Camera::load(const Properties& p) {
  size = p.number("size", size);
  ySort = p.flag("ySort", ySort);
  p.reference("follow", [this](Object& o) {
    if (!o.get<VirtualCamera>()) throw NotFoundError(o.path() + " has no VirtualCamera to follow");
    virtualCamera = o.get<VirtualCamera>();
  });
  p.reference("confiner", [this](Object& o) {
    if (!o.get<CameraBounds>()) throw NotFoundError(o.path() + " has no CameraBounds");
    confiner_ = o.get<CameraBounds>();
  });
}

}  // namespace Lumen::Engine
