// Skeletons: rig files and their errors, poses at key times, tracks with queues, completions and events, lazy
// poses, drawing with flips, layouts and the sample person rig.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/skeleton.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/layout.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_system.hpp"
#include "screen_fixture.hpp"

using namespace Lumen::Engine;

namespace {

// An arm on a root: "swing" rotates it linearly to 90, holds (stepped), moves it on an S-curve, opens the hand
// at 0.5 and raises "hit" at 0.25.
const char* kRig = R"(<skeleton scale="1">
  <bone name="arm" parent="root" x="30"/>
  <bone name="root"/>
  <slot name="body" bone="root" attachment="box" color="#0000ff"/>
  <slot name="hand" bone="arm" attachment="fist" color="#ff0000"/>
  <skin name="default">
    <attachment slot="body" name="box" sprite="box" width="20" height="10"/>
    <attachment slot="hand" name="fist" sprite="fist" width="10" height="10"/>
    <attachment slot="hand" name="open" sprite="open" width="10" height="10"/>
  </skin>
  <skin name="big"><attachment slot="hand" name="fist" sprite="bigfist" width="16" height="16"/></skin>
  <clip name="swing" duration="1">
    <bone name="arm">
      <rotate><key time="0" value="0"/><key time="0.5" value="90" curve="stepped"/><key time="1" value="0"/></rotate>
      <translate><key time="0" x="0" y="0" curve="bezier:0.5,0,0.5,1"/><key time="1" x="10" y="20"/></translate>
    </bone>
    <slot name="hand"><attachment><key time="0.5" name="open"/></attachment></slot>
    <event name="hit" time="0.25"/>
  </clip>
  <clip name="once" duration="0.5"><event name="start" time="0"/><event name="end" time="0.5"/></clip>
  <clip name="rest" duration="1"><bone name="arm"><rotate><key time="0" value="-90"/></rotate></bone></clip>
</skeleton>)";

std::shared_ptr<const SkeletonData> rig() { return SkeletonData::parse(kRig, "test/rig.xml"); }

struct Record {
  std::vector<std::string> lines;
  void attach(AnimationState& s) {
    s.onComplete([this](TrackEntry& e) { lines.push_back("done " + e.name()); });
    s.onEvent([this](TrackEntry&, const EventKey& ev) { lines.push_back(ev.name); });
  }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST(Skeleton, PoseFollowsKeysCurvesAndLoopWrap) {
  auto data = rig();
  EXPECT_EQ(data->bones[0].name, "root");  // a parent named further down still comes first
  AnimationState state(data);
  SkeletonPose pose(*data);
  auto at = [&](float t) {
    state.setAnimation(0, "swing", true);
    state.update(t);
    pose.evaluate(&state);
    return pose.bone("arm");
  };
  EXPECT_NEAR(at(0.25f).rotation, 45, 1e-4);  // linear
  EXPECT_NEAR(at(0.75f).rotation, 90, 1e-4);  // stepped holds until the next key
  EXPECT_NEAR(at(1.25f).rotation, 45, 1e-4);  // looped back round
  EXPECT_NEAR(at(0.5f).x, 30 + 5, 1e-3);      // a symmetric S-curve is halfway at half time
  EXPECT_LT(at(0.25f).x, 30 + 2.5f);          // and slow at the start
  EXPECT_EQ(at(0.25f).rotation, 45);
  EXPECT_EQ(pose.slots()[1].attachment->sprite, "fist");
  at(0.6f);
  EXPECT_EQ(pose.slots()[1].attachment->sprite, "open");

  // The hand rides on the arm: at 90 degrees the arm's x axis points up.
  at(0.75f);
  const Affine& m = pose.bone("arm").world;
  Vec2 tip = m.apply({10, 0});
  EXPECT_NEAR(tip.x, m.x, 1e-3);
  EXPECT_NEAR(tip.y, m.y + 10, 1e-3);

  // A named skin replaces the default's attachment of the same name.
  pose.setSkins({data->skin("big")});
  state.setAnimation(0, "rest", true);
  pose.evaluate(&state);
  EXPECT_EQ(pose.slots()[1].attachment->sprite, "bigfist");

  // Crossfade: halfway through a one-second mix from 90 to -90 the short way round is 0.
  state.setAnimation(0, "swing", true);
  state.update(0.25f);
  state.defaultMix = 1;
  state.setAnimation(0, "rest", true);
  state.update(0.5f);
  pose.evaluate(&state);
  EXPECT_NEAR(pose.bone("arm").rotation, 0, 1e-3);
  state.update(0.6f);
  pose.evaluate(&state);
  EXPECT_NEAR(pose.bone("arm").rotation, -90, 1e-3);
  EXPECT_EQ(state.layers().front().from, nullptr);
}

TEST(Skeleton, QueuedEntriesStartAfterCompletionAndDelay) {
  AnimationState state(rig());
  Record log;
  log.attach(state);
  state.setAnimation(0, "once", false);
  state.addAnimation(0, "swing", true, 0.25f);
  state.update(0.5f);
  EXPECT_EQ(log.lines, (Lines{"start", "end", "done once"}));
  EXPECT_EQ(state.currentName(0), "once");  // holds its end during the delay
  state.update(0.2f);
  EXPECT_EQ(state.currentName(0), "once");
  state.update(0.1f);
  EXPECT_EQ(state.currentName(0), "swing");
  EXPECT_NEAR(state.current(0)->time(), 0.05f, 1e-5);  // the time past the delay is not lost

  // One long advance runs the same sequence through the queue.
  log.lines.clear();
  state.setAnimation(0, "once", false);
  state.addAnimation(0, "swing", false);
  state.addAnimation(0, "once", false, 0.5f);
  state.update(0.5f + 1 + 0.5f + 0.5f);
  EXPECT_EQ(log.lines, (Lines{"start", "end", "done once", "hit", "done swing", "start", "end", "done once"}));

  // A completion listener may replace the entry; the rest of that advance is dropped, not misapplied.
  log.lines.clear();
  Handle<TrackEntry> first(&state.setAnimation(0, "once", false));
  state.addAnimation(0, "swing", true);
  first->onComplete = [&](TrackEntry&) { state.setAnimation(0, "rest", true); };
  state.update(3);
  EXPECT_FALSE(first);  // replaced entries read empty
  EXPECT_EQ(state.currentName(0), "rest");
  EXPECT_EQ(log.lines, (Lines{"start", "end", "done once"}));

  state.clearTrack(0);
  EXPECT_EQ(state.currentName(0), "");
  EXPECT_THROW(state.setAnimation(0, "nope", true), NotFoundError);
}

TEST(Skeleton, EventsFireOncePerPassEvenOnABigDelta) {
  AnimationState state(rig());
  Record log;
  log.attach(state);
  state.setAnimation(0, "swing", true);
  state.update(3.5f);
  EXPECT_EQ(log.lines, (Lines{"hit", "done swing", "hit", "done swing", "hit", "done swing", "hit"}));
  log.lines.clear();
  for (int i = 0; i < 30; ++i) state.update(1 / 60.f);  // 3.5 to 4.0: no event key in between
  EXPECT_TRUE(log.lines.empty());
  for (int i = 0; i < 30; ++i) state.update(1 / 60.f);  // passes the end and 0.25 of the next pass once each
  EXPECT_EQ(log.lines, (Lines{"done swing", "hit"}));

  // A non-looping clip completes once and then stays quiet.
  log.lines.clear();
  state.setAnimation(0, "once", false);
  state.update(10);
  state.update(10);
  EXPECT_EQ(log.lines, (Lines{"start", "end", "done once"}));
}

namespace {
struct AnimWorld {
  AnimWorld() {
    skeletons = &world.addSystem<Skeletons>(world, Testing::sourceDir() + "/assets/skeletons",
                                            [this](const SpriteKey&) { return &flat; });
    skeletons->put("test/rig", rig());
  }
  Skeleton& make(Vec2 at, const std::string& clip = "swing") {
    Object& o = world.create("Figure");
    o.setLocalPosition(at);
    auto& sk = o.add<Skeleton>();
    sk.setData("test/rig");
    sk.play(clip, true);
    return sk;
  }
  World world;
  Skeletons* skeletons;
  Sprite flat;  // no texture: quads draw in their slot colours
};
}  // namespace

TEST(Skeleton, PosesAreComputedOnlyWhenDrawnOnScreen) {
  AnimWorld w;
  std::vector<Skeleton*> figures;
  for (int i = 0; i < 60; ++i) figures.push_back(&w.make({5000.f + i * 100, 0}));
  Skeleton& near = w.make({0, 0});
  for (int i = 0; i < 30; ++i) w.world.tick(1 / 60.f, false);
  EXPECT_EQ(w.skeletons->liveCount(), 61u);
  EXPECT_NEAR(near.state().current(0)->time(), 0.5f, 1e-4);  // time still advances
  DrawList list;
  list.begin(nullptr);
  View view;  // 100 pixels a unit around the origin
  for (Skeleton* s : figures) s->drawWorld(list, view);
  near.drawWorld(list, view);
  for (Skeleton* s : figures) EXPECT_EQ(s->poseEvaluations(), 0u);
  EXPECT_EQ(near.poseEvaluations(), 1u);
  near.drawnBounds();
  EXPECT_EQ(near.poseEvaluations(), 1u);  // nothing changed since
  near.object().setActive(false);
  w.world.tick(1 / 60.f, false);
  EXPECT_NEAR(near.state().current(0)->time(), 0.5f, 1e-4);  // a disabled figure stands still
  EXPECT_EQ(w.skeletons->liveCount(), 60u);
}

TEST(Skeleton, DrawsSlotsUnderFlipAlphaAndScreenPlacement) {
  Testing::Screen s(100, 100);
  s.world->addSystem<Skeletons>(*s.world, Testing::sourceDir() + "/assets/skeletons");
  Sprite flat;
  Object& o = s.world->create("Figure");
  auto& sk = o.add<Skeleton>();
  sk.setData(rig());
  sk.setSpriteSource([&](const SpriteKey&) { return &flat; });
  View view;
  view.pixelsPerUnit = 1;
  view.screenSize = {100, 100};
  bool inScreen = false;
  s.renderer->addPass(0, [&](DrawList& d) {
    if (inScreen)
      sk.drawScreen(d, {50, 50}, 1);
    else
      sk.drawWorld(d, view);
  });
  const uint32_t red = 0xFF0000, blue = 0x0000FF;
  s.frame();
  EXPECT_EQ(s.pixel(50, 50), blue);  // the body at the origin
  EXPECT_EQ(s.pixel(80, 50), red);   // the hand 30 units to the right
  sk.setScaleX(-1);
  s.frame();
  EXPECT_EQ(s.pixel(20, 50), red);
  EXPECT_NE(s.pixel(80, 50), red);
  inScreen = true;  // the same figure placed on the screen by hand
  s.frame();
  EXPECT_EQ(s.pixel(20, 50), red);
  inScreen = false;
  sk.setScaleX(1);
  o.setLocalPosition(Vec2{0, 20});  // the object's transform moves it (y up is screen up)
  s.frame();
  EXPECT_EQ(s.pixel(80, 30), red);
  sk.alpha = 0;
  s.frame();
  EXPECT_NE(s.pixel(80, 30), red);

  sk.alpha = 1;
  sk.setSpriteSource([](const SpriteKey&) -> const Sprite* { return nullptr; });
  DrawList list;
  list.begin(nullptr);
  EXPECT_THROW(sk.drawWorld(list, view), NotFoundError);
}

TEST(Skeleton, LoadsFromALayout) {
  World world;
  auto& skeletons = world.addSystem<Skeletons>(world, "");
  skeletons.put("test/rig", rig());
  Layouts& layouts = world.addSystem<Layouts>(world, "");
  registerAnimTypes(layouts);
  auto doc = LayoutDocument::parse(R"(<Layout>
  <Object name="Guest">
    <Skeleton data="test/rig" skin="big" animation="swing" loop="false" timeScale="2" layer="3" order="7" flipX="true"/>
  </Object>
</Layout>)",
                                   "guest.xml");
  auto built = layouts.build(*doc);
  auto& sk = built.front()->require<Skeleton>();
  EXPECT_EQ(sk.currentName(), "swing");
  EXPECT_FALSE(sk.state().current(0)->loop());
  EXPECT_EQ(sk.state().timeScale, 2);
  EXPECT_EQ(sk.sortingLayer, 3);
  EXPECT_EQ(sk.sortingOrder, 7);
  EXPECT_EQ(sk.scaleX(), -1);
  EXPECT_EQ(sk.pose().slots()[1].attachment->sprite, "bigfist");

  for (const char* bad : {R"(<Skeleton data="test/rig" animation="fly"/>)", R"(<Skeleton data="test/rig" skin="x"/>)",
                          R"(<Skeleton data="test/rig" loops="true"/>)"}) {
    auto d = LayoutDocument::parse(std::string("<Layout>\n<Object name=\"G\">\n") + bad + "\n</Object>\n</Layout>",
                                   "bad.xml");
    try {
      layouts.build(*d);
      ADD_FAILURE() << bad;
    } catch (const FileFormatError& e) {
      EXPECT_EQ(e.line(), 3) << bad;
    }
  }
}

TEST(Skeleton, MalformedFilesNameTheLine) {
  // Each case puts its fault on line 3.
  struct Case {
    const char* body;
    const char* cause;
  };
  const Case cases[] = {
      {R"(<bone name="a" parent="ghost"/>)", "unknown parent \"ghost\""},
      {R"(<bone name="a" parent="b"/>
<bone name="b" parent="a"/>)",
       "its own ancestor"},
      {R"(<slot name="s" bone="ghost"/>)", "unknown bone \"ghost\""},
      {R"(<slot name="s" bone="root" attachment="nothing"/>)", "no skin has attachment \"nothing\""},
      {R"(<bone name="a" x="1,5"/>)", "x=\"1,5\" is not a number"},
      {R"(<bone name="a" size="3"/>)", "no attribute \"size\""},
      {R"(<clip name="c"><bone name="root"><rotate>
<key time="0.5" value="1"/><key time="0.2" value="2"/></rotate></bone></clip>)",
       "keys go in time order"},
      {R"(<clip name="c" duration="1"><event name="e" time="2"/></clip>)", "past the clip's end"},
      {R"(<clip name="c"><slot name="nope"/></clip>)", "unknown slot \"nope\""},
      {R"(<clip name="c"><bone name="root"><rotate><key time="0" value="1" curve="bouncy"/></rotate></bone></clip>)",
       "curve=\"bouncy\""},
      {R"(<clip name="c"><bone name="root"><wobble/></bone></clip>)", "unknown timeline <wobble>"},
      {R"(<bone name="a">)", ""},  // not even XML: the parser's own message, still with its line
  };
  for (const Case& c : cases) {
    std::string text = std::string("<skeleton>\n<bone name=\"root\"/>\n") + c.body + "\n</skeleton>";
    try {
      SkeletonData::parse(text, "bad.xml");
      ADD_FAILURE() << "accepted: " << c.body;
    } catch (const FileFormatError& e) {
      std::string what = e.what();
      EXPECT_EQ(e.file(), "bad.xml");
      EXPECT_GE(e.line(), 3) << what;
      EXPECT_LE(e.line(), 4) << what;
      EXPECT_NE(what.find(c.cause), std::string::npos) << what;
    }
  }
  EXPECT_THROW(SkeletonData::load("/nonexistent/rig.xml", "rig.xml"), NotFoundError);
}

TEST(Skeleton, SamplePersonHasTheFloorsClipsAndItsPartsExist) {
  std::string root = Testing::sourceDir();
  auto data = SkeletonData::load(root + "/assets/skeletons/people/person.xml", "people/person.xml");
  for (const char* clip : {"daiji", "zoulu", "daiji_xin", "zoulu_xin", "zuoxia", "zuozhe", "kaixin"})
    EXPECT_NE(data->clip(clip), nullptr) << clip;
  for (const Skin& skin : data->skins)
    for (const auto& [key, a] : skin.attachments)
      EXPECT_TRUE(std::filesystem::exists(root + "/assets/art/" + a.sprite + ".svg")) << a.sprite;
  // Every clip poses under every skin, and the head without hair really has none.
  AnimationState state(data);
  SkeletonPose pose(*data);
  for (const Skin& skin : data->skins) {
    pose.setSkins({&skin});
    for (const Clip& clip : data->clips) {
      state.setAnimation(0, clip.name, true);
      for (int i = 0; i < 4; ++i) {
        state.update(clip.duration / 4);
        EXPECT_NO_THROW(pose.evaluate(&state)) << clip.name;
      }
      if (clip.name.ends_with("_xin")) {
        for (const char* hair : {"hair_front", "hair_back"}) {
          EXPECT_EQ(pose.slots()[static_cast<size_t>(data->slotIndex(hair))].attachment, nullptr) << clip.name;
        }
      }
    }
  }
  // About 1.7 world units tall standing.
  pose.setSkins({});
  state.setAnimation(0, "daiji", true);
  pose.evaluate(&state);
  float height = pose.bounds().h * data->scale;
  EXPECT_GT(height, 1.5f);
  EXPECT_LT(height, 1.9f);
}

TEST(Skeleton, AsksForItsPartsWithTheFiguresColours) {
  Testing::Screen s(100, 100);
  s.world->addSystem<Skeletons>(*s.world, Testing::sourceDir() + "/assets/skeletons");
  Sprite flat;
  std::vector<SpriteKey> asked;
  Object& o = s.world->create("Figure");
  auto& sk = o.add<Skeleton>();
  sk.setData(rig());
  sk.setSpriteSource([&](const SpriteKey& key) {
    asked.push_back(key);
    return &flat;
  });
  View view;
  view.pixelsPerUnit = 1;
  view.screenSize = {100, 100};
  s.renderer->addPass(0, [&](DrawList& d) { sk.drawWorld(d, view); });
  sk.setColors({{"shirt", Color::rgb(0x7CC66A)}});
  s.frame();
  ASSERT_FALSE(asked.empty());
  for (const SpriteKey& k : asked) EXPECT_EQ(k.colors, sk.colors());
  size_t first = asked.size();
  s.frame();
  EXPECT_EQ(asked.size(), first);  // looked up once, then cached
  sk.setColors({{"shirt", Color::rgb(0x679ACA)}});
  s.frame();
  EXPECT_GT(asked.size(), first);  // new colours, new sprites
  EXPECT_EQ(asked.back().colors.front().second, Color::rgb(0x679ACA));
}

namespace {

// A skeleton on a canvas: drawn in the UI pass at its rectangle's centre moved by its offset, scaled, in the
// desaturated twins when grey, and played by the frames while it is enabled.
TEST(SkeletonGraphic, DrawsOnItsCanvasAtItsRectangleAndPlays) {
  Testing::Screen s(100, 100);
  Sprite flat;
  std::vector<SpriteKey> asked;
  auto& rigs = s.world->addSystem<Skeletons>(*s.world, "", [&](const SpriteKey& key) {
    asked.push_back(key);
    return &flat;
  });
  rigs.put("test/rig", rig());
  s.world->addSystem<UiSystem>(*s.world);
  Layouts& layouts = s.world->addSystem<Layouts>(*s.world, "");
  registerAnimTypes(layouts);
  registerUiTypes(layouts);
  Object& root = s.world->create("Canvas");
  root.add<Canvas>().referenceResolution = {100, 100};  // a canvas pixel is at least a screen pixel
  auto doc = LayoutDocument::parse(R"(<Layout>
  <Object name="Picture">
    <RectTransform size="40,40"/>
    <SkeletonGraphic data="test/rig" skin="big" offset="-10,0" scale="0.5" animation="swing" loop="false"/>
  </Object>
</Layout>)",
                                   "picture.xml");
  Object& o = *layouts.build(*doc, &root).front();
  auto& sk = o.require<SkeletonGraphic>();
  EXPECT_EQ(sk.skin(), "big");
  int completed = 0;
  sk.state().onComplete([&](TrackEntry&) { ++completed; });
  sk.reset();  // the setup pose: the arm straight out to the right
  s.frame();
  const auto& rt = RectTransform::of(o);
  ASSERT_GE(rt.screenRect().w, 40);
  auto at = [&](Vec2 local) {
    Vec2 p = rt.toScreen(local);
    return s.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  EXPECT_EQ(at({-10, 0}), 0x0000FFu);  // the body at the origin
  EXPECT_EQ(at({5, 0}), 0xFF0000u);    // the hand 30 art pixels right, at half scale
  EXPECT_NE(at({20, 0}), 0xFF0000u);
  ASSERT_FALSE(asked.empty());
  EXPECT_FALSE(asked.back().grey);
  sk.grey = true;
  s.frame();
  EXPECT_TRUE(asked.back().grey);

  sk.play("once", false);
  for (int i = 0; i < 40; ++i) s.frame();
  EXPECT_EQ(completed, 1);
  o.setActive(false);
  sk.play("once", false);
  for (int i = 0; i < 40; ++i) s.frame();
  EXPECT_EQ(completed, 1);  // a hidden picture stands still
}

}  // namespace
