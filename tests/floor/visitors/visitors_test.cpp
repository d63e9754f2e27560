/*
 * Plays out the visits of the floor's special guests: which kinds get scheduled at a given
 * prestige, and how an investor, celebrity, thief or gangster arrives, leaves and has the next
 * visit booked. A test calls build with a starting prestige before it touches store or schedule.
 * The thief and gangster tests then create their visitor directly through schedule, move time on
 * with run or runUntil, and read back his state and the recorded events.
 */
#include <set>

#include "visitors_fixture.hpp"

namespace Lumen::Testing {

using Kind = SpecialVisitors::Kind;

// Which schedules one check starts at a prestige, and whether the checks go on.
TEST_F(VisitorFloor, ChecksStartTheKindsWhoseThresholdIsReached) {
  // more is the expected return of CheckSchedules: true while some kind still waits for its
  // threshold, false once all are started.
  struct Case {
    int64_t prestige;
    bool centre;
    std::set<int> scheduled;
    bool more;
  };
  const Case cases[] = {
      {0, false, {}, true},
      {100, false, {Kind::Billionaire}, true},
      {300, false, {Kind::Billionaire, Kind::Thief, Kind::Investor}, true},
      // Everyone but the film character: the checks still go on for it.
      {700,
       true,
       {Kind::Billionaire, Kind::Thief, Kind::Gangster, Kind::HairMaster, Kind::Investor, Kind::Celebrity},
       true},
      {900,
       true,
       {Kind::Billionaire, Kind::Thief, Kind::Gangster, Kind::HairMaster, Kind::Investor, Kind::FilmCharacter,
        Kind::Celebrity},
       false},
  };
  build(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prestige);
    SpecialVisitors& s = world.create("Check").add<SpecialVisitors>();
    setPrestige(c.prestige);
    store->SetUnlockTherapeuticCentre(c.centre);
    EXPECT_EQ(s.CheckSchedules(), c.more);
    std::set<int> scheduled;
    // IsScheduled answers for one kind at a time; a kind missing from this list would go unseen if
    // started by mistake.
    for (int k : {200, 300, 400, 500, 600, 700, 800})
      if (s.IsScheduled(k)) scheduled.insert(k);
    // The bad guys share one schedule: either of them stands for it.
    if (c.scheduled.contains(Kind::Thief)) {
      // Either pick is fine, so both leave both sets before the exact comparison. Rows without a
      // thief skip this erasing, so a bad guy started too early still fails there.
      EXPECT_TRUE(scheduled.contains(Kind::Thief) || scheduled.contains(Kind::Gangster));
      scheduled.erase(Kind::Thief);
      scheduled.erase(Kind::Gangster);
    }
    std::set<int> want = c.scheduled;
    want.erase(Kind::Thief);
    want.erase(Kind::Gangster);
    EXPECT_EQ(scheduled, want);
    s.object().destroy();
    frame();
  }
}

TEST_F(VisitorFloor, TheFilmCharacterReachedLateStillComes) {
  build(700);
  store->SetUnlockTherapeuticCentre(true);
  // Long enough for a check at 700, which must keep the checks alive or the later 900 would never
  // be noticed.
  run(5.1f);
  EXPECT_FALSE(schedule->IsScheduled(Kind::FilmCharacter));
  setPrestige(900);
  run(5);
  EXPECT_TRUE(schedule->isQuintorScheduled);
  EXPECT_TRUE(schedule->IsScheduled(Kind::FilmCharacter));
}

TEST_F(VisitorFloor, BadGuysBelowTheGangstersThresholdAreThieves) {
  // The threshold counts as reached at exactly 600. The pick can go either way, so forty calls are
  // made: none may give a gangster at 599, at least one must at 600.
  build(599);
  for (int i = 0; i < 40; ++i) schedule->Schedule_BadGuy();
  EXPECT_FALSE(schedule->IsScheduled(Kind::Gangster));
  setPrestige(600);
  for (int i = 0; i < 40; ++i) schedule->Schedule_BadGuy();
  EXPECT_TRUE(schedule->IsScheduled(Kind::Gangster));
}

TEST_F(VisitorFloor, TheInvestorComesAtOnceTheFirstTimeAndAfterAFullIntervalLater) {
  build(260);
  run(5.2f);
  SpecialVisitor* first = schedule->Current(Kind::Investor);
  ASSERT_NE(first, nullptr);
  // A second creation while he is here waits for another interval instead.
  EXPECT_EQ(schedule->Create(Kind::Investor), nullptr);
  // Within 1.1 s he is gone and his next visit is booked; the 1440 s run afterwards must still be
  // too short to bring him back.
  first->Leave();
  run(1.1f);
  EXPECT_EQ(schedule->Current(Kind::Investor), nullptr);
  EXPECT_TRUE(schedule->IsScheduled(Kind::Investor));
  run(24 * 60);
  EXPECT_EQ(schedule->Current(Kind::Investor), nullptr);
}

TEST_F(VisitorFloor, TheCelebritysDepartureSchedulesHerOwnNextVisit) {
  build(0);
  SpecialVisitor* her = schedule->Create(Kind::Celebrity);
  ASSERT_NE(her, nullptr);
  her->groupId = Kind::Celebrity;  // the test's plain template stands for every kind
  her->Leave();
  run(1.1f);
  EXPECT_TRUE(schedule->IsScheduled(Kind::Celebrity));
  EXPECT_FALSE(schedule->IsScheduled(Kind::FilmCharacter));
}

TEST_F(VisitorFloor, AMissingCustomerRowEndsTheChecks) {
  build(0);
  expectedErrors = 1;
  // The tables are away only for the first check. They are back before the prestige rises, so the
  // flag stays false because the checks have ended, not because the row is missing.
  DataManager::Instance = nullptr;
  run(5.1f);
  DataManager::Instance = data.get();
  setPrestige(1000);
  run(10);
  EXPECT_FALSE(schedule->isDorvikScheduled);
}

// ---------------------------------------------------------------- the thief

TEST_F(VisitorFloor, TenTapsBeatAThiefWhoThenRunsOutAtDoubleSpeed) {
  build(0);
  meet(Kind::Thief);
  CharacterThief* thief = schedule->CreatThief();
  // This raw pointer is good only until the defeat: thief->hpBar reads null after the tenth tap,
  // so bar must not be used beyond it.
  HpBar* bar = thief->hpBar.get();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->object().activeSelf());
  // On his way in he is not there for taps or the guard.
  thief->OnThiefClicked();
  EXPECT_EQ(thief->CurrentHp(), 10);
  EXPECT_EQ(schedule->FindThief(), nullptr);
  ASSERT_TRUE(runUntil([&] { return thief->IsExposed(); }, 10));
  EXPECT_TRUE(bar->object().activeSelf());
  EXPECT_EQ(schedule->FindThief(), thief);
  EXPECT_TRUE(raised(Notify::Thief));
  for (int i = 0; i < 9; ++i) thief->OnThiefClicked();
  EXPECT_EQ(thief->CurrentHp(), 1);
  EXPECT_FLOAT_EQ(bar->Fill(), 0);  // the test bar has no fill image
  thief->OnThiefClicked();
  EXPECT_TRUE(raised(Notify::GetOutThief));
  EXPECT_TRUE(thief->IsLeaving());
  EXPECT_FLOAT_EQ(speedOf(*thief), 2);
  EXPECT_EQ(thief->hpBar.get(), nullptr);
  EXPECT_EQ(schedule->FindThief(), nullptr);
  // No frame has run since the last tap, so the next visit is booked at the defeat itself, while
  // he is still on the floor.
  EXPECT_TRUE(schedule->IsScheduled(Kind::Thief));
  // A guard's hit after the defeat changes nothing.
  events.clear();
  thief->CurrentHp(0);
  EXPECT_FALSE(raised(Notify::GetOutThief));
}

TEST_F(VisitorFloor, AThiefWhoseTimeIsOverLeavesWithoutTheDefeatEvent) {
  build(0);
  meet(Kind::Thief);
  CharacterThief* thief = schedule->CreatThief();
  run(CharacterThief::kDuration + 0.2f);
  EXPECT_TRUE(thief->IsLeaving());
  EXPECT_FALSE(raised(Notify::GetOutThief));
  // The same reading is 2 after a defeat by taps, so it tells the two ways out apart.
  EXPECT_FLOAT_EQ(speedOf(*thief), 4);
}

TEST_F(VisitorFloor, AFirstMeetingThiefWaitsForATapAndHisFingerShows) {
  GuideManager& g = startGuide();
  build(0);
  CharacterThief* thief = schedule->CreatThief();
  ASSERT_TRUE(runUntil([&] { return thief->IsExposed(); }, 10));
  EXPECT_TRUE(thief->needAClickToActive);
  EXPECT_TRUE(store->GetCustomerAttended(Kind::Thief));
  // The finger comes 10 s after his first stop.
  run(SpecialVisitor::kFingerDelay + 0.2f);
  ASSERT_TRUE(thief->finger);
  // Untapped he waits at his stand: a minute later he is still there.
  run(70);
  EXPECT_FALSE(thief->IsLeaving());
  EXPECT_TRUE(near(thief->object().position(), at("Stand")));
  g.RunWeakGuide = true;
  thief->OnThiefClicked();
  EXPECT_FALSE(thief->needAClickToActive);
  EXPECT_EQ(thief->CurrentHp(), 9);
  EXPECT_FALSE(g.RunWeakGuide);  // the tap ends the hint about him
  // His time counts from the waking tap: the long wait before it, over a minute, has used up none
  // of it.
  run(CharacterThief::kDuration + 0.2f);
  EXPECT_TRUE(thief->IsLeaving());
}

TEST_F(VisitorFloor, AHintAboutAVisitorEndsWhenItIsGone) {
  GuideManager& g = startGuide();
  build(0);
  CharacterThief* thief = schedule->CreatThief();
  ASSERT_TRUE(runUntil([&] { return thief->IsExposed(); }, 10));
  g.RunWeakGuide = true;
  // He is removed without a tap or a call to Leave, so the hint has to end with the object itself.
  thief->object().destroy();
  frame();
  EXPECT_FALSE(g.RunWeakGuide);
}

// ---------------------------------------------------------------- the gangster

TEST_F(VisitorFloor, AGangsterLeavesByTapAtNormalSpeedAndByTheGuardAtDoubleSpeed) {
  build(0);
  meet(Kind::Gangster);
  for (bool byGuard : {false, true}) {
    SCOPED_TRACE(byGuard);
    events.clear();
    CharacterGangster* g = schedule->CreateGangster();
    ASSERT_TRUE(runUntil([&] { return g->IsExposed(); }, 10));
    EXPECT_TRUE(raised(Notify::Bully));
    // In the second pass the first gangster may still be walking out; a leaving one is no longer
    // found, so this must be the new one.
    EXPECT_EQ(schedule->FindGangster(), g);
    if (byGuard) {
      // The guard finds him and hits him through his view of the bad guys.
      BadGuys* guard = BadGuys::Instance;
      ASSERT_NE(guard, nullptr);
      ASSERT_EQ(guard->FindGangster(), g->character.get());
      EXPECT_EQ(guard->FindThief(), nullptr);
      guard->Hurt(*g->character, 7);
      EXPECT_FLOAT_EQ(g->CurrentHp(), 3);
      // Only 3 points are left after the first hit, so this one overshoots; going past zero must
      // count as a defeat too.
      guard->Hurt(*g->character, 8);
    } else {
      for (int i = 0; i < 10; ++i) g->OnGangsterPressed();
    }
    EXPECT_TRUE(g->IsLeaving());
    EXPECT_TRUE(raised(Notify::GetOutBully));
    EXPECT_FLOAT_EQ(speedOf(*g), byGuard ? 2 : 4);
    EXPECT_EQ(schedule->FindGangster(), nullptr);
  }
}

TEST_F(VisitorFloor, AGangsterWhoseTimeIsOverStillRaisesHisDeparture) {
  build(0);
  meet(Kind::Gangster);
  CharacterGangster* g = schedule->CreateGangster();
  run(CharacterGangster::kDuration + 0.2f);
  EXPECT_TRUE(g->IsLeaving());
  EXPECT_TRUE(raised(Notify::GetOutBully));
  EXPECT_TRUE(schedule->IsScheduled(Kind::Thief) || schedule->IsScheduled(Kind::Gangster));
}

TEST_F(VisitorFloor, AMetGangsterWalksHisLoop) {
  build(0);
  meet(Kind::Gangster);
  CharacterGangster* g = schedule->CreateGangster();
  ASSERT_TRUE(runUntil([&] { return near(g->object().position(), at("Loop0")); }, 10));
  ASSERT_TRUE(runUntil([&] { return near(g->object().position(), at("Loop1")); }, 10));
  // Coming back to the first point after the second shows that the route starts over instead of
  // ending there.
  ASSERT_TRUE(runUntil([&] { return near(g->object().position(), at("Loop0")); }, 10));
}

}  // namespace Lumen::Testing
