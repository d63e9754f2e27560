// The staff's shifts across time and restarts, and the jobs whose faults would show on the floor: the guard's search
// and the postman's return watch that must not multiply, the cashier's delayed calls, the patrols' order.
#include <chrono>

#include "../floor_fixture.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/physics/collider.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "floor/pickups/drop_coin.hpp"
#include "floor/staff/employee_manager.hpp"
#include "floor/staff/employees.hpp"
#include "floor/staff/staff_links.hpp"
#include "floor/watch_area.hpp"

namespace Lumen::Testing {
namespace {

using Engine::LocalTime;
using Engine::Object;

// group, work seconds, rest seconds, skills
std::string staffTables() {
  // A period of -1 has no end, and the three skills are stored as SkillVal1 to SkillVal3. The
  // tests below take their expected figures from these rows, so changing one changes the outcome
  // there.
  struct R {
    int group, work, rest;
    float s1, s2, s3;
  };
  const R rows[] = {{100, 240, 120, 10, 0, 0}, {400, 300, 180, 1, 5, 4}, {600, -1, 300, 3, 0, 0},
                    {800, -1, -1, 4, 6, 0},    {900, 30, 0, 0, 0, 0},    {700, 240, 120, 10, 0, 0}};
  std::string out;
  int id = 1;
  for (const R& r : rows)
    for (int lv = 0; lv <= 2; ++lv) {
      // Level 2 works twice as long, for example 480 s instead of 240 for group 100, which lets a
      // test tell the levels apart. An endless -1 must not be doubled, or it would become -2.
      int work = lv == 2 && r.work > 0 ? r.work * 2 : r.work;
      // The IDs run on across groups, so six groups of three levels give 1 to 18. Doubled braces
      // come out of fmt as single ones.
      out += (out.empty() ? "" : ",") + fmt::format(R"({{"ID":{},"Group":{},"Level":{},"WorkTime":{},"RestTime":{},)"
                                                    R"("SkillVal1":{},"SkillVal2":{},"SkillVal3":{}}})",
                                                    id++, r.group, lv, work, r.rest, r.s1, r.s2, r.s3);
    }
  return "[" + out + "]";
}

// Hands the guard whichever targets a test has placed, or null when there are none, and notes what
// he does with them. Only FindThief is counted, so a search adds one however many kinds of target
// it asks for.
class FakeBadGuys : public BadGuys {
 public:
  AbstractCharacter* thief = nullptr;
  AbstractCharacter* gangster = nullptr;
  int searches = 0;
  std::vector<std::string> hits;
  AbstractCharacter* FindThief() override {
    ++searches;
    return thief;
  }
  AbstractCharacter* FindGangster() override { return gangster; }
  void Hurt(AbstractCharacter& t, float damage) override {
    // The damage is cut to a whole number, so 1.0 reads as "Thief 1".
    hits.push_back(t.object().name() + " " + std::to_string(static_cast<int>(damage)));
  }
};

// Puts staff on the floor with known shift tables and a clock the test moves. The usual order is
// hire, then employee, then manager, then live: the saved shift and the employees must be there
// when the manager wakes. State 1 means a work period and 0 a rest.
class StaffTest : public FloorTest {
 protected:
  void SetUp() override {
    FloorTest::SetUp();
    auto tables = fixtureTables();
    tables["Adorn"] = floorTables();
    tables["Employee"] = staffTables();
    writeTables(tables);
    // The tables have just been rewritten, so the loaded data is dropped and start() brings it up
    // anew. The static pointer is set last, because one taken earlier would point at the dropped
    // data.
    data.reset();
    start();
    DataManager::Instance = data.get();
    BadGuys::Instance = &bad;
  }
  // These statics point at objects owned by the fixture and its world, so they are cleared before
  // the base class takes those down. A test that never set one loses nothing by it.
  void TearDown() override {
    BadGuys::Instance = nullptr;
    TouristsManager::Instance = nullptr;
    DataManager::Instance = nullptr;
    FloorTest::TearDown();
  }

  template <class T>
  T& employee(const std::string& name, int group, Engine::Vec2 at = {0, 0}) {
    Object& o = world.create(name);
    o.setPosition({at.x, at.y, 0});
    // The agent and the character go on first, so they are already present when the employee
    // component is added. The group is set only afterwards, which is early enough because the
    // manager is made later.
    o.add<PathAgent>();
    o.add<AbstractCharacter>();
    T& e = o.add<T>();
    e.GroupId = group;
    return e;
  }
  // The manager over these employees, woken once they are listed.
  EmployeeManager& manager(std::vector<IEmpolyee*> staff) {
    Object& o = world.create("Staff");
    o.setActive(false);
    auto& m = o.add<EmployeeManager>();
    for (IEmpolyee* e : staff) m.employees.emplace_back(e);
    o.setActive(true);
    return m;
  }
  void hire(int group, int lv, int state = 1, LocalTime due = {}) {
    store->SetEmployeeLv(group, lv);
    store->SetEmployeeState(group, state);
    store->SetEmployeeDueTime(group, due);
  }
  // Game time and the wall clock move together.
  void live(float seconds, float dt = 0.1f) {
    // The small margin keeps rounding in the sum of 0.1 s steps from adding one step too many. The
    // clock moves before the tick, so a due-time check inside the tick already sees the new time.
    for (float t = 0; t < seconds - 1e-4f; t += dt) {
      clock.advance(std::chrono::duration_cast<Engine::Ticks>(std::chrono::duration<double>(dt)));
      world.tick(dt, false);
    }
  }
  // Counts from the current clock, so the same call gives a later time once live() has run.
  LocalTime in(int seconds) const { return clock.now() + std::chrono::seconds(seconds); }

  FakeBadGuys bad;
};

TEST_F(StaffTest, AHireShowsTheEmployeeAndBeginsAWorkPeriodAtOnce) {
  store->SetEmployeeLv(100, 0);
  auto& cashier = employee<EmployeeCashier>("Cashier", 100);
  manager({&cashier});
  live(2);
  EXPECT_FALSE(cashier.object().activeSelf());
  EXPECT_FALSE(cashier.IsWorking());

  // No time passes from here to the check of the due time, so it must be exactly 240 s ahead. The
  // hire has to take effect inside SetEmployeeLv, without a tick.
  LocalTime hiredAt = clock.now();
  store->SetEmployeeLv(100, 1);
  EXPECT_TRUE(cashier.object().activeSelf());
  EXPECT_TRUE(cashier.IsWorking());
  EXPECT_EQ(store->GetEmployeeState(100), 1);
  EXPECT_EQ(store->GetEmployeeDueTime(100), hiredAt + std::chrono::seconds(240));

  // An upgrade keeps the period; the next one is as long as the new level says.
  store->SetEmployeeLv(100, 2);
  EXPECT_EQ(store->GetEmployeeDueTime(100), hiredAt + std::chrono::seconds(240));
}

TEST_F(StaffTest, ShiftsFlipOnlyOnceTheDueTimeHasPassedAndCountFromTheFlip) {
  hire(100, 1, 1, in(3));
  auto& cashier = employee<EmployeeCashier>("Cashier", 100);
  manager({&cashier});
  live(0.2f);
  EXPECT_TRUE(cashier.IsWorking());
  live(2.7f);  // the due time is reached but not passed
  EXPECT_TRUE(cashier.IsWorking());
  live(1.2f);
  EXPECT_FALSE(cashier.IsWorking());
  EXPECT_EQ(store->GetEmployeeState(100), 0);
  // The clock now stands at 4.1 s and the flip came after 3 s, so between about 118.9 and 120 s of
  // the 120 s rest are left.
  LocalTime due = store->GetEmployeeDueTime(100);
  EXPECT_GT(due, in(118));
  EXPECT_LE(due, in(120));
}

// Ten hours would hold many shifts of 240 and 120 s, but they are not replayed. The single flip
// gives a rest counted from the return, so exactly 120 s are left after the first step.
TEST_F(StaffTest, AfterANightAwayTheEmployeeResumesAndFlipsOnceWithAFreshPeriod) {
  hire(100, 1, 1, in(240));
  restartAt(clock.now() + std::chrono::hours(10));
  auto& cashier = employee<EmployeeCashier>("Cashier", 100);
  manager({&cashier});
  live(0.1f);
  EXPECT_FALSE(cashier.IsWorking());
  EXPECT_EQ(store->GetEmployeeState(100), 0);
  EXPECT_EQ(store->GetEmployeeDueTime(100), in(120));
  // Were the missed shifts caught up one check at a time, he would be back at work within these
  // seconds.
  live(5);
  EXPECT_FALSE(cashier.IsWorking());
}

TEST_F(StaffTest, EndlessPeriodsNeverSave) {
  // 800: both endless, works from the first check; 600: endless work after a rest that is still running.
  hire(800, 1, 0, in(-50));
  hire(600, 1, 0, in(3));
  auto& postman = employee<EmployeeTuiXiaoYuanXiaoDi>("Postman", 800);
  auto& publicist = employee<EmployeeXuanchuanyuan>("Publicist", 600);
  // The end of his trip lies in the past, so he is not away on one when the manager starts.
  store->SetPostManWorkTime(in(-10));
  manager({&postman, &publicist});
  live(0.2f);
  EXPECT_TRUE(postman.IsWorking());
  EXPECT_FALSE(publicist.IsWorking());
  live(4);
  EXPECT_TRUE(publicist.IsWorking());
  // He is working although the saved state still says rest. For an endless period the saved values
  // do not tell what the employee is doing.
  EXPECT_EQ(store->GetEmployeeState(800), 0);
  // The clock has moved 0.2 + 4 s since the hire, so taking off 4200 ms gives the very moment
  // saved there: the due time was not touched.
  EXPECT_EQ(store->GetEmployeeDueTime(800), in(-50) - std::chrono::milliseconds(4200));
  EXPECT_EQ(store->GetEmployeeState(600), 0);
}

// The work period ended a second ago, so the first step begins a rest that is due at that same
// moment. A due time must have passed, not just been reached, so a later check ends it.
TEST_F(StaffTest, ARestOfZeroLastsAboutASecond) {
  hire(900, 1, 1, in(-1));
  auto& e = employee<EmployeeZongjan>("Director", 900);
  manager({&e});
  live(0.1f);
  EXPECT_FALSE(e.IsWorking());
  live(1.1f);
  EXPECT_TRUE(e.IsWorking());
}

TEST_F(StaffTest, RestCancelsPendingCallsAndWorkDoesNot) {
  hire(100, 1, 1, in(240));
  auto& cashier = employee<EmployeeCashier>("Cashier", 100);
  manager({&cashier});
  live(0.2f);
  EXPECT_TRUE(cashier.isInvoking("StartNewJob"));  // no coin: he looks again in a second
  // Beginning work again leaves the waiting call in place. Rest must drop it, or StartNewJob would
  // still be called during the rest.
  cashier.StartWork();
  EXPECT_TRUE(cashier.isInvoking("StartNewJob"));
  cashier.StartRest();
  EXPECT_FALSE(cashier.isInvoking("StartNewJob"));
}

TEST_F(StaffTest, TheGuardKeepsOneSearchHoweverOftenItIsStarted) {
  hire(400, 1, 1, in(600));
  auto& guard = employee<EmployeeGuard>("Guard", 400);
  manager({&guard});
  live(0.5f);
  for (int i = 0; i < 5; ++i) guard.StartWork();
  // The count starts after the repeated starts, so searches made by StartWork itself are left out.
  bad.searches = 0;
  live(30);
  // One search every 2 s, plus the 10 s sweep: about 18, where piled-up searches would run into the hundreds.
  EXPECT_GE(bad.searches, 12);
  EXPECT_LE(bad.searches, 20);
}

// Thief and gangster stand 3 units away on opposite sides, so distance cannot decide between them
// and the choice rests on the kind of target.
TEST_F(StaffTest, TheGuardGoesForTheThiefFirstAndStrikesOncePerInterval) {
  hire(400, 1, 1, in(600));
  auto& guard = employee<EmployeeGuard>("Guard", 400, {0, 0});
  Object& t = world.create("Thief");
  t.setPosition({3, 0, 0});
  t.add<PathAgent>();
  bad.thief = &t.add<AbstractCharacter>();
  Object& g = world.create("Gangster");
  g.setPosition({-3, 0, 0});
  g.add<PathAgent>();
  bad.gangster = &g.add<AbstractCharacter>();
  manager({&guard});
  live(9.5f);
  EXPECT_EQ(guard.targetType, 1);
  ASSERT_GE(bad.hits.size(), 1u);
  // A third blow would come more than 8 s after the first, so within 9.5 s it would fit only if
  // the first had landed in the opening 1.5 s.
  EXPECT_LE(bad.hits.size(), 2u);  // more than 4 s between blows
  for (const std::string& h : bad.hits) EXPECT_EQ(h, "Thief 1");
  // Equal to the third skill value in the row of group 400.
  EXPECT_FLOAT_EQ(guard.AttackInterval, 4);
}

TEST_F(StaffTest, ThePostmanComesBackOnceWhateverTheWorkPeriodsStarted) {
  Object& exit = world.create("Exit");
  exit.setPosition({10, 0, 0});
  // The area is almost a point, so wherever in it he is placed, his x is 10 to within a hundredth
  // and the distance walked can be checked.
  exit.add<Engine::BoxCollider>().size = {0.01f, 0.01f};
  auto& area = exit.add<WatchArea>();
  Object& guests = world.create("Guests");
  // Kept inactive because only its exit area is needed; Instance is therefore set by hand.
  guests.setActive(false);
  auto& tourists = guests.add<TouristsManager>();
  tourists.backyardExitArea = &area;
  TouristsManager::Instance = &tourists;

  hire(800, 1, 1, in(-5));
  store->SetPostManWorkTime(in(-5));
  auto& postman = employee<EmployeeTuiXiaoYuanXiaoDi>("Postman", 800);
  manager({&postman});
  live(0.2f);
  postman.StartOff();  // the first trip lasts a minute
  EXPECT_EQ(store->GetPostManWorkTime(), in(60));
  // Four more work periods begin during the trip, 0.3 s apart. Each must find the running watch
  // and leave it as the only one.
  for (int i = 0; i < 4; ++i) {
    live(0.3f);
    postman.StartWork();
  }
  EXPECT_TRUE(postman.Watching());
  // With the 1.2 s of the loop this makes 60.2 s, just past the end of the 60 s trip.
  live(59);
  // Walking home from the exit since the trip ended; another watch ending later would put him back at the exit.
  live(1.5f);
  EXPECT_LT(postman.object().position().x, 10 - 2.4f);
  EXPECT_FALSE(postman.Watching());
}

TEST_F(StaffTest, TheCashierPicksUpOnlyACoinNobodyHasCollected) {
  hire(100, 1, 1, in(240));
  auto& cashier = employee<EmployeeCashier>("Cashier", 100);
  cashier.object().add<Engine::BoxCollider>().isTrigger = true;
  manager({&cashier});
  live(0.2f);
  Object& c = world.create("Coin");
  c.setTag("coin");
  auto& box = c.add<Engine::BoxCollider>();
  auto& coin = c.add<DropCoin>();
  coin.isCollected = true;
  // The trigger is called directly and no tick runs after the coin is made, so the result comes
  // from this call and not from the cashier finding the coin himself.
  cashier.onTriggerEnter(box);
  EXPECT_FALSE(cashier.isPicking);
  coin.isCollected = false;
  cashier.onTriggerEnter(box);
  EXPECT_TRUE(cashier.isPicking);
  // He stands still while picking up; the agent has to be released again at the end, or he would
  // never walk on.
  EXPECT_TRUE(cashier.character->agent().isPaused);
  Object& other = world.create("Other");
  other.setTag("garbage");
  // Something that is not a coin must neither start a pick-up nor break off the running one.
  cashier.onTriggerEnter(other.add<Engine::BoxCollider>());
  EXPECT_TRUE(cashier.isPicking);
  live(1.2f);  // the pick-up is over (without a rig, after a second): he walks on
  EXPECT_FALSE(cashier.isPicking);
  EXPECT_FALSE(cashier.character->agent().isPaused);
}

TEST_F(StaffTest, ThePublicistBringsGuestsOnArrivalAndThenRests) {
  Object& guests = world.create("Guests");
  // Inactive, since only its count of bonus guests is used.
  guests.setActive(false);
  auto& tourists = guests.add<TouristsManager>();
  TouristsManager::Instance = &tourists;
  hire(600, 1, 0, in(-1));
  auto& publicist = employee<EmployeeXuanchuanyuan>("Publicist", 600);
  Object& spot = world.create("Spot");
  spot.setPosition({1, 0, 0});
  publicist.workPositionTran = &spot;
  manager({&publicist});
  live(0.2f);
  EXPECT_TRUE(publicist.IsWorking());
  // Read while he is still on the 1 unit walk to his spot. The guests are added on arrival, three
  // of them, as in the first skill value of group 600.
  int before = tourists.bonusGuestAmount;
  live(0.6f);  // there, promoting
  EXPECT_EQ(tourists.bonusGuestAmount, before + 3);
  EXPECT_TRUE(publicist.IsWorking());
  live(1.2f);
  // His work period is endless in the table, so no due time sends him to rest: finishing the
  // promotion does.
  EXPECT_FALSE(publicist.IsWorking());
  EXPECT_EQ(store->GetEmployeeState(600), 0);
}

TEST(PostmanCountdown, ShowsHoursPastADay) {
  // The hours are not wrapped at 24, so 90000 s gives 25. 3661 s is one hour, one minute and one
  // second, and a time already past shows as zero.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "00:00:00"}, {59, "00:00:59"}, {3661, "01:01:01"}, {90000, "25:00:00"}, {-5, "00:00:00"}};
  for (auto [s, text] : cases) EXPECT_EQ(EmployeeTuiXiaoYuanXiaoDi::TimeLeftText(s), text) << s;
}

TEST_F(StaffTest, PatrolsVisitTheWayPointsInOrderAndTheMaintenanceManServesTheMatchingBuilding) {
  hire(700, 1, 1, in(600));
  auto& m = employee<EmployeeWeiHuYuanXiaoFan>("Maintenance", 700);
  for (int i = 0; i < 4; ++i) {
    Object& w = world.create("Way" + std::to_string(i));
    w.setPosition({static_cast<float>(i) + 1, 0, 0});
    m.WayPoints.emplace_back(&w);
  }
  manager({&m});
  live(0.2f);
  // The index names the point he is heading for or working on and moves on when the work there is
  // done: 0 at 0.2 s, 1 at 2.2 s, 2 at 3.7 s, and round to 0 by 6.7 s.
  EXPECT_EQ(m.currentWayPoint, 0);
  live(2.0f);  // at the first way point, working on it (no rig: the work takes a second)
  EXPECT_EQ(m.currentWayPoint, 1);
  live(1.5f);
  EXPECT_EQ(m.currentWayPoint, 2);
  live(3);
  EXPECT_EQ(m.currentWayPoint, 0);  // past the last, back to the first
  m.StartRest();
  int at = m.currentWayPoint;
  // On patrol 5 s would have been enough to move on, since the last 3 s covered two points. The
  // rest must hold the index, so that he can resume where he stopped.
  live(5);
  EXPECT_EQ(m.currentWayPoint, at);
}

}  // namespace
}  // namespace Lumen::Testing
