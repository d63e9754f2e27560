// The draw list merges runs into batches and the renderer runs its passes in order; pointer presses are captured.
#include <gtest/gtest.h>

#include "screen_fixture.hpp"

using namespace Lumen::Engine;

TEST(Renderer, PassesDrawInOrderAndSameStateMergesIntoOneBatch) {
  Testing::Screen s(100, 100);
  s.renderer->addPass(PassOrder::Screen, [](DrawList& d) { d.rect({0, 0, 50, 50}, Color::rgb(0x0000FF)); });
  s.renderer->addPass(PassOrder::World, [](DrawList& d) {
    for (int i = 0; i < 10; ++i) d.rect({0, 0, 100, 100}, Color::rgb(0xFF0000));
  });
  s.frame();
  EXPECT_EQ(s.pixel(10, 10), 0x0000FFu);  // the screen pass is drawn over the world
  EXPECT_EQ(s.pixel(80, 80), 0xFF0000u);
  EXPECT_EQ(s.renderer->lastBatches(), 1);
}

TEST(Renderer, ClippingNestsAndCountsAsAStateChange) {
  Testing::Screen s(100, 100);
  s.renderer->addPass(0, [](DrawList& d) {
    d.pushClip({0, 0, 60, 100});
    d.pushClip({40, 0, 60, 100});
    d.rect({0, 0, 100, 100}, Color::rgb(0x00FF00));
    d.popClip();
    d.popClip();
  });
  s.frame();
  EXPECT_EQ(s.pixel(50, 50), 0x00FF00u);
  EXPECT_NE(s.pixel(20, 50), 0x00FF00u);
  EXPECT_NE(s.pixel(70, 50), 0x00FF00u);
}

namespace {
struct Catcher : PointerHandler {
  Rect area;
  std::vector<std::string> log;
  bool ui = false;
  explicit Catcher(Rect a, bool isUi = false) : area(a), ui(isUi) {}
  bool hits(Vec2 p) override { return area.contains(p); }
  void pointerDown(const PointerEvent&) override { log.push_back("down"); }
  void pointerMove(const PointerEvent&) override { log.push_back("move"); }
  void pointerUp(const PointerEvent& e) override { log.push_back(area.contains(e.position) ? "up-in" : "up-out"); }
  bool isUI() const override { return ui; }
};
}  // namespace

TEST(Input, APressIsCapturedByTheFirstHandlerThatHitsIt) {
  Testing::Screen s(100, 100);
  Catcher ui({0, 0, 50, 50}, true), world({0, 0, 100, 100});
  s.input->addHandler(&world, 0);
  s.input->addHandler(&ui, 100);
  s.tap(10, 10);
  s.mouse(SDL_MOUSEBUTTONDOWN, 80, 80);
  s.mouse(SDL_MOUSEMOTION, 20, 20);
  s.mouse(SDL_MOUSEBUTTONUP, 20, 20);
  s.frame();
  EXPECT_EQ(ui.log, (std::vector<std::string>{"down", "up-in"}));
  EXPECT_EQ(world.log, (std::vector<std::string>{"down", "move", "up-in"}));
  EXPECT_TRUE(s.input->isOverUI({20, 20}));
  EXPECT_FALSE(s.input->isOverUI({70, 20}));
  EXPECT_TRUE(s.input->mouseButtonUp(0));
  s.frame();
  EXPECT_FALSE(s.input->mouseButtonUp(0));
}
