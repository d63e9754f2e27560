// Services and stations: one job from registration to payout, the early end, prices by type and in the rush, the
// state rule of building levels, placeholders and looks, level changes heard from the player state, and the plain
// station's take-up.
#include <gtest/gtest.h>

#include "core/tables/rows.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "floor/stations/dummy_service.hpp"
#include "floor_fixture.hpp"

using namespace Lumen;
using namespace Lumen::Testing;
using Lumen::Engine::Vec2;

namespace {

// Drives one service of a nail station through its jobs by hand and reads back what happened. A
// test registers a job, calls StartWork and lets time run, while the callbacks given here and the
// fixture's exits and payments add lines to the same record. The order of those lines is therefore
// as much a part of the result as the service's state. The service stands for building group 300,
// which is why that number turns up in the coin lines.
class FloorService : public FloorTest {
 protected:
  void SetUp() override {
    FloorTest::SetUp();
    ctx = &context();
    nails = &station("Nails", ServiceType::NailArt, {"300"}, nullptr);
    // This has to be saved before the frame below. With no level the service would start Locked,
    // as the unbuilt group 400 does in a later test, and the tests that begin from Idle would
    // fail.
    store->SetAdornLv(300, 1);
    frame();  // the station reads its saved levels as it starts
    service = nails->services[0].get();
  }
  // Registers a job with callbacks that say when they run.
  void registerJob(Tourist* g, float duration, int64_t price, int type, bool closing) {
    // Without a closing step an empty callback is passed rather than one that does nothing,
    // because the mere presence of a callback holds the service in Work for 2 more seconds.
    service->RegisterWork(
        g, duration, [this] { record.add("work"); }, [this] { record.add("finish"); }, price, type,
        closing ? Service::Callback([this] { record.add("closing"); }) : nullptr);
  }
  // The exit the routing chose, whichever of the two.
  static bool isExit(const std::string& line, const std::string& who) {
    return line == "leave " + who || line == "wander " + who;
  }

  GameContext* ctx = nullptr;
  Server* nails = nullptr;
  Service* service = nullptr;
};

}  // namespace

TEST_F(FloorService, AJobWaitsWorksFinishesThenRoutesAndPays) {
  EXPECT_EQ(service->state, ServiceState::Idle);
  Tourist& g = guest("Guest", {4, 3});
  registerJob(&g, 3, 250, 0, true);
  EXPECT_EQ(service->state, ServiceState::Wait);
  EXPECT_EQ(service->currentGuest.get(), &g);
  service->StartWork();
  EXPECT_EQ(service->state, ServiceState::Work);
  run(2.9f);
  EXPECT_EQ(record.lines, (std::vector<std::string>{"work"}));
  run(0.2f);
  EXPECT_EQ(record.lines.back(), "finish");
  EXPECT_EQ(service->state, ServiceState::Work);  // the closing callback keeps it 2 s more
  run(2);
  ASSERT_EQ(record.lines.size(), 5u);
  EXPECT_EQ(record.lines[2], "closing");
  EXPECT_TRUE(isExit(record.lines[3], "Guest"));  // no other station: out of the salon
  EXPECT_EQ(record.lines[4], "coin 250 300 right");
  EXPECT_EQ(service->state, ServiceState::Idle);
  EXPECT_EQ(service->currentGuest.get(), nullptr);
  EXPECT_EQ(g.completedServices, (std::vector<ServiceType>{ServiceType::NailArt}));

  // Without a closing callback the service is free right after the finish.
  record.clear();
  // The same guest is used again. The four lines are work, finish, exit and payment, with no
  // closing line and no 2 s wait.
  registerJob(&g, 1, 10, 0, false);
  service->StartWork();
  run(1.05f);
  EXPECT_EQ(service->state, ServiceState::Idle);
  EXPECT_EQ(record.lines.size(), 4u);
}

TEST_F(FloorService, WhatAJobPaysDependsOnItsTypeAndTheRush) {
  Hair goldStyle{};
  goldStyle.Output = 40;
  goldStyle.OutputType = 1;
  Hair silverStyle{};
  silverStyle.Output = 30;
  silverStyle.OutputType = 0;
  struct Case {
    int type;
    bool right, rush;
    const Hair* hair;
    const char* paid;  // empty: nothing thrown
    int64_t rushSilver, rushGold;
  };
  // A job of price 70 goes through each row. Outside the rush the job's type decides: 0 throws a
  // coin that carries the group, 1 throws gold without it, 2 throws nothing. In the rush both the
  // price and the type of the job are ignored: goldStyle adds 40 to Gold although the job is of
  // type 0, and silverStyle adds 30 to Silver although the job is of type 1.
  for (const Case& c : {
           Case{0, true, false, nullptr, "coin 70 300 right", 0, 0},
           Case{0, false, false, nullptr, "coin 70 300 left", 0, 0},
           Case{1, true, false, nullptr, "gold 70 right", 0, 0}, Case{2, true, false, nullptr, "", 0, 0},
           Case{0, true, true, &goldStyle, "", 0, 40},  // the rush pays at the hairstyle's price, into its totals
           Case{1, true, true, &silverStyle, "", 30, 0},
           Case{0, true, true, nullptr, "", 0, 0},  // a rush customer with no hairstyle earns nothing
       }) {
    SCOPED_TRACE(c.paid);
    record.clear();
    // The totals add up across jobs, so without this the 40 gold of one rush row would still be
    // there in the next.
    ctx->barberRush = {};
    service->isMoneyJumpToRight = c.right;
    Tourist& g = guest("Guest");
    g.BarBerBegin = c.rush;
    // Set for every row but used only in the rush: the others still need the full 9 s passed to
    // registerJob.
    g.workTime = 1;
    g.HairData = c.hair;
    registerJob(&g, 9, 70, c.type, false);
    service->StartWork();
    run(c.rush ? 1.05f : 9.05f);  // a rush customer's own time replaces the duration
    ASSERT_EQ(service->state, ServiceState::Idle);
    // Work, finish and the exit are recorded whether or not anything is paid; a payment is the
    // fourth line.
    ASSERT_EQ(record.lines.size(), std::string(c.paid).empty() ? 3u : 4u);
    if (record.lines.size() == 4) {
      EXPECT_EQ(record.lines[3], c.paid);
    }
    EXPECT_EQ(ctx->barberRush.Silver, c.rushSilver);
    EXPECT_EQ(ctx->barberRush.Gold, c.rushGold);
    // The end of the job clears the rush mark, also for a customer who had no hairstyle and earned
    // nothing.
    EXPECT_FALSE(g.BarBerBegin);
    g.object().destroy();
    frame();
  }
}

// FinishWorks is called while the job still waits, so neither the work, the finish nor the closing
// callback has run. What remains is the routing: the guest is sent out, loses his rush mark and is
// let go.
TEST_F(FloorService, AnEarlyEndFreesTheServiceWithoutPayingOrCallingBack) {
  Tourist& g = guest("Guest");
  g.BarBerBegin = true;
  registerJob(&g, 3, 250, 0, true);
  service->FinishWorks();
  EXPECT_EQ(service->state, ServiceState::Idle);
  ASSERT_EQ(record.lines.size(), 1u);
  EXPECT_TRUE(isExit(record.lines[0], "Guest"));
  EXPECT_FALSE(g.BarBerBegin);
  EXPECT_EQ(service->currentGuest.get(), nullptr);
  // Longer than the whole job would have taken with its closing step (3 + 2 s), so a timer left
  // behind would show as a further line.
  run(6);
  EXPECT_EQ(record.lines.size(), 1u);
}

// The job keeps its normal course without a guest, and both callbacks run on time. With nobody to
// route or charge, the exit and the coin are missing from the record.
TEST_F(FloorService, AJobForAGuestWhoIsGoneIsLoggedAndPaysNothing) {
  registerJob(nullptr, 1, 250, 0, false);
  expectedErrors = 1;  // "wait a null guest"
  EXPECT_EQ(service->state, ServiceState::Wait);
  service->StartWork();
  run(1.05f);
  EXPECT_EQ(service->state, ServiceState::Idle);
  EXPECT_EQ(record.lines, (std::vector<std::string>{"work", "finish"}));
}

// Level 0 locks from whatever state the table tries, even Work. A higher level changes the state
// only when it is Locked, so an upgrade during Wait or Work does not disturb the customer.
TEST_F(FloorService, LevelsLockAndOpenButLeaveARunningJobAlone) {
  struct Case {
    ServiceState from;
    int level;
    ServiceState to;
  };
  for (Case c : {Case{ServiceState::Locked, 0, ServiceState::Locked}, Case{ServiceState::Locked, 1, ServiceState::Idle},
                 Case{ServiceState::Idle, 3, ServiceState::Idle}, Case{ServiceState::Wait, 2, ServiceState::Wait},
                 Case{ServiceState::Work, 2, ServiceState::Work}, Case{ServiceState::Work, 0, ServiceState::Locked},
                 Case{ServiceState::Idle, 0, ServiceState::Locked}}) {
    // The state is written directly, with no job behind it, so the change seen is the work of
    // SetLevel alone.
    service->state = c.from;
    nails->SetLevel(*service, c.level);
    EXPECT_EQ(service->state, c.to) << static_cast<int>(c.from) << " at level " << c.level;
    EXPECT_EQ(service->currentLevel, c.level);
  }
  // Locked in the middle of a job: the job still ends, and frees the service.
  Tourist& g = guest("Guest");
  registerJob(&g, 1, 5, 0, false);
  service->StartWork();
  nails->SetLevel(*service, 0);
  EXPECT_EQ(service->state, ServiceState::Locked);
  run(1.05f);
  EXPECT_EQ(service->state, ServiceState::Idle);
}

TEST_F(FloorService, ALockedBuildingShowsOneSetOfPlaceholdersHoweverOftenItIsLocked) {
  Engine::Object& sign = world.create("Sign", &service->object());
  Engine::Object& second = world.create("Second", &service->object());
  second.setPosition({9, 9, 0});
  auto& piece = world.create("Piece", &service->object()).add<Engine::SpriteRenderer>();
  // The two lists behave alike here but by different means: a locked building deactivates the
  // object and disables the renderer.
  service->unlockedObjects = {&sign};
  service->spriteRenderers = {&piece};
  service->dummyService = "Prefabs/Floor/Dummy";
  service->dummyPosition2 = &second;
  auto placeholders = [&] {
    std::vector<DummyService*> found;
    service->object().getAllInChildren(found);
    return found;
  };

  // Locked twice with no frame between. One set is two placeholders, at the service itself and at
  // dummyPosition2; a second set would make four.
  service->SetLevel(0);
  service->SetLevel(0);
  auto made = placeholders();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0]->groupId, "300");
  EXPECT_EQ(made[0]->object().position(), service->object().position());
  EXPECT_EQ(made[1]->object().position(), second.position());
  EXPECT_FALSE(sign.activeSelf());
  EXPECT_FALSE(piece.enabled());

  service->SetLevel(2);
  // The placeholders are counted only after a frame, which leaves room for their removal to take
  // effect.
  frame();
  EXPECT_TRUE(placeholders().empty());
  EXPECT_TRUE(sign.activeSelf());
  EXPECT_TRUE(piece.enabled());

  // The group whose drawings stay as they are: the pieces are not switched back on.
  service->serviceId = Service::kKeepsSpritesGroup;
  // The piece was enabled at level 2, so finding it disabled at the end shows that the lock still
  // switches it off and only the switching on is left out.
  service->SetLevel(0);
  service->SetLevel(1);
  frame();
  EXPECT_TRUE(placeholders().empty());
  EXPECT_TRUE(sign.activeSelf());
  EXPECT_FALSE(piece.enabled());
}

// No frame runs between saving a level and checking the service, so the station must react within
// the call to SetAdornLv.
TEST_F(FloorService, LevelChangesFromThePlayerStateReachTheStationAndPlayTheEffect) {
  auto& piece = world.create("Piece", &service->object()).add<Engine::SpriteRenderer>();
  service->spriteRenderers = {&piece};
  Server& feet = station("Feet", ServiceType::ZuLiao, {"400"}, nullptr);
  frame();
  Service& foot = *feet.services[0];
  EXPECT_EQ(foot.state, ServiceState::Locked);  // never built
  record.clear();
  store->SetAdornLv(400, 1);
  EXPECT_EQ(foot.state, ServiceState::Idle);
  store->SetAdornLv(300, 2);
  store->SetAdornLv(300, 0);
  EXPECT_EQ(service->state, ServiceState::Locked);
  // The foot service has no pieces, hence "none". Going from 0 to 1 plays the unlock effect; 1 to
  // 2 and also 2 to 0 play the upgrade effect on the piece.
  EXPECT_EQ(record.lines, (std::vector<std::string>{"unlock none 0.5", "upgrade Piece 0.5", "upgrade Piece 0.5"}));
  EXPECT_EQ(service->currentLevel, 0);
}

// The language suffix needs both the group 1000 and this drawing's name. Another name in that
// group, or the same name in group 200, gets the plain drawing.
TEST_F(FloorService, TheBillboardTakesTheDrawingOfThePlayersLanguage) {
  EXPECT_EQ(Service::GetSprite("1000", "guanggaopai", 2), (Engine::SpriteKey{"scene/guanggaopai_en", 2, {}, false}));
  EXPECT_EQ(Service::GetSprite("1000", "chair", 2).name, "scene/chair");
  EXPECT_EQ(Service::GetSprite("200", "guanggaopai", 1).name, "scene/guanggaopai");
  store->SetLanguage(40);
  EXPECT_EQ(Service::GetSprite("1000", "guanggaopai", 3).name, "scene/guanggaopai_cn");
}

TEST_F(FloorService, APlainStationServesOneQueuedCustomerAtATime) {
  GuestQueue& q = queue("Queue", {0, 0}, {0, -1}, 4, 1);
  nails->queue = &q;
  // The station has already started in SetUp, so the queue and this flag must be read as it runs
  // and not just at its start.
  nails->IsNoContentServer = false;
  Tourist& first = guest("First", {0, 0});
  Tourist& second = guest("Second", {0, -1});
  q.Enqueue(first);
  q.Enqueue(second);
  frame();
  EXPECT_EQ(service->state, ServiceState::Wait);
  EXPECT_EQ(service->currentGuest.get(), &first);
  // Taking up a customer removes him from the queue at once, before he has walked to the desk.
  EXPECT_EQ(q.QueueCount(), 1);
  run(4);  // walks to the desk, and the job starts on arrival
  EXPECT_EQ(service->state, ServiceState::Work);
  EXPECT_EQ(q.QueueCount(), 1);
  run(5);
  ASSERT_GE(record.lines.size(), 2u);
  EXPECT_TRUE(isExit(record.lines[0], "First"));
  EXPECT_EQ(record.lines[1], "coin 100 300 right");
  EXPECT_EQ(service->currentGuest.get(), &second);
  EXPECT_EQ(q.QueueCount(), 0);
}
