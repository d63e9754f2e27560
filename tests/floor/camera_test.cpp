// The camera: a touch drag pans and becomes a drag past 20 px (its release is no tap), pinch and wheel zoom
// within the range, no pan after a pinch until every finger is up, the view held inside its bounds, and glides
// that hold all input.
#include "engine/render/camera.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "coins_fixture.hpp"
#include "floor/camera/zoom_in_zoom_out.hpp"

using namespace Lumen;
using namespace Lumen::Testing;
using Lumen::Engine::Vec2;
using Lumen::Engine::Vec3;

namespace {

// Remembers whether the camera was being dragged when a tap reached it.
class TapProbe : public Engine::Component, public Engine::Pressable {
 public:
  std::vector<bool> taps;
  void onTapped() override { taps.push_back(ZoomInZoomOut::IsCameraMoved()); }
};

class FloorCamera : public PickupsTest {
 protected:
  void SetUp() override {
    PickupsTest::SetUp();
    Engine::Object& cam = world.create("Main Camera");
    camera = &cam.add<Engine::Camera>();
    rig = &world.create("Virtual").add<Engine::VirtualCamera>();
    camera->virtualCamera = rig;
    Engine::Object& o = world.create("CameraRig");
    zoom = &o.add<ZoomInZoomOut>();
    zoom->mainCamera = camera;
    zoom->VirtualCamera = rig;
    step();
  }
  void TearDown() override {
    PickupsTest::TearDown();
    ZoomInZoomOut::Instance = nullptr;
  }
  // A frame, and the camera following its rig as the world pass does.
  void step() {
    frame();
    camera->track();
  }
  void finger(Uint32 type, int id, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = at.x;  // no window: positions are taken as pixels
    e.tfinger.y = at.y;
    input->feed(e);
  }
  void mouse(Uint32 type, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<int>(at.x);
      e.motion.y = static_cast<int>(at.y);
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(at.x);
      e.button.y = static_cast<int>(at.y);
    }
    input->feed(e);
  }
  void wheel(float notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = notches;
    input->feed(e);
  }
  void mouseDrag(Vec2 from, Vec2 to) {
    mouse(SDL_MOUSEBUTTONDOWN, from);
    step();
    mouse(SDL_MOUSEMOTION, to);
    step();
    mouse(SDL_MOUSEBUTTONUP, to);
    step();
  }
  Vec2 rigAt() const { return {rig->object().position().x, rig->object().position().y}; }
  Vec2 cameraAt() const { return {camera->object().position().x, camera->object().position().y}; }

  Engine::Camera* camera = nullptr;
  Engine::VirtualCamera* rig = nullptr;
  ZoomInZoomOut* zoom = nullptr;
};

}  // namespace

TEST_F(FloorCamera, ATouchPansAndBecomesADragPastTwentyPixels) {
  EXPECT_EQ(rig->size, 18);
  Engine::Object& floorPiece = world.create("Floor");
  auto& box = floorPiece.add<Engine::BoxCollider>();
  box.size = {500, 500};
  auto& probe = floorPiece.add<TapProbe>();
  frame();

  const float unitsPerPixel = 36.f / 1920.f;  // size 18 on a 1920 px tall screen
  finger(SDL_FINGERDOWN, 1, {540, 960});
  step();
  finger(SDL_FINGERMOTION, 1, {555, 960});
  step();
  EXPECT_NEAR(rigAt().x, -15 * unitsPerPixel, 1e-4);  // the floor follows the finger
  EXPECT_FALSE(ZoomInZoomOut::IsCameraMoved());
  finger(SDL_FINGERUP, 1, {555, 960});
  step();
  EXPECT_EQ(probe.taps, std::vector<bool>{false});  // 15 px: still a tap

  finger(SDL_FINGERDOWN, 1, {540, 960});
  step();
  finger(SDL_FINGERMOTION, 1, {565, 960});
  step();
  EXPECT_TRUE(ZoomInZoomOut::IsCameraMoved());
  finger(SDL_FINGERUP, 1, {565, 960});
  step();
  EXPECT_EQ(probe.taps, (std::vector<bool>{false, true}));  // the release of a drag: the tap sees the flag
  EXPECT_FALSE(ZoomInZoomOut::IsCameraMoved());             // cleared as that frame ended

  // During the tutorial a drag still counts as one but moves nothing.
  FakeGuide guide;
  Vec2 held = rigAt();
  finger(SDL_FINGERDOWN, 1, {540, 960});
  step();
  finger(SDL_FINGERMOTION, 1, {640, 900});
  step();
  EXPECT_TRUE(ZoomInZoomOut::IsCameraMoved());
  EXPECT_EQ(rigAt(), held);
  finger(SDL_FINGERUP, 1, {640, 900});
  step();
}

TEST_F(FloorCamera, PinchAndWheelZoomStayInRangeAndAPinchHoldsThePan) {
  finger(SDL_FINGERDOWN, 1, {400, 960});
  finger(SDL_FINGERDOWN, 2, {680, 960});
  step();
  finger(SDL_FINGERMOTION, 1, {390, 960});
  step();
  EXPECT_NEAR(rig->size, 14.5f, 1e-4);  // the first zoom from the start size snaps into the range
  finger(SDL_FINGERMOTION, 1, {360, 960});
  step();
  EXPECT_NEAR(rig->size, 14.5f - 30 * 0.03f, 1e-4);  // spreading zooms in
  finger(SDL_FINGERMOTION, 2, {1080, 960});
  step();
  EXPECT_EQ(rig->size, 8);
  finger(SDL_FINGERMOTION, 2, {370, 960});
  step();
  EXPECT_EQ(rig->size, 14.5f);

  // One finger lifted, the other moving: no pan, until all fingers were up.
  Vec2 held = rigAt();
  finger(SDL_FINGERUP, 2, {370, 960});
  step();
  finger(SDL_FINGERMOTION, 1, {600, 700});
  step();
  EXPECT_EQ(rigAt(), held);
  finger(SDL_FINGERUP, 1, {600, 700});
  step();
  step();
  finger(SDL_FINGERDOWN, 1, {540, 960});
  step();
  finger(SDL_FINGERMOTION, 1, {600, 960});
  step();
  EXPECT_LT(rigAt().x, held.x);
  finger(SDL_FINGERUP, 1, {600, 960});
  step();
  step();

  wheel(1);
  step();
  EXPECT_NEAR(rig->size, 14.5f - 0.6f, 1e-4);
  wheel(100);
  step();
  EXPECT_EQ(rig->size, 8);
  wheel(-100);
  step();
  EXPECT_EQ(rig->size, 14.5f);
}

TEST_F(FloorCamera, TheViewStaysInsideItsBoundsAndADragBackMovesAtOnce) {
  Engine::Object& area = world.create("Small");
  auto& small = area.add<Engine::CameraBounds>();
  small.setRect({0, 0}, {20, 32});
  Engine::Object& wide = world.create("Big");
  auto& big = wide.add<Engine::CameraBounds>();
  big.setRect({0, 0}, {40, 32});
  zoom->smallBound = &small;
  zoom->bigBound = &big;
  zoom->SetSmallFOV();
  wheel(100);  // size 8: the view is 9 x 16 units
  step();
  step();
  for (int i = 0; i < 6; ++i) mouseDrag({900, 960}, {100, 960});  // the floor dragged far to the left
  EXPECT_NEAR(cameraAt().x, 10 - 4.5f, 1e-3);
  mouseDrag({100, 960}, {200, 960});
  EXPECT_LT(cameraAt().x, 10 - 4.5f - 0.5f);  // no overshoot to win back first
  zoom->SetBigFOV();
  for (int i = 0; i < 6; ++i) mouseDrag({900, 960}, {100, 960});
  EXPECT_NEAR(cameraAt().x, 20 - 4.5f, 1e-3);
  EXPECT_NEAR(cameraAt().y, 0, 1e-3);
}

TEST_F(FloorCamera, AGlideHoldsAllInputUntilItArrives) {
  Engine::Object& chair = world.create("Chair");
  chair.setPosition({3, 4, 0});
  bool arrived = false;
  zoom->FocuseTransform(chair, [&] { arrived = true; });
  step();
  mouse(SDL_MOUSEBUTTONDOWN, {540, 960});
  step();
  mouse(SDL_MOUSEMOTION, {900, 500});
  step();
  wheel(3);
  EXPECT_FALSE(ZoomInZoomOut::IsCameraMoved());
  mouse(SDL_MOUSEBUTTONUP, {900, 500});
  run(1);
  EXPECT_TRUE(arrived);
  EXPECT_NEAR(rig->object().position().x, 3, 1e-4);
  EXPECT_NEAR(rig->object().position().y, 4, 1e-4);
  EXPECT_EQ(rig->object().position().z, ZoomInZoomOut::kRigZ);
  EXPECT_EQ(rig->size, 18);  // the glide keeps the zoom
  mouse(SDL_MOUSEBUTTONDOWN, {540, 960});
  step();
  mouse(SDL_MOUSEMOTION, {800, 960});
  step();
  EXPECT_TRUE(ZoomInZoomOut::IsCameraMoved());  // input is back
  EXPECT_LT(rig->object().position().x, 3);
  mouse(SDL_MOUSEBUTTONUP, {800, 960});
  step();
  EXPECT_FALSE(ZoomInZoomOut::IsCameraMoved());
}
