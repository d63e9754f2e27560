// Walking: arrival exactly once and exactly at the point, however long the frames; replaced callbacks; pausing;
// speed; failed searches; and the body's loops and its debounced facing.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/anim/skeleton.hpp"
#include "floor/walking/spine_character.hpp"
#include "floor/walking/spine_effect.hpp"
#include "floor_fixture.hpp"

using namespace Lumen;
using namespace Lumen::Testing;
using Lumen::Engine::Vec2;

namespace {

class FloorWalking : public FloorTest {
 protected:
  Vec2 at(const Tourist& t) const {
    auto p = t.object().position();
    return {p.x, p.y};
  }
};

}  // namespace

TEST_F(FloorWalking, ArrivesOnceAndNeverPastThePointWhateverTheFrameLength) {
  struct Case {
    float speed, frame;
  };
  // A step of up to 25 units a frame, and targets closer than one step.
  for (Case c : {Case{2, 0.016f}, Case{2, 0.5f}, Case{10, 0.3f}, Case{50, 0.5f}}) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " frame " << c.frame);
    Tourist& t = guest("Walker", {0, 0});
    t.walker().agent().speed = c.speed;
    int arrivals = 0;
    float farthest = 0;
    t.walker().SetDestination({0.15f, 3.5f}, [&] { ++arrivals; });
    for (int i = 0; i < 400 && arrivals == 0; ++i) {
      frame(c.frame);
      farthest = std::max(farthest, glm::length(at(t)));
    }
    ASSERT_EQ(arrivals, 1);
    EXPECT_LT(glm::length(at(t) - Vec2(0.15f, 3.5f)), t.walker().agent().nextWaypointDistance);
    EXPECT_LE(farthest, glm::length(Vec2(0.15f, 3.5f)) + 1e-4f);  // never beyond the point
    EXPECT_TRUE(t.walker().IsReachedEndofCurrentPath());
    EXPECT_EQ(t.walker().agent().desiredVelocity, Vec2(0, 0));
    run(1, c.frame);
    EXPECT_EQ(arrivals, 1);  // the callback stays set, but runs once per path
    t.object().destroy();
    frame();
  }
}

TEST_F(FloorWalking, ANewDestinationReplacesTheCallbackAtOnce) {
  Tourist& t = guest("Walker");
  std::vector<std::string> arrived;
  t.walker().SetDestination({2, 0}, [&] { arrived.push_back("first"); });
  run(0.3f);
  t.walker().SetDestination({0, 2}, nullptr);  // no callback: the first one must never run
  run(3);
  EXPECT_TRUE(arrived.empty());
  EXPECT_LT(glm::length(at(t) - Vec2(0, 2)), 1e-4f);

  t.walker().SetDestination({0, 4}, [&] { arrived.push_back("third"); });
  t.walker().CancelDestinationCallback();  // the walk goes on, nothing runs
  run(3);
  EXPECT_TRUE(arrived.empty());
  EXPECT_LT(glm::length(at(t) - Vec2(0, 4)), 1e-4f);
}

TEST_F(FloorWalking, PausingKeepsThePathAndSpeedIsSetNotMultiplied) {
  Tourist& t = guest("Walker");
  bool arrived = false;
  t.walker().SetWalkSpeedMultiple(2);
  t.walker().SetWalkSpeedMultiple(1);
  EXPECT_EQ(t.walker().agent().speed, 1);
  t.walker().SetDestination({4, 0}, [&] { arrived = true; });
  run(1);
  Vec2 stopped = at(t);
  // One unit a second (two would be 1.7), less the few frames before the route came and was set out on.
  EXPECT_NEAR(stopped.x, 0.85f, 0.06f);
  t.walker().Stand();
  run(1);
  EXPECT_EQ(at(t), stopped);
  EXPECT_EQ(t.walker().agent().desiredVelocity, Vec2(0, 0));
  EXPECT_FALSE(arrived);
  t.walker().CarryOn();
  run(4);
  EXPECT_TRUE(arrived);
}

TEST_F(FloorWalking, AFailedSearchIsAskedAgainAndThenTheFigureWalksStraightThere) {
  Tourist& t = guest("Walker", {1, 1});
  int arrived = 0;
  const Vec2 off{1, 24};  // off the ground: no route will ever lead there
  t.walker().SetDestination(off, [&] { ++arrived; });
  run(0.5f);
  // The first answer failed: he waits for the second one where he stands.
  EXPECT_EQ(at(t), Vec2(1, 1));
  EXPECT_EQ(arrived, 0);
  run(30);
  // The second failed as well: he went straight there, and whoever waited for him hears of it once.
  EXPECT_LT(glm::length(at(t) - off), 1e-4f);
  EXPECT_EQ(arrived, 1);

  // A new destination before the second answer drops the old search: the found route is walked, and the
  // unreachable point is never set out for.
  t.object().setPosition({1, 1, 0});
  t.walker().SetDestination(off, nullptr);
  run(0.5f);
  t.walker().SetDestination({0, -2}, [&] { ++arrived; });
  float highest = 1;
  for (int i = 0; i < 300; ++i) {
    frame();
    highest = std::max(highest, at(t).y);
  }
  EXPECT_LT(glm::length(at(t) - Vec2(0, -2)), t.walker().agent().nextWaypointDistance);
  EXPECT_LE(highest, 1.f);
  EXPECT_EQ(arrived, 2);
}

namespace {

class FloorFacing : public FloorTest {
 protected:
  void SetUp() override {
    FloorTest::SetUp();
    Engine::Object& o = world.create("Body");
    skeleton = &o.add<Engine::Skeleton>();
    skeleton->setData("people/person");
    body = &o.add<SpineCharacter>();
  }
  Engine::Skeleton* skeleton = nullptr;
  SpineCharacter* body = nullptr;
};

}  // namespace

TEST_F(FloorFacing, TurnsAfterSixUpdatesOfTheNewFacingAndPicksTheLoop) {
  body->SetCurDirection({0, 0});
  EXPECT_EQ(skeleton->currentName(), "daiji");
  for (int i = 1; i <= 5; ++i) body->SetCurDirection({-1, 0});
  EXPECT_EQ(skeleton->scaleX(), 1);  // five updates: not yet
  EXPECT_EQ(skeleton->currentName(), "zoulu");
  body->SetCurDirection({1, 0});  // one frame the other way starts the count again
  for (int i = 1; i <= 5; ++i) body->SetCurDirection({-1, 0});
  EXPECT_EQ(skeleton->scaleX(), 1);
  body->SetCurDirection({-1, 0});
  EXPECT_EQ(skeleton->scaleX(), -1);                           // the sixth in a row turns it
  for (int i = 1; i <= 6; ++i) body->SetCurDirection({0, 1});  // straight up counts as facing right
  EXPECT_EQ(skeleton->scaleX(), 1);

  // A scripted animation is left alone while automatic switching is off.
  body->autoSwitchIdleWalk = false;
  skeleton->play("zuozhe", true);
  body->SetCurDirection({0, 0});
  EXPECT_EQ(skeleton->currentName(), "zuozhe");
  body->autoSwitchIdleWalk = true;
  body->SetNoHair();
  body->SetCurDirection({0, 0});
  EXPECT_EQ(skeleton->currentName(), "daiji_xin");
  body->SetCurDirection({1, 0});
  EXPECT_EQ(skeleton->currentName(), "zoulu_xin");
  body->ResetAvatar();
  body->SetCurDirection({0, 0});
  EXPECT_EQ(skeleton->currentName(), "daiji");
}

TEST_F(FloorFacing, AWalkerPlaysIdleWhilePausedAndWalksWhileMoving) {
  Engine::Object& o = skeleton->object();
  o.add<PathAgent>();
  auto& walker = o.add<AbstractCharacter>();
  walker.SetDestination({3, 0}, nullptr);
  run(0.5f);
  EXPECT_EQ(skeleton->currentName(), "zoulu");
  walker.Stand();
  run(0.2f);
  EXPECT_EQ(skeleton->currentName(), "daiji");
  walker.SetWalkSpeedMultiple(2);
  EXPECT_EQ(skeleton->state().timeScale, 2);
}

TEST_F(FloorFacing, AnEffectPlayedOnceRemovesItselfAndALoopShowsItAgain) {
  auto& effect = skeleton->object().add<SpineEffect>();
  effect.effectName = "kaixin";
  effect.StopAndHide();
  EXPECT_FALSE(effect.object().activeSelf());
  effect.Loop();
  EXPECT_TRUE(effect.object().activeSelf());
  run(2.5f);
  EXPECT_FALSE(effect.object().destroyed());  // looping
  effect.PlayOnceThenDelete();
  run(1.2f);
  EXPECT_EQ(world.find("Body"), nullptr);
}
