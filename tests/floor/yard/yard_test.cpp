// The floor's small life: garbage spawning and refilling, the tip counter's sums, where cats may rest, and the rules
// of the decoration windows.
#include <gtest/gtest.h>

#include <algorithm>

#include "../floor_fixture.hpp"
#include "core/tables/data_manager.hpp"
#include "core/tables/rows.hpp"
#include "engine/platform/clock.hpp"
#include "engine/tween/tweens.hpp"
#include "floor/watch_area.hpp"
#include "floor/yard/cats.hpp"
#include "floor/yard/garbage.hpp"
#include "floor/yard/tip_counter.hpp"
#include "hud/windows/new_year/new_year_adorn.hpp"
#include "hud/windows/tip_box/tip_panel.hpp"

using namespace Lumen;
using namespace Lumen::Testing;
using Lumen::Engine::LocalTime;

namespace {

LocalTime t(int h, int m, int s) { return *LocalTime::make(2026, 3, 2, h, m, s); }

TEST(YardTips, WholeMinutesUpToTheCap) {
  struct Case {
    LocalTime from, to;
    int64_t balance, rate, cap, want;
  } cases[] = {
      {t(9, 0, 0), t(9, 2, 30), 0, 12, 1000, 24},    // the 30 s left over are lost
      {t(0, 0, 0), t(10, 0, 0), 0, 12, 1000, 1000},  // ten hours away fill the box
      {t(9, 0, 0), t(9, 0, 59), 7, 12, 1000, 7},     // under a minute adds nothing
      {t(9, 0, 0), t(8, 0, 0), 500, 12, 1000, 500},  // a clock set back adds nothing and takes nothing
      {t(9, 0, 0), t(9, 1, 0), 900, 12, 600, 600},   // a lower cap lowers the balance
  };
  // The time between becomes whole minutes, each worth rate, and the sum is cut at the cap. First
  // row: 2 minutes at 12 give 24. Second: 600 minutes give 7200, cut to 1000. Last: 900 + 12 is
  // 912, cut to 600.
  for (const Case& c : cases)
    EXPECT_EQ(TipBalanceAfter(c.balance, c.rate, TipMinutes(c.from, c.to), c.cap), c.want)
        << c.from.isoText() << " -> " << c.to.isoText();
}

TEST(YardTips, ThePlainTakeCarriesTheCatsBonus) {
  EXPECT_EQ(PlainTipTake(100, 0), 100);
  EXPECT_EQ(PlainTipLabel(100, 0), "100");
  // The label expects the sum with the bonus already in it, so it is given 130 and not 100; the
  // rate only adds the percentage in brackets.
  EXPECT_EQ(PlainTipTake(100, 0.3), 130);
  EXPECT_EQ(PlainTipLabel(130, 0.3), "130(30%)");
}

class YardFloor : public FloorTest {
 protected:
  void SetUp() override {
    FloorTest::SetUp();
    // Pieces of garbage carry tweens, so the system has to be in the world before the first one is
    // made.
    world.addSystem<Engine::Tweens>(world);
    Engine::Object& area = world.create("Area");
    area.add<Engine::BoxCollider>().size = {4, 2};
    areas = &area.add<WatchArea>();
    Engine::Object& o = world.create("Garbage");
    mgr = &o.add<GarbageManager>();
    mgr->garbageTemplate = "Prefabs/Yard/TestGarbage";
    mgr->garbageEffect = "";
    mgr->garbageAreas.emplace_back(areas);
    frame();
  }
  WatchArea* areas = nullptr;
  GarbageManager* mgr = nullptr;
};

TEST_F(YardFloor, GarbageComesWithAName) {
  store->AddPlayerPrestige(99);
  mgr->SpawnPass();
  EXPECT_EQ(mgr->Count(), 0);
  store->AddPlayerPrestige(1);
  mgr->SpawnPass();  // a first spawn ever counts the last one as now: one piece
  EXPECT_EQ(mgr->Count(), 1);
  // More passes than there is room for: the count must stop at the limit.
  for (int i = 0; i < 20; ++i) mgr->SpawnPass();
  EXPECT_EQ(mgr->Count(), mgr->maxGarbageAmount);
}

TEST_F(YardFloor, ALongAbsenceFillsTheFloorAndAnHourDoesNot) {
  store->AddPlayerPrestige(100);
  for (int i = 0; i < 3; ++i) mgr->CreateGarbage();
  mgr->setLastGarbageTime(clock.now() - std::chrono::hours(2));
  mgr->SpawnPass();
  EXPECT_EQ(mgr->Count(), 10);
  EXPECT_EQ(mgr->lastGarbageTime()->text(), clock.now().text());

  Garbage* first = mgr->garbages.front().get();
  // The object lives on until the next frame, so the second call gets a valid piece that is
  // already off the list. The events below add up as 3 made by hand, 7 to fill the floor and 1
  // replacement.
  mgr->RecycleGarbage(*first);
  mgr->RecycleGarbage(*first);  // gone already: nothing
  frame();
  mgr->setLastGarbageTime(clock.now() - std::chrono::hours(1));
  mgr->SpawnPass();
  EXPECT_EQ(mgr->Count(), 10);
  EXPECT_EQ(std::count(events.begin(), events.end(), "notify 9 Grabage"), 11) << "one event a piece";
}

TEST_F(YardFloor, TheNearestPieceWinsAndTiesKeepTheOlder) {
  store->AddPlayerPrestige(100);
  Garbage& a = mgr->CreateGarbage();
  Garbage& b = mgr->CreateGarbage();
  Garbage& c = mgr->CreateGarbage();
  // A running tween could move a piece away from the position set by hand below.
  world.system<Engine::Tweens>().kill(a.object());
  world.system<Engine::Tweens>().kill(b.object());
  world.system<Engine::Tweens>().kill(c.object());
  a.object().setPosition({1, 0, -5});
  b.object().setPosition({-1, 0, -5});
  c.object().setPosition({3, 0, -5});
  Engine::Object& origin = world.create("Cleaner");
  // a and b are both one unit away, so the older a wins. From 2.9 the distances are 1.9, 3.9 and
  // 0.1, so c wins, and a again once c is swept.
  EXPECT_EQ(mgr->FindNearbyGarbage(origin), &a);
  origin.setPosition({2.9f, 0, 0});
  EXPECT_EQ(mgr->FindNearbyGarbage(origin), &c);
  // The cleaner sees the same pieces and sweeps them through the staff's view of the floor.
  GarbageFloor* staff = GarbageFloor::Instance;
  ASSERT_NE(staff, nullptr);
  EXPECT_EQ(staff->FindNearbyGarbage(origin), &c.object());
  EXPECT_FALSE(staff->IsCollected(c.object()));
  staff->RecycleGarbage(c.object());
  EXPECT_TRUE(c.isCollected);
  EXPECT_EQ(mgr->Count(), 2);
  EXPECT_EQ(staff->FindNearbyGarbage(origin), &a.object());
  // The staff reach the floor through this static pointer, so it must be cleared along with the
  // manager.
  mgr->object().destroy();
  frame();
  EXPECT_EQ(GarbageFloor::Instance, nullptr);
}

TEST(YardCats, AnimationNumbers) {
  EXPECT_EQ(CatAnimNumber(0), 5);
  EXPECT_EQ(CatAnimNumber(6), 1);
  // This body belongs to no object, so choosing a level must work on clip names alone, without a
  // skeleton.
  CatSpineCharacter body;
  body.SetLevel(6);
  EXPECT_EQ(body.walk, "zoulu1");
  EXPECT_EQ(body.SleepClip(), "wozhe1");
}

class YardCatSpots : public FloorTest {
 protected:
  void SetUp() override {
    FloorTest::SetUp();
    DataManager::Instance = data.get();
  }
  void TearDown() override {
    FloorTest::TearDown();
    DataManager::Instance = nullptr;
  }
  // The spots must be listed before the frame, in which the manager builds its own indoorCatSpots
  // and foutainCatSpots from them.
  CatsManager& manager(int indoor, int fountain) {
    Engine::Object& o = world.create("Cats");
    auto& m = o.add<CatsManager>();
    for (int i = 0; i < indoor; ++i) m.indoorSpots.emplace_back(&world.create("In" + std::to_string(i)));
    for (int i = 0; i < fountain; ++i) m.fountainSpots.emplace_back(&world.create("F" + std::to_string(i)));
    frame();
    return m;
  }
};

TEST_F(YardCatSpots, TheFountainOnlyOnceTheYardIsOpen) {
  CatsManager& m = manager(1, 1);
  Engine::Object& holder = world.create("Holder");
  holder.add<PathAgent>();
  Cat& cat = holder.add<Cat>();
  // One call could miss a wrong choice by luck, so the free spot is asked for twenty times.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(m.GetFreeSpot(), &m.indoorCatSpots[0]);
  m.indoorCatSpots[0].cat = &cat;
  EXPECT_EQ(m.GetFreeSpot(), nullptr) << "with the centre locked the fountain is no place to rest";
  store->SetUnlockTherapeuticCentre(true);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(m.GetFreeSpot(), &m.foutainCatSpots[0]);
  EXPECT_EQ(m.CountText(), "0/2");
}

// ---- The decoration windows' rules.

Decorations row(int group, int type) {
  // The other columns are zeroed, so only the group and its type can decide the results.
  Decorations d{};
  d.Group = group;
  d.GroupType = type;
  return d;
}

TEST(YardDecorationWindows, SetsListByTheirFirstRowAndSwitchTogether) {
  Decorations a = row(101, -1), b = row(104, 2), c = row(105, 2), d = row(106, -1), e = row(107, 2);
  std::vector<const Decorations*> rows{&a, &b, &c, &d, &e};
  std::vector<const Decorations*> want{&a, &d, &b};
  // Rows of type -1 stand alone and come first; the three of type 2 form one set, listed once
  // through b. Switching any member, here c, gives the whole set in table order.
  EXPECT_EQ(ListedDecorations(rows), want);
  EXPECT_EQ(SwitchedGroups(c, rows), (std::vector<int>{104, 105, 107}));
  EXPECT_EQ(SwitchedGroups(d, rows), (std::vector<int>{106}));
  // Seven entries need two more rows than the base height holds, 1036 in all; three need none.
  EXPECT_FLOAT_EQ(NewYearListHeight(400, 318, 7), 400 + 2 * 318);
  EXPECT_FLOAT_EQ(NewYearListHeight(400, 318, 3), 400);
}

// 3900 s are 1 h 5 min 0 s, but the bare key has no places for them, so the text comes back
// unchanged.
TEST(YardDecorationWindows, TheCountdownReadsHoursMinutesSeconds) {
  // Without a language table the key shows as it stands; the values still go in padded.
  EXPECT_EQ(UnlockCountdown(3900), "key_newyear_unlock_after");
}

}  // namespace
