// Watch areas: corners in the world, random points that cover the box and stay in it, and the centre.
#include "floor/watch_area.hpp"

#include <gtest/gtest.h>

#include "engine/physics/collider.hpp"
#include "floor_fixture.hpp"

using namespace Lumen;
using namespace Lumen::Testing;
using Lumen::Engine::Vec2;

TEST_F(FloorTest, WatchAreaHandsOutPointsOfItsBoxOnly) {
  Engine::Object& parent = world.create("Floor");
  parent.setPosition({10, 0, 0});
  Engine::Object& o = world.create("Spawn", &parent);
  o.setLocalPosition(Vec2{-4, 2});
  auto& box = o.add<Engine::BoxCollider>();
  box.size = {4, 2};
  box.offset = {1, 0};
  auto& area = o.add<WatchArea>();
  EXPECT_FALSE(box.enabled());                 // only its outline is used
  EXPECT_EQ(area.worldPoints[0], Vec2(5, 3));  // top-left
  EXPECT_EQ(area.worldPoints[2], Vec2(9, 1));  // bottom-right
  EXPECT_EQ(area.CenterPos(), Vec2(7, 2));

  int left = 0, low = 0;
  for (int i = 0; i < 400; ++i) {
    Vec2 p = area.RandomPos();
    ASSERT_TRUE(p.x >= 5 && p.x <= 9 && p.y >= 1 && p.y <= 3) << p.x << "," << p.y;
    left += p.x < 7;
    low += p.y < 2;
  }
  EXPECT_NEAR(left, 200, 40);
  EXPECT_NEAR(low, 200, 40);
}
