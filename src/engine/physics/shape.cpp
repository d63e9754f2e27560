/*
 * Tests circles and polygons for contact, rejecting on bounding boxes before the exact geometry.
 * setCircle and finishPolygon compute the box that the later tests read, so one of them has to run
 * after an outline changes. Pairs with a circle end in overlapsCircle; two polygons are tested for
 * crossing edges, then for one lying inside the other. Touching counts as contact, and a polygon
 * of fewer than three points touches nothing.
 */
#include "engine/physics/shape.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Lumen::Engine {

namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float segmentDistanceSquared(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len = glm::dot(ab, ab);
  // An edge whose ends coincide gives t = 0, so the distance is measured to that point and nothing
  // is divided by zero.
  float t = len > 0 ? std::clamp(glm::dot(p - a, ab) / len, 0.f, 1.f) : 0.f;
  Vec2 d = p - (a + ab * t);
  return glm::dot(d, d);
}

// Only a box test, so it is meaningful once side() has returned 0 for p.
bool onSegment(Vec2 p, Vec2 a, Vec2 b) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

int side(Vec2 a, Vec2 b, Vec2 p) {
  float c = cross(b - a, p - a);
  return c > 0 ? 1 : c < 0 ? -1 : 0;
}

bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  int s1 = side(a, b, c), s2 = side(a, b, d), s3 = side(c, d, a), s4 = side(c, d, b);
  // Four collinear points give four equal signs and fall through to the range checks below.
  if (s1 != s2 && s3 != s4) return true;
  return (s1 == 0 && onSegment(c, a, b)) || (s2 == 0 && onSegment(d, a, b)) || (s3 == 0 && onSegment(a, c, d)) ||
         (s4 == 0 && onSegment(b, c, d));
}

bool polygonContains(const std::vector<Vec2>& poly, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    Vec2 a = poly[i], b = poly[j];
    if (side(a, b, p) == 0 && onSegment(p, a, b)) return true;
    // The strict comparison on both ends counts a corner level with p for one of its two edges
    // when the outline passes through that height, and skips horizontal edges, which would divide
    // by zero. In a square from (0,0) to (4,4), p = (1,2) flips only on the edge x = 4, hence
    // inside.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool polygonsOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  // j starts at the last point, which adds the closing edge.
  for (size_t i = 0, j = a.size() - 1; i < a.size(); j = i++)
    for (size_t k = 0, l = b.size() - 1; k < b.size(); l = k++)
      if (segmentsCross(a[j], a[i], b[l], b[k])) return true;
  // No edges cross: either one lies wholly inside the other or they are apart.
  return polygonContains(b, a[0]) || polygonContains(a, b[0]);
}

bool polygonTouchesCircle(const std::vector<Vec2>& poly, Vec2 c, float r) {
  if (polygonContains(poly, c)) return true;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if (segmentDistanceSquared(c, poly[j], poly[i]) <= r * r) return true;
  return false;
}

}  // namespace

void Shape::setCircle(Vec2 c, float r) {
  circle = true;
  center = c;
  // A negative radius would swap min and max and make the box reject everything.
  radius = std::abs(r);
  points.clear();
  min = c - Vec2{radius, radius};
  max = c + Vec2{radius, radius};
}

void Shape::finishPolygon() {
  circle = false;
  if (points.empty()) {
    min = max = {};
    return;
  }
  min = max = points[0];
  for (Vec2 p : points) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
}

bool Shape::contains(Vec2 p) const {
  if (p.x < min.x || p.x > max.x || p.y < min.y || p.y > max.y) return false;
  if (circle) return glm::dot(p - center, p - center) <= radius * radius;
  return points.size() >= 3 && polygonContains(points, p);
}

bool Shape::overlapsCircle(Vec2 c, float r) const {
  if (c.x + r < min.x || c.x - r > max.x || c.y + r < min.y || c.y - r > max.y) return false;
  if (circle) {
    float reach = radius + r;
    return glm::dot(c - center, c - center) <= reach * reach;
  }
  return points.size() >= 3 && polygonTouchesCircle(points, c, r);
}

bool Shape::overlaps(const Shape& o) const {
  if (!boundsOverlap(o)) return false;
  if (circle) return o.overlapsCircle(center, radius);
  if (o.circle) return overlapsCircle(o.center, o.radius);
  return points.size() >= 3 && o.points.size() >= 3 && polygonsOverlap(points, o.points);
}

}  // namespace Lumen::Engine
