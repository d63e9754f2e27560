#pragma once
// A collider's outline in world units (y up) for one check: a circle or a polygon of any simple outline, convex
// or not, with its bounding box. The tests work for concave outlines because they look at edges and corners
// instead of separating axes.
#include <vector>

#include "engine/core/math.hpp"

namespace Lumen::Engine {

struct Shape {
  bool circle = false;
  Vec2 center{};             // circle
  float radius = 0;          // circle
  std::vector<Vec2> points;  // polygon, in order around the outline
  Vec2 min{}, max{};         // bounding box

  void setCircle(Vec2 c, float r);
  // Call after filling `points`.
  void finishPolygon();

  bool boundsOverlap(const Shape& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  // The outline counts as inside.
  bool contains(Vec2 p) const;
  bool overlaps(const Shape& o) const;
  bool overlapsCircle(Vec2 c, float r) const;
};

}  // namespace Lumen::Engine
