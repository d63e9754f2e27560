// The draw list merges runs into batches and the renderer runs its passes in order; pointer presses are captured.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/texture.hpp"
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

TEST(Renderer, DrawsThatDoNotOverlapJoinTheBatchOfTheirTextureAndOverlapsKeepTheirOrder) {
  Testing::Screen s(100, 100);
  const uint32_t red = 0xFF0000FFu, blue = 0xFFFF0000u;  // ABGR in memory: R in the low byte
  std::vector<uint32_t> a(16, red), b(16, blue);
  Texture ta(s.display->renderer(), 4, 4, a.data(), "a"), tb(s.display->renderer(), 4, 4, b.data(), "b");
  const Rect all{0, 0, 4, 4};
  // Apart: a b a b in four corners takes two batches. Over each other: a, b over it, a over that again.
  int apart = s.renderer->addPass(0, [&](DrawList& d) {
    d.image(&ta, {0, 0, 20, 20}, all, Color::rgb(0xFFFFFF));
    d.image(&tb, {30, 0, 20, 20}, all, Color::rgb(0xFFFFFF));
    d.image(&ta, {0, 30, 20, 20}, all, Color::rgb(0xFFFFFF));
    d.image(&tb, {30, 30, 20, 20}, all, Color::rgb(0xFFFFFF));
  });
  s.frame();
  EXPECT_EQ(s.renderer->lastBatches(), 2);
  EXPECT_EQ(s.pixel(10, 40), 0xFF0000u);
  EXPECT_EQ(s.pixel(40, 40), 0x0000FFu);

  s.renderer->removePass(apart);
  s.renderer->addPass(0, [&](DrawList& d) {
    d.image(&ta, {0, 0, 60, 60}, all, Color::rgb(0xFFFFFF));
    d.image(&tb, {20, 20, 60, 60}, all, Color::rgb(0xFFFFFF));
    d.image(&ta, {40, 40, 60, 60}, all, Color::rgb(0xFFFFFF));
  });
  s.frame();
  EXPECT_EQ(s.renderer->lastBatches(), 3);
  EXPECT_EQ(s.pixel(10, 10), 0xFF0000u);
  EXPECT_EQ(s.pixel(30, 30), 0x0000FFu);
  EXPECT_EQ(s.pixel(50, 50), 0xFF0000u);
}

TEST(Renderer, ABatchOfManyScatteredDrawsCoversOnlyTheirNeighbourhoods) {
  Testing::Screen s(100, 100);
  const uint32_t red = 0xFF0000FFu, blue = 0xFFFF0000u;
  std::vector<uint32_t> a(16, red), b(16, blue);
  Texture ta(s.display->renderer(), 4, 4, a.data(), "a"), tb(s.display->renderer(), 4, 4, b.data(), "b");
  const Rect all{0, 0, 4, 4};
  const Color white = Color::rgb(0xFFFFFF);
  // Forty small b's along the top and bottom edges span the whole screen between them; an a in the middle is
  // apart from every one of them and joins the first a; a last b over the first a stays over it.
  s.renderer->addPass(0, [&](DrawList& d) {
    d.image(&ta, {10, 40, 20, 20}, all, white);
    for (int i = 0; i < 20; ++i) {
      d.image(&tb, {static_cast<float>(i * 5), 0, 4, 4}, all, white);
      d.image(&tb, {static_cast<float>(i * 5), 96, 4, 4}, all, white);
    }
    d.image(&ta, {60, 40, 20, 20}, all, white);
    d.image(&tb, {15, 45, 5, 5}, all, white);
  });
  s.frame();
  EXPECT_EQ(s.renderer->lastBatches(), 2);
  EXPECT_EQ(s.pixel(70, 50), 0xFF0000u);
  EXPECT_EQ(s.pixel(12, 50), 0xFF0000u);
  EXPECT_EQ(s.pixel(17, 47), 0x0000FFu);
  EXPECT_EQ(s.pixel(7, 98), 0x0000FFu);
  EXPECT_EQ(s.pixel(7, 2), 0x0000FFu);
}

TEST(Renderer, ClipsMeetingInsideAPixelKeepTheOrderOfTheirDraws) {
  Testing::Screen s(100, 100);
  std::vector<uint32_t> a(16, 0xFF0000FFu), b(16, 0xFFFF0000u);
  Texture ta(s.display->renderer(), 4, 4, a.data(), "a"), tb(s.display->renderer(), 4, 4, b.data(), "b");
  const Rect all{0, 0, 4, 4};
  const Color white = Color::rgb(0xFFFFFF);
  // Both clips let row 50 through, as the renderer clips to whole pixels: the last a is drawn over the b there.
  s.renderer->addPass(0, [&](DrawList& d) {
    d.pushClip({0, 0, 100, 50.6f});
    d.image(&ta, {0, 0, 100, 100}, all, white);
    d.popClip();
    d.pushClip({0, 50.62f, 100, 49.38f});
    d.image(&tb, {0, 0, 100, 100}, all, white);
    d.popClip();
    d.pushClip({0, 0, 100, 50.6f});
    d.image(&ta, {0, 0, 100, 100}, all, white);
    d.popClip();
  });
  s.frame();
  EXPECT_EQ(s.pixel(10, 50), 0xFF0000u);
  EXPECT_EQ(s.pixel(10, 60), 0x0000FFu);
  EXPECT_EQ(s.renderer->lastBatches(), 3);
}

TEST(Renderer, DrawsOffTheScreenOrOutsideTheClipCostNoBatch) {
  Testing::Screen s(100, 100);
  std::vector<uint32_t> a(16, 0xFF0000FFu);
  Texture ta(s.display->renderer(), 4, 4, a.data(), "a");
  s.renderer->addPass(0, [&](DrawList& d) {
    d.rect({10, 10, 10, 10}, Color::rgb(0x00FF00));
    d.image(&ta, {2000, 10, 20, 20}, {0, 0, 4, 4}, Color::rgb(0xFFFFFF));
    d.pushClip({0, 0, 50, 50});
    d.image(&ta, {60, 60, 20, 20}, {0, 0, 4, 4}, Color::rgb(0xFFFFFF));
    d.popClip();
  });
  s.frame();
  EXPECT_EQ(s.renderer->lastBatches(), 1);
  EXPECT_EQ(s.pixel(15, 15), 0x00FF00u);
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
