// Colliders: which one a press goes to, what a tap is, trigger contacts (world and screen space), queries and
// layout attributes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/layout.hpp"
#include "engine/physics/colliders.hpp"
#include "screen_fixture.hpp"

using namespace Lumen::Engine;

namespace {

// 540 x 960 pixels, the world origin in the middle, 100 pixels a unit.
View testView() { return View{{0, 0}, 100, {540, 960}}; }

struct Tappable : Component, Pressable {
  explicit Tappable(std::vector<std::string>& l) : log(&l) {}
  std::vector<std::string>* log;
  void onPressDown() override { log->push_back(object().name() + ":down"); }
  void onPressUp() override { log->push_back(object().name() + ":up"); }
  void onTapped() override { log->push_back(object().name() + ":tap"); }
};

struct Watcher : Component, TriggerHandler {
  std::vector<std::string> log;
  void onTriggerEnter(Collider& other) override { log.push_back("+" + other.object().name() + "/" + other.tag()); }
  void onTriggerExit(Collider& other) override { log.push_back("-" + other.object().name()); }
};

// Stands in for a drawn component: its layer and order are what the draw-order function reports.
struct Drawn : Component {
  Drawn(int l, int o) : layer(l), order(o) {}
  int layer, order;
};

std::optional<DrawOrder> drawnOrder(const Object& o) {
  if (auto* d = o.get<Drawn>()) return DrawOrder{d->layer, d->order};
  return std::nullopt;
}

struct UiPanel : PointerHandler {
  explicit UiPanel(Rect r) : area(r) {}
  Rect area;
  bool hits(Vec2 p) override { return area.contains(p); }
  bool isUI() const override { return true; }
};

template <class C>
C& collider(World& w, const char* name, Vec2 pos, Object* parent = nullptr) {
  Object& o = w.create(name, parent);
  o.setLocalPosition(pos);
  return o.add<C>();
}

struct ColliderScreen : Testing::Screen {
  ColliderScreen() : colliders(&world->addSystem<Colliders>(*world, *input, testView, drawnOrder)) {}
  Colliders* colliders;
  // The screen pixel of a world point.
  Vec2 px(Vec2 w) const { return testView().toScreen(w); }
  void tapAt(Vec2 w) { tap(px(w).x, px(w).y); }
};

}  // namespace

TEST(Colliders, APressGoesToTheFrontColliderThatListens) {
  ColliderScreen s;
  World& w = *s.world;
  std::vector<std::string> log;
  auto pressable = [&](auto& c) -> auto& {
    c.object().template add<Tappable>(log);
    return c;
  };
  // Layer and order beat the tree; nothing drawn counts as layer 0, order 0.
  auto& back = pressable(collider<BoxCollider>(w, "Back", {0, 0}));
  back.size = {2, 2};
  back.object().add<Drawn>(1, 0);
  auto& front = pressable(collider<CircleCollider>(w, "Front", {0.5f, 0}));
  front.object().add<Drawn>(1, 5);
  front.object().setAsFirstSibling();
  pressable(collider<BoxCollider>(w, "Plain", {-0.5f, 0}));
  // Later in the tree wins among equals, and a child comes after its parent.
  auto& parent = pressable(collider<BoxCollider>(w, "Parent", {0, 3}));
  pressable(collider<BoxCollider>(w, "Child", {0.4f, 0}, &parent.object()));
  pressable(collider<BoxCollider>(w, "First", {0, -3}));
  pressable(collider<BoxCollider>(w, "Second", {0.4f, -3}));
  // A collider without a Pressable lets presses through, even when it is in front.
  auto& glass = collider<BoxCollider>(w, "Glass", {0, 0});
  glass.size = {10, 10};
  glass.object().add<Drawn>(9, 9);

  struct Case {
    Vec2 at;
    const char* taker;
  };
  for (const Case& c : {Case{{0.5f, 0}, "Front"}, Case{{-0.9f, 0}, "Back"}, Case{{-0.5f, 1.2f}, nullptr},
                        Case{{0.2f, 3}, "Child"}, Case{{-0.3f, 3}, "Parent"}, Case{{0.2f, -3}, "Second"}}) {
    Collider* got = s.colliders->pressableAt(s.px(c.at));
    EXPECT_EQ(got ? got->object().name() : "none", c.taker ? c.taker : "none") << c.at.x << "," << c.at.y;
  }

  s.tapAt({0.5f, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up", "Front:tap"}));

  // Released over another collider or over nothing: the press ends, but it is no tap.
  for (Vec2 away : {Vec2{-0.9f, 0}, Vec2{2.5f, 2.5f}}) {
    log.clear();
    s.mouse(SDL_MOUSEBUTTONDOWN, s.px({0.5f, 0}).x, s.px({0.5f, 0}).y);
    s.mouse(SDL_MOUSEMOTION, s.px(away).x, s.px(away).y);
    s.mouse(SDL_MOUSEBUTTONUP, s.px(away).x, s.px(away).y);
    s.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up"}));
  }

  // The UI comes first, and a release over it is no tap even when the collider lies under it too.
  UiPanel top({0, 0, 540, 300});
  s.input->addHandler(&top, 100);
  log.clear();
  Vec2 under = s.px({0, 3});  // the Parent collider, under the panel
  ASSERT_LT(under.y, 300);
  s.tap(under.x, under.y);
  EXPECT_TRUE(log.empty());
  s.mouse(SDL_MOUSEBUTTONDOWN, s.px({0.5f, 0}).x, s.px({0.5f, 0}).y);
  s.frame();
  UiPanel sheet({0, 0, 540, 960});  // a sheet opened while the finger is down
  s.input->addHandler(&sheet, 100);
  s.mouse(SDL_MOUSEBUTTONUP, s.px({0.5f, 0}).x, s.px({0.5f, 0}).y);
  s.frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up"}));
  s.input->removeHandler(&sheet);
  s.input->removeHandler(&top);

  // A pressed collider destroyed before the release hears nothing more.
  log.clear();
  s.mouse(SDL_MOUSEBUTTONDOWN, s.px({0.5f, 0}).x, s.px({0.5f, 0}).y);
  s.frame();
  front.object().destroy();
  s.frame();
  s.mouse(SDL_MOUSEBUTTONUP, s.px({0.5f, 0}).x, s.px({0.5f, 0}).y);
  s.frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Front:down"}));
}

TEST(Colliders, TriggersReportEachEnterAndExitOnce) {
  ColliderScreen s;
  World& w = *s.world;
  auto& trigger = collider<CircleCollider>(w, "Thief", {0, 0});
  trigger.isTrigger = true;
  auto& watcher = trigger.object().add<Watcher>();
  trigger.object().add<BoxCollider>();  // colliders of its own object never count
  auto& coin = collider<BoxCollider>(w, "Coin", {3, 0});
  coin.size = {0.4f, 0.4f};
  coin.object().setTag("coin");
  auto& log = watcher.log;
  auto step = [&](auto change) {
    change();
    s.frame();
    s.frame();  // a second frame shows nothing is reported twice
    auto out = log;
    log.clear();
    return out;
  };
  using L = std::vector<std::string>;
  EXPECT_EQ(step([] {}), L{});
  EXPECT_EQ(step([&] { coin.object().setLocalPosition(Vec2{0.6f, 0}); }), L{"+Coin/coin"});
  EXPECT_EQ(step([&] { coin.object().setLocalPosition(Vec2{0.2f, 0.1f}); }), L{});
  EXPECT_EQ(step([&] { coin.object().setLocalPosition(Vec2{3, 0}); }), L{"-Coin"});
  EXPECT_EQ(step([&] { trigger.object().setLocalPosition(Vec2{2.8f, 0}); }), L{"+Coin/coin"});
  EXPECT_EQ(step([&] { coin.object().setActive(false); }), L{"-Coin"});
  EXPECT_EQ(step([&] { coin.object().setActive(true); }), L{"+Coin/coin"});
  EXPECT_EQ(step([&] { coin.setEnabled(false); }), L{"-Coin"});
  EXPECT_EQ(step([&] { coin.setEnabled(true); }), L{"+Coin/coin"});
  // Switching the trigger off ends its contacts; on again, what it lies on enters again.
  EXPECT_EQ(step([&] { trigger.setEnabled(false); }), L{"-Coin"});
  EXPECT_EQ(step([&] { trigger.setEnabled(true); }), L{"+Coin/coin"});
  // A handler that is off hears nothing and its trigger is not checked.
  EXPECT_EQ(step([&] { watcher.setEnabled(false); }), L{});
  EXPECT_EQ(s.colliders->contactCount(), 0u);
  EXPECT_EQ(step([&] { watcher.setEnabled(true); }), L{"+Coin/coin"});

  // A destroyed collider leaves at once, while it can still be read, and only once.
  coin.object().destroy();
  EXPECT_EQ(log, L{"-Coin"});
  log.clear();
  EXPECT_EQ(step([] {}), L{});
  EXPECT_EQ(s.colliders->contactCount(), 0u);

  // A handler that destroys what it touches: the one it was told of leaves, the others were never told of.
  struct Eater : Component, TriggerHandler {
    int enters = 0, exits = 0;
    void onTriggerEnter(Collider& other) override {
      ++enters;
      auto roots = object().world().roots();  // destroying takes objects out of the list
      for (Object* o : roots)
        if (o->tag() == "crumb") o->destroy();
      (void)other;
    }
    void onTriggerExit(Collider&) override { ++exits; }
  };
  auto& mouth = collider<CircleCollider>(w, "Mouth", {-3, 0});
  mouth.isTrigger = true;
  auto& eater = mouth.object().add<Eater>();
  for (int i = 0; i < 3; ++i) collider<CircleCollider>(w, "Crumb", {-3, 0.1f * i}).object().setTag("crumb");
  s.frame();
  s.frame();
  EXPECT_EQ(eater.enters, 1);
  EXPECT_EQ(eater.exits, 1);
  EXPECT_EQ(s.colliders->contactCount(), 0u);
}

TEST(Colliders, AScreenSpaceColliderMeetsWorldOnesThroughTheView) {
  ColliderScreen s;
  World& w = *s.world;
  View view = testView();
  s.colliders->setView([&] { return view; });
  // A bubble over the floor and a copy dragged on the UI, whose trigger looks for it.
  auto& bubble = collider<BoxCollider>(w, "Bubble", {1, 1});
  bubble.size = {0.5f, 0.5f};
  auto& copy = collider<CircleCollider>(w, "Copy", {20, 20});
  copy.screenSpace = true;
  copy.isTrigger = true;
  copy.radius = 10;  // pixels
  copy.object().setLocalScale(2);
  auto& log = copy.object().add<Watcher>().log;
  s.frame();
  EXPECT_TRUE(log.empty());
  // The bubble's corner is at world (0.75, 0.75), screen (345, 405); the copy reaches 20 pixels from its centre.
  copy.object().setLocalPosition(Vec2{345 - 19, 405 + 19});
  s.frame();
  EXPECT_TRUE(log.empty());  // the diagonal is 26.9 pixels away
  copy.object().setLocalPosition(Vec2{345 - 19, 405});
  s.frame();
  EXPECT_EQ(log, (std::vector<std::string>{"+Bubble/"}));
  // The camera moves: the world slides under the finger, and the bubble leaves the copy.
  view.center = {-2, 0};
  s.frame();
  EXPECT_EQ(log, (std::vector<std::string>{"+Bubble/", "-Bubble"}));
  // Presses and queries see screen colliders through the view too, in front of world ones.
  view.center = {0, 0};
  copy.object().setLocalPosition(view.toScreen({1, 1}));
  auto found = s.colliders->overlapPoint({1, 1});
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], &copy);
  EXPECT_EQ(found[1], &bubble);
  // The screen mapping (the UI's rectangles) decides where the copy's points land.
  s.colliders->setScreenMapping([](const Object& o, Vec2 p) { return o.transformPoint(p) + Vec2{200, 0}; });
  EXPECT_EQ(s.colliders->overlapPoint({1, 1}), std::vector<Collider*>{&bubble});
  EXPECT_EQ(s.colliders->overlapPoint({3, 1}), std::vector<Collider*>{&copy});
}

TEST(Colliders, QueriesFollowTheTransformAndFilterByTag) {
  ColliderScreen s;
  World& w = *s.world;
  // A box under a scaled, rotated parent: 1 x 0.2 locally, 2 x 0.4 in the world, standing upright.
  Object& arm = w.create("Arm");
  arm.setLocalPosition(Vec2{5, 0});
  arm.setRotation(90);
  arm.setLocalScale(2);
  auto& stick = collider<BoxCollider>(w, "Stick", {0, 0}, &arm);
  stick.size = {1, 0.2f};
  // An L-shaped outline, concave at (1, 1).
  auto& ell = collider<PolygonCollider>(w, "Ell", {-5, 0});
  ell.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  ell.object().setTag("figure");
  auto& ball = collider<CircleCollider>(w, "Ball", {-4, 3});
  ball.object().setLocalScale(Vec3{1, 3, 1});  // a circle of the larger scale: radius 1.5
  ball.object().setTag("figure");

  auto names = [](const std::vector<Collider*>& v) {
    std::string out;
    for (Collider* c : v) out += (out.empty() ? "" : " ") + c->object().name();
    return out;
  };
  struct Case {
    Vec2 at;
    const char* point;
  };
  // Among equals the later object comes first: Ball before Ell.
  for (const Case& c :
       {Case{{5, 0.9f}, "Stick"}, Case{{5.9f, 0}, ""}, Case{{5.15f, -0.5f}, "Stick"}, Case{{-4.5f, 0.5f}, "Ell"},
        Case{{-3.5f, 1.5f}, ""}, Case{{-3.6f, 1.6f}, "Ball"}, Case{{-4.2f, 1.6f}, "Ball Ell"}})
    EXPECT_EQ(names(s.colliders->overlapPoint(c.at)), c.point) << c.at.x << "," << c.at.y;
  EXPECT_EQ(names(s.colliders->overlapCircle({-3.5f, 1.5f}, 0.05f)), "");  // in the notch of the L
  EXPECT_EQ(names(s.colliders->overlapCircle({-3.5f, 1.5f}, 0.6f)), "Ball Ell");
  EXPECT_EQ(names(s.colliders->overlapCircle({0, 0}, 3.2f)), "Ell");
  EXPECT_EQ(names(s.colliders->overlapCircle({0, 0}, 4.9f)), "Ball Ell Stick");
  EXPECT_EQ(names(s.colliders->overlapCircle({0, 0}, 10, "figure")), "Ball Ell");
  EXPECT_EQ(names(s.colliders->overlapCircle({0, 0}, 10, "coin")), "");
  ball.object().setActive(false);
  EXPECT_EQ(names(s.colliders->overlapCircle({0, 0}, 10, "figure")), "Ell");
}

TEST(Colliders, LayoutsBuildCollidersAndNameBadAttributes) {
  World w;
  Layouts layouts(w, ".");
  registerPhysicsTypes(layouts);
  auto built = layouts.build(*LayoutDocument::parse(R"(<T>
  <Object name="Coin" tag="coin">
    <BoxCollider size="2,1" offset="0,0.5" isTrigger="true"/>
    <CircleCollider radius="0.3" screenSpace="true"/>
    <PolygonCollider points="0,0 1,0 0,1.5"/>
  </Object>
</T>)",
                                                    "t.xml"));
  ASSERT_EQ(built.size(), 1u);
  auto& box = built[0]->require<BoxCollider>();
  EXPECT_EQ(box.size, (Vec2{2, 1}));
  EXPECT_EQ(box.offset, (Vec2{0, 0.5f}));
  EXPECT_TRUE(box.isTrigger);
  EXPECT_EQ(box.tag(), "coin");
  EXPECT_TRUE(built[0]->require<CircleCollider>().screenSpace);
  EXPECT_FLOAT_EQ(built[0]->require<CircleCollider>().radius, 0.3f);
  EXPECT_EQ(built[0]->require<PolygonCollider>().points.back(), (Vec2{0, 1.5f}));

  struct Case {
    const char* element;
    const char* message;
  };
  for (const Case& c : {
           Case{R"(<PolygonCollider points="0,0 1,0"/>)", "t.xml:2: points=\"0,0 1,0\" has fewer than three points"},
           Case{R"(<PolygonCollider points="0,0 1;0 2,2"/>)",
                "t.xml:2: points=\"0,0 1;0 2,2\": \"1;0\" is not a pair \"x,y\""},
           Case{R"(<PolygonCollider/>)", "t.xml:2: <PolygonCollider> needs points=\"x,y x,y x,y ...\""},
           Case{R"(<CircleCollider radius="-1"/>)", "t.xml:2: radius=\"-1\" is negative"},
           Case{R"(<BoxCollider trigger="true"/>)", "t.xml:2: <BoxCollider> has no attribute \"trigger\""},
       }) {
    std::string xml = std::string("<T><Object name=\"A\">\n") + c.element + "</Object></T>";
    try {
      layouts.build(*LayoutDocument::parse(xml, "t.xml"));
      ADD_FAILURE() << "accepted " << c.element;
    } catch (const FileFormatError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}
