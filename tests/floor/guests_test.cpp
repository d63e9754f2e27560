// Customers from the door to the payout: a whole visit on a tap, the tutorial's first customer, arrivals against a
// full queue and the tutorial, pooled copies that start clean, the rush look, customer skills and kind unlocks.
#include <gtest/gtest.h>

#include "engine/anim/skeleton.hpp"
#include "floor/guests/guest_looks.hpp"
#include "floor/walking/path_agent.hpp"
#include "floor/watch_area.hpp"
#include "guests_fixture.hpp"

using namespace Lumen;
using namespace Lumen::Testing;

namespace {
class FloorGuests : public GuestFloor {};
}  // namespace

TEST_F(FloorGuests, AVisitRunsFromTheDoorToThePayoutOnOneTap) {
  build();
  ASSERT_EQ(guests().size(), 1u);  // the first arrives with the scene
  Tourist& t = *guests()[0];
  Engine::Vec3 at = t.object().position();
  EXPECT_GE(at.x, -7);
  EXPECT_LE(at.x, -5);
  EXPECT_EQ(t.groupId, 100);
  EXPECT_TRUE(store->GetCustomerAttended(100));
  EXPECT_EQ(barber->hairstylists.size(), 1u);

  ASSERT_TRUE(runUntil([&] { return bubbleOf(t) != nullptr; }, 20));
  EXPECT_EQ(chair(0).state, ServiceState::Wait);
  EXPECT_FALSE(t.avatar()->autoSwitchIdleWalk);  // seated
  ChoosehairBubble& bubble = *bubbleOf(t);
  ASSERT_EQ(barber->bubbleRecordDic.size(), 1u);
  run(5);
  EXPECT_EQ(chair(0).state, ServiceState::Wait);  // nothing happens without the tap

  bubble.OnPointerClick();
  EXPECT_EQ(chair(0).state, ServiceState::Work);
  EXPECT_TRUE(barber->bubbleRecordDic.empty());
  EXPECT_EQ(t.Bubble.get(), nullptr);
  EXPECT_TRUE(std::count(events.begin(), events.end(), "notify 15 CutHair"));
  EXPECT_EQ(world.system<Engine::ObjectPool>().liveCount("Prefabs/Floor/Guests/HaircutProgress"), 1u);

  run(3.05f);  // the hairstyle's UseTime
  EXPECT_EQ(t.NewHair(), HairSkinOf(100));
  EXPECT_TRUE(has("prestige 3"));  // kind 100's skill always fires
  EXPECT_TRUE(std::count(events.begin(), events.end(), "notify 16 CutHairFinish"));
  EXPECT_FALSE(has("coin 40 100 right"));
  EXPECT_EQ(world.system<Engine::ObjectPool>().liveCount("Prefabs/Floor/Guests/HaircutProgress"), 0u);

  run(2.05f);
  EXPECT_TRUE(has("coin 40 100 right"));
  EXPECT_EQ(chair(0).state, ServiceState::Idle);
  EXPECT_TRUE(t.walker().IsLeaving);
  EXPECT_TRUE(t.avatar()->autoSwitchIdleWalk);
  ASSERT_TRUE(runUntil([&] { return guests().empty(); }, 30));
  EXPECT_EQ(world.system<Engine::ObjectPool>().idleCount("Prefabs/Floor/Guests/Customer"), 1u);
}

TEST_F(FloorGuests, TheTutorialsFirstCustomerIsLedStepByStep) {
  GuideManager& g = startGuide();
  ASSERT_TRUE(g.RunGuide);
  g.GuideStep(1);
  store->SetHairLv(200, 1);
  build();
  run(15);
  EXPECT_TRUE(guests().empty());  // no arrival while the tutorial runs
  manager->TutorialCreateGuest();
  ASSERT_EQ(guests().size(), 1u);
  Tourist& t = *guests()[0];
  EXPECT_NEAR(t.object().position().x, -1, 0.11);
  EXPECT_TRUE(store->GetCustomerAttended(100));  // marked, with no window during the tutorial
  frame();
  g.GuideStep(4);  // the tutorial's own steps up to the bubble
  ASSERT_TRUE(runUntil([&] { return bubbleOf(t) != nullptr; }, 20));
  EXPECT_EQ(chair(0).currentOutcome, 40);  // the first unlocked hairstyle, not a random one
  ChoosehairBubble& bubble = *bubbleOf(t);
  for (int step : {4, 5}) {
    g.GuideStep(step);
    bubble.OnPointerClick();
    EXPECT_EQ(chair(0).state, ServiceState::Wait) << "a tap at step " << step;
  }
  g.GuideStep(6);
  bubble.OnPointerClick();
  EXPECT_EQ(chair(0).state, ServiceState::Work);
  EXPECT_EQ(g.GuideStep(), 7);
  EXPECT_EQ(store->GuideStep, 7);

  // Owed bonus customers still come during the tutorial.
  manager->AddBonusGuest(1);
  run(0.2f);
  EXPECT_EQ(guests().size(), 2u);
}

TEST_F(FloorGuests, AFullQueueHoldsArrivalsUntilItHasRoom) {
  build(false, 10);  // one arrives at once and takes the chair
  for (int i = 0; i < 3; ++i) manager->CreateGuest();
  manager->AddBonusGuest(5);
  Tourist& first = *guests()[0];
  ASSERT_TRUE(runUntil([&] { return bubbleOf(first) != nullptr; }, 20));
  run(30);
  EXPECT_EQ(guests().size(), 4u);  // one in the chair, three in line
  EXPECT_EQ(manager->bonusGuestAmount, 5);
  bubbleOf(first)->OnPointerClick();
  run(3 + 2);
  // The chair took the next in line; the room is filled within a frame, once.
  ASSERT_TRUE(runUntil([&] { return guests().size() == 5u; }, 0.1f));
  EXPECT_EQ(manager->bonusGuestAmount, 5);  // the default arrival filled it, not a bonus one
  run(1);
  EXPECT_EQ(guests().size(), 5u);
}

TEST_F(FloorGuests, ArrivalsAtAnotherAreaDoNotQueuePastAFullLine) {
  build(false);  // one arrives at once and takes the chair
  Tourist& first = *guests()[0];
  ASSERT_TRUE(runUntil([&] { return bubbleOf(first) != nullptr; }, 20));
  WatchArea& platform = floor->find("Yard")->require<WatchArea>();
  for (int i = 0; i < 5; ++i) manager->CreateGuest(platform);
  run(0.5f);
  EXPECT_EQ(barber->queue->QueueCount(), 3);  // the line's capacity; the other two look around and go
  EXPECT_EQ(guests().size(), 6u);
  ASSERT_TRUE(runUntil([&] { return guests().size() == 4u; }, 120));
  EXPECT_EQ(barber->queue->QueueCount(), 3);
}

TEST_F(FloorGuests, APooledCustomerStartsEveryVisitClean) {
  build();
  ASSERT_EQ(guests().size(), 1u);
  Tourist& t = *guests()[0];
  auto& q = queue("OtherQueue", {3, -3}, {0, -1}, 3, 1);
  q.Enqueue(t);
  t.HairData = data->GetHair(200, 1);
  t.BarBerBegin = true;
  t.workTime = 3;
  t.completedServices = {ServiceType::Barber};
  t.walker().agent().speed = 4;
  t.object().setRotation(30);
  t.ShowFingerTip(FingerStyle::Bang, [] {});
  Engine::Handle<Engine::Object> oldFinger = t.finger;
  t.PlayCutHair();  // leaves the sparkle call pending and the walker stopped
  t.SetHair("curls");
  EXPECT_TRUE(t.isInvoking("HideEffect"));
  t.walker().SetDestination({5, 5}, [&] { record.add("old arrival"); });

  world.system<Engine::ObjectPool>().despawn(t.object());
  frame();
  Tourist& again = manager->CreateGuest(manager->guestPrefabs[0], {0, 0});
  ASSERT_EQ(&again, &t);  // the same copy
  EXPECT_EQ(again.HairData, nullptr);
  EXPECT_FALSE(again.BarBerBegin);
  EXPECT_EQ(again.workTime, 15);
  EXPECT_TRUE(again.completedServices.empty());
  EXPECT_EQ(again.currentQueue.get(), nullptr);
  EXPECT_EQ(again.walker().agent().speed, 2);
  EXPECT_FALSE(again.walker().agent().isPaused);
  EXPECT_EQ(again.object().rotation(), 0);
  EXPECT_EQ(again.finger.get(), nullptr);
  EXPECT_FALSE(oldFinger);
  EXPECT_TRUE(again.NewHair().empty());
  EXPECT_FALSE(again.isInvoking("HideEffect"));
  EXPECT_FALSE(again.isInvoking("ShowWorkEffect"));
  EXPECT_TRUE(again.avatar()->autoSwitchIdleWalk);
  EXPECT_EQ(again.avatar()->idle, "daiji");
  run(5);
  EXPECT_FALSE(has("old arrival"));
}

TEST_F(FloorGuests, ARushCustomerWearsTheGivenHairstyleOrTheOneHeWasHanded) {
  build();
  Tourist& t = *guests()[0];
  GameContext::ctx->barberRush.BarBerBeginB = true;
  t.BarBerBegin = true;
  t.SetHair("curls");  // given nothing: the look he was handed
  EXPECT_EQ(t.NewHair(), "curls");
  t.HairData = data->GetHair(200, 1);
  t.SetHair("curls");
  EXPECT_EQ(t.NewHair(), HairSkinOf(200));
  EXPECT_TRUE(t.BarBerBegin);  // kept while the rush runs
  GameContext::ctx->barberRush.BarBerBeginB = false;
  t.SetHair("curls");
  EXPECT_FALSE(t.BarBerBegin);
}

TEST_F(FloorGuests, SkillsFireByTheirChance) {
  struct Case {
    const char* val;
    int roll, result;
  } cases[] = {{"30,5", 0, 5}, {"30,5", 30, 5}, {"30,5", 31, 0}, {"-1,5", 0, 0}, {"100,5", 99, 5}, {"99,2", 99, 2}};
  for (const Case& c : cases) EXPECT_EQ(Tourist::SkillResult(c.val, c.roll), c.result) << c.val << " " << c.roll;
  EXPECT_THROW(Tourist::SkillResult("5", 0), std::invalid_argument);
  EXPECT_THROW(Tourist::SkillResult("a,b", 0), std::invalid_argument);

  build();
  Tourist& t = *guests()[0];
  t.groupId = 900;
  EXPECT_EQ(t.GetSkillType(), 3);
  EXPECT_EQ(t.Skill3_ExtraRareCurrency(), 0);  // chance -1
  t.groupId = 1200;
  expectedErrors = 1;
  EXPECT_EQ(t.Skill3_ExtraRareCurrency(), 0);  // "x" is logged and ignored
  t.groupId = 4242;
  EXPECT_ANY_THROW(t.GetSkillType());
}

TEST_F(FloorGuests, KindsUnlockAsTheSalonGrows) {
  store->SetAdornLv(201, 1);  // kind 1200's building
  build(false, 10);
  run(3.9f);
  EXPECT_FALSE(store->GetCustomerUnlock(1200));
  run(0.2f);
  EXPECT_TRUE(store->GetCustomerUnlock(1200));  // the first check, 4 s in
  EXPECT_FALSE(store->GetCustomerUnlock(900));
  EXPECT_FALSE(store->GetCustomerUnlock(1300));

  store->SetHairLv(200, 1);
  store->AddPlayerPrestige(9);
  manager->CheckTouristUnlockCondition();
  EXPECT_FALSE(store->GetCustomerUnlock(900));  // one prestige short
  store->AddPlayerPrestige(1);
  store->SetHadLetter(2);
  run(10);
  EXPECT_TRUE(store->GetCustomerUnlock(900));
  EXPECT_TRUE(store->GetCustomerUnlock(1300));
  EXPECT_TRUE(raised("notify 17"));
}

TEST_F(FloorGuests, WithNoUnlockedKindNobodyComes) {
  store->SetAdornLv(100, 1);
  floor = &layouts->instantiate("GuestsFloor");
  manager = &floor->find("Guests")->require<TouristsManager>();
  expectedErrors = 1;  // the arrival at the start
  frame();
  EXPECT_TRUE(manager->Tourists().empty());
}

TEST_F(FloorGuests, LeavingTakesTheBackyardOnlyOnceTheCentreIsOpen) {
  build();
  Tourist& t = *guests()[0];
  int yard = 0;
  for (int i = 0; i < 40; ++i) {
    manager->GuestLeave(t);
    yard += t.walker().agent().destination.x > 7;
  }
  EXPECT_EQ(yard, 0);
  store->UnlockTherapeuticCentre = true;
  for (int i = 0; i < 200; ++i) {
    manager->GuestLeave(t);
    yard += t.walker().agent().destination.x > 7;
  }
  EXPECT_NEAR(yard, 100, 25);
  manager->GuestAccelerateLeave(t);  // scared away: twice his pace
  EXPECT_EQ(t.walker().agent().speed, 4);

  // Those near a point, both ends counting, in list order, cut at the amount.
  manager->CreateGuest(manager->guestPrefabs[0], {2, 0});
  manager->CreateGuest(manager->guestPrefabs[0], {0, 1});
  Engine::Object& center = world.create("Center");
  t.object().setPosition({0, 0, 0});
  EXPECT_EQ(manager->FindVicinalTourist(&center, 2, 5).size(), 3u);
  EXPECT_EQ(manager->FindVicinalTourist(&center, 1.9f, 5).size(), 2u);
  EXPECT_EQ(manager->FindVicinalTourist(&center, 2, 1).size(), 1u);
  EXPECT_TRUE(manager->FindVicinalTourist(nullptr, 2, 5).empty());
}

TEST_F(FloorGuests, AnAdvertBuffRunningAtTheEndOfItsWaitOwesACustomer) {
  build();
  run(20);
  store->SetAdvertisingShow(200, true);  // started in the middle of the 30 s wait
  run(10.1f);
  EXPECT_EQ(manager->bonusGuestAmount + static_cast<int>(guests().size()), 2);
  store->SetAdvertisingShow(200, false);
  int before = manager->bonusGuestAmount + static_cast<int>(guests().size());
  run(30);
  EXPECT_EQ(manager->bonusGuestAmount + static_cast<int>(guests().size()), before);
}
