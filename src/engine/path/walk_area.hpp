#pragma once
// The ground figures may walk on: walkable polygons minus obstacle polygons, in world units with y up, and the
// graph that finds the shortest route across it while keeping a clearance from every edge.
//
// Polygons may be authored in either winding. Walkable polygons may overlap or share edges (a room and its
// corridor); obstacles may overlap each other and the area's border.
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace Lumen::Engine {

using Polygon = std::vector<Vec2>;

struct WalkAreaData {
  std::vector<Polygon> walkable;
  std::vector<Polygon> obstacles;
};

// Reads "x,y x,y x,y ..." into a polygon. Returns the cause when the text is not a usable polygon: fewer than
// three points, a point that is not a pair of numbers, no area, or edges that cross each other.
std::optional<std::string> parsePolygon(const std::string& text, Polygon& out);
// The same checks for a polygon given as data.
std::optional<std::string> checkPolygon(const Polygon& polygon);

enum class PathStatus { Found, NoArea, StartOutside, EndOutside, NoRoute };
const char* toString(PathStatus status);

struct PathResult {
  PathStatus status = PathStatus::NoArea;
  // From the start (moved onto walkable ground if it had to be) to the end (likewise); empty unless found.
  std::vector<Vec2> waypoints;
  bool ok() const { return status == PathStatus::Found; }
};

struct WalkSettings {
  // How far a route keeps from obstacle edges and from the area's border.
  float clearance = 0.2f;
  // A start or end this close to walkable ground is moved onto it; further away it is an error.
  float snapDistance = 0.75f;
  // Searches answered in one frame at most, so that a crowd re-pathing at once spreads over a few frames.
  int answersPerFrame = 20;
};

class WalkGraph {
 public:
  using DVec2 = glm::dvec2;

  // Throws std::invalid_argument naming the polygon when one fails checkPolygon.
  WalkGraph(const WalkAreaData& area, WalkSettings settings);

  PathResult find(Vec2 start, Vec2 end) const;
  // Whether a figure may stand here: on the area, off obstacles, and clear of every edge.
  bool walkable(Vec2 p) const;
  // The nearest walkable point within `maxDistance`, if any.
  std::optional<Vec2> nearestWalkable(Vec2 p, float maxDistance) const;
  size_t nodeCount() const { return nodes_.size(); }
  bool empty() const { return walkable_.empty(); }

 private:
  struct Edge {
    DVec2 a, b;
    DVec2 lo, hi;   // bounding box
    DVec2 outward;  // unit normal pointing to the walkable side
  };
  void addBorder();
  void addEdge(DVec2 a, DVec2 b);
  void addCorner(DVec2 at, DVec2 in, DVec2 out);
  bool free(DVec2 p) const;
  bool visible(DVec2 p, DVec2 q) const;
  bool tangent(int node, DVec2 direction) const;
  bool insideWalkable(DVec2 p, int except = -1) const;
  std::optional<DVec2> snap(DVec2 p, double maxDistance) const;
  std::vector<DVec2> search(DVec2 s, DVec2 e) const;

  WalkSettings settings_;
  double clearance_;
  double tolerance_;
  std::vector<std::vector<DVec2>> walkable_;   // counter-clockwise
  std::vector<std::vector<DVec2>> obstacles_;  // clockwise, so that the walkable side is always on the left
  std::vector<Edge> edges_;
  std::vector<DVec2> nodes_;
  std::vector<std::pair<DVec2, DVec2>> turns_;  // the edge directions at each node's corner; zero: no pruning
  std::vector<std::vector<std::pair<int, double>>> links_;
};

}  // namespace Lumen::Engine
