// Routing after a service: the 5-in-9 take of each candidate station, declined kinds counting as used, stations that
// cannot take a customer, queue-less stations, the leave roll, and the coordinator's look-ups.
#include <gtest/gtest.h>

#include "floor_fixture.hpp"

using namespace Lumen;
using namespace Lumen::Testing;

namespace {

class FloorRouting : public FloorTest {
 protected:
  void SetUp() override {
    FloorTest::SetUp();
    ctx = &context();
    nailsQueue = &queue("NailsQueue", {0, 0}, {0, -1}, 1, 1);
    nails = &station("Nails", ServiceType::NailArt, {"300"}, nailsQueue);
    ctx->allServers = {nails};
    store->SetAdornLv(300, 1);
    frame();
    g = &guest("Guest");
  }
  // One routing after a haircut: "queued", "leave", "wander".
  std::string route() {
    record.clear();
    g->completedServices.clear();
    for (Server* s : {nails, extra})
      if (s && s->queue) s->queue->RemoveItem(*g);
    Engine::Handle<GuestQueue> before = g->currentQueue;
    g->currentQueue.reset();
    ctx->OnServiceCompleted(ServiceType::Barber, g);
    if (g->currentQueue) {
      EXPECT_TRUE(record.lines.empty());
      return "queued " + g->currentQueue->object().name();
    }
    EXPECT_EQ(record.lines.size(), 1u);
    return record.lines.empty() ? "" : record.lines[0].substr(0, record.lines[0].find(' '));
  }
  std::map<std::string, int> routes(int n) {
    std::map<std::string, int> out;
    for (int i = 0; i < n; ++i) ++out[route()];
    return out;
  }

  GameContext* ctx = nullptr;
  GuestQueue* nailsQueue = nullptr;
  Server* nails = nullptr;
  Server* extra = nullptr;
  Tourist* g = nullptr;
};

}  // namespace

TEST_F(FloorRouting, EachCandidateIsTakenFiveTimesInNineAndDeclinedOnlyOnce) {
  auto r = routes(900);
  EXPECT_NEAR(r["queued NailsQueue"], 500, 45);
  // Declined, the nail desk counts as used: the customer then leaves, 5 times in 9 at once.
  EXPECT_NEAR(r["leave"], 400 * 5 / 9, 35);
  EXPECT_NEAR(r["wander"], 400 * 4 / 9, 35);
  EXPECT_EQ(r.size(), 3u);

  // After a decline both kinds are on his list.
  do route();
  while (g->currentQueue);
  EXPECT_EQ(g->completedServices, (std::vector<ServiceType>{ServiceType::Barber, ServiceType::NailArt}));
}

TEST_F(FloorRouting, StationsThatCannotTakeHimAreNeverOffered) {
  // A second nail desk is excluded once the first was declined; a full station with no free place is never
  // offered; a full one with a free place still takes him past its capacity.
  auto& otherQueue = queue("OtherQueue", {5, 0}, {0, -1}, 1, 1);
  extra = &station("OtherNails", ServiceType::NailArt, {"201"}, &otherQueue);
  ctx->allServers = {nails, extra};
  store->SetAdornLv(201, 1);
  frame();
  auto r = routes(300);
  EXPECT_GT(r["queued NailsQueue"], 0);
  EXPECT_GT(r["queued OtherQueue"], 0);
  EXPECT_NEAR(r["queued NailsQueue"] + r["queued OtherQueue"], 300 * 5 / 9, 30);

  Tourist& waiting = guest("Waiting");
  otherQueue.Enqueue(waiting);
  extra->services[0]->state = ServiceState::Wait;  // full, and nobody free
  r = routes(100);
  EXPECT_EQ(r["queued OtherQueue"], 0);
  extra->services[0]->state = ServiceState::Idle;  // full, but a place is free
  bool taken = false;
  for (int i = 0; i < 100 && !taken; ++i) taken = route() == "queued OtherQueue";
  EXPECT_TRUE(taken);
  EXPECT_EQ(otherQueue.QueueCount(), 2);

  // Unbuilt, or of a kind he has had: never.
  store->SetAdornLv(300, 0);
  store->SetAdornLv(201, 0);
  r = routes(50);
  EXPECT_EQ(r.count("queued NailsQueue") + r.count("queued OtherQueue"), 0u);
  store->SetAdornLv(300, 1);
  record.clear();
  g->completedServices = {ServiceType::NailArt};
  ctx->OnServiceCompleted(ServiceType::Barber, g);
  EXPECT_EQ(record.lines.size(), 1u);
}

TEST_F(FloorRouting, AStationWithoutAQueueEndsTheVisit) {
  nails->queue = nullptr;  // still accepts: a place is free
  auto r = routes(200);
  EXPECT_EQ(r.count("queued NailsQueue"), 0u);
  EXPECT_NEAR(r["leave"], 200 * 5 / 9, 25);
  EXPECT_EQ(r["leave"] + r["wander"], 200);
  EXPECT_EQ(g->completedServices, (std::vector<ServiceType>{ServiceType::Barber}));
}

TEST_F(FloorRouting, AMissingGuestIsLoggedAndNothingHappens) {
  ctx->OnServiceCompleted(ServiceType::Barber, nullptr);
  g->object().destroy();
  frame();
  Engine::Handle<Tourist> gone;
  ctx->OnServiceCompleted(ServiceType::Barber, gone.get());
  EXPECT_TRUE(record.lines.empty());
  EXPECT_EQ(nailsQueue->QueueCount(), 0);
}

TEST_F(FloorRouting, TheCoordinatorFindsServicesAndTheFirstChairToBuild) {
  Server& barber = station("Barber", ServiceType::Barber, {"200", "201"}, nullptr);
  ctx->barberServer = &barber;
  // The services of the scene are those present when the coordinator started.
  EXPECT_EQ(ctx->GetService("300"), nails->services[0].get());
  EXPECT_EQ(ctx->GetService("200"), nullptr);
  EXPECT_EQ(ctx->GetService("999"), nullptr);

  EXPECT_EQ(ctx->GetLockedHaircutService(), barber.services[0].get());
  store->SetAdornLv(200, 1);
  EXPECT_EQ(ctx->GetLockedHaircutService(), barber.services[1].get());
  store->SetAdornLv(201, 2);
  EXPECT_EQ(ctx->GetLockedHaircutService(), nullptr);
  barber.services[0]->serviceId = "chair";
  EXPECT_EQ(ctx->GetLockedHaircutService(), nullptr);  // a group that is no number ends the search

  ctx->SendGustToQueue(*nailsQueue, *g);
  EXPECT_EQ(g->currentQueue.get(), nailsQueue);
}

TEST_F(FloorRouting, ASecondCoordinatorIsAnErrorAndTheFirstStays) {
  world.create("Another").add<GameContext>();
  expectedErrors = 1;  // "More than 1 GameContext exist!!"
  EXPECT_EQ(GameContext::ctx, ctx);
  ctx->object().destroy();
  frame();
  EXPECT_EQ(GameContext::ctx, nullptr);
}
