/*
 * Tests the comment bubbles that cross the screen and the finger that points at a guest. The
 * bubble tests call SpawnBubbleAdron on one layer, run the UI for a chosen time and read the
 * layer's children, while a log sink gathers what is reported. The finger test starts one finger
 * in each of its styles in turn, moves its target, then destroys the target and presses the
 * finger.
 */
#include <gtest/gtest.h>

#include "../tutorial/guide_fixture.hpp"
#include "floor/game_context.hpp"

namespace Lumen::Testing {

class CommentsTest : public GuideTest {
 protected:
  void SetUp() override {
    GuideTest::SetUp();
    layer = &ui.layouts->instantiate("Prefabs/UI/Bubbles/BulletBubble", ui.canvas);
    logSink = Log::addSink([this](LogLevel level, const std::string& line) {
      if (level != LogLevel::Info) logged.push_back(line);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it is removed before the base class takes its world down.
    Log::removeSink(logSink);
    GuideTest::TearDown();
  }
  // The panel sits on the layer itself and the bubbles are its direct children, which is why
  // texts() and the emptiness checks read layer->children().
  BulletBubblePanel& panel() { return layer->require<BulletBubblePanel>(); }
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (Object* b : layer->children()) out.push_back(b->child("BulletBubbleTxt").require<Text>().text());
    return out;
  }

  Object* layer = nullptr;
  int logSink = 0;
  // Lines of every level except Info, so an empty list means that nothing worse was reported.
  std::vector<std::string> logged;
};

TEST_F(CommentsTest, ARequestSendsOneOrTwoBubblesOfItsRowAcrossAndThenTheyGo) {
  // A building group that a row targets uses that row; any other number is the bubble id itself.
  for (int request : {600, 1}) {
    SCOPED_TRACE(request);
    panel().SpawnBubbleAdron(request);
    ui.run(0.4f);
    std::vector<std::string> sent = texts();
    ASSERT_GE(sent.size(), 1u);
    ASSERT_LE(sent.size(), 2u);
    for (const std::string& t : sent)
      if (request == 600)
        EXPECT_EQ(t, "Nice nails");
      else
        EXPECT_TRUE(t == "Lovely!" || t == "So cute" || t == "Wow") << t;
    // Each comes in from beyond the right edge, in the upper quarter, and crosses to beyond the left one in 10 to 50
    // seconds.
    Rect at = RectTransform::of(*layer->children().front()).screenRect();
    // The 40 units of slack allow for the way a bubble has already moved during the 0.4 seconds.
    EXPECT_GT(at.x, ui.ui->screenSize().x - 40);
    // Screen y grows downwards, so y + h is the bubble's lower edge.
    EXPECT_LT(at.y + at.h, ui.ui->screenSize().y / 4 + 1);
    // 0.4 + 9 seconds is still under the fastest crossing of 10, so no bubble has gone yet and
    // front() is the one measured before.
    ui.run(9);
    ASSERT_FALSE(layer->children().empty());
    EXPECT_LT(RectTransform::of(*layer->children().front()).screenRect().x, at.x - 50);
    // That makes 51.4 seconds, past the slowest crossing of 50, and the next request starts with
    // an empty layer.
    ui.run(42);
    EXPECT_TRUE(layer->children().empty());
  }
}

TEST_F(CommentsTest, NothingIsSentForMinusOneOrAOneCharacterTextAndAnUnknownIdIsOnlyLogged) {
  panel().SpawnBubbleAdron(-1);
  panel().SpawnBubbleAdron(41);
  EXPECT_TRUE(logged.empty());
  // The purchase or event that asked for it goes on: no exception, one line in the log.
  EXPECT_NO_THROW(panel().SpawnBubbleAdron(77));
  // The same wait as in the test above, so a bubble sent by any of the three calls would show.
  ui.run(0.4f);
  EXPECT_TRUE(layer->children().empty());
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("77"), std::string::npos);
}

TEST_F(CommentsTest, TheFingerFollowsItsTargetUntilItGoesAndReportsAPress) {
  Object& floor = ui.world().create("Floor");
  Object& sceneUI = ui.world().create("SceneUI", &floor);
  auto& ctx = floor.add<GameContext>();
  // Init moves the finger under this panel, so it is set before the first Init.
  ctx.sceneUIPanel = Handle<Object>(&sceneUI);
  Object& guest = ui.world().create("Guest");
  guest.setPosition({2, 3, 0});
  Object& made = ui.layouts->instantiate("Prefabs/UI/Guide/FingerFollower", ui.canvas);
  FingerFollower* finger = made.get<FingerFollower>();
  ASSERT_NE(finger, nullptr);
  int presses = 0;
  finger->PointerDownAction = [&] { ++presses; };
  // `offset` is what the caller asks for and `expect` what is used: Normal keeps it, while Down
  // and Bang ignore {9, 9} for their own. With the guest at (4, -1) the finger belongs at (4.5,
  // 0), (4, 0.8) and (4, 1).
  struct Case {
    FingerStyle style;
    Vec2 offset, expect;
    const char* shown;
  };
  for (Case c : {Case{FingerStyle::Normal, {0.5f, 1}, {0.5f, 1}, "Normal"},
                 Case{FingerStyle::Down, {9, 9}, {0, 1.8f}, "Down"}, Case{FingerStyle::Bang, {9, 9}, {0, 2}, "Bang"}}) {
    SCOPED_TRACE(c.shown);
    finger->Init(&guest, c.offset, c.style);
    EXPECT_EQ(made.parent(), &sceneUI);
    for (const char* name : {"Normal", "Down", "Bang"})
      EXPECT_EQ(made.child(name).activeSelf(), std::string(name) == c.shown);
    // Moved after Init, so a finger placed only once would fail; the move back below makes the
    // next style follow afresh.
    guest.setPosition({4, -1, 0});
    ui.frame();
    EXPECT_NEAR(made.position().x, 4 + c.expect.x, 1e-4f);
    EXPECT_NEAR(made.position().y, -1 + c.expect.y, 1e-4f);
    guest.setPosition({2, 3, 0});
  }
  guest.destroy();
  ui.frame();
  Vec3 left = made.position();
  ui.frame();
  EXPECT_EQ(made.position(), left) << "a finger whose target went stays where it was";
  PointerData press;
  // The press goes straight to the component, with no hit test, and after the target has gone, so
  // the action set before the first Init must still be in place.
  made.require<GameObjectFollower>().onPointerDown(press);
  EXPECT_EQ(presses, 1);
}

}  // namespace Lumen::Testing
