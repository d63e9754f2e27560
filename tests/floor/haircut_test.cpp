// The barber station around the tap: appointment fingers, self-confirming bubbles, the rush, the early end of
// waiting chairs, the time-out finger and the stylists at the chairs.
#include <gtest/gtest.h>

#include "floor/guests/guest_looks.hpp"
#include "floor/walking/path_agent.hpp"
#include "guests_fixture.hpp"
#include "tutorial/finger_follower.hpp"

using namespace Lumen;
using namespace Lumen::Testing;

namespace {
class FloorHaircut : public GuestFloor {
 protected:
  // The first customer, seated with his bubble.
  Tourist& seated() {
    build();
    Tourist& t = *guests()[0];
    EXPECT_TRUE(runUntil([&] { return bubbleOf(t) != nullptr; }, 20));
    return t;
  }
};
}  // namespace

TEST_F(FloorHaircut, AnAppointmentFingerComesBeforeTheBubble) {
  build();
  Tourist& t = *guests()[0];
  t.groupId = 900;  // a kind with an appointment task
  ASSERT_TRUE(runUntil([&] { return t.finger.get() != nullptr; }, 20));
  EXPECT_EQ(fingerOf(t)->style, FingerStyle::Bang);
  EXPECT_EQ(fingerOf(t)->target.get(), &t.object());
  EXPECT_EQ(bubbleOf(t), nullptr);
  // No appointment window in this floor: the press confirms.
  fingerOf(t)->press();
  EXPECT_EQ(t.finger.get(), nullptr);
  ASSERT_NE(bubbleOf(t), nullptr);
}

TEST_F(FloorHaircut, BubblesConfirmThemselvesForTheApprenticeAndACustomOrder) {
  Tourist& t = seated();
  ChoosehairBubble& bubble = *bubbleOf(t);
  // The apprentice starts: the waiting bubble confirms itself half a second later.
  barber->IsXiaoAiWorking = [] { return true; };
  barber->OnAutoConfirmStart();
  run(0.45f);
  EXPECT_EQ(chair(0).state, ServiceState::Wait);
  run(0.1f);
  EXPECT_EQ(chair(0).state, ServiceState::Work);
  EXPECT_FALSE(bubble.object().activeSelf());

  // A custom order: the ordered hairstyle's time, price and currency, and no tap needed.
  barber->IsXiaoAiWorking = nullptr;
  barber->IsReserveHair = true;
  barber->ReserveHairs = {{200, 1}};
  manager->CreateGuest();
  Tourist& next = *guests()[1];
  ASSERT_TRUE(runUntil([&] { return chair(0).currentGuest.get() == &next; }, 20));
  EXPECT_EQ(chair(0).currentWorkPeriod, 4);
  EXPECT_EQ(chair(0).currentOutcome, 7);
  ASSERT_TRUE(runUntil([&] { return chair(0).state == ServiceState::Work; }, 20));
  record.clear();
  run(4 + 2 + 0.1f);
  EXPECT_TRUE(has("gold 7 right"));
  EXPECT_EQ(next.NewHair(), HairSkinOf(200));
}

TEST_F(FloorHaircut, DuringTheRushOnlyADroppedHairstyleStartsTheCut) {
  build(true);
  GameContext* ctx = GameContext::ctx;
  ctx->barberRush.BarBerBeginB = true;  // before he is taken up
  manager->CreateGuest();
  Tourist& t = *guests()[1];
  ASSERT_TRUE(runUntil([&] { return bubbleOf(t) != nullptr; }, 20));
  Service& at = chair(0).currentGuest.get() == &t ? chair(0) : chair(1);
  EXPECT_TRUE(t.BarBerBegin);
  EXPECT_EQ(at.currentWorkPeriod, 15);
  EXPECT_TRUE(barber->bubbleRecordDic.empty());  // no bubble waits for a tap during the rush
  bubbleOf(t)->OnPointerClick();
  EXPECT_EQ(at.state, ServiceState::Wait);
  bubbleOf(t)->OnBegin(*data->GetHair(200, 1));
  EXPECT_EQ(at.state, ServiceState::Work);
  run(14.9f);
  EXPECT_TRUE(t.NewHair().empty());
  run(0.2f + 2 + 0.1f);  // the rush's own 15 s, then the closing
  EXPECT_EQ(t.NewHair(), HairSkinOf(200));
  EXPECT_EQ(ctx->barberRush.Gold, 7);
  EXPECT_FALSE(has("gold 7 right"));
}

TEST_F(FloorHaircut, AnEarlyEndTakesBackOnlyThisVisitsBubbleAndDropsTheSeating) {
  build();
  Tourist& t = *guests()[0];
  ASSERT_TRUE(runUntil([&] { return chair(0).state == ServiceState::Wait; }, 2));
  // His Bubble still names one from an earlier visit, now over someone else.
  Tourist& other = manager->CreateGuest(manager->guestPrefabs[0], {6, 0});
  auto& stale = world.system<Engine::ObjectPool>().spawn(barber->bubbleTemplate).require<ChoosehairBubble>();
  stale.Init(other, "", [] {});
  t.Bubble = &stale;

  barber->BeginTouristLeave();  // he is still walking to the chair
  EXPECT_EQ(chair(0).state, ServiceState::Idle);
  EXPECT_TRUE(stale.object().activeSelf());
  EXPECT_EQ(other.Bubble.get(), &stale);
  EXPECT_EQ(barber->bubbleRecordDic.size(), 1u);
  EXPECT_EQ(t.Bubble.get(), nullptr);
  run(15);
  EXPECT_EQ(bubbleOf(t), nullptr);  // the seating on its way never came
  EXPECT_EQ(barber->bubbleRecordDic.size(), 1u);
  EXPECT_TRUE(t.avatar()->autoSwitchIdleWalk);
}

TEST_F(FloorHaircut, APressOnTheFingerIsATapOnItsBubble) {
  Tourist& t = seated();
  ChoosehairBubble& bubble = *bubbleOf(t);
  run(23);
  ASSERT_TRUE(barber->IsFingerTipShowing);
  FingerFollower* finger = barber->fingerTip->get<FingerFollower>();
  ASSERT_TRUE(finger && finger->PointerDownAction);
  finger->PointerDownAction();
  EXPECT_TRUE(bubble.isConfirmed);
}

TEST_F(FloorHaircut, AnUntappedBubbleGetsTheFingerAndAReturnedOneLosesIt) {
  Tourist& t = seated();
  ChoosehairBubble& bubble = *bubbleOf(t);
  run(17);
  EXPECT_FALSE(barber->IsFingerTipShowing);
  run(6);
  ASSERT_TRUE(barber->IsFingerTipShowing);
  EXPECT_EQ(barber->currentFingerTarget.get(), &bubble);
  // Sent away before the tap: the bubble goes back without its record and its finger.
  barber->BeginTouristLeave();
  EXPECT_TRUE(barber->bubbleRecordDic.empty());
  EXPECT_FALSE(barber->IsFingerTipShowing);
  EXPECT_FALSE(bubble.object().activeSelf());
  // The pooled bubble is recorded again for the next customer.
  manager->CreateGuest();
  Tourist& next = *guests().back();
  ASSERT_TRUE(runUntil([&] { return bubbleOf(next) != nullptr; }, 20));
  EXPECT_EQ(bubbleOf(next), &bubble);
  EXPECT_EQ(barber->bubbleRecordDic.size(), 1u);
}

TEST_F(FloorHaircut, EveryBuiltChairHasItsStylist) {
  store->SetNewYearAdornSelected(112, true);
  build();
  ASSERT_EQ(barber->hairstylists.size(), 1u);
  frame();
  EXPECT_TRUE(barber->hairstylists[0]->monica);  // decoration 112 dresses the first
  auto rig = [&](int i) {
    return barber->hairstylists[static_cast<size_t>(i)]->walker().avatar->skeleton().data().file;
  };
  EXPECT_NE(rig(0).find("stylist_monica"), std::string::npos);
  store->SetAdornLv(200, 1);
  frame();
  ASSERT_EQ(barber->hairstylists.size(), 2u);
  EXPECT_EQ(barber->workTables[&chair(1)].get(), barber->hairstylists[1].get());
  store->SetAdornLv(200, 0);
  EXPECT_EQ(barber->hairstylists.size(), 2u);  // a chair locked again keeps him
  barber->ChangeBaberAvater(0, false);
  EXPECT_FALSE(barber->hairstylists[0]->monica);
  EXPECT_NE(rig(0).find("stylist_tony"), std::string::npos);
  barber->ChangeBaberAvater(1, true);
  EXPECT_TRUE(barber->hairstylists[1]->monica);
  barber->ChangeBaberAvater(2, true);  // not built: a warning, nothing changes

  // After a haircut with nobody waiting he strolls to his area.
  Tourist& t = *guests()[0];
  ASSERT_TRUE(runUntil([&] { return bubbleOf(t) != nullptr; }, 20));
  bubbleOf(t)->OnPointerClick();
  EmployeeHairstylist& s = *barber->hairstylists[0];
  EXPECT_FALSE(s.walker().agent().destination.x > 5);
  run(3 + 2 + 0.1f);
  EXPECT_GT(s.walker().agent().destination.x, 5);
  EXPECT_TRUE(s.walker().avatar->autoSwitchIdleWalk);
}
