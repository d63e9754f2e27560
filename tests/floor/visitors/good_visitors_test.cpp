#include <gtest/gtest.h>

#include "core/windows/ui_managers.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton.hpp"
#include "floor/visitors/billionaire.hpp"
#include "floor/visitors/celebrity.hpp"
#include "floor/visitors/celebrity_film_character.hpp"
#include "floor/visitors/hair_master.hpp"
#include "floor/visitors/hp_bar.hpp"
#include "floor/visitors/investor.hpp"
#include "good_visitors_fixture.hpp"

namespace Lumen::Testing {

using Engine::Handle;
using Engine::Object;

// ---- The billionaire.

TEST_F(GoodVisitorsTest, ABillionaireMetBeforeThrowsTwentyCoinsOfTheTipRateAndTheTwentiethSendsHimOut) {
  met(200);
  store->SetEmployeeLv(300, 1);  // the tip rate: the cashier's 30.9 a minute, truncated
  auto& b = visitor<CharacterBillionaire>(200);
  Handle<Object> body(&b.object());
  ASSERT_TRUE(runUntil([&] { return b.IsExposed(); }, 10));
  EXPECT_EQ(notified(Notify::Rich), 1);
  for (int i = 0; i < 19; ++i) b.onTap();
  EXPECT_EQ(count("coin 30 billionaire left"), 19);
  EXPECT_EQ(b.balance, 1);
  EXPECT_FALSE(schedule->IsScheduled(SpecialVisitors::Billionaire));
  b.onTap();
  EXPECT_EQ(count("coin "), 20);
  EXPECT_EQ(notified(Notify::GetOutRich), 20);
  b.onTap();  // his coins are spent
  EXPECT_EQ(count("coin "), 20);
  // He walks back to his first way point, then out, and his next visit is on the schedule.
  ASSERT_TRUE(runUntil([&] { return !body; }, 10));
  EXPECT_TRUE(schedule->IsScheduled(SpecialVisitors::Billionaire));
  EXPECT_EQ(notified(Notify::Rich), 1);
}

TEST_F(GoodVisitorsTest, ABillionaireMetBeforeLeavesFifteenSecondsAfterHisFirstWayPointUntapped) {
  met(200);
  auto& b = visitor<CharacterBillionaire>(200);
  Handle<Object> body(&b.object());
  ASSERT_TRUE(runUntil([&] { return b.IsExposed(); }, 10));
  // He strolls his loop meanwhile.
  EXPECT_TRUE(runUntil([&] { return near(*body, {3, 3}); }, 5));
  run(13.5f);
  ASSERT_TRUE(body);
  EXPECT_FALSE(b.isExited);
  ASSERT_TRUE(runUntil([&] { return !body; }, 12));
  EXPECT_TRUE(schedule->IsScheduled(SpecialVisitors::Billionaire));
  EXPECT_EQ(count("coin "), 0);
}

TEST_F(GoodVisitorsTest, AFirstMeetingBillionaireWaitsAtHisFirstStopUntilATapWakesHim) {
  auto& b = visitor<CharacterBillionaire>(200);
  Handle<Object> body(&b.object());
  ASSERT_TRUE(runUntil([&] { return b.IsExposed(); }, 10));
  EXPECT_TRUE(b.needAClickToActive);
  EXPECT_TRUE(store->GetCustomerAttended(200));
  // Untapped he stays at his first stop.
  run(20);
  ASSERT_TRUE(body);
  EXPECT_TRUE(near(*body, {0, 0}));
  EXPECT_TRUE(b.needAClickToActive);
  // The tap that wakes him pays, ends the hint, puts a finger over him and starts his stay.
  GuideManager& g = weakGuide();
  b.onTap();
  EXPECT_EQ(count("coin "), 1);
  EXPECT_FALSE(b.needAClickToActive);
  EXPECT_FALSE(g.RunWeakGuide);
  ASSERT_NE(fingerOf(b), nullptr);
  EXPECT_EQ(fingerOf(b)->style, FingerStyle::Down);
  EXPECT_TRUE(runUntil([&] { return near(*body, {3, 0}); }, 5));
  ASSERT_TRUE(runUntil([&] { return !body; }, 25));
}

TEST_F(GoodVisitorsTest, AFirstMeetingBillionaireWhoseHintWasClosedStillWakesOnHisTap) {
  auto& b = visitor<CharacterBillionaire>(200);
  Handle<Object> body(&b.object());
  ASSERT_TRUE(runUntil([&] { return b.IsExposed(); }, 10));
  ASSERT_TRUE(b.needAClickToActive);
  // No hint runs (its dialog was tapped away): he must not stand there for good.
  b.onTap();
  EXPECT_FALSE(b.needAClickToActive);
  EXPECT_TRUE(runUntil([&] { return near(*body, {3, 0}); }, 5));
  ASSERT_TRUE(runUntil([&] { return !body; }, 25));
}

TEST_F(GoodVisitorsTest, TheBillionairesThrowPlaysOnceAndHandsTheBodyBackToItsWalk) {
  met(200);
  auto& b = visitor<CharacterBillionaire>(200, {-5, -5}, "visitors/billionaire");
  ASSERT_TRUE(runUntil([&] { return b.IsExposed(); }, 10));
  SpineCharacter& a = *b.avatar();
  b.onTap();
  EXPECT_FALSE(a.autoSwitchIdleWalk);
  EXPECT_EQ(a.skeleton().state().current(0)->name(), "saqian");
  b.onTap();  // a second tap during the throw does not start it again
  EXPECT_LT(a.skeleton().state().current(0)->time(), 0.2f);
  run(1.2f);
  EXPECT_TRUE(a.autoSwitchIdleWalk);
  EXPECT_EQ(count("coin "), 2);
}

// ---- The investor, the film character and the celebrity.

TEST_F(GoodVisitorsTest, TheInvestorOpensHisDealFromATapOrHisFingerAndLeavesASecondAfterTheAnswer) {
  UIManagers windows;  // no offer window in this build: opening it is a warning naming it
  UIManagers::Instance = &windows;
  auto& i = visitor<CharacterEntrepreneur>(600);
  Handle<Object> body(&i.object());
  i.onTap();  // not there yet
  EXPECT_FALSE(warned("BorrinADPanel"));
  ASSERT_TRUE(runUntil([&] { return i.IsExposed(); }, 10));
  EXPECT_TRUE(near(*body, {-3, 2}));
  EXPECT_EQ(notified(Notify::Invest), 1);
  ASSERT_NE(fingerOf(i), nullptr);
  EXPECT_EQ(fingerOf(i)->style, FingerStyle::Bang);
  // During the barber rush a tap opens nothing, but a press on his finger does.
  ctx->barberRush.BarBerBeginB = true;
  i.onTap();
  EXPECT_FALSE(warned("BorrinADPanel"));
  fingerOf(i)->press();
  EXPECT_TRUE(warned("BorrinADPanel"));
  ctx->barberRush.BarBerBeginB = false;
  warnings.clear();
  i.onTap();
  EXPECT_TRUE(warned("BorrinADPanel"));
  EXPECT_NE(fingerOf(i), nullptr);  // his finger stays until he leaves
  // The window's answer.
  i.Leave();
  warnings.clear();
  i.onTap();
  EXPECT_FALSE(warned("BorrinADPanel"));
  run(0.9f);
  EXPECT_FALSE(schedule->IsScheduled(SpecialVisitors::Investor));
  run(0.2f);
  EXPECT_TRUE(schedule->IsScheduled(SpecialVisitors::Investor));
  frame();
  EXPECT_FALSE(body);
  UIManagers::Instance = nullptr;
}

TEST_F(GoodVisitorsTest, TheFilmCharacterAndTheCelebrityHideTheirFingerOnATapAndScheduleTheirOwnNextVisit) {
  UIManagers windows;
  UIManagers::Instance = &windows;
  struct Case {
    int kind;
    Notify arrival;
    const char* window;
  };
  for (Case c : {Case{700, Notify::Quintor, "QuintorADPanel"}, Case{800, Notify::Serelle, "MiniGameDialogPanel"}}) {
    SCOPED_TRACE(c.kind);
    SpecialVisitor* v = c.kind == 700 ? static_cast<SpecialVisitor*>(&visitor<CharacterQuintor>(700))
                                      : static_cast<SpecialVisitor*>(&visitor<characterSerelle>(800));
    Handle<Object> body(&v->object());
    ASSERT_TRUE(runUntil([&] { return v->IsExposed(); }, 10));
    EXPECT_EQ(notified(c.arrival), 1);
    ASSERT_NE(fingerOf(*v), nullptr);
    EXPECT_EQ(fingerOf(*v)->style, FingerStyle::Bang);
    warnings.clear();
    v->onTap();
    EXPECT_TRUE(warned(c.window));
    frame();
    EXPECT_EQ(fingerOf(*v), nullptr);
    if (c.kind == 700)
      static_cast<CharacterQuintor*>(v)->Leave();
    else
      static_cast<characterSerelle*>(v)->Leave();
    run(1.1f);
    EXPECT_FALSE(body);
    EXPECT_TRUE(schedule->IsScheduled(c.kind));
  }
  UIManagers::Instance = nullptr;
}

TEST_F(GoodVisitorsTest, TheCelebritysDepartureSchedulesHerNotTheFilmCharacter) {
  auto& s = visitor<characterSerelle>(800);
  ASSERT_TRUE(runUntil([&] { return s.IsExposed(); }, 10));
  s.Leave();
  run(1.1f);
  EXPECT_TRUE(schedule->IsScheduled(SpecialVisitors::Celebrity));
  EXPECT_FALSE(schedule->IsScheduled(SpecialVisitors::FilmCharacter));
}

TEST_F(GoodVisitorsTest, TheDealsPayTheirRewardsAfterTheVisitorHasGone) {
  store->SetAdornLv(2200, 1);
  store->SetEmployeeLv(300, 1);
  EXPECT_EQ(CharacterEntrepreneur::BorrinRewardAmount(), (70 + 30) * 100);
  // The offer windows pay through the schedule, whose payouts the visitors set when they came.
  visitor<CharacterEntrepreneur>(600).object().destroy();
  visitor<CharacterQuintor>(700).object().destroy();
  frame();
  int64_t silver = store->GetPlayerSilver(), gold = store->GetPlayerGold();
  schedule->BorrinReward();
  schedule->QuintorReward(55);
  EXPECT_EQ(store->GetPlayerSilver(), silver + 10000);
  EXPECT_EQ(store->GetPlayerGold(), gold + 55);
}

// ---- The hair master.

TEST_F(GoodVisitorsTest, TheHairMastersTenthTapStartsHisDanceBringsSixGuestsAndSendsHimOffTenSecondsLater) {
  auto& m = visitor<CharacterHairstylistMaster>(500, {-5, -5}, "visitors/hair_master");
  Handle<Object> body(&m.object());
  ASSERT_TRUE(m.hpBar);
  EXPECT_FALSE(m.hpBar->object().activeSelf());
  m.onTap();  // not there yet: no harm done
  EXPECT_EQ(m.CurrentHp(), 10);
  ASSERT_TRUE(runUntil([&] { return m.IsExposed(); }, 10));
  EXPECT_TRUE(near(*body, {2, -2}));
  EXPECT_TRUE(m.firstAttended);
  EXPECT_EQ(notified(Notify::Promoter), 1);
  ASSERT_TRUE(m.hpBar && m.hpBar->object().activeSelf());
  GuideManager& g = weakGuide();
  m.onTap();  // the hint's tap ends the hint and points at him
  EXPECT_FALSE(g.RunWeakGuide);
  EXPECT_FALSE(m.firstAttended);
  ASSERT_NE(fingerOf(m), nullptr);
  for (int i = 0; i < 8; ++i) m.onTap();
  EXPECT_EQ(m.CurrentHp(), 1);
  EXPECT_FLOAT_EQ(m.hpBar->Fill(), 0.1f);
  EXPECT_EQ(guests->bonusGuestAmount, 0);
  m.onTap();
  EXPECT_EQ(m.CurrentHp(), 0);
  EXPECT_FALSE(m.hpBar);
  EXPECT_EQ(guests->bonusGuestAmount, 6);
  EXPECT_EQ(notified(Notify::FinishPromo), 1);
  EXPECT_TRUE(warned("balloon clowns"));
  EXPECT_EQ(m.avatar()->skeleton().state().current(0)->name(), "tiaowu");
  m.onTap();  // beaten already
  EXPECT_EQ(guests->bonusGuestAmount, 6);
  EXPECT_EQ(notified(Notify::FinishPromo), 1);
  run(9.8f);
  EXPECT_FALSE(m.IsLeaving());
  run(0.3f);
  EXPECT_TRUE(schedule->IsScheduled(SpecialVisitors::HairMaster));
  frame();
  EXPECT_FALSE(body);
}

TEST_F(GoodVisitorsTest, HealthIsClampedAndTheBarShowsItsShare) {
  auto& m = visitor<CharacterHairstylistMaster>(500);
  for (auto [set, hp, fill] : std::vector<std::tuple<int, int, float>>{{7, 7, 0.7f}, {-3, 0, 0}, {25, 10, 1}}) {
    m.CurrentHp(set);
    EXPECT_EQ(m.CurrentHp(), hp) << set;
    EXPECT_FLOAT_EQ(m.hpBar->Fill(), fill) << set;
  }
}

}  // namespace Lumen::Testing

namespace Lumen::Testing {

// The celebrity brings the film character after her: the schedule's checks go on until its schedule is set too.
TEST_F(GoodVisitorsTest, TheScheduleChecksGoOnUntilTheFilmCharacterIsScheduled) {
  schedule->isBorrinScheduled = schedule->isDorvikScheduled = schedule->isVantrelScheduled = true;
  schedule->isBadGuyScheduled = schedule->isSerelleScheduled = true;
  EXPECT_TRUE(schedule->CheckSchedules());
  schedule->isQuintorScheduled = true;
  EXPECT_FALSE(schedule->CheckSchedules());
}

}  // namespace Lumen::Testing
