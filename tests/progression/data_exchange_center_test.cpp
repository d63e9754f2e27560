/*
 * Feeds game events to the exchange center and compares, in order, what it asks of the rest of the
 * game. The fixture's links write requests as text into one shared list, which take() empties, so
 * an expectation covers just what came since the last take(). Introductions run in stages that the
 * test drives itself: raise() sends the event, arrive() ends the focus move, dialogAction stands
 * for a tap on the hint, and world.tick() lets delayed steps and hint checks run. The flags and
 * maps at the fixture's end are the state the links answer from.
 */
#include "progression/data_exchange_center.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/tables/rows.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "floor/guests/abstract_guest.hpp"

namespace Lumen::Testing {

using namespace Engine;

namespace {

// A world with the listener, whose links write what they are asked into one list, and a small saved state.
class ExchangeTest : public ::testing::Test {
 protected:
  // Links that single tests need, such as HudImage, WindowShown or PostmanBubble, stay unset here;
  // those tests fill them in before raising their event.
  void SetUp() override {
    center = &world.create("GameManager").add<DataExchangeCenter>();
    ExchangeLinks& l = center->links;
    l.UpdateAchieve = [this](const std::string& g, int n) { add("achieve " + g + " " + std::to_string(n)); };
    l.AddDailyTaskFinishValue = [this](int t, int v, int c) {
      add("daily " + std::to_string(t) + " " + std::to_string(v) + " " + std::to_string(c));
    };
    l.AddMainTaskProgress = [this](long long a, int k) { add("main " + std::to_string(a) + " " + std::to_string(k)); };
    l.SpawnBubbleAdron = [this](int id) { add("bubble " + std::to_string(id)); };
    l.PlaySound = [this](const std::string& k) { add("sound " + k); };
    l.ShowTips = [this](const std::string& k) { add("tips " + k); };
    l.HideAllWindow = [this] { add("hide windows"); };
    // While gameRuns is set a pop-up is kept with its stillWanted check for endGame(); otherwise
    // it shows at once and the check is not asked.
    l.ShowUnasked = [this](std::function<void()> show, std::function<bool()> stillWanted) {
      if (gameRuns)
        held.push_back({std::move(show), std::move(stillWanted)});
      else
        show();
    };
    // Reaching the target is not simulated: the callback waits in pendingArrival until the test
    // calls arrive(), so the steps before and after the arrival can be checked apart.
    l.Focus = [this](Object& o, std::function<void()> arrived) {
      add("focus " + o.name());
      if (arrived) pendingArrival = std::move(arrived);
    };
    // A hint that is up counts as a running guide too, so an event raised while one shows meets
    // the same answer as during the tutorial.
    l.GuideRunning = [this] { return guideRuns || hintShown; };
    l.ShowDialog = [this](Image* target, const std::string& key, int pos, int finger, int show, int dir,
                          std::function<void()> action) {
      hintShown = true;
      dialogAction = std::move(action);
      // The four numbers are written without gaps, as position, finger, show and direction: "2110"
      // is position 2, finger 1, show 1, direction 0. An empty key leaves two spaces, as in "hint
      // 2000 on target".
      add("hint " + key + " " + std::to_string(pos) + std::to_string(finger) + std::to_string(show) +
          std::to_string(dir) + (target ? " on target" : ""));
    };
    l.HideDialog = [this] {
      hintShown = false;
      add("hide hint");
    };
    l.TherapeuticCentreUnlocked = [this] { return centreOpen; };
    // The link asks whether the group is still new, the map stores whether it was introduced,
    // hence the negation here and in the setter. A group not in the map reads as false, so it is
    // new.
    l.GetCustomerGuideFirst = [this](int g) { return !introduced[g]; };
    l.SetCustomerGuideFirst = [this](int g, bool first) { introduced[g] = !first; };
    l.FinishJunkGuide = [this] { return junkGuideDone; };
    l.SetFinishJunkGuide = [this] { junkGuideDone = true; };
    l.GetAdornLv = [this](int g) { return levels[g]; };
    // Whatever is asked for exists: a new object named after the path's last part. Without a
    // slash, rfind gives npos, npos + 1 wraps to 0 and the whole path is the name.
    l.SceneObject = [this](const std::string&, const std::string& path) -> Object* {
      return &world.create(path.substr(path.rfind('/') + 1));
    };
    l.ScreenPoint = [](const Object&, Vec2, Vec2& screen) {
      screen = {100, 100};
      return true;
    };
    world.tick(0.016f);
  }

  void add(std::string line) { lines.push_back(std::move(line)); }
  // Hands over the lines and leaves the list empty. A bare take() in a test drops lines that are
  // checked elsewhere or don't matter there.
  std::vector<std::string> take() { return std::exchange(lines, {}); }
  // The body lives on this stack frame, so its pointer holds only during the call. Without an
  // object the body is still there, holding an empty any, unlike an event sent with a null body.
  void raise(Notify n, std::any obj = {}) {
    NotifyBody body("test", std::move(obj));
    center->DataNotify(n, &body);
  }
  // The callback is taken out before it runs, so a focus it might start itself would be kept for
  // the next arrive() instead of being wiped.
  void arrive() {
    auto a = std::exchange(pendingArrival, {});
    if (a) a();
  }
  Object& visitor(int group) {
    Object& o = world.create("Visitor" + std::to_string(group));
    o.add<AbstractGuest>().groupId = group;
    return o;
  }
  static Adorn adorn(int group, int level) {
    Adorn a{};
    a.Group = group;
    a.Level = level;
    return a;
  }

  World world;
  // Owned by the world's GameManager object; the fixture only borrows it.
  DataExchangeCenter* center = nullptr;
  std::vector<std::string> lines;
  std::function<void()> pendingArrival, dialogAction;
  // A game holding pop-ups, and what it holds.
  bool gameRuns = false;
  std::vector<std::pair<std::function<void()>, std::function<bool()>>> held;
  // The flag drops first and the held list is emptied before the loop, so a pop-up that asks for
  // another gets it shown at once and does not touch the list being walked. Each check is asked
  // now, at the end of the game, not when the event came.
  void endGame() {
    gameRuns = false;
    for (auto& [show, still] : std::exchange(held, {}))
      if (still()) show();
  }
  bool guideRuns = false, hintShown = false, centreOpen = false, junkGuideDone = false;
  // Both maps go by group number: visitor groups here, building groups in levels. A missing entry
  // reads as false or level 0.
  std::map<int, bool> introduced;
  std::map<int, int> levels;
};

using Lines = std::vector<std::string>;

}  // namespace

// The whole list is compared, so the order of the requests counts as well as their content. The
// last number of a daily line is the customer group, -1 when there is none; events with an empty
// list must ask for nothing.
TEST_F(ExchangeTest, EachPlainEventFeedsItsAchievementTasksAndBubble) {
  struct Case {
    Notify event;
    Lines expected;
  };
  const std::vector<Case> cases = {
      {Notify::Junk, {"sound Rubbish", "achieve 700 1", "daily 1 1 -1"}},
      {Notify::GetOutRich, {"achieve 800 1"}},
      {Notify::Invest, {"bubble 5"}},
      {Notify::FinishPromo, {"bubble 8"}},
      {Notify::FullTips, {"bubble 10"}},
      {Notify::LookAD, {"achieve 1000 1", "daily 2 1 -1"}},
      {Notify::ClickAdvertise, {"daily 6 1 -1", "achieve 1100 1"}},
      {Notify::UnlockCustomer, {"achieve 400 1"}},
      {Notify::UpgradeEmpolyee, {"main 0 4"}},
      {Notify::UpgradeHair, {"main 0 2"}},
      {Notify::TherapeuticCentre, {"main 1 7"}},
      {Notify::PerfumeResearchCentre, {"main 1 7"}},
      {Notify::TrainComing, {"achieve 1700 1"}},
      {Notify::Quintor, {}},
      {Notify::CutHair, {}},
      {Notify::Letter, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.event));
    raise(c.event);
    EXPECT_EQ(take(), c.expected);
  }
  // The train's arrival comes with no body at all.
  center->DataNotify(Notify::TrainComing, nullptr);
  EXPECT_EQ(take(), (Lines{"achieve 1700 1"}));
}

// This event carries the guest component, not its object. Group 300 reaches only the third
// request; without a guest that one falls back to -1 and the counts still go out.
TEST_F(ExchangeTest, AFinishedHaircutCountsForTheServedCustomersGroup) {
  Object& guest = visitor(300);
  raise(Notify::CutHairFinish, guest.get<AbstractGuest>());
  EXPECT_EQ(take(), (Lines{"achieve 1200 1", "daily 7 1 -1", "daily 8 1 300"}));
  raise(Notify::CutHairFinish);
  EXPECT_EQ(take(), (Lines{"achieve 1200 1", "daily 7 1 -1", "daily 8 1 -1"}));
}

// Main task progress goes out for each group, quiet or not. Group 100 shares bubble 600, while 601
// and 4100 use their own number; 3401 and 4000 get neither bubble nor achievement.
TEST_F(ExchangeTest, BuildingUpgradesBubbleByGroupAndTheQuietGroupsCountNothing) {
  struct Case {
    int group;
    Lines expected;
  };
  for (const Case& c : std::vector<Case>{{100, {"main 0 1", "bubble 600", "achieve 300 1"}},
                                         {601, {"main 0 1", "bubble 601", "achieve 300 1"}},
                                         {3401, {"main 0 1"}},
                                         {4000, {"main 0 1"}},
                                         {4100, {"main 0 1", "bubble 4100", "achieve 300 1"}}}) {
    SCOPED_TRACE(c.group);
    const Adorn row = adorn(c.group, 2);
    raise(Notify::UpgradeAdorn, &row);
    EXPECT_EQ(take(), c.expected);
  }
  // An unlock of a quiet group still counts the achievement but sends no bubble.
  const Adorn quiet = adorn(3500, 1);
  raise(Notify::UnlockAdorn, &quiet);
  EXPECT_EQ(take(), (Lines{"sound putup", "achieve 300 1", "main 0 1"}));
}

// The first unlock comes while all building levels read 0 and brings the hint. The second comes
// with 2800 at level 1 and brings just the four plain requests.
TEST_F(ExchangeTest, OnlyTheFirstManufactoryIsIntroduced) {
  const Adorn first = adorn(2800, 1);
  raise(Notify::UnlockAdorn, &first);
  Lines got = take();
  EXPECT_NE(std::find(got.begin(), got.end(), "hint key_guid_114 2110"), got.end());
  EXPECT_EQ(got.back(), "bubble 2800");
  levels[2800] = 1;
  const Adorn second = adorn(2700, 1);
  raise(Notify::UnlockAdorn, &second);
  EXPECT_EQ(take(), (Lines{"sound putup", "achieve 300 1", "main 0 1", "bubble 2700"}));
}

// The event asks for the focus and the bubble, and the hint follows only on arrival, after the
// windows are hidden a second time. Tapping him is reported as GetOutThief, which pays its task
// and achievement before it takes the hint down.
TEST_F(ExchangeTest, AThiefIsIntroducedOnceAndTheHintEndsWhenHeIsTapped) {
  Object& thief = visitor(700);
  raise(Notify::Thief, &thief);
  EXPECT_EQ(take(), (Lines{"hide windows", "focus Visitor700", "bubble 2"}));
  arrive();
  EXPECT_EQ(take(), (Lines{"hide windows", "hint key_guid_101 2110"}));
  EXPECT_EQ(center->HintSubject(), &thief);
  // Seen again: only the bubble.
  raise(Notify::Thief, &thief);
  EXPECT_EQ(take(), (Lines{"bubble 2"}));
  raise(Notify::GetOutThief, &thief);
  EXPECT_EQ(take(), (Lines{"daily 4 1 -1", "achieve 600 1", "hide hint"}));
  EXPECT_FALSE(center->HintShowing());
}

// Each ending must hide the hint exactly once, whether it is noticed on the next frame (moved or
// destroyed) or comes as a call (reported or tapped).
TEST_F(ExchangeTest, AVisitorHintEndsWhenItsSubjectWalksOnIsGoneOrIsReported) {
  enum class End { Walks, Destroyed, Reported, DialogTap };
  for (End end : {End::Walks, End::Destroyed, End::Reported, End::DialogTap}) {
    SCOPED_TRACE(static_cast<int>(end));
    // Without this the second round would find group 900 already introduced and no hint would come
    // up.
    introduced.clear();
    Object& rich = visitor(900);
    raise(Notify::Rich, &rich);
    arrive();
    take();
    world.tick(0.016f);
    ASSERT_TRUE(center->HintShowing());
    // Standing still keeps it.
    world.tick(0.016f);
    EXPECT_TRUE(center->HintShowing());
    switch (end) {
      case End::Walks:
        rich.setPosition({1, 0, 0});
        break;
      case End::Destroyed:
        rich.destroy();
        break;
      case End::Reported:
        raise(Notify::HintSubjectDone, &rich);
        break;
      case End::DialogTap:
        ASSERT_TRUE(dialogAction);
        dialogAction();
        break;
    }
    world.tick(0.016f);
    EXPECT_FALSE(center->HintShowing());
    EXPECT_EQ(take(), (Lines{"hide hint"}));
    // A destroyed visitor must not be touched again; in the other rounds he goes here, and the
    // frame after it clears him before the next one is made.
    if (end != End::Destroyed) rich.destroy();
    world.tick(0.016f);
  }
}

// A report ends the hint only if it names the hint's own subject.
TEST_F(ExchangeTest, AnotherObjectsReportLeavesTheHintUp) {
  Object& bully = visitor(800);
  Object& other = visitor(801);
  raise(Notify::Bully, &bully);
  arrive();
  take();
  raise(Notify::HintSubjectDone, &other);
  EXPECT_TRUE(center->HintShowing());
  EXPECT_TRUE(take().empty());
}

// With the centre open, a sighting during a guide asks for nothing, not even the bubble, but still
// marks the group as introduced. With it closed, the running guide does not hold the introduction
// back.
TEST_F(ExchangeTest, AVisitorSeenFirstDuringAGuideIsIntroducedOnlyBeforeTheBackYardOpens) {
  guideRuns = true;
  Object& thief = visitor(700);
  centreOpen = true;
  raise(Notify::Thief, &thief);
  EXPECT_TRUE(take().empty());
  EXPECT_TRUE(introduced[700]);  // never introduced later either

  Object& bully = visitor(710);
  centreOpen = false;
  raise(Notify::Bully, &bully);
  EXPECT_EQ(take(), (Lines{"hide windows", "focus Visitor710", "bubble 3"}));
}

// A held introduction must not be marked as done until it really shows, or a subject gone in the
// meantime would use up the single introduction of its group. Held pop-ups come out in the order
// they were raised.
TEST_F(ExchangeTest, DuringAGameIntroductionsAndTheGarbageHintWaitAndComeOnlyIfTheirSubjectIsStillThere) {
  gameRuns = true;
  Object& promoter = visitor(1200);
  raise(Notify::Promoter, &promoter);
  Object& junk = world.create("Junk");
  raise(Notify::MuchJunk, &junk);
  EXPECT_EQ(take(), (Lines{"bubble 7"}));  // the comment bubble is no pop-up
  EXPECT_FALSE(junkGuideDone);
  EXPECT_FALSE(introduced[1200]);
  endGame();
  EXPECT_EQ(take(), (Lines{"hide windows", "focus Visitor1200", "hide windows", "focus Junk"}));
  EXPECT_TRUE(introduced[1200]);
  EXPECT_TRUE(junkGuideDone);

  // Gone before the game closed: nothing to point at, and the next one is still introduced.
  junkGuideDone = false;
  gameRuns = true;
  Object& bully = visitor(710);
  raise(Notify::Bully, &bully);
  Object& swept = world.create("Swept");
  raise(Notify::MuchJunk, &swept);
  take();
  bully.destroy();
  swept.destroy();
  // The frame lets both removals take effect before endGame() asks whether the pop-ups are still
  // wanted.
  world.tick(0.016f);
  endGame();
  EXPECT_TRUE(take().empty());
  EXPECT_FALSE(introduced[710]);
  EXPECT_FALSE(junkGuideDone);
}

// The first garbage goes to the hint; once that is done, further events go to the count behind the
// repeating bubble, which needs two pieces lying at the same time.
TEST_F(ExchangeTest, TheFirstGarbageIsPointedAtAndMoreThanOneKeepsTheGarbageBubbleGoing) {
  Object& first = world.create("Junk1");
  raise(Notify::MuchJunk, &first);
  EXPECT_EQ(take(), (Lines{"hide windows", "focus Junk1"}));
  EXPECT_TRUE(junkGuideDone);
  arrive();
  EXPECT_EQ(take(), (Lines{"hide windows", "hint key_guid_104 0110"}));
  // Tapping the garbage ends the hint.
  raise(Notify::Junk, &first);
  EXPECT_EQ(take(), (Lines{"sound Rubbish", "achieve 700 1", "daily 1 1 -1", "hide hint"}));

  Object& second = world.create("Junk2");
  Object& third = world.create("Junk3");
  raise(Notify::MuchJunk, &second);
  // The first piece was tapped but its object still exists, and it no longer counts: the second
  // alone does not start the bubbles.
  EXPECT_FALSE(center->GarbageBubbleRunning());
  raise(Notify::MuchJunk, &third);
  world.tick(0.016f);
  EXPECT_TRUE(center->GarbageBubbleRunning());
  EXPECT_EQ(take(), (Lines{"bubble 6"}));
  // The first bubble came on the frame after the start; these 31 seconds bring exactly one more.
  for (int i = 0; i < 31; ++i) world.tick(1.f);
  EXPECT_EQ(take(), (Lines{"bubble 6"}));
  // One of them swept: the next garbage event finds one left and stops the bubbles.
  second.destroy();
  world.tick(0.016f);
  // Raised again for a piece already known, which must not count twice: with the second gone, one
  // is left.
  raise(Notify::MuchJunk, &third);
  EXPECT_FALSE(center->GarbageBubbleRunning());
  // Longer than the 31 seconds that brought a bubble before, so silence here shows that the repeat
  // has stopped.
  for (int i = 0; i < 40; ++i) world.tick(1.f);
  EXPECT_TRUE(take().empty());
}

// Two hints in a row: a tap on the first asks for nothing by itself, and the next frame puts the
// second, without text, on the HUD button. That one ends through the tap callback given to
// OnControlTap.
TEST_F(ExchangeTest, TheSecondChairsHintLeadsToTheMainTaskButtonAndEndsWhenItIsTapped) {
  Image* control = nullptr;
  Object& button = world.create("MainTask");
  center->links.HudImage = [&](const std::string& path) {
    add("hud " + path);
    return control;
  };
  std::function<void()> tapped;
  center->links.OnControlTap = [&](Image&, std::function<void()> t) { tapped = std::move(t); };
  center->links.ShowMainTaskButton = [this] { add("show main task"); };
  control = &button.add<Image>();
  const Adorn chair = adorn(200, 1);
  raise(Notify::UnlockAdorn, &chair);
  EXPECT_EQ(take(), (Lines{"sound putup", "achieve 300 1", "main 0 1", "hint key_guid_106 2010", "bubble 600"}));
  ASSERT_TRUE(dialogAction);
  dialogAction();
  EXPECT_TRUE(take().empty());  // the next hint waits for the next frame
  world.tick(0.016f);
  EXPECT_EQ(take(), (Lines{"show main task", "hud LeftMenu/MainTask", "hint  2000 on target"}));
  ASSERT_TRUE(tapped);
  tapped();
  EXPECT_EQ(take(), (Lines{"hide hint"}));
  EXPECT_FALSE(center->HintShowing());
}

// ShowMainTaskButton stays unset here, so no "show main task" line is expected.
TEST_F(ExchangeTest, AHudControlsHintWaitsForTheWindowsToCloseAndTheHudToSlideBack) {
  // A window up when the second chair's hint turns to the task button: its shade covers the slid-away HUD, so the
  // hint must not hold the screen over it. It goes, and comes back once the window has closed and the HUD is back.
  Object& button = world.create("MainTask");
  Image& control = button.add<Image>();
  center->links.HudImage = [&](const std::string& path) {
    add("hud " + path);
    return &control;
  };
  center->links.OnControlTap = [](Image&, std::function<void()>) {};
  bool windowUp = true;
  center->links.WindowShown = [&] { return windowUp; };
  const Adorn chair = adorn(200, 1);
  raise(Notify::UnlockAdorn, &chair);
  take();
  ASSERT_TRUE(dialogAction);
  dialogAction();
  world.tick(0.016f);
  EXPECT_EQ(take(), (Lines{"hide hint"}));
  EXPECT_FALSE(center->HintShowing());
  // Half a second with the window up must not count towards the HUD's slide: 0.2 seconds after the
  // window closes the hint is still missing, and at 0.4 it is back.
  for (int i = 0; i < 5; ++i) world.tick(0.1f);
  EXPECT_TRUE(take().empty());
  windowUp = false;
  world.tick(0.1f);
  world.tick(0.1f);
  EXPECT_TRUE(take().empty());  // the HUD is still sliding in
  world.tick(0.2f);
  EXPECT_EQ(take(), (Lines{"hud LeftMenu/MainTask", "hint  2000 on target"}));
  EXPECT_TRUE(center->HintShowing());
}

// The unlock's own hint leads to a second one on the bubble's picture, and the mail guide is
// marked done as that one comes up, not when it is tapped.
TEST_F(ExchangeTest, ThePostmansHintLightsHisBubbleAndEndsWithItsTap) {
  Object& bubble = world.create("PostmanBubble");
  Image& picture = bubble.add<Image>();
  center->links.PostmanBubble = [&] { return &picture; };
  center->links.SetMailBoxGuid = [this](bool done) { add(done ? "mail guide done" : "mail guide"); };
  Employee postman{};
  postman.Group = 800;
  raise(Notify::UnlockEmpolyee, &postman);
  take();
  ASSERT_TRUE(dialogAction);
  dialogAction();
  world.tick(0.016f);
  EXPECT_EQ(take(), (Lines{"mail guide done", "hint key_guid_201 2031 on target"}));
  // The bubble's tap goes through to it and ends the hint.
  raise(Notify::HintSubjectDone, &bubble);
  EXPECT_FALSE(center->HintShowing());
  EXPECT_EQ(take(), (Lines{"hide hint"}));
}

// The counts and the bubble go out at once. The toast is still missing after 0.1 seconds and there
// after 0.25, so it hangs on world time and needs ticks to appear.
TEST_F(ExchangeTest, AHairstyleUnlockShowsItsToastAMomentLater) {
  raise(Notify::UnlockHair);
  EXPECT_EQ(take(), (Lines{"main 0 2", "achieve 500 1", "bubble 29"}));
  world.tick(0.1f);
  EXPECT_TRUE(take().empty());
  world.tick(0.15f);
  EXPECT_EQ(take(), (Lines{"tips key_faxingjiesuo"}));
}

}  // namespace Lumen::Testing
