/*
 * Tests how the window manager, its stack and the shield behave as windows open and close. Probe
 * windows register under their object's name in OnStart, and ShowWindow then takes the name of the
 * calling window, the name of the called one and a context. The outcome is read from the windows'
 * IsShow, the manager's stack, the recorded visibility events and the shield. Hiding takes time,
 * so the tests let frames pass where they need it finished and act early where they want it
 * interrupted. The last test needs no manager: it lays out texts and checks which of them are
 * reported as unreadable.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/widgets/multilingual.hpp"
#include "text_fit.hpp"
#include "ui_fixture.hpp"

namespace Lumen::Testing {
namespace {

// Counts the refreshes and the calls that tell a window it has been shown or hidden, so a test can
// see that one did not come.
class ProbeWindow : public BasicWindow {
 public:
  int updates = 0, showed = 0, hided = 0;
  std::function<void()> onUpdate;
  void UpdateUI() override {
    ++updates;
    if (onUpdate) onUpdate();
  }
  void WindowShowed() override { ++showed; }
  void WindowHided() override { ++hided; }
};

// A UI world with probe windows named A, B, C and AwheelPanel, registered in that order, and a record of the
// visibility events as "+A -A ...".
struct WindowWorld : UiWorld {
  WindowWorld() {
    // An event with an empty name is recorded as a bare sign, which the frame repair test relies
    // on.
    manager.IsShowWindowHandel.add([this](bool on, const std::string& name) {
      events += (events.empty() ? "" : " ") + std::string(on ? "+" : "-") + name;
    });
    for (const char* n : {"A", "B", "C", "AwheelPanel"}) add(n);
  }
  ProbeWindow& add(const std::string& name, bool withoutShield = false) {
    Object& o = world().create(name, canvas);
    RectTransform::of(o).sizeDelta = {600, 600};
    o.add<ColorRect>();
    Object& close = world().create("Close", &o);
    RectTransform::of(close).sizeDelta = {100, 100};
    close.add<ColorRect>();
    close.add<Button>();
    auto& w = o.add<ProbeWindow>();
    // Set before the window is registered and can be shown.
    w.RunWithoutShield = withoutShield;
    frame();
    w.OnStart(shield);
    return w;
  }
  // The name must belong to a registered probe window, since GetWindow gives null for an unknown
  // one.
  ProbeWindow& probe(const std::string& name) { return dynamic_cast<ProbeWindow&>(*manager.GetWindow(name)); }
  std::string shown() {
    std::string out;
    for (auto& [name, w] : manager.UIList)
      if (w->IsShow()) out += (out.empty() ? "" : " ") + name;
    return out;
  }
  std::string stack() {
    std::string out;
    for (auto& w : manager.WindowStack) out += (out.empty() ? "" : " ") + w->object().name();
    return out;
  }
  bool shieldOn() { return shield->object().activeSelf(); }
  std::string events;
};

struct WindowsTest : ::testing::Test, WindowWorld {};

// Each step opens (calling, called), closes a window or hides all.
struct StackCase {
  const char* what;
  std::vector<std::vector<std::string>> steps;
  const char* shown;
  const char* stack;
  const char* events;
};

TEST(WindowStack, OpeningAndClosingFollowTheStack) {
  // Opening B from A hides A and pushes it, and closing B pops it again: "+A -A +B -B +A". The
  // wheel is not hidden by what it opens. In these cases "-" comes only when no other window is
  // still shown, so closing B over the wheel adds no event. In the last case closing C pops A
  // although B had pushed it, which leaves A and B both shown.
  const StackCase cases[] = {
      {"B from A, then close B", {{"open", "", "A"}, {"open", "A", "B"}, {"close", "B"}}, "A", "", "+A -A +B -B +A"},
      {"the wheel stays under what it opens",
       {{"open", "", "AwheelPanel"}, {"open", "AwheelPanel", "B"}, {"close", "B"}},
       "AwheelPanel",
       "",
       "+AwheelPanel +B"},
      {"an open window opened again from another",
       {{"open", "", "B"}, {"open", "", "A"}, {"open", "A", "B"}},
       "B",
       "A",
       "+B +A"},
      {"a window opened from itself plays again", {{"open", "", "A"}, {"open", "A", "A"}}, "A", "", "+A +A"},
      {"hide all hides only the first shown",
       {{"open", "", "AwheelPanel"}, {"open", "AwheelPanel", "B"}, {"all"}},
       "AwheelPanel",
       "",
       "+AwheelPanel +B"},
      {"a close with nothing pushed still pops",
       {{"open", "", "A"}, {"open", "A", "B"}, {"open", "", "C"}, {"close", "C"}},
       "A B",
       "",
       "+A -A +B +C +A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case, so no stack or event carries over from the one before.
    WindowWorld w;
    for (const auto& step : c.steps) {
      if (step[0] == "open") w.manager.ShowWindow(step[1], step[2], {});
      if (step[0] == "close") w.manager.GetWindow(step[1])->HideWindow(step[1]);
      if (step[0] == "all") w.manager.HideAllWindow();
      // One frame only, so the next step meets animations that are still running. The run after
      // the loop lets them settle before the checks.
      w.frame();
    }
    w.run(0.3f);
    EXPECT_EQ(w.shown(), c.shown);
    EXPECT_EQ(w.stack(), c.stack);
    EXPECT_EQ(w.events, c.events);
    // The shield is on exactly while a window is shown.
    EXPECT_EQ(w.shieldOn(), !w.shown().empty());
  }
}

TEST_F(WindowsTest, AnOpenWindowGetsTheNewContextWithoutARefresh) {
  EXPECT_EQ(manager.ShowWindow("", "B", std::string("first")), &probe("B"));
  manager.ShowWindow("", "A", {});
  // B is already open, so this call returns null and does not refresh it, yet the new context is
  // stored. A caller must not take null to mean that the window is missing: an unknown name
  // throws.
  EXPECT_EQ(manager.ShowWindow("A", "B", std::string("second")), nullptr);
  EXPECT_EQ(std::any_cast<std::string>(probe("B").Object), "second");
  EXPECT_EQ(probe("B").updates, 1);
  // A window opened from itself is refreshed even though it is already shown.
  manager.ShowWindow("B", "B", {});
  EXPECT_EQ(probe("B").updates, 2);
  EXPECT_THROW(manager.ShowWindow("", "NoSuchPanel", {}), NotFoundError);
}

TEST_F(WindowsTest, ShowingAWindowCancelsItsOwnRunningHide) {
  manager.ShowWindow("", "A", {});
  run(0.3f);
  probe("A").HideWindow("A");
  run(0.05f);  // the pop-out is under way
  manager.ShowWindow("", "A", {});
  // Long enough for the interrupted hide to have finished had it still been running, which would
  // have switched the object off and counted a hide.
  run(0.5f);
  EXPECT_TRUE(probe("A").IsShow());
  EXPECT_TRUE(probe("A").object().activeSelf());
  EXPECT_EQ(probe("A").hided, 0);
  EXPECT_TRUE(shieldOn());
  // The shield must also be back at its full 0.7 and not stay at the alpha where its fade was
  // interrupted.
  EXPECT_NEAR(shield->color.a, 0.7f, 1e-3f);
}

TEST_F(WindowsTest, TheShieldStaysWhileAnyWindowWantsIt) {
  auto& floating = add("Floating", true);
  // The wheel stays shown under B; closing B keeps the shield for the wheel.
  manager.ShowWindow("", "AwheelPanel", {});
  manager.ShowWindow("AwheelPanel", "B", {});
  run(0.2f);
  probe("B").HideWindow("B");
  run(0.4f);
  EXPECT_TRUE(shieldOn());
  // The alpha is checked as well, because a shield that is active but faded would pass the first
  // check.
  EXPECT_NEAR(shield->color.a, 0.7f, 1e-3f);
  probe("AwheelPanel").HideWindow("AwheelPanel");
  run(0.4f);
  EXPECT_FALSE(shieldOn());
  // A window that runs without the shield neither brings it nor holds it.
  manager.ShowWindow("", "Floating", {});
  run(0.3f);
  EXPECT_TRUE(floating.IsShow());
  EXPECT_FALSE(shieldOn());
  // A brings the shield while Floating is open. Closing A must take it away again, although a
  // window is still shown.
  manager.ShowWindow("", "A", {});
  run(0.2f);
  probe("A").HideWindow("A");
  run(0.4f);
  EXPECT_FALSE(shieldOn());
  EXPECT_TRUE(floating.IsShow());
}

// The taps go through the screen at the button's centre, not through click(), so they meet the
// same input path as a player's. The second one lands while the dialog is hiding and must not
// announce another confirm.
TEST_F(WindowsTest, AClosingDialogTakesNoSecondTap) {
  layouts->instantiate("Prefabs/UI/DialogPanel", canvas);
  frame();
  auto& dialog = canvas->child("DialogPanel").require<DialogPanel>();
  dialog.OnStart(shield);
  int confirms = 0;
  GameManager::Instance->DataModifyHandle.add([&](Bean key, const std::string& value) {
    if (key == Bean::Dialog && value == "1") ++confirms;
    // The change is announced while the dialog is still shown.
    EXPECT_TRUE(dialog.IsShow());
  });
  manager.ShowWindow("", "DialogPanel", std::string("key_information,Full"));
  run(0.4f);
  Object& confirm = dialog.object().child("Confirm");
  tap(confirm);
  EXPECT_TRUE(dialog.IsHiding());
  tap(confirm);
  run(0.4f);
  EXPECT_EQ(confirms, 1);
  EXPECT_EQ(shown(), "");
}

// OnStart checks the shield before the hide button: the bare window lacks a button too, but a null
// shield is what it reports first. A refused window is not registered, so GetWindow still gives
// null for it.
TEST_F(WindowsTest, RegistrationRefusesMissingParts) {
  Object& o = world().create("Bare", canvas);
  auto& bare = o.add<ProbeWindow>();
  frame();
  try {
    bare.OnStart(nullptr);
    FAIL();
  } catch (const NullReferenceError& e) {
    EXPECT_STREQ(e.what(), "ShieldImage is NUll");
  }
  try {
    bare.OnStart(shield);
    FAIL();
  } catch (const NullReferenceError& e) {
    EXPECT_STREQ(e.what(), "HideButton is NUll");
  }
  EXPECT_EQ(manager.GetWindow("Bare"), nullptr);
  // This window has its Close button, so its refusal can only come from the name A, which is
  // already taken.
  Object& twin = world().create("A", canvas);
  Object& close = world().create("Close", &twin);
  close.add<Button>();
  auto& second = twin.add<ProbeWindow>();
  frame();
  EXPECT_THROW(second.OnStart(shield), std::invalid_argument);
  // Nothing has been opened, so the stack is empty, and popping it throws instead of doing
  // nothing.
  EXPECT_THROW(manager.PopWindow(), NotFoundError);
}

TEST_F(WindowsTest, TheFrameRepairWaitsForTheGuide) {
  manager.ShowWindow("", "A", {});
  manager.ShowWindow("A", "B", {});
  run(0.3f);
  bool guide = true;
  // The manager asks this callback on demand, so changing the local variable is enough to end the
  // guide.
  manager.GuideRunning = [&] { return guide; };
  // B vanishes behind the manager's back while A waits on the stack and the shield is on.
  probe("B").object().setActive(false);  // gone without a hide
  manager.Update();
  EXPECT_TRUE(shieldOn());
  guide = false;
  // Drops the events of the opening, so that only those of the repair are compared. The repair
  // switches the shield off, raises a hide without a name and empties the stack; A is not brought
  // back.
  events.clear();
  manager.Update();
  EXPECT_FALSE(shieldOn());
  EXPECT_EQ(events, "-");
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(manager.StackCount(), 0);
}

// The first callback shows the pop-up and the optional second one is asked whether it is still
// wanted. Pop-ups are held back while a window with HoldsPopups is shown or waits on the stack,
// and are let go by Update.
TEST_F(WindowsTest, UnaskedPopUpsWaitForAGameToCloseAndComeIfStillWanted) {
  ProbeWindow& game = add("Game");
  game.HoldsPopups = true;
  int customer = 0, rating = 0;
  bool ratingWanted = true;
  auto popUps = [&] {
    manager.ShowUnasked([&] { ++customer; });
    manager.ShowUnasked([&] { ++rating; }, [&] { return ratingWanted; });
  };
  popUps();  // no game: at once
  EXPECT_EQ(customer + rating, 2);

  manager.ShowWindow("", "Game", {});
  manager.ShowWindow("Game", "B", {});  // the shop over the game: the game waits on the stack
  run(0.3f);
  popUps();
  manager.Update();
  EXPECT_EQ(customer + rating, 2);
  // Closing B brings the game back on show, so the two pop-ups have to go on waiting.
  probe("B").HideWindow("B");
  run(0.4f);
  manager.Update();
  EXPECT_TRUE(game.IsShow());
  EXPECT_EQ(customer + rating, 2);

  ratingWanted = false;
  game.HideWindow("Game");
  // No frame passes between the hide and this call, so the pop-ups do not wait for the closing
  // animation. The customer goes from 1 to 2, while the rating stays at 1 because its condition is
  // now false.
  manager.Update();
  EXPECT_EQ(customer, 2);
  EXPECT_EQ(rating, 1);  // no longer wanted when the game closed
  manager.Update();
  EXPECT_EQ(customer, 2);  // shown once
}

// The gallery's text check, on one text of each kind: whole, too long for its box, shrunk below reading size, off
// the screen's side, and off the side but in a scrolled list's mask, which is allowed.
TEST(WindowGallery, FindsTextsThatCannotBeReadWhole) {
  UiWorld u;
  // Every text has size 40 and does not wrap, so only the box, the position and the shrinking
  // decide whether it can be read. Shrinking may go down to 12.
  auto text = [&](const char* name, Object& parent, Vec2 at, Vec2 size, const char* words, bool shrink) {
    Object& o = u.world().create(name, &parent);
    auto& r = RectTransform::of(o);
    r.anchoredPosition = at;
    r.sizeDelta = size;
    auto& t = o.add<Text>();
    t.setText(words);
    t.style.size = 40;
    t.style.wrap = false;
    t.style.shrinkToFit = shrink;
    t.style.minSize = 12;
    return &o;
  };
  text("Whole", *u.canvas, {0, 0}, {600, 80}, "Styling chair", false);
  text("Long", *u.canvas, {0, 200}, {200, 80}, "A much too long label", false);
  text("Tiny", *u.canvas, {0, 400}, {200, 80}, "A much too long label", true);
  text("Edge", *u.canvas, {-480, -400}, {300, 80}, "Near the edge", false);
  Object& list = u.world().create("List", u.canvas);
  list.add<RectMask>();
  RectTransform::of(list).sizeDelta = {1080, 300};
  RectTransform::of(list).anchoredPosition = {0, -700};
  // Same x and width as Edge. The box reaches from -630 to -330 around the list's middle and the
  // list only from -540 to 540, so it sticks out on the left, but under the mask that is no
  // misfit.
  text("Row", list, {-480, 0}, {300, 80}, "Scrolled row", false);
  u.frame();
  // Keyed by path. Three entries mean that Whole and Row were not reported.
  std::map<std::string, std::string> causes;
  for (const auto& m : Drive::textMisfits(u.world())) causes[m.path] = m.cause;
  EXPECT_EQ(causes.size(), 3u);
  EXPECT_EQ(causes["Canvas/Long"], "does not fit its 200 x 80 box");
  // Only the first digit of the size is compared, which accepts any size from 12 to 19, since the
  // exact one depends on the font's widths.
  EXPECT_EQ(causes["Canvas/Tiny"].substr(0, 13), "is shown at 1") << causes["Canvas/Tiny"];
  EXPECT_EQ(causes["Canvas/Edge"], "runs off the screen");
}

}  // namespace
}  // namespace Lumen::Testing
