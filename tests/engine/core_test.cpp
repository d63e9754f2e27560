// The object model: hook order, activity, handles, routines, delayed calls, messages and layouts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/layout.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/world.hpp"

using namespace Lumen::Engine;

namespace {

// Logs each hook as "tag:hook" into a vector the test owns, so one comparison checks both which
// hooks ran and in what order. The vector must outlive the component, because the destroy hook
// writes to it too.
struct Recorder : Component {
  Recorder(std::vector<std::string>& l, std::string t) : log(&l), tag(std::move(t)) {}
  std::vector<std::string>* log;
  std::string tag;
  void say(const char* what) {
    if (log) log->push_back(tag + ":" + what);
  }
  void awake() override { say("awake"); }
  void onEnable() override { say("enable"); }
  void start() override { say("start"); }
  void update() override { say("update"); }
  void lateUpdate() override { say("late"); }
  void onDisable() override { say("disable"); }
  void onDestroy() override { say("destroy"); }
};

// Overrides no hook; it gives the tests a component to look up, hold by handle, or hang delayed
// calls and messages on.
struct Plain : Component {};

Recorder& record(Object& o, std::vector<std::string>& log, std::string tag) { return o.add<Recorder>(log, tag); }

}  // namespace

// The first tick yields awake, enable, start, update and late. Deactivating adds a disable, and
// the second tick adds nothing. Reactivating repeats enable but not awake, and since the object is
// destroyed before another tick, no update follows: only disable and destroy.
TEST(World, HooksRunInOrderAndOnlyWhileActive) {
  std::vector<std::string> log;  // outlives the world, whose end still runs hooks
  World w;
  Object& o = w.create("A");
  record(o, log, "a");
  w.tick(0.016f);
  o.setActive(false);
  w.tick(0.016f);
  o.setActive(true);
  o.destroy();
  w.tick(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:late", "a:disable",
                                           "a:enable", "a:disable", "a:destroy"}));
}

TEST(World, InactiveParentDefersAwakeAndComponentsWithoutUpdateAreNotListed) {
  std::vector<std::string> log;  // outlives the world, whose end still runs hooks
  World w;
  Object& parent = w.create("P");
  parent.setActive(false);
  // The child is itself active; it is held back only by its parent, so activating the parent alone
  // must be enough to wake it.
  Object& child = w.create("C", &parent);
  record(child, log, "c");
  for (int i = 0; i < 100; ++i) w.create("idle", &parent).add<Plain>();
  w.tick(0.016f);
  EXPECT_TRUE(log.empty());
  parent.setActive(true);
  w.tick(0.016f);
  EXPECT_EQ(log.front(), "c:awake");
  EXPECT_EQ(log.back(), "c:late");
}

TEST(World, HandlesReadEmptyAfterDestructionAtFrameEnd) {
  World w;
  Object& o = w.create("A");
  auto& comp = o.add<Plain>();
  Handle<Object> ho(&o);
  Handle<Plain> hc(&comp);
  // A handle to a derived component converts to one of its base type, and must go empty together
  // with the handle it was copied from.
  Handle<Component> base = hc;
  o.destroy();
  EXPECT_TRUE(ho);  // still there until the frame ends
  // Lookup by name skips a destroyed object at once, even though handles to it still read as set
  // until the tick.
  EXPECT_EQ(w.find("A"), nullptr);
  w.tick(0.016f);
  EXPECT_FALSE(ho);
  EXPECT_FALSE(hc);
  EXPECT_FALSE(base);
  EXPECT_THROW(*ho, NullReferenceError);
}

TEST(World, ComponentLookupsFollowAddsAndDestruction) {
  World w;
  Object& o = w.create("A");
  EXPECT_EQ(o.get<Plain>(), nullptr);
  EXPECT_EQ(o.get<Component>(), nullptr);
  auto& plain = o.add<Plain>();
  EXPECT_EQ(o.get<Plain>(), &plain);  // asked before, found after the add
  EXPECT_EQ(o.get<Component>(), &plain);
  std::vector<std::string> log;
  auto& rec = record(o, log, "r");
  EXPECT_EQ(o.get<Recorder>(), &rec);
  EXPECT_EQ(o.get<Component>(), &plain);  // the first of the type, as before
  o.destroy();
  EXPECT_EQ(o.get<Plain>(), nullptr);  // gone for lookups at once, though its memory lasts the frame
  EXPECT_EQ(o.get<Recorder>(), nullptr);
}

TEST(World, HierarchyPathsSiblingsAndReparenting) {
  World w;
  Object& root = w.create("Canvas");
  Object& a = w.create("A", &root);
  Object& b = w.create("B", &root);
  Object& deep = w.create("Close", &a);
  EXPECT_EQ(&root.child("A/Close"), &deep);
  EXPECT_EQ(w.find("Canvas/A/Close"), &deep);
  EXPECT_EQ(deep.path(), "Canvas/A/Close");
  EXPECT_THROW(root.child("A/Missing"), NotFoundError);
  // A started at index 0 with B behind it; moving A to the end leaves B in front and A at index 1.
  a.setAsLastSibling();
  EXPECT_EQ(root.children().front(), &b);
  EXPECT_EQ(a.siblingIndex(), 1);
  root.setLocalPosition(Vec2{10, 0});
  root.setLocalScale(2);
  deep.setLocalPosition(Vec2{1, 1});
  // The parent's scale applies to the child's offset before the parent's position is added: 10 + 2
  // * 1 = 12. A itself sits at the origin and changes nothing.
  EXPECT_FLOAT_EQ(deep.position().x, 12);
  // Passing true keeps the world position across the move, so x stays 12 although the scaled,
  // shifted parent no longer contributes.
  deep.setParent(nullptr, true);
  EXPECT_FLOAT_EQ(deep.position().x, 12);
  EXPECT_EQ(deep.parent(), nullptr);
  // B is a child of the root, so this would make the hierarchy a cycle; it must be refused.
  EXPECT_THROW(root.setParent(&b), std::logic_error);
}

namespace {
struct Walker : Component {
  std::vector<std::string>* log = nullptr;
  Routine walk() {
    log->push_back("begin");
    co_await NextFrame{};
    log->push_back("frame");
    co_await Seconds{0.5f};
    log->push_back("half");
    co_await EndOfFrame{};
    log->push_back("end");
  }
  // Never returns by itself, so it can only end from outside, here with its component.
  Routine forever() {
    while (true) {
      ++ticks;
      co_await NextFrame{};
    }
  }
  // Waits a frame first, so the exception comes out inside a tick and not inside startRoutine.
  Routine throws() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }
  int ticks = 0;
};
}  // namespace

TEST(World, RoutinesWaitFramesSecondsAndEndOfFrame) {
  std::vector<std::string> log;  // outlives the world, whose end still runs hooks
  World w;
  auto& c = w.create("R").add<Walker>();
  c.log = &log;
  c.startRoutine(c.walk());
  // startRoutine runs the body at once, up to its first co_await.
  EXPECT_EQ(log, std::vector<std::string>{"begin"});
  w.tick(0.1f);
  EXPECT_EQ(log.size(), 2u);
  // The half-second wait began in the first tick. These four ticks bring it to only 0.4 seconds;
  // the next reaches 0.5, and since EndOfFrame is met within that same tick, "half" and "end"
  // arrive together.
  for (int i = 0; i < 4; ++i) w.tick(0.1f);
  EXPECT_EQ(log.size(), 2u);
  w.tick(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame", "half", "end"}));
}

TEST(World, RoutinesEndWithTheirComponentAndErrorsAreLogged) {
  World w;
  Object& o = w.create("R");
  auto& c = o.add<Walker>();
  auto id = c.startRoutine(c.forever());
  c.startRoutine(c.throws());
  // The error count is shared by the whole process, so the test compares against a starting value
  // instead of zero.
  int before = Log::errorCount();
  w.tick(0.1f);
  EXPECT_EQ(Log::errorCount(), before + 1);
  // One routine throwing must not stop another on the same component.
  EXPECT_TRUE(c.isRunning(id));
  o.destroy();
  w.tick(0.1f);
  EXPECT_EQ(w.routineCount(), 0u);
}

TEST(World, DelayedCallsFireInOrderAndCancelByName) {
  World w;
  auto& c = w.create("T").add<Plain>();
  std::vector<int> fired;
  // Added out of order on purpose: calls fire by due time, not by the order they were requested.
  c.invoke("b", 0.2f, [&] { fired.push_back(2); });
  c.invoke("a", 0.1f, [&] { fired.push_back(1); });
  c.invokeRepeating("tick", 0.0f, 0.25f, [&] { fired.push_back(9); });
  c.invoke("gone", 0.1f, [&] { fired.push_back(-1); });
  c.cancelInvoke("gone");
  EXPECT_TRUE(c.isInvoking("tick"));
  for (int i = 0; i < 6; ++i) w.tick(0.1f);
  // Six ticks cover 0.6 seconds. The repeating call is due at 0, 0.25 and 0.5, giving three 9s;
  // "a" falls at 0.1 and "b" at 0.2, between the first two. The next repeat, at 0.75, is out of
  // reach.
  EXPECT_EQ(fired, (std::vector<int>{9, 1, 2, 9, 9}));
  // Without a name this cancels everything on the component; the one-second tick below would
  // otherwise pass the repeat due at 0.75.
  c.cancelInvoke();
  w.tick(1);
  EXPECT_EQ(fired.size(), 5u);
}

TEST(World, MessagesReachEveryComponentOfTheObject) {
  World w;
  Object& o = w.create("M");
  int calls = 0;
  o.add<Plain>().onMessage("Init", [&] { ++calls; });
  o.add<Plain>().onMessage("Init", [&] { ++calls; });
  // The result tells whether a handler was found. Delivery does not stop at the first one, hence
  // two calls.
  EXPECT_TRUE(o.sendMessage("Init"));
  EXPECT_FALSE(o.sendMessage("Nobody"));
  EXPECT_EQ(calls, 2);
}

TEST(World, PostedTasksRunOnTheNextFrame) {
  World w;
  int ran = 0;
  w.post([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  w.tick(0.016f);
  EXPECT_EQ(ran, 1);
}

namespace {
struct Label : Component {
  std::string text;
  Object* target = nullptr;
  void load(const Properties& p) override {
    text = p.text("text");
    // The target is delivered through a callback because it may name an object further down the
    // layout, as "Child/Leaf" does below. It has been set by the time build returns.
    p.reference("target", [this](Object& o) { target = &o; });
  }
};
}  // namespace

TEST(Layouts, BuildsTreesAndNamesFileAndLineOfErrors) {
  World w;
  Layouts layouts(w, ".");
  layouts.registerType<Label>("Label");
  auto doc = LayoutDocument::parse(R"(<Template>
  <Object name="Root" pos="1,2">
    <Label text="hi" target="Child/Leaf"/>
    <Object name="Child"><Object name="Leaf" active="false"><Label target="../../Child"/></Object></Object>
  </Object>
</Template>)",
                                   "t.xml");
  auto built = layouts.build(*doc);
  ASSERT_EQ(built.size(), 1u);
  auto& label = built[0]->require<Label>();
  EXPECT_EQ(label.text, "hi");
  EXPECT_EQ(label.target, built[0]->find("Child/Leaf"));
  EXPECT_FALSE(label.target->activeInHierarchy());
  // Paths start at the object carrying the component: from Leaf, two steps up reach Root, and
  // "Child" leads down again.
  EXPECT_EQ(label.target->require<Label>().target, built[0]->find("Child"));  // ".." steps up
  EXPECT_FLOAT_EQ(built[0]->localPosition().y, 2);

  struct Case {
    const char* xml;
    const char* message;
  };
  for (const Case& c : {
           Case{"<T>\n<Object name=\"A\">\n  <Nope/>\n</Object></T>", "t.xml:3: unknown component <Nope>"},
           Case{"<T>\n<Object name=\"A\">\n  <Label txt=\"x\"/>\n</Object></T>",
                "t.xml:3: <Label> has no attribute \"txt\""},
           Case{"<T>\n<Object name=\"A\">\n  <Label target=\"Gone\"/>\n</Object></T>",
                "t.xml:3: target=\"Gone\" names no object"},
           Case{"<T>\n<Object name=\"A\" pos=\"x\"/></T>", "t.xml:2: pos=\"x\" is not a pair \"x,y\""},
           Case{"<T>\n<Object name=\"A\">\n</T>", "t.xml:3: Start-end tags mismatch"},
       }) {
    try {
      // Parsing and building share the try block, since the mismatched tag already fails in the
      // parser while an unknown component fails in the build.
      layouts.build(*LayoutDocument::parse(c.xml, "t.xml"));
      ADD_FAILURE() << "accepted " << c.xml;
    } catch (const FileFormatError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // Destroyed objects last until the frame ends, so a tick comes before counting; the one root
  // left is from the successful build.
  w.tick(0.016f);
  EXPECT_EQ(w.roots().size(), 1u);  // failed builds leave nothing behind
}

TEST(Scenes, ABackgroundLoadWaitsForActivationAndKeepsWhatWasKept) {
  // The process id in the name keeps test runs at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("lumen-scenes-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "scenes");
  std::ofstream(dir / "scenes" / "Next.xml") << "<Scene><Object name=\"Arrived\"/></Scene>";
  {
    // The inner scope ends the world, and the loads with it, before the folder is removed.
    World w;
    auto& layouts = w.addSystem<Layouts>(w, dir);
    auto& scenes = w.addSystem<Scenes>(w, layouts);
    Object& kept = w.create("Manager");
    w.keepAcrossScenes(kept);
    w.create("Old");
    auto load = scenes.loadAsync("Next");
    load->allowActivation = false;
    // The sleep gives the background load real time to work, and the limit of 200 rounds turns a
    // stuck load into a failed check rather than a hang.
    for (int i = 0; i < 200 && load->progress() < 0.9f; ++i) {
      w.tick(0.016f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A load that may not activate yet stops at 0.9; the rest is the switch itself, done in one
    // tick once allowed.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    w.tick(0.016f);
    EXPECT_NE(w.find("Old"), nullptr);  // held: the old scene is still there
    EXPECT_EQ(w.find("Arrived"), nullptr);
    load->allowActivation = true;
    w.tick(0.016f);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(scenes.current(), "Next");
    EXPECT_NE(w.find("Arrived"), nullptr);
    EXPECT_EQ(w.find("Old"), nullptr);
    EXPECT_NE(w.find("Manager"), nullptr);

    auto missing = scenes.loadAsync("Nowhere");
    int before = Log::errorCount();
    for (int i = 0; i < 200 && !missing->isDone(); ++i) {
      w.tick(0.016f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failed load still counts as done, so waiting code ends; it carries its error text, logs
    // once and leaves the current scene in place.
    EXPECT_FALSE(missing->error().empty());
    EXPECT_EQ(Log::errorCount(), before + 1);
    EXPECT_EQ(scenes.current(), "Next");
  }
  std::filesystem::remove_all(dir);
}
