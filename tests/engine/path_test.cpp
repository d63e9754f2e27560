// Path finding over authored ground: routes around furniture with clearance, errors, layouts and the answers'
// timing and ownership.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <random>

#include "engine/core/layout.hpp"
#include "engine/core/world.hpp"
#include "engine/path/path_finder.hpp"

using namespace Lumen::Engine;

namespace {

Polygon box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

bool inside(const Polygon& poly, Vec2 p) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      in = !in;
  return in;
}

float edgeDistance(const Polygon& poly, Vec2 p) {
  float best = 1e9f;
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % poly.size()], ab = b - a;
    float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
    best = std::min(best, glm::length(p - (a + ab * t)));
  }
  return best;
}

// Checks a route by sampling it, independently of how the finder tests visibility.
void expectClearRoute(const PathResult& r, const WalkAreaData& area, float clearance) {
  ASSERT_TRUE(r.ok()) << toString(r.status);
  ASSERT_GE(r.waypoints.size(), 2u);
  for (size_t i = 0; i + 1 < r.waypoints.size(); ++i)
    for (int k = 0; k <= 100; ++k) {
      Vec2 p = glm::mix(r.waypoints[i], r.waypoints[i + 1], k / 100.f);
      bool onGround = false;
      for (auto& w : area.walkable) onGround |= inside(w, p);
      ASSERT_TRUE(onGround) << "leaves the area at " << p.x << "," << p.y;
      for (auto& o : area.obstacles) {
        ASSERT_FALSE(inside(o, p)) << "crosses an obstacle at " << p.x << "," << p.y;
        ASSERT_GE(edgeDistance(o, p), clearance * 0.99f) << "brushes an obstacle at " << p.x << "," << p.y;
      }
    }
}

float length(const PathResult& r) {
  float sum = 0;
  for (size_t i = 0; i + 1 < r.waypoints.size(); ++i) sum += glm::length(r.waypoints[i + 1] - r.waypoints[i]);
  return sum;
}

}  // namespace

TEST(WalkGraph, RoutesAroundObstaclesKeepingClearance) {
  WalkAreaData room{{box(0, 0, 10, 10)}, {box(4, 2, 6, 8)}};
  WalkGraph g(room, {.clearance = 0.25f});
  // A clear line is a single step.
  auto direct = g.find({1, 1}, {9, 1});
  ASSERT_TRUE(direct.ok());
  EXPECT_EQ(direct.waypoints, (std::vector<Vec2>{{1, 1}, {9, 1}}));
  // Blocked by the table: around its nearer end, hugging the two corners and no more.
  auto around = g.find({2, 6}, {8, 6});
  expectClearRoute(around, room, 0.25f);
  EXPECT_EQ(around.waypoints.size(), 4u);
  EXPECT_GT(around.waypoints[1].y, 8.2f);
  float shortest = 2 * std::hypot(1.75f, 2.25f) + 2.5f;  // to the corners' offsets and across
  EXPECT_NEAR(length(around), shortest, 0.05f);

  // An L of two overlapping rooms: the route turns the inner corner without leaving the ground.
  WalkAreaData ell{{box(0, 0, 10, 3), box(0, 0, 3, 10)}, {}};
  auto corner = WalkGraph(ell, {}).find({9, 1.5f}, {1.5f, 9});
  expectClearRoute(corner, ell, 0);
  EXPECT_EQ(corner.waypoints.size(), 3u);
  // Rooms that only share an edge join as well.
  WalkAreaData joined{{box(0, 0, 5, 5), box(5, 0, 10, 5)}, {}};
  EXPECT_EQ(WalkGraph(joined, {}).find({1, 1}, {9, 4}).waypoints.size(), 2u);
}

TEST(WalkGraph, BlockedRoutesAndEndsOffTheGround) {
  // A wall across the room with a doorway: wide enough for a figure and its clearance, or not.
  auto split = [](float gap) {
    return WalkAreaData{{box(0, 0, 10, 10)}, {box(4.5f, -1, 5.5f, 5 - gap / 2), box(4.5f, 5 + gap / 2, 5.5f, 11)}};
  };
  WalkSettings s{.clearance = 0.2f, .snapDistance = 0.75f};
  auto wide = split(0.6f);
  expectClearRoute(WalkGraph(wide, s).find({1, 1}, {9, 9}), wide, 0.2f);
  EXPECT_EQ(WalkGraph(split(0.3f), s).find({1, 1}, {9, 9}).status, PathStatus::NoRoute);
  EXPECT_EQ(WalkGraph(split(-1), s).find({1, 1}, {9, 9}).status, PathStatus::NoRoute);
  // Two rooms with no link between them.
  EXPECT_EQ(WalkGraph({{box(0, 0, 4, 4), box(6, 0, 10, 4)}, {}}, s).find({1, 1}, {9, 1}).status, PathStatus::NoRoute);

  WalkAreaData room{{box(0, 0, 10, 10)}, {box(2, 2, 3, 3), box(5, 5, 9, 9)}};
  WalkGraph g(room, s);
  // An end on a small table is moved to its nearest side, off the clearance band.
  auto table = g.find({1, 1}, {2.5f, 2.4f});
  ASSERT_TRUE(table.ok());
  EXPECT_TRUE(g.walkable(table.waypoints.back()));
  EXPECT_NEAR(table.waypoints.back().y, 2 - 0.2f, 0.01f);
  EXPECT_NEAR(table.waypoints.back().x, 2.5f, 0.01f);
  // One in the middle of a large block, or far outside the room, is an error; so is a start off the ground.
  EXPECT_EQ(g.find({1, 1}, {7, 7}).status, PathStatus::EndOutside);
  EXPECT_EQ(g.find({1, 1}, {12, 5}).status, PathStatus::EndOutside);
  EXPECT_EQ(g.find({-3, 5}, {1, 1}).status, PathStatus::StartOutside);
  // A start just inside the clearance band of the wall is nudged off it.
  auto nudged = g.find({0.05f, 0.05f}, {1, 1});
  ASSERT_TRUE(nudged.ok());
  EXPECT_TRUE(g.walkable(nudged.waypoints.front()));
  EXPECT_EQ(WalkGraph({}, s).find({0, 0}, {1, 1}).status, PathStatus::NoArea);
}

TEST(WalkGraph, RejectsMalformedPolygons) {
  Polygon p;
  struct Case {
    const char* points;
    const char* cause;
  };
  for (const Case& c :
       {Case{"0,0 1,0", "a polygon needs at least 3 points, not 2"},
        Case{"0,0 1,0 x,1", "\"x,1\" is not a point \"x,y\""}, Case{"0,0 1,0 1", "\"1\" is not a point \"x,y\""},
        Case{"0,0 1,1 2,2", "the polygon has no area"}, Case{"0,0 2,0 0,1 1,-1", "edges 1 and 3 cross"},
        Case{"0,0 1,0 1,0 0,1", "point 3 repeats the one before it"}}) {
    auto bad = parsePolygon(c.points, p);
    ASSERT_TRUE(bad) << c.points;
    EXPECT_EQ(*bad, c.cause);
  }
  EXPECT_FALSE(parsePolygon(" 0,0  2,0\n2,2 0,2 ", p));
  EXPECT_EQ(p.size(), 4u);
  EXPECT_THROW(WalkGraph({{box(0, 0, 1, 1)}, {{{0, 0}, {1, 1}}}}, {}), std::invalid_argument);
}

TEST(WalkGraph, FortyObstaclesAnswerQuickly) {
  // A 20 x 30 floor with 40 pieces of furniture of assorted shapes on a jittered grid.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> jitter(-0.4f, 0.4f), size(0.4f, 1.1f);
  WalkAreaData floor{{box(0, 0, 20, 30)}, {}};
  for (int i = 0; i < 40; ++i) {
    float cx = 2.5f + (i % 5) * 3.8f + jitter(rng), cy = 2 + (i / 5) * 3.6f + jitter(rng);
    float w = size(rng), h = size(rng);
    if (i % 3 == 0)
      floor.obstacles.push_back({{cx - w, cy - h}, {cx + w, cy - h}, {cx, cy + h}});
    else
      floor.obstacles.push_back(box(cx - w, cy - h, cx + w, cy + h));
  }
  auto built = std::chrono::steady_clock::now();
  WalkGraph g(floor, {});
  double buildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - built).count();
  std::uniform_real_distribution<float> x(0.5f, 19.5f), y(0.5f, 29.5f);
  int found = 0, queries = 600;
  auto began = std::chrono::steady_clock::now();
  for (int i = 0; i < queries; ++i) {
    auto r = g.find({x(rng), y(rng)}, {x(rng), y(rng)});
    if (r.ok()) {
      ++found;
      if (i % 50 == 0) expectClearRoute(r, floor, 0.2f);
    }
  }
  double perQuery =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count() / queries;
  std::printf("walk graph: %zu nodes, built in %.2f ms, %.3f ms a query, %d of %d found\n", g.nodeCount(), buildMs,
              perQuery, found, queries);
  EXPECT_GT(found, queries * 3 / 4);
  // A bound against a search gone wrong, not a benchmark: the sanitizers and a busy machine slow an honest one
  // several times over.
#if defined(__SANITIZE_ADDRESS__)
  constexpr double kMostMsAQuery = 50.0;
#else
  constexpr double kMostMsAQuery = 5.0;
#endif
  EXPECT_LT(perQuery, kMostMsAQuery);
}

namespace {
struct Walker : Component {
  std::vector<PathResult> answers;
  uint64_t answeredIn = 0;
  bool askInUpdate = false;
  Vec2 target{9, 6};
  void ask() {
    world().system<PathFinder>().request(*this, {1, 6}, target, [this](const PathResult& r) {
      answers.push_back(r);
      answeredIn = world().time().frame;
    });
  }
  void update() override {
    if (askInUpdate) {
      askInUpdate = false;
      ask();
    }
  }
};
}  // namespace

TEST(PathFinder, AnswersOnALaterFrameAndDropsRequestsOfTheDead) {
  World w;
  auto& paths = w.addSystem<PathFinder>(w);
  paths.setArea({{box(0, 0, 10, 10)}, {box(4, 2, 6, 8)}});
  auto& a = w.create("A").add<Walker>();
  auto& b = w.create("B").add<Walker>();
  w.tick(0.016f);

  // Asked during an update: not answered in that frame's pass, but in the next one.
  a.askInUpdate = true;
  w.tick(0.016f);
  EXPECT_TRUE(a.answers.empty());
  uint64_t asked = w.time().frame;
  w.tick(0.016f);
  ASSERT_EQ(a.answers.size(), 1u);
  EXPECT_EQ(a.answeredIn, asked + 1);
  EXPECT_TRUE(a.answers[0].ok());
  EXPECT_GT(a.answers[0].waypoints.size(), 2u);

  // A second request replaces the first: one answer, for the new end.
  b.ask();
  b.target = {12, 6};
  b.ask();
  EXPECT_EQ(paths.pending(), 1u);
  w.tick(0.016f);
  ASSERT_EQ(b.answers.size(), 1u);
  EXPECT_EQ(b.answers[0].status, PathStatus::EndOutside);

  // A requester destroyed before its answer gets none.
  a.ask();
  a.object().destroy();
  w.tick(0.016f);
  w.tick(0.016f);
  EXPECT_EQ(paths.pending(), 0u);

  // A failing callback is logged against its object and the others still get their answers.
  auto& c = w.create("C").add<Walker>();
  int errors = Log::errorCount();
  paths.request(c, {1, 1}, {2, 2}, [](const PathResult&) { throw std::runtime_error("lost"); });
  b.ask();
  w.tick(0.016f);
  EXPECT_EQ(Log::errorCount(), errors + 1);
  EXPECT_EQ(b.answers.size(), 2u);
}

TEST(PathFinder, ReadsGroundFromLayoutsAndFollowsFurnitureComingAndGoing) {
  World w;
  auto& paths = w.addSystem<PathFinder>(w);
  Layouts layouts(w, ".");
  PathFinder::registerTypes(layouts);
  auto doc = LayoutDocument::parse(R"(<Scene>
  <Object name="Floor">
    <NavArea points="0,0 10,0 10,10 0,10"/>
    <Object name="Sofa" pos="5,5"><NavArea obstacle="true" points="-1,-3 1,-3 1,3 -1,3"/></Object>
  </Object>
</Scene>)",
                                   "floor.xml");
  layouts.build(*doc);
  auto r = paths.find({2, 5}, {8, 5});
  expectClearRoute(r, {{box(0, 0, 10, 10)}, {box(4, 2, 6, 8)}}, 0.2f);

  // The sofa taken away: a straight walk. Moved: its footprint goes with it once the finder is told.
  Object& sofa = *w.find("Floor/Sofa");
  sofa.setActive(false);
  EXPECT_EQ(paths.find({2, 5}, {8, 5}).waypoints.size(), 2u);
  sofa.setActive(true);
  sofa.setLocalPosition(Vec2{5, 9});
  paths.invalidate();
  EXPECT_EQ(paths.find({2, 2}, {8, 2}).waypoints.size(), 2u);

  for (const char* bad :
       {R"(<NavArea points="0,0 1,0"/>)", R"(<NavArea/>)", R"(<NavArea points="0,0 1,0 1,1" obstacle="maybe"/>)"}) {
    auto text = std::string("<Scene>\n<Object name=\"X\">\n  ") + bad + "\n</Object></Scene>";
    try {
      layouts.build(*LayoutDocument::parse(text, "floor.xml"));
      ADD_FAILURE() << "accepted " << bad;
    } catch (const FileFormatError& e) {
      EXPECT_EQ(e.file(), "floor.xml");
      EXPECT_EQ(e.line(), 3) << e.what();
    }
  }
}
