// The floor's pickups, bubbles and camera as a scene lays them out: every reference binds by path, a thrown coin
// comes from the named template under the thrower, a bubble hangs in the world-space UI layer, and the camera
// switches between its two bounds.
#include <gtest/gtest.h>

#include "coins_fixture.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/render/camera.hpp"
#include "floor/camera/zoom_in_zoom_out.hpp"
#include "floor/pickups/coin_thrower.hpp"
#include "floor/pickups/drop_coin.hpp"
#include "floor/speech/dialog_box.hpp"
#include "floor/speech/dialog_manager.hpp"

using namespace Lumen;
using namespace Lumen::Testing;

namespace {
// Parses one inline scene, builds it through the layout system, ticks a frame and then compares
// the references held by the floor components with objects found by path. Nothing is drawn. The
// components are reached through their static instances, and coins and bubbles are then made
// through them to see where the new objects hang. The class adds nothing to PickupsTest, whose
// SetUp supplies the world, pool, tweens and type registrations; it only gives the case its own
// suite name.
class FloorPickupsLayout : public PickupsTest {};
}  // namespace

TEST_F(FloorPickupsLayout, TheSceneWiresPickupsBubblesAndTheCamera) {
  // The fixture registers only the floor, UI and physics types, and the scene below also uses
  // camera elements, so these must be known before the build.
  Engine::registerRenderTypes(*layouts);
  world.addSystem<Engine::UiSystem>(world).worldView = [] { return Engine::View{}; };
  DataManager::Instance = data.get();
  // Paths start at the object that carries the component: "../Camera" on CameraRig is its sibling,
  // while the thrower, one level deeper under Floor, needs "../../HUD/Gold".
  auto doc = Engine::LayoutDocument::parse(R"(<Scene>
  <Object name="Camera"><Camera follow="../Virtual" confiner="../Bounds/Small" size="6"/></Object>
  <Object name="Virtual"><VirtualCamera size="6"/></Object>
  <Object name="Bounds">
    <Object name="Small"><CameraBounds size="16,24"/></Object>
    <Object name="Big"><CameraBounds size="40,24" offset="12,0"/></Object>
  </Object>
  <Object name="CameraRig"><ZoomInZoomOut mainCamera="../Camera" virtualCamera="../Virtual" smallBound="../Bounds/Small"
      bigBound="../Bounds/Big" focusTarget="../Floor/Chair" minViewSize="4" maxViewSize="8" defaultScale="6.5"/></Object>
  <Object name="Floor">
    <Object name="Context"><GameContext sceneUIPanel="../SceneUI" coinThrower="../Coins" barberServer="../Barber"/></Object>
    <Object name="SceneUI" scale="0.01"><Canvas mode="world"/><RectTransform size="0,0"/></Object>
    <Object name="Coins"><CoinThrower incomeTextPanel="../../HUD/Texts" mainUIRectTransform="../../HUD/Icons"
        coinUI="../../HUD/Silver" rareCoinUI="../../HUD/Gold" prestigeUI="../../HUD/Prestige"/></Object>
    <Object name="Dialogs"><DialogManager barberQueueDialogMinInterval="2" barberQueueDialogMaxInterval="6"/></Object>
    <Object name="Barber"><Server serviceType="Barber"/></Object>
    <Object name="Chair" pos="3,2"/>
  </Object>
  <Object name="HUD"><RectTransform/>
    <Object name="Texts"><RectTransform/></Object><Object name="Icons"><RectTransform/></Object>
    <Object name="Silver"><RectTransform/></Object><Object name="Gold"><RectTransform/></Object>
    <Object name="Prestige"><RectTransform/></Object>
  </Object>
</Scene>)",
                                           "pickups.xml");
  layouts->build(*doc);
  frame();
  ZoomInZoomOut* zoom = ZoomInZoomOut::Instance;
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(zoom->FocusTarget.get(), world.find("Floor/Chair"));
  // Both cameras say 6 in the scene, so 6.5 can only have come from defaultScale.
  EXPECT_EQ(zoom->ViewSize(), 6.5f);
  auto* camera = world.find("Camera")->get<Engine::Camera>();
  // The scene starts on the small bound, so the big one is asked for first; otherwise a switch
  // that did nothing would pass.
  zoom->SetBigFOV();
  EXPECT_EQ(camera->confiner(), zoom->bigBound.get());
  zoom->SetSmallFOV();
  EXPECT_EQ(camera->confiner(), world.find("Bounds/Small")->get<Engine::CameraBounds>());

  CoinThrower* thrower = CoinThrower::Instance;
  ASSERT_NE(thrower, nullptr);
  // The context was given an object path, and Coins() has to arrive at the thrower component on
  // that object.
  EXPECT_EQ(&GameContext::Require().Coins(), thrower);
  EXPECT_EQ(thrower->rareCoinUI.get(), world.find("HUD/Gold"));
  GameContext::Require().Coins().ThrowCoin(20, "200", {1, 1, 0}, true);
  ASSERT_EQ(thrower->coins.size(), 1u);
  EXPECT_EQ(thrower->coins[0]->object().parent(), &thrower->object());

  DialogManager* dialogs = DialogManager::Instance;
  ASSERT_NE(dialogs, nullptr);
  EXPECT_EQ(dialogs->barberQueueDialogMaxInterval, 6);
  dialogs->Create(*world.find("Floor/Chair"), "Hello", 2);
  ASSERT_EQ(dialogs->aliveDialogBox.size(), 1u);
  EXPECT_EQ(dialogs->aliveDialogBox[0]->object().parent(), world.find("Floor/SceneUI"));
  // The bubble is no child of the chair, so only following can place it: the chair stands at 3,2
  // and the bubble is expected two units up, at 3,4.
  frame();
  Engine::Vec3 at = dialogs->aliveDialogBox[0]->object().position();
  EXPECT_NEAR(at.x, 3, 1e-4);
  EXPECT_NEAR(at.y, 4, 1e-4);

  // Statics outlive the test, while what they point to goes with the fixture.
  DataManager::Instance = nullptr;
  ZoomInZoomOut::Instance = nullptr;
}
