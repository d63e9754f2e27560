// The closed areas: what a lock shows while closed and once open, and the camera bound a scene starts with.
#include <gtest/gtest.h>

#include "../coins_fixture.hpp"
#include "engine/render/camera.hpp"
#include "floor/camera/zoom_in_zoom_out.hpp"
#include "floor/yard/area_locks.hpp"

using namespace Lumen;
using namespace Lumen::Testing;

namespace {

class YardLocks : public PickupsTest {
 protected:
  // The rig gets its bounds and one frame before a test adds a lock, so a starting lock finds a
  // zoom component that is already set up.
  void SetUp() override {
    PickupsTest::SetUp();
    Engine::Object& cam = world.create("Main Camera");
    camera = &cam.add<Engine::Camera>();
    Engine::Object& o = world.create("CameraRig");
    zoom = &o.add<ZoomInZoomOut>();
    zoom->mainCamera = camera;
    zoom->VirtualCamera = &world.create("Virtual").add<Engine::VirtualCamera>();
    small = &world.create("Small").add<Engine::CameraBounds>();
    big = &world.create("Big").add<Engine::CameraBounds>();
    zoom->smallBound = small;
    zoom->bigBound = big;
    frame();
  }
  void TearDown() override {
    PickupsTest::TearDown();
    // Instance is static and outlives the test's world; left set, it would point at a destroyed
    // component in the next test.
    ZoomInZoomOut::Instance = nullptr;
  }
  template <class L>
  L& lock(const std::string& name) {
    Engine::Object& o = world.create(name);
    Engine::Object& cover = world.create("Cover", &o);
    auto& l = o.add<L>();
    l.sp = &cover;
    return l;
  }
  Engine::Camera* camera = nullptr;
  ZoomInZoomOut* zoom = nullptr;
  Engine::CameraBounds *small = nullptr, *big = nullptr;
};

TEST_F(YardLocks, ANewGameKeepsTheCameraToTheSalon) {
  auto& yard = lock<BackYardLock>("Yard");
  lock<XiangShuiLock>("Quarter");
  frame();
  EXPECT_TRUE(yard.isLocked);
  EXPECT_TRUE(yard.sp->activeSelf());
  EXPECT_EQ(camera->confiner(), small);
  // No frame follows: the flag, the cover and the camera bound must all change within this call.
  yard.CanUnlock(true);
  EXPECT_FALSE(yard.isLocked);
  EXPECT_FALSE(yard.sp->activeSelf());
  EXPECT_EQ(camera->confiner(), big);
}

TEST_F(YardLocks, AnOpenYardGivesTheBigBoundWhicheverLockStartsLast) {
  store->SetUnlockTherapeuticCentre(true);
  // The frame between the two locks makes the order of creation the order of starting. The
  // confiner is emptied first, so the second round cannot pass on the bound left by the first.
  // With only the therapeutic centre opened, the quarter's lock must not put the small bound back.
  for (bool quarterLast : {false, true}) {
    camera->setConfiner(nullptr);
    if (quarterLast) {
      lock<BackYardLock>("Yard");
      frame();
      lock<XiangShuiLock>("Quarter");
    } else {
      lock<XiangShuiLock>("Quarter");
      frame();
      lock<BackYardLock>("Yard");
    }
    frame();
    EXPECT_EQ(camera->confiner(), big) << (quarterLast ? "quarter last" : "yard last");
  }
}

}  // namespace
