/*
 * Finds shortest routes over polygonal ground for a walker that keeps a clearance from edges. The
 * constructor checks the polygons, winds them so that the walkable side lies left of each edge,
 * places way points around the corners and links those that see each other. A query snaps both
 * ends to free ground, then runs A* over the way points with the two ends added for that search.
 * The graph is not changed by queries, so new ground needs a new WalkGraph.
 */
#include "engine/path/walk_area.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <limits>
#include <queue>
#include <sstream>
#include <stdexcept>

namespace Lumen::Engine {

namespace {

using DVec2 = glm::dvec2;

// Positive when b points to the left of a, taking y as up; the winding and corner tests below rest
// on this sign.
double cross(DVec2 a, DVec2 b) { return a.x * b.y - a.y * b.x; }
DVec2 left(DVec2 d) { return {-d.y, d.x}; }

// Positive for a counterclockwise polygon: (0,0), (2,0), (2,2), (0,2) sums to 8 and gives 4.
double signedArea(const std::vector<DVec2>& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += cross(p[i], p[(i + 1) % p.size()]);
  return a / 2;
}

DVec2 closestOnSegment(DVec2 p, DVec2 a, DVec2 b) {
  DVec2 ab = b - a;
  double len2 = glm::dot(ab, ab);
  // Clamping keeps the result between the ends, and a segment without length yields its start
  // instead of dividing by zero.
  double t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0, 1.0) : 0.0;
  return a + ab * t;
}

double distance2(DVec2 p, DVec2 a, DVec2 b) {
  DVec2 d = p - closestOnSegment(p, a, b);
  return glm::dot(d, d);
}

int side(DVec2 a, DVec2 b, DVec2 p) {
  double c = cross(b - a, p - a);
  return c > 0 ? 1 : c < 0 ? -1 : 0;
}

// Tests the bounding box alone, so it is right just for a point already known to lie on the line
// through a and b.
bool onSegment(DVec2 a, DVec2 b, DVec2 p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// The first test finds a true crossing, with the ends of each segment on opposite sides of the
// other. The second finds an end lying on the other segment, so mere contact counts as well.
bool segmentsTouch(DVec2 p, DVec2 q, DVec2 a, DVec2 b) {
  int d1 = side(a, b, p), d2 = side(a, b, q), d3 = side(p, q, a), d4 = side(p, q, b);
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return (d1 == 0 && onSegment(a, b, p)) || (d2 == 0 && onSegment(a, b, q)) || (d3 == 0 && onSegment(p, q, a)) ||
         (d4 == 0 && onSegment(p, q, b));
}

double segmentDistance2(DVec2 p, DVec2 q, DVec2 a, DVec2 b) {
  if (segmentsTouch(p, q, a, b)) return 0;
  // When two segments do not meet, their shortest distance involves an end of one of them, so four
  // point checks are enough.
  return std::min({distance2(p, a, b), distance2(q, a, b), distance2(a, p, q), distance2(b, p, q)});
}

bool insidePolygon(const std::vector<DVec2>& poly, DVec2 p) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const DVec2 &a = poly[i], &b = poly[j];
    // Counts the edges crossed by a ray towards larger x; an odd count means inside. Comparing
    // with > on both ends counts a shared corner once and skips level edges, which also keeps the
    // divisor from being zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

std::vector<DVec2> toDouble(const Polygon& poly, bool counterClockwise) {
  std::vector<DVec2> out(poly.begin(), poly.end());
  if ((signedArea(out) > 0) != counterClockwise) std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace

std::optional<std::string> checkPolygon(const Polygon& polygon) {
  size_t n = polygon.size();
  if (n < 3) return fmt::format("a polygon needs at least 3 points, not {}", n);
  std::vector<DVec2> p(polygon.begin(), polygon.end());
  for (size_t i = 0; i < n; ++i) {
    if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y)) return fmt::format("point {} is not finite", i + 1);
    // The closing edge is implied, so a list that ends by repeating its first point is refused:
    // the last point wraps round to index 0 and the message names point 1.
    if (p[i] == p[(i + 1) % n]) return fmt::format("point {} repeats the one before it", (i + 1) % n + 1);
  }
  if (std::abs(signedArea(p)) < 1e-9) return std::string("the polygon has no area");
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (segmentsTouch(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n]))
        return fmt::format("edges {} and {} cross", i + 1, j + 1);
    }
  return std::nullopt;
}

// Points are split at white space, so "1, 2" fails on the empty number after the comma, and
// "1,2,3" fails because the second number leaves text over. On failure out may hold the points
// read so far.
std::optional<std::string> parsePolygon(const std::string& text, Polygon& out) {
  out.clear();
  std::istringstream in(text);
  std::string pair;
  while (in >> pair) {
    size_t comma = pair.find(',');
    auto number = [&](const std::string& s, float& v) {
      if (s.empty()) return false;
      char* end = nullptr;
      v = std::strtof(s.c_str(), &end);
      return *end == 0;
    };
    Vec2 v;
    if (comma == std::string::npos || !number(pair.substr(0, comma), v.x) || !number(pair.substr(comma + 1), v.y))
      return fmt::format("\"{}\" is not a point \"x,y\"", pair);
    out.push_back(v);
  }
  return checkPolygon(out);
}

const char* toString(PathStatus status) {
  switch (status) {
    case PathStatus::Found:
      return "found";
    case PathStatus::NoArea:
      return "no walkable area";
    case PathStatus::StartOutside:
      return "start is off the walkable area";
    case PathStatus::EndOutside:
      return "end is off the walkable area";
    case PathStatus::NoRoute:
      return "no route";
  }
  return "?";
}

// ---- Building the graph.

WalkGraph::WalkGraph(const WalkAreaData& area, WalkSettings settings) : settings_(settings) {
  // The lower bound keeps way points off the edges even for a clearance of zero. Way points are
  // placed at clearance plus two tolerances but tested against clearance minus one, so rounding
  // does not reject them: a clearance of 10 places at 10.02 and tests at 9.99.
  clearance_ = std::max(1e-3, double(settings.clearance));
  tolerance_ = std::max(1e-6, clearance_ * 1e-3);
  auto take = [](const std::vector<Polygon>& polys, const char* what, bool ccw, auto& into) {
    for (size_t i = 0; i < polys.size(); ++i) {
      if (auto bad = checkPolygon(polys[i])) throw std::invalid_argument(fmt::format("{} {}: {}", what, i + 1, *bad));
      into.push_back(toDouble(polys[i], ccw));
    }
  };
  take(area.walkable, "walkable polygon", true, walkable_);
  take(area.obstacles, "obstacle", false, obstacles_);

  // The border must come before the obstacle edges, because addBorder treats everything in edges_
  // as border when it looks for corners.
  addBorder();
  for (auto& poly : obstacles_)
    for (size_t i = 0; i < poly.size(); ++i) addEdge(poly[i], poly[(i + 1) % poly.size()]);
  for (auto& poly : obstacles_)
    for (size_t i = 0, n = poly.size(); i < n; ++i)
      addCorner(poly[i], poly[i] - poly[(i + n - 1) % n], poly[(i + 1) % n] - poly[i]);

  // Drops way points that fall in an obstacle, off the ground or too near another edge. This needs
  // the complete edge list, and turns_ must be packed in step with nodes_ because both share one
  // index.
  size_t kept = 0;
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (free(nodes_[i])) {
      nodes_[kept] = nodes_[i];
      turns_[kept++] = turns_[i];
    }
  nodes_.resize(kept);
  turns_.resize(kept);
  links_.assign(nodes_.size(), {});
  for (size_t i = 0; i < nodes_.size(); ++i)
    for (size_t j = i + 1; j < nodes_.size(); ++j)
      if (tangent(int(i), nodes_[j] - nodes_[i]) && tangent(int(j), nodes_[j] - nodes_[i]) &&
          visible(nodes_[i], nodes_[j])) {
        double d = glm::length(nodes_[i] - nodes_[j]);
        links_[i].push_back({int(j), d});
        links_[j].push_back({int(i), d});
      }
}

// The border of the union of the walkable polygons: every edge is cut where another polygon's edge meets it, and
// a piece is kept only where the ground just outside it is not walkable, so shared and covered edges vanish.
void WalkGraph::addBorder() {
  for (size_t i = 0; i < walkable_.size(); ++i) {
    const auto& poly = walkable_[i];
    for (size_t k = 0; k < poly.size(); ++k) {
      DVec2 a = poly[k], b = poly[(k + 1) % poly.size()], r = b - a;
      // Cuts are fractions of the way from a to b; the ends 0 and 1 make an uncut edge a single
      // piece.
      std::vector<double> cuts{0, 1};
      for (size_t j = 0; j < walkable_.size(); ++j) {
        if (j == i) continue;
        const auto& other = walkable_[j];
        for (size_t m = 0; m < other.size(); ++m) {
          DVec2 c = other[m], d = other[(m + 1) % other.size()], s = d - c;
          double denom = cross(r, s);
          if (std::abs(denom) > 1e-12) {
            // Solves a + r*t = c + s*u. For a (0,0), r (4,0), c (1,-1) and s (0,2) the divisor is
            // 8, t is 0.25 and u is 0.5, so the edge is cut at (1,0).
            double t = cross(c - a, s) / denom, u = cross(c - a, r) / denom;
            if (t > 0 && t < 1 && u >= 0 && u <= 1) cuts.push_back(t);
          } else if (std::abs(cross(c - a, r)) < 1e-9 * glm::length(r)) {
            // Edges on the same line have no single crossing, so the other edge's ends become the
            // cuts.
            for (DVec2 e : {c, d}) {
              double t = glm::dot(e - a, r) / glm::dot(r, r);
              if (t > 0 && t < 1) cuts.push_back(t);
            }
          }
        }
      }
      std::sort(cuts.begin(), cuts.end());
      DVec2 outside = -left(glm::normalize(r));
      for (size_t c = 0; c + 1 < cuts.size(); ++c) {
        if (cuts[c + 1] - cuts[c] < 1e-9) continue;
        DVec2 pa = a + r * cuts[c], pb = a + r * cuts[c + 1];
        // No other edge crosses within a piece, so its midpoint, nudged outwards, speaks for the
        // whole piece. Where two squares share a side, each one's copy has the other square
        // outside it and both are dropped.
        if (!insideWalkable((pa + pb) * 0.5 + outside * 1e-6, int(i))) addEdge(pa, pb);
      }
    }
  }
  size_t border = edges_.size();
  // Pieces may come from different polygons, so corners are found by matching ends. This also
  // catches corners that exist just where two polygons overlap.
  for (size_t k = 0; k < border; ++k)
    for (size_t m = 0; m < border; ++m)
      if (m != k && glm::length(edges_[m].a - edges_[k].b) < 1e-7)
        addCorner(edges_[k].b, edges_[k].b - edges_[k].a, edges_[m].b - edges_[m].a);
}

void WalkGraph::addEdge(DVec2 a, DVec2 b) {
  // The stored normal points to the walkable side, for border and obstacles alike, thanks to their
  // opposite windings.
  edges_.push_back(Edge{a, b, glm::min(a, b), glm::max(a, b), left(glm::normalize(b - a))});
}

// A corner that bends away from the walkable side is one a route may wrap around: place way points off it, far
// enough that the segments meeting there keep the clearance. Sharp corners get a fan of three, since a single
// mitred point would sit far out.
void WalkGraph::addCorner(DVec2 at, DVec2 in, DVec2 out) {
  DVec2 d1 = glm::normalize(in), d2 = glm::normalize(out);
  // A left turn or a straight run is no corner to wrap around, as the walkable side lies on the
  // left.
  if (cross(d1, d2) > -1e-9) return;
  DVec2 n1 = left(d1), n2 = left(d2);
  double cosine = std::clamp(glm::dot(n1, n2), -1.0, 1.0);
  double angle = std::acos(cosine);
  DVec2 bisector = glm::normalize(n1 + n2);
  double reach = clearance_ + 2 * tolerance_;
  if (cosine >= 0) {
    // The two edges moved out by reach meet at this point: for a right angle it lies 1.41 times
    // reach from the corner.
    nodes_.push_back(at + bisector * (reach / std::cos(angle / 2)));
    turns_.push_back({d1, d2});
  } else {
    // Neighbours in the fan are half the angle apart, so dividing by the cosine of a quarter keeps
    // the line between them at reach from the corner. For a turn of 120 degrees the radius is 1.15
    // times reach, where a single point would need 2.
    double radius = reach / std::cos(angle / 4);
    for (DVec2 d : {n1, bisector, n2}) {
      nodes_.push_back(at + d * radius);
      // An empty turn tells tangent() to accept every direction for this point.
      turns_.push_back({});
    }
  }
}

// A shortest route only bends at a corner along lines that touch the corner without entering it: lines whose
// direction lies between the corner's two edges (or opposite). Other links can never be part of one.
bool WalkGraph::tangent(int node, DVec2 direction) const {
  const DVec2 d1 = turns_[size_t(node)].first, d2 = turns_[size_t(node)].second;
  if (d1 == DVec2{}) return true;
  double len = glm::length(direction);
  if (len <= 0) return true;
  DVec2 u = direction / len;
  // With d1 (1,0) and d2 (0,-1), a line along (1,-1) lies between them and passes, while (1,1)
  // fails both ways round. The reverse is tried because links are walked in either direction.
  auto within = [&](DVec2 x) { return cross(d1, x) <= 1e-9 && cross(x, d2) <= 1e-9; };
  return within(u) || within(-u);
}

// ---- Queries.

bool WalkGraph::insideWalkable(DVec2 p, int except) const {
  for (size_t i = 0; i < walkable_.size(); ++i)
    if (int(i) != except && insidePolygon(walkable_[i], p)) return true;
  return false;
}

bool WalkGraph::free(DVec2 p) const {
  if (!insideWalkable(p)) return false;
  for (auto& poly : obstacles_)
    if (insidePolygon(poly, p)) return false;
  // Touching ground polygons need no special care here, as their shared edges are not in edges_.
  // The box test uses the full clearance, which is larger than the limit, so it skips no edge that
  // matters.
  double limit = clearance_ - tolerance_;
  for (auto& e : edges_) {
    if (p.x < e.lo.x - clearance_ || p.x > e.hi.x + clearance_ || p.y < e.lo.y - clearance_ ||
        p.y > e.hi.y + clearance_)
      continue;
    if (distance2(p, e.a, e.b) < limit * limit) return false;
  }
  return true;
}

// Both ends are free: a segment that also keeps the clearance from every edge can neither leave the area nor
// enter an obstacle.
bool WalkGraph::visible(DVec2 p, DVec2 q) const {
  // Growing the box by the clearance makes the quick rejection keep edges that run beside the
  // segment without crossing its own box.
  DVec2 lo = glm::min(p, q) - clearance_, hi = glm::max(p, q) + clearance_;
  double limit = clearance_ - tolerance_;
  for (auto& e : edges_) {
    if (e.hi.x < lo.x || e.lo.x > hi.x || e.hi.y < lo.y || e.lo.y > hi.y) continue;
    if (segmentDistance2(p, q, e.a, e.b) < limit * limit) return false;
  }
  return true;
}

std::optional<WalkGraph::DVec2> WalkGraph::snap(DVec2 p, double maxDistance) const {
  if (free(p)) return p;
  double reach = clearance_ + 2 * tolerance_;
  // Way points are already free and serve as fallbacks; the points pushed off nearby edges usually
  // lie closer.
  std::vector<DVec2> candidates = nodes_;
  for (auto& e : edges_) {
    DVec2 c = closestOnSegment(p, e.a, e.b);
    if (glm::length(c - p) <= maxDistance + reach) candidates.push_back(c + e.outward * reach);
  }
  std::optional<DVec2> best;
  double bestDistance = maxDistance;
  for (DVec2 q : candidates) {
    if (glm::length(q - p) > bestDistance) continue;
    // A point pushed off one edge may land too near another (an inner corner): push it off that one as well.
    for (int round = 0; round < 4 && !free(q); ++round) {
      const Edge* worst = nullptr;
      double worstDistance = clearance_;
      for (auto& e : edges_) {
        double d = std::sqrt(distance2(q, e.a, e.b));
        if (d < worstDistance) worstDistance = d, worst = &e;
      }
      if (!worst) break;
      DVec2 c = closestOnSegment(q, worst->a, worst->b);
      // Moves q straight out until it is reach away from the edge's line. With a reach of 10.02, a
      // point 3 on the walkable side moves 7.02, and one 3 behind the edge moves 13.02.
      q += worst->outward * (reach - glm::dot(q - c, worst->outward));
    }
    // Checked again because pushing may have carried the point beyond the allowed distance, or
    // left it still too near an edge after four rounds.
    if (free(q) && glm::length(q - p) <= bestDistance) {
      best = q;
      bestDistance = glm::length(q - p);
    }
  }
  return best;
}

std::vector<WalkGraph::DVec2> WalkGraph::search(DVec2 s, DVec2 e) const {
  if (visible(s, e)) return {s, e};
  // The two ends get the indices after the way points, so the stored graph stays as it is.
  const int n = int(nodes_.size()), start = n, goal = n + 1;
  std::vector<double> cost(n + 2, std::numeric_limits<double>::infinity());
  std::vector<int> from(n + 2, -1);
  std::vector<char> done(n + 2, 0), seesGoal(n, 0);
  for (int i = 0; i < n; ++i) seesGoal[i] = tangent(i, e - nodes_[i]) && visible(nodes_[i], e);
  auto at = [&](int i) { return i == start ? s : i == goal ? e : nodes_[i]; };
  using Entry = std::pair<double, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost[start] = 0;
  // Entries are ordered by the cost so far plus the straight distance to the goal. That distance
  // cannot exceed the real remainder, so the goal's cost is final when it is taken out.
  open.push({glm::length(e - s), start});
  auto relax = [&](int from_, int to, double length) {
    double c = cost[from_] + length;
    if (c < cost[to]) {
      cost[to] = c;
      from[to] = from_;
      open.push({c + glm::length(e - at(to)), to});
    }
  };
  while (!open.empty()) {
    int i = open.top().second;
    open.pop();
    // A cheaper way pushes a second entry instead of changing the first, so outdated ones turn up
    // here.
    if (done[i]) continue;
    done[i] = 1;
    if (i == goal) break;
    if (i == start) {
      // The start has no stored links and is tested against the way points directly. The goal
      // needs no test, since the straight line was ruled out above.
      for (int j = 0; j < n; ++j)
        if (tangent(j, nodes_[j] - s) && visible(s, nodes_[j])) relax(i, j, glm::length(nodes_[j] - s));
      continue;
    }
    for (auto [j, length] : links_[i]) relax(i, j, length);
    if (seesGoal[i]) relax(i, goal, glm::length(e - nodes_[i]));
  }
  // The goal was not reached, and the empty route becomes NoRoute in find().
  if (from[goal] < 0) return {};
  std::vector<DVec2> route;
  for (int i = goal; i >= 0; i = i == start ? -1 : from[i]) route.push_back(at(i));
  std::reverse(route.begin(), route.end());
  // Drop way points that a straight step can skip (the fans around sharp corners leave some).
  std::vector<DVec2> smooth{route.front()};
  for (size_t i = 0; i + 1 < route.size();) {
    // Tries the farthest point first. The next one on the route is accepted without a test, so the
    // loop moves on each time.
    size_t j = route.size() - 1;
    while (j > i + 1 && !visible(route[i], route[j])) --j;
    smooth.push_back(route[j]);
    i = j;
  }
  return smooth;
}

PathResult WalkGraph::find(Vec2 start, Vec2 end) const {
  PathResult result;
  if (walkable_.empty()) return result;
  auto s = snap(start, settings_.snapDistance);
  if (!s) {
    result.status = PathStatus::StartOutside;
    return result;
  }
  auto e = snap(end, settings_.snapDistance);
  if (!e) {
    result.status = PathStatus::EndOutside;
    return result;
  }
  auto route = search(*s, *e);
  if (route.empty()) {
    result.status = PathStatus::NoRoute;
    return result;
  }
  result.status = PathStatus::Found;
  // The route begins and ends at the snapped points, which can differ from the ones asked for.
  for (DVec2 p : route) result.waypoints.push_back(Vec2(p));
  return result;
}

bool WalkGraph::walkable(Vec2 p) const { return free(DVec2(p)); }

std::optional<Vec2> WalkGraph::nearestWalkable(Vec2 p, float maxDistance) const {
  if (auto q = snap(DVec2(p), maxDistance)) return Vec2(*q);
  return std::nullopt;
}

}  // namespace Lumen::Engine
