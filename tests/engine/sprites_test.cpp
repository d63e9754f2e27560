// World drawing: sprites from the art folder, their variants and atlas pages, ordering, masks, materials and the
// camera rig.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_types.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_pass.hpp"
#include "screen_fixture.hpp"

using namespace Lumen::Engine;

namespace {

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00, kBlack = 0x000000, kWhite = 0xFFFFFF;

// A 540 x 960 offscreen screen with no camera: the origin is the screen's middle (270, 480), 100 px a unit.
struct Floor : Testing::Screen {
  Floor() : Testing::Screen(540, 960) {
    library = &world->addSystem<SpriteLibrary>(*renderer, Testing::sourceDir() + "/assets/art");
    pass = &world->addSystem<WorldPass>(*world, *renderer);
  }
  SpriteRenderer& sprite(const SpriteKey& key, Vec2 at, Object* parent = nullptr) {
    Object& o = world->create(key.name, parent);
    o.setLocalPosition(at);
    auto& s = o.add<SpriteRenderer>();
    s.setSprite(&library->get(key));
    return s;
  }
  SpriteRenderer& square(uint32_t color, Vec2 at, Object* parent = nullptr) {
    return sprite({"test/square", -1, {{"paint", Color::rgb(color)}}}, at, parent);
  }
  SpriteLibrary* library;
  WorldPass* pass;
};

}  // namespace

TEST(Sprites, SlotColoursLevelGroupsAndTheGreyTwinChangeThePixels) {
  Floor f;
  // stall.svg: a white "seat" square; a black top-left quarter from level 3; a green bottom-right quarter to level 1.
  auto& all = f.sprite({"test/stall"}, {-1.5f, 2});
  auto& low = f.sprite({"test/stall", 0, {{"seat", Color::rgb(kRed)}}}, {0, 2});
  auto& high = f.sprite({"test/stall", 3, {{"seat", Color::rgb(kBlue)}, {"trim", Color::rgb(kRed)}}}, {1.5f, 2});
  auto& grey = f.sprite({"test/stall", 0, {{"seat", Color::rgb(kRed)}}}, {0, -1});
  grey.material = Material::grey();
  f.frame();
  auto at = [&](SpriteRenderer& s, float dx, float dy) {  // art pixels from the sprite's middle, y down
    Vec2 p = f.pass->view().toScreen(Vec2(s.object().position())) + Vec2{dx, dy};
    return f.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  EXPECT_EQ(at(all, -25, -25), kBlack);
  EXPECT_EQ(at(all, 25, 25), kGreen);
  EXPECT_EQ(at(all, 25, -25), kWhite);
  EXPECT_EQ(at(low, -25, -25), kRed);  // level 0: no black quarter yet
  EXPECT_EQ(at(low, 25, 25), kGreen);
  EXPECT_EQ(at(high, -25, -25), kBlack);
  EXPECT_EQ(at(high, 25, 25), kBlue);  // level 3 is past the green quarter's last level
  EXPECT_EQ(at(high, 25, -25), kBlue);
  uint32_t g = at(grey, -25, -25);
  EXPECT_EQ(g >> 16, g & 0xFF);
  EXPECT_EQ((g >> 8) & 0xFF, g & 0xFF);
  EXPECT_NE(g, kWhite);
  EXPECT_NE(grey.sprite()->grey, nullptr);  // the normal sprite now knows its twin
  f.shot("/tmp/sprites_variants.png");

  EXPECT_THROW(f.library->get("test/missing"), NotFoundError);
  EXPECT_FALSE(f.library->exists("test/missing"));
  EXPECT_NO_THROW(f.library->validate("test/chair"));
}

TEST(Sprites, OnePageHoldsManySpritesThatDrawInOneBatchAndDensityRedrawsThem) {
  Floor f;
  const char* names[] = {"test/button", "test/cat", "test/chair", "test/coin", "test/figure", "test/mirror"};
  for (int i = 0; i < 60; ++i) {
    auto& s = f.sprite({names[i % 6]}, {-2.2f + (i % 10) * 0.5f, -3.5f + (i / 10) * 1.4f});
    s.sortingOrder = i;
  }
  f.frame();
  EXPECT_EQ(f.library->pageCount(), 1);
  EXPECT_EQ(f.library->spriteCount(), 6);
  EXPECT_EQ(f.renderer->lastBatches(), 1);
  EXPECT_EQ(f.pass->lastDrawn(), 60);
  f.shot("/tmp/sprites_page.png");

  const Sprite& chair = f.library->get("test/chair");
  EXPECT_EQ(chair.region.w, 160);
  f.library->setDensity(2);
  EXPECT_EQ(chair.region.w, 320);  // the same sprite, drawn again at the new density
  EXPECT_EQ(chair.size, Vec2(160, 228));
  f.frame();
  EXPECT_EQ(f.renderer->lastBatches(), 1);
}

// Sprites rasterised beforehand on the workers are the same sprites, in the same place on the page, as those made
// when asked for; one asked for at once (its job queued or running) waits for it, a missing drawing fails only when
// asked for, and a change of density forgets what was prepared at the old one.
TEST(Sprites, PreparedSpritesMatchThoseMadeWhenAskedFor) {
  const std::vector<SpriteKey> keys = {{"test/stall", 0, {{"seat", Color::rgb(kRed)}}},
                                       {"test/chair"},
                                       {"test/cat"},
                                       {"test/missing"},
                                       {"test/coin"},
                                       {"test/mirror"},
                                       {"test/figure"}};
  Floor plain, early;
  early.library->prepare(keys);
  EXPECT_EQ(early.library->preparedCount(), 7);
  early.library->prepare(keys);  // asked twice: one job each
  EXPECT_EQ(early.library->preparedCount(), 7);
  // Many more behind them, so that the last is still waiting in the queue when it is asked for.
  std::vector<SpriteKey> queued;
  for (int i = 0; i < 200; ++i) queued.push_back({"test/stall", i % 5, {{"seat", Color::rgb(0x010203u * i)}}});
  early.library->prepare(queued);
  EXPECT_EQ(plain.library->get(queued.back()).region.w, early.library->get(queued.back()).region.w);
  for (const SpriteKey& k : {keys[4], keys[0], keys[2], keys[1], keys[6], keys[5]}) {  // not in the order prepared
    const Sprite& a = plain.library->get(k);
    const Sprite& b = early.library->get(k);
    EXPECT_EQ(a.region, b.region) << k.name;
    EXPECT_EQ(a.size, b.size) << k.name;
    EXPECT_EQ(a.density, b.density) << k.name;
    plain.sprite(k, {0, 0});
    early.sprite(k, {0, 0});
  }
  EXPECT_THROW(early.library->get("test/missing"), NotFoundError);
  EXPECT_EQ(early.library->preparedCount(), 199);  // the others stay prepared until asked for
  plain.frame();
  early.frame();
  for (int y = 280; y < 680; y += 7)
    for (int x = 70; x < 470; x += 7) ASSERT_EQ(plain.pixel(x, y), early.pixel(x, y)) << x << "," << y;

  Floor later;
  later.library->prepare({{"test/chair"}});
  later.library->setDensity(2);
  EXPECT_EQ(later.library->preparedCount(), 0);
  EXPECT_EQ(later.library->get("test/chair").region.w, 320);
}

TEST(Sprites, GroupsDrawTogetherAndYSortingPutsLowerInFront) {
  Floor f;
  Object& group = f.world->create("Figures");
  auto& sg = group.add<SortingGroup>();
  // Inside the group: red stands higher than blue, but has the higher order.
  f.square(kRed, {0, 0.5f}, &group).sortingOrder = 10;
  f.square(kBlue, {0.3f, 0}, &group).sortingOrder = 0;
  // Outside: green's order lies between the two, yet the group is one item at its own order 0.
  auto& green = f.square(kGreen, {-0.5f, 0.25f});
  green.sortingOrder = 5;
  f.frame();
  EXPECT_EQ(f.pixel(300, 400), kRed);    // red over blue by order
  EXPECT_EQ(f.pixel(230, 400), kGreen);  // green over the whole group, red included

  sg.ySort = true;
  for (Object* c : group.children()) c->get<SpriteRenderer>()->sortingOrder = 0;
  f.frame();
  EXPECT_EQ(f.pixel(300, 400), kBlue);  // blue stands lower: in front
  group.children()[1]->setLocalPosition(Vec2{0.3f, 1});
  f.frame();
  EXPECT_EQ(f.pixel(300, 400), kRed);
  sg.sortingOrder = 6;
  f.frame();
  EXPECT_EQ(f.pixel(230, 400), kRed);  // the group now comes after green

  // A camera that sorts by height does it for everything outside a group too: with equal orders green, the later
  // item, comes in front; once the camera sorts, the group, standing lower than green, does.
  sg.sortingOrder = 0;
  green.sortingOrder = 0;
  f.frame();
  EXPECT_EQ(f.pixel(230, 400), kGreen);
  Object& eye = f.world->create("Camera");
  Camera& cam = eye.add<Camera>();
  cam.size = 4.8f;
  cam.ySort = true;
  f.frame();
  EXPECT_EQ(f.pixel(230, 400), kRed);
}

TEST(Sprites, MasksClipWhatShowsInsideThemAndCullingSkipsOffScreen) {
  Floor f;
  auto& s = f.square(kRed, {0, -0.5f});
  s.visibleInsideMask = true;
  f.frame();
  EXPECT_NE(f.pixel(270, 480), kRed);  // no mask: nothing shows
  Object& m = f.world->create("Mask");
  m.setLocalPosition(Vec2{-0.25f, 0});
  m.add<SpriteMask>().size = {0.5f, 2};
  f.frame();
  EXPECT_EQ(f.pixel(250, 480), kRed);
  EXPECT_NE(f.pixel(290, 480), kRed);
  f.square(kBlue, {40, 0});
  f.frame();
  EXPECT_EQ(f.pass->lastDrawn(), 1);
}

TEST(Sprites, ScrollingSplitsThePictureTilingRepeatsItAndSlicingKeepsBorders) {
  Floor f;
  // halves.svg: red left half, blue right half, pivot at its bottom-left corner.
  auto& s = f.sprite({"test/halves"}, {-2, 0});
  s.material.kind = Material::Kind::Scrolling;
  s.material.setFloat("_Progress", 0.5f);
  auto& t = f.sprite({"test/halves"}, {0, 1});
  t.drawMode = SpriteDrawMode::Tiled;
  t.size = {2.5f, 1};
  auto& panel = f.sprite({"test/panel"}, {0, -2});  // a 20 px dark border around cream
  panel.drawMode = SpriteDrawMode::Sliced;
  panel.size = {3, 1};
  f.frame();
  EXPECT_EQ(f.pixel(120 + 10, 680), 0x5A3A3Cu);
  EXPECT_EQ(f.pixel(120 + 30, 680), 0xFFF6E6u);
  EXPECT_EQ(f.pixel(270, 630 + 10), 0x5A3A3Cu);
  EXPECT_EQ(f.pixel(270, 630 + 30), 0xFFF6E6u);
  EXPECT_EQ(f.pixel(75, 430), kBlue);  // shifted by half: blue now on the left
  EXPECT_EQ(f.pixel(120, 430), kRed);
  for (int x : {275, 375, 475}) EXPECT_EQ(f.pixel(x, 330), kRed) << x;
  for (int x : {325, 425}) EXPECT_EQ(f.pixel(x, 330), kBlue) << x;
  EXPECT_NE(f.pixel(525, 330), kBlue);  // the last tile is cut at 2.5
  EXPECT_THROW(s.material.setFloat("_Progres", 1), NotFoundError);
  s.material.setFloat("_Progress", 0);
  s.material.scrollSpeed = {0.25f, 0};  // a quarter picture a second
  f.world->tick(2.0f);                  // half a picture since the start
  EXPECT_EQ(f.pixel(75, 430), kBlue);
  f.shot("/tmp/sprites_scroll.png");
}

TEST(Camera, FollowsTheVirtualCameraInsideTheBoundsAndSwitchesBounds) {
  World w;
  auto& renderer = w.addSystem<Renderer>(nullptr);
  renderer.setHeadlessSize({1080, 1920});
  w.addSystem<WorldPass>(w, renderer);
  auto& cam = w.create("Main Camera").add<Camera>();
  auto& virt = w.create("Virtual").add<VirtualCamera>();
  cam.virtualCamera = &virt;
  auto& small = w.create("Small").add<CameraBounds>();
  small.setRect({0, 0}, {20, 20});
  auto& big = w.create("Big").add<CameraBounds>();
  big.setRect({0, 0}, {40, 40});
  cam.setConfiner(&small);
  virt.size = 5;  // half height 5, half width 5 * 1080 / 1920
  const float hw = 5 * 1080.f / 1920.f;
  virt.object().setLocalPosition(Vec2{100, -3});
  w.tick(0.016f);
  EXPECT_FLOAT_EQ(cam.object().position().x, 10 - hw);
  EXPECT_FLOAT_EQ(cam.object().position().y, -3);
  EXPECT_FLOAT_EQ(cam.size, 5);
  cam.setConfiner(&big);
  w.tick(0.016f);
  EXPECT_FLOAT_EQ(cam.object().position().x, 20 - hw);
  virt.size = 12;  // taller than the small bounds: centred on them vertically
  cam.setConfiner(&small);
  virt.object().setLocalPosition(Vec2{-100, 100});
  w.tick(0.016f);
  EXPECT_FLOAT_EQ(cam.object().position().x, -10 + 12 * 1080.f / 1920.f);
  EXPECT_FLOAT_EQ(cam.object().position().y, 0);

  // A diamond: the corner of the view stops at the slanted edge.
  auto& diamond = w.create("Diamond").add<CameraBounds>();
  diamond.points = {{0, -10}, {10, 0}, {0, 10}, {-10, 0}};
  cam.setConfiner(&diamond);
  virt.size = 1;
  virt.object().setLocalPosition(Vec2{50, 50});
  w.tick(0.016f);
  Vec3 p = cam.object().position();
  EXPECT_NEAR(p.x + 1080.f / 1920.f + p.y + 1, 10, 1e-4);  // the top-right corner lies on x + y = 10
  EXPECT_NEAR(p.x, p.y, 1e-4);                             // the nearest such place to the wanted point

  Vec2 screen = cam.worldToScreen({p.x + 0.5f, p.y});
  EXPECT_FLOAT_EQ(screen.x, 540 + 0.5f * 1920 / 2);
  Vec2 back = cam.screenToWorld(screen);
  EXPECT_NEAR(back.x, p.x + 0.5f, 1e-4);
  EXPECT_NEAR(back.y, p.y, 1e-4);
  diamond.points = {{0, 0}, {10, 0}, {5, 1}, {10, 10}};
  EXPECT_THROW(diamond.check(), std::invalid_argument);
}

TEST(Sprites, LayoutsBuildSpritesGroupsMasksAndTheCameraRig) {
  Floor f;
  auto& layouts = f.world->addSystem<Layouts>(*f.world, Testing::sourceDir() + "/assets/layouts");
  registerRenderTypes(layouts);
  auto doc = LayoutDocument::parse(R"(<Scene><Object name="Salon">
  <Object name="Virtual" pos="0,0"><VirtualCamera size="4.8"/></Object>
  <Object name="Area"><CameraBounds size="8,12"/></Object>
  <Object name="Main Camera"><Camera follow="/Virtual" confiner="/Area"/></Object>
  <Object name="Figures"><SortingGroup ySort="true" order="2"/>
    <Object name="Chair" pos="0,-1"><Sprite sprite="test/stall" level="3" colors="seat=#0000FF" mode="sliced" size="2,1"/></Object>
  </Object>
  <Object name="Spa"><SpriteMask size="3,2"/></Object>
</Object></Scene>)",
                                   "scene.xml");
  layouts.build(*doc);
  f.frame();
  auto* cam = f.pass->camera();
  ASSERT_NE(cam, nullptr);
  EXPECT_FLOAT_EQ(cam->size, 4.8f);
  EXPECT_EQ(f.pixel(195, 555), kBlack);  // stretched to 2 x 1: the black quarter is 100 px wide
  EXPECT_EQ(f.pixel(345, 555), kBlue);
  auto bad = LayoutDocument::parse(
      R"(<Scene><Object name="X"><Sprite sprite="test/stall" mode="stretched"/></Object></Scene>)", "bad.xml");
  EXPECT_THROW(layouts.build(*bad), FileFormatError);
}

TEST(Sprites, FourHundredSpritesFrameTime) {
  Floor f;
  const char* names[] = {"test/button", "test/cat", "test/chair", "test/coin", "test/figure", "test/mirror"};
  Object& group = f.world->create("Figures");
  group.add<SortingGroup>().ySort = true;
  for (int i = 0; i < 400; ++i) f.sprite({names[i % 6]}, {-2.5f + (i % 20) * 0.26f, -4.5f + (i / 20) * 0.45f}, &group);
  f.frame();
  auto start = std::chrono::steady_clock::now();
  const int frames = 30;
  for (int i = 0; i < frames; ++i) {
    f.frame();
    SDL_RenderPresent(f.display->renderer());
  }
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
  EXPECT_EQ(f.pass->lastDrawn(), 400);
  EXPECT_EQ(f.renderer->lastBatches(), 1);
  std::printf("400 sprites: %d batch(es), %.2f ms a frame offscreen\n", f.renderer->lastBatches(), ms);
  f.shot("/tmp/sprites_400.png");
}
