// Tweens: eases, timing and sequences, loops, callbacks, death with the target, stale handles and record reuse.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/tweens.hpp"

using namespace Lumen::Engine;

namespace {

// Each test here also checks the log: TearDown requires the global error count to have grown by
// exactly expectedErrors since SetUp, so an unexpected logged error fails a test whose own checks
// all passed.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { errorsBefore = Log::errorCount(); }
  void TearDown() override { EXPECT_EQ(Log::errorCount(), errorsBefore + expectedErrors); }
  // Advances the world in whole ticks and rounds the count, because a float quotient just under 3
  // would lose a tick if truncated. A time that is no multiple of the step is rounded too: 0.05 s
  // at the default step becomes one tick of 0.1 s, so short runs must pass their own step.
  void run(float seconds, float step = 0.1f) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / step)); i < n; ++i) world.tick(step, false);
  }

  // Must stay above the tweens member, whose initializer uses it; members are built in declaration
  // order.
  World world;
  Tweens& tweens = world.addSystem<Tweens>(world);
  int errorsBefore = 0;
  // Read only in TearDown, so a test that provokes a logged error can set it at any point before
  // it ends.
  int expectedErrors = 0;
};

// A component with no behaviour, used as a tween target to tell a component's tweens from those of
// its object.
struct Plain : Component {};

}  // namespace

TEST(Eases, EndpointsAndKnownMidpoints) {
  // Walks the enum by its integer values up to InOutFlash, so an ease declared after that one
  // would not be reached.
  for (int e = 0; e <= static_cast<int>(Ease::InOutFlash); ++e) {
    // Both ends are compared exactly, without a tolerance, since other tests expect finished
    // tweens to sit exactly on their end value.
    EXPECT_EQ(evaluateEase(static_cast<Ease>(e), 0), 0) << e;
    EXPECT_EQ(evaluateEase(static_cast<Ease>(e), 1), 1) << e;
  }
  struct Case {
    Ease ease;
    // An amount of -1 selects the ease's own default instead of being used as a number. OutBack at
    // 0.5 gives about 1.0877 that way, while an explicit 0 removes the overshoot and leaves 1 -
    // 0.5^3 = 0.875.
    float t, expected, amount = -1;
  };
  // The in-out curves are mostly sampled at 0.25, because at 0.5 they give 0.5 whatever their
  // power. For example InOutCubic gives 4 * 0.25^3 = 0.0625. The In and Out forms mirror each
  // other: InBounce at 0.5 is 1 - 0.765625 = 0.234375.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InSine, 0.5f, 0.2928932f},   {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.5f, 0.5f},      {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 0.875f, 0},
      {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},     {Ease::InOutFlash, 0.5f, 0.5f},     {Ease::Flash, 1 / 3.f, 1},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(evaluateEase(c.ease, c.t, c.amount), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST_F(TweenTest, WindowPopsInWithBackOutAndFadesItsShield) {
  Object& window = world.create("Window");
  window.setLocalScale(0.6f);
  float alpha = 0;
  std::vector<std::string> log;
  Tween pop = tweens.scale(window, 1.f, 0.15f).ease(Ease::OutBack).onComplete([&] { log.push_back("shown"); });
  tweens
      .to(
          window, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.7f, 0.15f)
      .ease(Ease::Linear);
  // One tick of 0.05 s is a third of the 0.15 s tweens. OutBack is about 0.956 there, so the scale
  // is near 0.6 + 0.4 * 0.956 = 0.98, while the linear alpha is a third of 0.7.
  run(0.05f, 0.05f);
  EXPECT_NEAR(window.localScale().x, 0.6f + 0.4f * evaluateEase(Ease::OutBack, 1 / 3.f), 1e-5f);
  EXPECT_NEAR(alpha, 0.7f / 3, 1e-5f);
  run(0.05f, 0.05f);
  EXPECT_GT(window.localScale().y, 1.f);  // the overshoot
  EXPECT_TRUE(pop.isPlaying());
  run(0.05f, 0.05f);
  // Exact equality: the last tick has to write the end value itself, not one interpolated from
  // summed float steps.
  EXPECT_EQ(window.localScale(), Vec3(1, 1, 1));
  EXPECT_FLOAT_EQ(alpha, 0.7f);
  EXPECT_EQ(log, std::vector<std::string>{"shown"});
  EXPECT_FALSE(pop.isActive());
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, SequenceKeepsItsTimelineInSmallAndLargeFrames) {
  // The egg row: out to the left, placed on the right, a pause, and back in with a bounce.
  auto build = [&](Object& row, std::vector<std::string>& log) {
    // The timeline is 0.3 for the move out, nothing for the call, 0.5 of pause and 0.6 for the
    // move back, 1.4 in all. The joined scale runs from 0.8 to 1.0 beside the move back and adds
    // no length. The callbacks hold references to the row and log, so both must outlive the
    // sequence.
    return tweens.sequence(row)
        .append(tweens.localMoveX(row, -3, 0.3f).ease(Ease::Linear))
        .appendCallback([&row, &log] {
          // The cast truncates towards zero, so -2.9999 would print as -2. The text "placed at -3"
          // therefore also proves that the move wrote its exact end before the call ran.
          log.push_back("placed at " + std::to_string(static_cast<int>(row.localPosition().x)));
          // Moves the row between the two tweens, so the move back must read its start when it
          // begins (3), not when the sequence was built (0).
          row.setLocalPosition(Vec2{3, 0});
        })
        .appendInterval(0.5f)
        .append(tweens.localMoveX(row, 0, 0.6f).ease(Ease::OutBounce))
        .join(tweens.scale(row, 2.f, 0.2f).ease(Ease::Linear))
        .onComplete([&log] { log.push_back("done"); });
  };
  Object& small = world.create("Small");
  Object& large = world.create("Large");
  std::vector<std::string> smallLog, largeLog;
  Sequence s = build(small, smallLog);
  build(large, largeLog);
  EXPECT_FLOAT_EQ(s.duration(), 1.4f);

  run(0.2f);
  EXPECT_NEAR(small.localPosition().x, -2, 1e-5f);
  run(0.1f);
  EXPECT_EQ(smallLog, std::vector<std::string>{"placed at -3"});
  // Now at 0.8 s, exactly where the pause ends: the row still stands at 3 and the joined scale has
  // not changed anything yet.
  run(0.5f);
  EXPECT_FLOAT_EQ(small.localPosition().x, 3);
  EXPECT_FLOAT_EQ(small.localScale().x, 1);
  run(0.1f);
  EXPECT_NEAR(small.localScale().x, 1.5f, 1e-5f);  // joined: started with the move back in
  EXPECT_NEAR(small.localPosition().x, 3 * (1 - evaluateEase(Ease::OutBounce, 1 / 6.f)), 1e-4f);

  // One long frame passes the first move, the call and the pause in order.
  Object& big = world.create("Big");
  std::vector<std::string> bigLog;
  build(big, bigLog);
  // Of the 1.0 s, 0.3 goes to the first move and 0.5 to the pause, which leaves 0.2 of the 0.6 s
  // move back, hence the 1/3 below. The same tick takes Small and Large from 0.9 s past their end
  // at 1.4 s.
  world.tick(1.0f, false);
  EXPECT_EQ(bigLog, std::vector<std::string>{"placed at -3"});
  EXPECT_NEAR(big.localPosition().x, 3 * (1 - evaluateEase(Ease::OutBounce, 1 / 3.f)), 1e-4f);

  run(0.5f);
  EXPECT_EQ(small.localPosition().x, 0);
  EXPECT_EQ(small.localScale().x, 2);
  EXPECT_EQ(smallLog.back(), "done");
  EXPECT_EQ(largeLog, smallLog);
  EXPECT_FALSE(s.isActive());
}

TEST_F(TweenTest, InsertPrependAndNestedSequencesPlaceThingsOnTheTimeline) {
  std::vector<std::string> log;
  // Makes a callback that logs its name with the world time in tenths of a second, rounded, so
  // "b@3" means the tick that ended at 0.3 s.
  auto stamp = [&](const char* name) {
    return [&log, name, this] {
      log.push_back(name + std::string("@") + std::to_string(std::lround(world.time().time * 10)));
    };
  };
  float a = 0, b = 0, c = 0;
  // Builds a tween from 0 to 1 on a plain float with no target object. The variable is held by
  // reference and must outlive the tween.
  auto value = [&](float& v, float d, const char* name) {
    return tweens
        .to(
            nullptr, [&v] { return v; }, [&v](float x) { v = x; }, 1.f, d)
        .onStart(stamp(name));
  };
  Sequence inner = tweens.sequence().append(value(c, 0.2f, "c")).appendCallback(stamp("inner end"));
  // Before the prepend, a runs 0 to 0.3 and b 0.1 to 0.2. Prepending the 0.2 s inner sequence
  // shifts both: c runs 0 to 0.2, a 0.2 to 0.5 and b 0.3 to 0.4, giving 0.5 in all.
  Sequence outer = tweens.sequence()
                       .append(value(a, 0.3f, "a"))
                       .insert(0.1f, value(b, 0.1f, "b"))
                       .prepend(inner)
                       .appendCallback(stamp("outer end"));
  EXPECT_FLOAT_EQ(outer.duration(), 0.5f);
  EXPECT_TRUE(inner.isActive());
  // A sequence that already sits inside another cannot be added again, although its handle is
  // still active.
  EXPECT_THROW(outer.append(inner), std::logic_error);
  run(0.6f);
  // c begins at time 0 but is stamped 1, as the first tick ends at 0.1 s. At 0.2 s the inner
  // sequence's closing call comes before a starts, following their order on the timeline.
  EXPECT_EQ(log, (std::vector<std::string>{"c@1", "inner end@2", "a@2", "b@3", "outer end@5"}));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  struct Case {
    LoopType type;
    int loops;
    std::vector<float> expected;  // every 0.5 s
  };
  // On a loop boundary the value already belongs to the next loop: Restart shows 0 at 1 s and 2 s,
  // and 10 only once the last loop ends. Incremental starts its second loop from 10 and ends at
  // 20. The samples after the end check that the value stays put.
  const Case cases[] = {
      {LoopType::Restart, 3, {5, 0, 5, 0, 5, 10, 10}},
      {LoopType::Yoyo, 2, {5, 10, 5, 0, 0, 0, 0}},
      {LoopType::Incremental, 2, {5, 10, 15, 20, 20, 20, 20}},
  };
  for (const Case& c : cases) {
    // The tween's callbacks refer to these locals, so it must finish within this iteration. The
    // longest case takes 3 s of the 3.5 s run; more loops would need more samples.
    float v = 0;
    int steps = 0, completes = 0;
    tweens
        .to(
            nullptr, [&] { return v; }, [&](float x) { v = x; }, 10.f, 1.f)
        .ease(Ease::Linear)
        .loops(c.loops, c.type)
        .onStep([&] { ++steps; })
        .onComplete([&] { ++completes; });
    std::vector<float> seen;
    for (int i = 0; i < 7; ++i) {
      run(0.5f);
      // Rounding to hundredths removes float noise, so the whole vector can be compared exactly.
      seen.push_back(std::round(v * 100) / 100);
    }
    EXPECT_EQ(seen, c.expected) << static_cast<int>(c.type);
    // The end of the last loop counts as a step too, while completion is reported once for the
    // whole tween.
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completes, 1);
  }

  // A sequence loops as a whole, calls included; an endless tween completes at the end of its loop.
  int calls = 0;
  Object& o = world.create("O");
  Sequence s = tweens.sequence(o)
                   .append(tweens.localMoveX(o, 1, 0.2f).ease(Ease::Linear))
                   .appendCallback([&] { ++calls; })
                   .loops(3, LoopType::Yoyo);
  run(0.3f);
  EXPECT_NEAR(o.localPosition().x, 0.5f, 1e-5f);  // on the way back
  run(0.3f);
  EXPECT_EQ(calls, 2);  // at the end of each way out
  EXPECT_FLOAT_EQ(o.localPosition().x, 1);
  EXPECT_FALSE(s.isActive());

  float spin = 0;
  Tween forever = tweens
                      .to(
                          nullptr, [&] { return spin; }, [&](float x) { spin = x; }, 360.f, 1.f)
                      .ease(Ease::Linear)
                      .loops(-1);
  // Two full loops and 0.3 of the third: 0.3 * 360 = 108.
  run(2.3f);
  EXPECT_NEAR(spin, 108, 1e-3f);
  forever.complete();
  EXPECT_EQ(spin, 360);
  EXPECT_FALSE(forever.isActive());
}

TEST_F(TweenTest, CallbacksRunInOrderAndValuesAreReadWhenATweenStarts) {
  Object& o = world.create("O");
  std::vector<std::string> log;
  tweens.localMoveX(o, 4, 0.2f)
      .delay(0.1f)
      .onStart([&] { log.push_back("start " + std::to_string(static_cast<int>(o.localPosition().x))); })
      .onUpdate([&] { log.push_back("update"); })
      .onStep([&] { log.push_back("step"); })
      .onComplete([&] { log.push_back("complete"); });
  o.setLocalPosition(Vec2{2, 0});  // before the delay ends: the tween starts from here
  // This tick uses up the 0.1 s delay exactly, yet the tween starts and gets its first update in
  // it. The two ticks that follow bring the updates to three.
  run(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"start 2", "update"}));
  run(0.2f);
  EXPECT_EQ(log, (std::vector<std::string>{"start 2", "update", "update", "update", "step", "complete"}));

  // A failing callback is logged and the frame goes on; the other tween still completes.
  expectedErrors = 1;
  bool other = false;
  // The throw adds one logged error, which TearDown expects. The end scale was written before the
  // callback ran, so it holds all the same.
  tweens.scale(o, 2.f, 0.1f).onComplete([] { throw std::runtime_error("boom"); });
  tweens.rotate(o, 90, 0.1f).onComplete([&] { other = true; });
  run(0.1f);
  EXPECT_TRUE(other);
  EXPECT_EQ(o.localScale().x, 2);
}

TEST_F(TweenTest, TweensDieWithTheirTarget) {
  Object& o = world.create("O");
  Object& keep = world.create("Keep");
  auto& owner = keep.add<Plain>();
  bool completed = false;
  float written = 0;
  Tween move = tweens.move(o, {5, 0, 0}, 1.f).onComplete([&] { completed = true; });
  Tween byComponent = tweens.to(
      owner, [&] { return written; }, [&](float v) { written = v; }, 1.f, 1.f);
  // A sequence plays on without a child whose target went.
  float other = 0;
  // The scale child loses its target at 0.2 s, but the sequence keeps its 0.5 s timeline, and the
  // targetless child still reaches 1.
  Sequence s = tweens.sequence()
                   .append(tweens.scale(o, 3.f, 0.5f))
                   .join(tweens.to(
                       nullptr, [&] { return other; }, [&](float v) { other = v; }, 1.f, 0.5f));
  run(0.2f);
  o.destroy();
  EXPECT_FALSE(move.isActive());  // at once, not at the end of the frame
  run(1.0f);
  EXPECT_FALSE(completed);
  EXPECT_EQ(other, 1);
  EXPECT_FALSE(s.isActive());
  EXPECT_FALSE(byComponent.isActive());  // it completed

  // A component's tweens end with it; killing by object takes those of its components too.
  Tween a = tweens.to(
      owner, [&] { return written; }, [&](float v) { written = v; }, 0.f, 1.f);
  tweens.localMove(keep, {1, 1, 0}, 1.f).tag("slide");
  tweens.rotate(keep, 45, 1.f).tag("slide");
  // Passing true finishes the tweens instead of dropping them where they are, which is why the
  // rotation reads 45 without a tick.
  EXPECT_EQ(tweens.killTagged("slide", true), 2);
  EXPECT_EQ(keep.rotation(), 45);
  // The tagged tweens are gone, so the single one counted is a, whose target is the component on
  // this object.
  EXPECT_EQ(tweens.kill(keep), 1);
  EXPECT_FALSE(a.isActive());
  Tween d = tweens.to(
      owner, [&] { return written; }, [&](float v) { written = v; }, 0.f, 1.f);
  keep.destroy();
  run(0.1f);
  EXPECT_FALSE(d.isActive());
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, StaleHandlesDoNothingAndRecordsAreReused) {
  Object& o = world.create("O");
  Tween first = tweens.scale(o, 2.f, 0.1f);
  run(0.1f);
  EXPECT_FALSE(first.isActive());
  Tween second = tweens.scale(o, 3.f, 0.2f);
  // Only the index matches. The handle must still tell the two uses of the record apart, or the
  // calls through first below would hit second.
  EXPECT_EQ(second.id().index, first.id().index);  // the record came back
  first.kill();
  first.pause();
  first.ease(Ease::InBack).onComplete([] { FAIL(); });
  EXPECT_TRUE(second.isPlaying());
  second.pause();
  // Longer than the whole 0.2 s tween, so a pause that failed to hold would show in the scale.
  run(0.3f);
  EXPECT_EQ(o.localScale().x, 2);
  second.play();
  run(0.2f);
  EXPECT_EQ(o.localScale().x, 3);

  // Killing a sequence ends its children; a child is driven by the sequence alone.
  Tween child = tweens.rotate(o, 90, 1.f);
  Sequence s = tweens.sequence().append(child);
  // Ignored while the child belongs to a sequence; only killing the sequence ends it.
  child.kill();
  EXPECT_TRUE(child.isActive());
  s.kill();
  EXPECT_FALSE(child.isActive());

  // Steady use keeps to the records made at first.
  size_t made = tweens.recordCount();
  // Each tick of 0.1 s outlasts the move and just completes the sequence (0.05 + 0.05), so every
  // round hands its records back before the next one asks for some.
  for (int i = 0; i < 300; ++i) {
    tweens.localMoveY(o, 1, 0.05f);
    tweens.sequence().append(tweens.scale(o, 1.f, 0.05f)).appendInterval(0.05f);
    world.tick(0.1f, false);
  }
  EXPECT_EQ(tweens.recordCount(), made);
  for (int i = 0; i < 1200; ++i) tweens.rotate(o, 1, 1.f);
  EXPECT_GT(tweens.recordCount(), made);
  // Exactly the 1200 just made, which also shows that the rounds above left nothing running.
  EXPECT_EQ(tweens.killAll(), 1200);
}

TEST_F(TweenTest, JumpsFlightsTurnsTextsAndSpeeds) {
  Object& coin = world.create("Coin");
  // Two hops in 1 s take 0.5 s each, so the first peaks at 0.25 s, a quarter of the way along x: 2
  // * 0.25 = 0.5.
  tweens.jump(coin, {2, 0, 0}, 0.5f, 2, 1.f).ease(Ease::Linear);
  run(0.25f, 0.05f);
  EXPECT_NEAR(coin.position().x, 0.5f, 1e-5f);
  EXPECT_NEAR(coin.position().y, 0.5f, 1e-5f);  // the top of the first hop
  run(0.25f, 0.05f);
  EXPECT_NEAR(coin.position().y, 0, 1e-5f);  // landed between hops
  run(0.5f, 0.05f);
  EXPECT_EQ(coin.position(), Vec3(2, 0, 0));

  // Collinear control points: an even speed along the curve puts the middle of the time at the middle of the way.
  Object& icon = world.create("Icon");
  // One cubic segment: two control points and an end, starting from the icon's own position at 0.
  const Vec3 points[] = {{1, 0, 0}, {9, 0, 0}, {10, 0, 0}};
  tweens.path(icon, points, 1.f, PathType::Cubic).ease(Ease::Linear);
  run(0.5f);
  EXPECT_NEAR(icon.position().x, 5, 0.05f);
  run(0.5f);
  EXPECT_EQ(icon.position(), Vec3(10, 0, 0));
  EXPECT_THROW(tweens.path(icon, std::span(points, 2), 1.f), std::invalid_argument);

  Object& wheel = world.create("Wheel");
  wheel.setRotation(350);
  // From 350 to 10 the short way is +20 degrees, so halfway is 360, not 180.
  tweens.rotate(wheel, 10, 1.f).ease(Ease::Linear);
  run(0.5f);
  EXPECT_NEAR(wheel.rotation(), 360, 1e-3f);  // the short way round
  tweens.kill(wheel);
  // The kill left the wheel at 360. A relative turn is not shortened to the nearest angle: half of
  // 720 is added, giving 720.
  tweens.rotate(wheel, 720, 1.f).relative().ease(Ease::Linear);
  run(0.5f);
  EXPECT_NEAR(wheel.rotation(), 720, 1e-3f);

  std::string label = "12345", counter, hello;
  tweens
      .text(
          nullptr, [&] { return label; }, [&](const std::string& s) { label = s; }, "ab", 1.f)
      .ease(Ease::Linear);
  tweens
      .text(
          nullptr, [] { return std::string(); }, [&](const std::string& s) { hello = s; }, "你好世界", 1.f)
      .ease(Ease::Linear);
  tweens
      .count(
          nullptr, [&](const std::string& s) { counter = s; }, 0, 1e10, 1.f)
      .ease(Ease::Linear);
  run(0.5f);
  // Halfway, one of the two new characters has replaced the first old one and the rest of the old
  // text still shows; the surplus is gone by the end.
  EXPECT_EQ(label, "a2345");
  // Progress counts characters, not bytes: two of four, though each takes three bytes in UTF-8.
  EXPECT_EQ(hello, "你好");
  // Five billion does not fit in 32 bits, so the counter must work in a wider type.
  EXPECT_EQ(counter, "5000000000");
  run(0.5f);
  EXPECT_EQ(label, "ab");
  EXPECT_EQ(hello, "你好世界");

  // Speed-based: 10 units at 5 a second take two seconds; from() starts at the given value.
  Object& bubble = world.create("Bubble");
  tweens.localMoveX(bubble, 10, 5.f).speedBased().ease(Ease::Linear);
  run(1.f);
  EXPECT_NEAR(bubble.localPosition().x, 5, 1e-4f);
  Object& banner = world.create("Banner");
  tweens.scale(banner, 0.f, 0.2f).from();
  // from() applies its value at once, before any tick, and the tween then runs to the scale the
  // object had, 1.
  EXPECT_EQ(banner.localScale().x, 0);
  run(0.2f);
  EXPECT_EQ(banner.localScale().x, 1);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
  Object& o = world.create("O");
  world.setTimeScale(0);
  tweens.localMoveX(o, 1, 0.5f).ease(Ease::Linear);
  Object& u = world.create("U");
  tweens.localMoveX(u, 1, 0.5f).ease(Ease::Linear).unscaled();
  run(0.5f);
  EXPECT_EQ(o.localPosition().x, 0);
  EXPECT_EQ(u.localPosition().x, 1);
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndDestroyMidFrame) {
  Object& o = world.create("O");
  int completes = 0;
  Tween self;
  // The lambda refers to self, so the handle is declared first and assigned before a tick can call
  // it. Completing from inside the update must still report completion only once.
  self = tweens.localMoveX(o, 5, 1.f).onUpdate([&] { self.complete(); }).onComplete([&] { ++completes; });
  bool laterStarted = false;
  Sequence s;
  // The kill comes from the sequence's own callback at 0.1 s, so the rotation placed after it must
  // not start.
  s = tweens.sequence()
          .append(tweens.scale(o, 2.f, 0.1f))
          .appendCallback([&] { s.kill(); })
          .append(tweens.rotate(o, 30, 0.1f).onStart([&] { laterStarted = true; }));
  // Chaining from a completion reuses the record just finished.
  Object& chained = world.create("Chained");
  Tween next;
  tweens.scale(chained, 2.f, 0.1f).onComplete([&] { next = tweens.scale(chained, 3.f, 0.1f); });
  run(0.1f);
  EXPECT_EQ(o.localPosition().x, 5);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(s.isActive());
  EXPECT_FALSE(laterStarted);
  // Had the new 0.1 s tween also been given this tick's time, it would have finished already; it
  // starts counting with the next tick.
  EXPECT_TRUE(next.isActive());
  run(0.1f);
  EXPECT_EQ(chained.localScale().x, 3);

  // The target destroyed from its own tween's callback: nothing more runs for it.
  Object& doomed = world.create("Doomed");
  int steps = 0;
  tweens.localMoveY(doomed, 1, 0.1f).loops(3).onStep([&] {
    ++steps;
    doomed.destroy();
  });
  // Long enough for all three loops, so a count of one shows that destroying the target stopped
  // the rest.
  run(0.5f);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(tweens.activeCount(), 0u);
}
