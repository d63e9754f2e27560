// The floor from a layout: a coordinator, a station with its places, queue and stand-ins, wired by paths.
#include <gtest/gtest.h>

#include "floor_fixture.hpp"

using namespace Lumen;
using namespace Lumen::Testing;

// Builds a floor from inline markup, runs one frame, then checks that each path and attribute
// reached the right component.
TEST_F(FloorTest, ALayoutWiresTheCoordinatorStationsAndQueues) {
  // The markup names both fakes by type, so they are registered before the build.
  layouts->registerType<FakeExits>("FakeExits");
  layouts->registerType<FakeCoins>("FakeCoins");
  // Paths start at the object holding the component, so ../Nails climbs from Context to Floor
  // first. Desk2 is named before Desk1, against their order as children, so the order check below
  // can tell the two apart.
  auto doc = Engine::LayoutDocument::parse(R"(<Scene>
  <Object name="Floor">
    <Object name="Context"><GameContext barberServer="../Nails" allServers="../Nails ../Feet"
      guestManager="../Helpers" coinThrower="../Helpers" sceneUIPanel="../Ui"/></Object>
    <Object name="Helpers"><FakeExits/><FakeCoins/></Object>
    <Object name="Ui"/>
    <Object name="Queue" pos="1,2"><GuestQueue direction="0,-1" capacity="3" space="0.5"/></Object>
    <Object name="Nails"><Server serviceType="NailArt" queue="../Queue" services="Desk2 Desk1"
        isNoContentServer="false"/>
      <Object name="Desk1" pos="3,0"><Service serviceId="300" serviceType="NailArt" guestPosition="Seat"
          unlockedObjects="Lamp Seat" spriteNames="desk -"/>
        <Object name="Seat"/><Object name="Lamp"/></Object>
      <Object name="Desk2" pos="5,0"><Service serviceId="201" serviceType="NailArt" isMoneyJumpToRight="false"
          dummyService="Prefabs/Floor/Dummy"/></Object>
    </Object>
    <Object name="Feet"><Server serviceType="ZuLiao"/>
      <Object name="Chair"><Service serviceId="400" serviceType="ZuLiao"/></Object>
    </Object>
  </Object>
</Scene>)",
                                           "floor.xml");
  layouts->build(*doc);
  for (Engine::Object* o : world.roots())
    if (o->name() == "Floor") {
      auto* ctx = o->find("Context")->get<GameContext>();
      ASSERT_EQ(GameContext::ctx, ctx);
      // The markup sets no record on the fakes, so they get it here, before the first frame runs.
      o->find("Helpers")->require<FakeExits>().record = &record;
      o->find("Helpers")->require<FakeCoins>().record = &record;
      frame();
      auto& nails = o->find("Nails")->require<Server>();
      ASSERT_EQ(nails.services.size(), 2u);
      EXPECT_EQ(nails.services[0]->serviceId, "201");  // in the order named
      EXPECT_EQ(nails.services[0]->state, ServiceState::Locked);
      EXPECT_FALSE(nails.services[0]->isMoneyJumpToRight);
      Service& desk = *nails.services[1];
      EXPECT_EQ(desk.guestPsotion.get(), o->find("Nails/Desk1/Seat"));
      EXPECT_EQ(desk.unlockedObjects.size(), 2u);
      // A dash stands for an empty name and keeps its place in the list.
      EXPECT_EQ(desk.spriteNames, (std::vector<std::string>{"desk", ""}));
      EXPECT_FALSE(o->find("Nails/Desk1/Lamp")->activeSelf());  // not built
      auto& feet = o->find("Feet")->require<Server>();
      // Feet has no services attribute, unlike Nails.
      EXPECT_EQ(feet.services.size(), 1u);  // found among its children
      EXPECT_EQ(ctx->allServers.size(), 2u);
      // Two desks from Nails and one chair from Feet.
      EXPECT_EQ(ctx->services.size(), 3u);
      EXPECT_EQ(ctx->barberServer.get(), &nails);
      // Slot 1 is 1 * 0.5 along (0,-1) from (1,2), which gives (1,1.5).
      EXPECT_EQ(nails.queue->SlotPosition(1), Engine::Vec2(1, 1.5f));
      // The queue is empty, but neither desk is built, so nobody can be served.
      EXPECT_FALSE(nails.CanAcceptGuest());
      EXPECT_NE(o->find("Nails/Desk2/Dummy"), nullptr);  // the locked desk's placeholder
      // Leaving here keeps a found floor from reaching the failure below.
      return;
    }
  FAIL() << "no floor built";
}
