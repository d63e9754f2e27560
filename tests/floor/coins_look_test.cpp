// The shipped pickups and bubble drawn with their real art: a coin lands where the hop ends and shows its colour,
// the bubble reads over the speaker's head and grows for a long line, and a collected coin's icon flies to its
// counter on the HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>

#include "../engine/screen_fixture.hpp"
#include "core/utils/game_services.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/anim/skeletons.hpp"
#include "engine/core/layout.hpp"
#include "engine/physics/colliders.hpp"
#include "engine/platform/clock.hpp"
#include "engine/pool/object_pool.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/render/render_types.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/world_pass.hpp"
#include "engine/text/text_engine.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "floor/game_context.hpp"
#include "floor/pickups/coin_thrower.hpp"
#include "floor/pickups/drop_coin.hpp"
#include "floor/register_floor_types.hpp"
#include "floor/speech/dialog_box.hpp"
#include "floor/speech/dialog_manager.hpp"

using namespace Lumen;
using namespace Lumen::Engine;

namespace {
// Within a few steps of each channel.
bool near(uint32_t got, uint32_t want) {
  // Only the low three bytes are compared; the top one is ignored. A difference of 24 still
  // passes, so 0xD9 matches 0xC1 but not 0xC0. The casts come before the subtraction because
  // unsigned values would wrap instead of going negative.
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((got >> shift) & 0xff) - static_cast<int>((want >> shift) & 0xff)) > 24) return false;
  return true;
}
// The floor's drawing, text, layout and pool systems over a phone-shaped screen, with the real art.
struct LookWorld {
  Testing::Screen s{540, 960};
  // A reference into the screen, so `s` has to be declared first.
  World& w = *s.world;
  SimulatedClock clk{LocalTime{}};
  char dir[32] = "/tmp/lumen-pickups-XXXXXX";
  // mkdtemp writes the real name into `dir` and returns it. Members initialise in the order they
  // are declared, so `dir` and `clk` must stay above this one, and the destructor later removes
  // the directory under the name written here.
  Preferences::Opening opened = Preferences::open(mkdtemp(dir), clk);
  // A fixed seed, so whatever draws on this generator repeats from run to run.
  Random rng{3};
  Layouts* layouts = nullptr;
  WorldPass* pass = nullptr;

  LookWorld() {
    w.addSystem<GameServices>(rng, *opened.store);
    layouts = &w.addSystem<Layouts>(w, LUMEN_SOURCE_DIR "/assets/layouts");
    auto& sprites = w.addSystem<SpriteLibrary>(*s.renderer, LUMEN_SOURCE_DIR "/assets/art");
    sprites.setDensity(0.5f);
    pass = &w.addSystem<WorldPass>(w, *s.renderer);
    // The pointer itself is captured, so `pass` must be set before this line. The view is asked
    // for at each call and not stored, and the UI system below reads it from the same pass.
    w.addSystem<Colliders>(w, *s.input, [p = pass] { return p->view(); });
    w.addSystem<TextEngine>(s.renderer, LUMEN_SOURCE_DIR "/assets/fonts");
    auto& ui = w.addSystem<UiSystem>(w);
    // `sprites` is a reference already, so capturing it by reference reaches the library held by
    // the world and not a local that ends with this constructor.
    ui.spriteResolver = [&sprites](const std::string& name) { return &sprites.get(name); };
    ui.worldView = [p = pass] { return p->view(); };
    w.addSystem<Tweens>(w);
    w.addSystem<ObjectPool>(w, *layouts);
    w.addSystem<Skeletons>(w, LUMEN_SOURCE_DIR "/assets/skeletons", spritesFrom(sprites));
    // The registrations come before any build(), which has to turn element names into these types.
    registerRenderTypes(*layouts);
    registerUiTypes(*layouts);
    registerPhysicsTypes(*layouts);
    registerAnimTypes(*layouts);
    registerFloorTypes(*layouts);
  }
  ~LookWorld() {
    // The scene goes while the generator, the preferences and the clock still exist. After this
    // body the members are destroyed in reverse order, so the screen and its world go last.
    s.world->clearScene();
    std::filesystem::remove_all(dir);
  }
  void build(const char* scene) {
    layouts->build(*LayoutDocument::parse(scene, "look.xml"));
    // One frame runs before the caller reads any positions or rectangles.
    s.frame();
  }
};

}  // namespace

// The parts share one scene and depend on their order: pickups and a bubble are made, the hops
// finish, pixels are read, bubble heights are compared, and only then does the thrower get its HUD
// references for the icon flights.
TEST(FloorPickupsDrawn, CoinsLandBubblesReadAndIconsReachTheirCounter) {
  LookWorld look;
  Testing::Screen& s = look.s;
  World& w = look.w;
  WorldPass& pass = *look.pass;
  look.build(R"(<Scene>
  <Object name="Camera"><VirtualCamera size="4.5"/><Camera size="4.5"/></Object>
  <Object name="Tiles" pos="-6,-9"><Sprite sprite="playground/floor" mode="tiled" size="12,16" layer="-10"/></Object>
  <Object name="Ann" pos="-0.6,-1.5"><Skeleton data="people/person" animation="daiji"/></Object>
  <Object name="Bob" pos="1.4,-3.5"/>
  <Object name="SceneUI" scale="0.01"><Canvas mode="world"/><RectTransform size="0,0"/></Object>
  <Object name="Context"><GameContext sceneUIPanel="../SceneUI"/></Object>
  <Object name="Coins"><CoinThrower/></Object>
  <Object name="Dialogs"><DialogManager/></Object>
  <Object name="HUD"><Canvas referenceResolution="1080,1920" match="0.5"/><RectTransform anchors="stretch"/>
    <Object name="Silver"><RectTransform anchor="0,1" pivot="0,1" position="40,-40" size="90,90"/><Image sprite="ui/icon_silver"/></Object>
  </Object>
</Scene>)");
  DialogManager::Instance->stopAllRoutines();  // no tables here for the chatter
  auto* thrower = CoinThrower::Instance;
  thrower->ThrowCoin(10, "200", {0.5f, -0.3f, 0}, true);
  thrower->ThrowCoin(10, "200", {0.5f, -0.9f, 0}, true);
  thrower->ThrowRareCurrency(3, {0.5f, -2.8f, 0}, true);
  thrower->ThrowPrestige(3, {1.2f, -0.4f, 0}, false);
  DialogManager::Instance->Create(*w.find("Ann"), "Something bold!", 30);
  // Fifty frames make about 0.83 seconds, a little more than the 0.75 that the coin tests allow
  // for a hop.
  for (int i = 0; i < 50; ++i) s.frame(1 / 60.f);
  // Colours are looked for a quarter unit above the object's position, not at the position itself.
  auto screenOf = [&](Vec3 p) { return pass.view().toScreen({p.x, p.y + 0.25f}); };
  Vec2 silver = screenOf(thrower->coins[0]->object().position());
  // Only silver coins are in the thrower's list, so the gold one is found by its name under the
  // thrower.
  Vec2 gold = screenOf(w.find("Coins/RareCoin")->position());
  // The throw started at x 0.5, so the coin lies between 2.0 and 2.3; 1.95 leaves a small margin.
  EXPECT_GT(silver.x, pass.view().toScreen({1.95f, 0}).x);  // hopped 1.5 to 1.8 to the right
  // Around each coin, its face's colours.
  auto count = [&](Vec2 at, uint32_t colour) {
    int n = 0;
    // Every second pixel from -20 to 20 gives 21 x 21 = 441 samples, so the limit of 60 below asks
    // for about a seventh of them.
    for (int dy = -20; dy <= 20; dy += 2)
      for (int dx = -20; dx <= 20; dx += 2)
        n += near(s.pixel(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy), colour) ? 1 : 0;
    return n;
  };
  // The two silver shades differ by at most 21 in a channel, so one sample can count for both. The
  // two gold ones are 62 apart in blue, so there a sample counts once at most.
  EXPECT_GT(count(silver, 0xD9DEE6) + count(silver, 0xEEF1F5), 60);
  EXPECT_GT(count(gold, 0xFFC94D) + count(gold, 0xFFDC8B), 60);
  Vec3 head = w.find("Ann")->position();
  Vec2 bubble = pass.view().toScreen({head.x - 1.1f, head.y + 2.5f});  // the bubble's left part, between the words
  EXPECT_TRUE(near(s.pixel(static_cast<int>(bubble.x), static_cast<int>(bubble.y)), 0xFFFFFF));
  // A long line makes its bubble taller rather than its words smaller; the next short line gets the usual bubble.
  auto bubbleOf = [&](const char* who) -> DialogBox& {
    // Entries may be empty, hence the check on `b`. The first bubble that follows the speaker
    // wins, and having none throws, so the test stops with the speaker's name instead of using a
    // null.
    for (auto& b : DialogManager::Instance->aliveDialogBox)
      if (b && b->follow.get() == w.find(who)) return *b;
    throw std::runtime_error(std::string("no bubble over ") + who);
  };
  // Copied as a number before any other bubble is made, to serve as the measure for both of Bob's.
  const float usual = bubbleOf("Ann").object().require<RectTransform>().rect().h;
  DialogManager::Instance->Create(*w.find("Bob"),
                                  "Meine Cousine war hier beim Friseur und hat sich eine Woche später verlobt.", 30);
  // The new bubble needs a frame before its layout and rectangle can be read.
  s.frame(1 / 60.f);
  // This refers into Bob's present bubble, so it is read before the next Create for him.
  const Text& said = *bubbleOf("Bob").dialogText;
  EXPECT_GT(bubbleOf("Bob").object().require<RectTransform>().rect().h, usual + 20);
  // Together with the next check this shows how the line was made to fit: nothing spills over and
  // the font kept its styled size, so the extra height did the work.
  EXPECT_FALSE(said.lastLayout().overflows);
  EXPECT_EQ(said.lastLayout().usedSize, said.style.size);
  DialogManager::Instance->Create(*w.find("Bob"), "Hi!", 30);
  s.frame(1 / 60.f);
  // The comparison is exact, so no part of the long line's growth may remain. It also needs the
  // long bubble to be no longer the first one found for Bob.
  EXPECT_EQ(bubbleOf("Bob").object().require<RectTransform>().rect().h, usual);
  // The scene left these fields unset; the flights below need the layer to fly in and the counter
  // to aim at.
  thrower->coinUI = w.find("HUD/Silver");
  thrower->mainUIRectTransform = w.find("HUD");
  thrower->incomeTextPanel = w.find("HUD");
  Object& c = thrower->coins[0]->object();
  thrower->ShowIncomeText(c, 45);
  thrower->FlyCoinToUI(c);
  // The start need not be a coin: this icon takes off from Ann.
  thrower->FlyCoinToUI(*w.find("Ann"));
  s.frame(1 / 60.f);
  Rect counter = w.find("HUD/Silver")->require<RectTransform>().screenRect();
  Vec2 goal{counter.x + counter.w / 2, counter.y + counter.h / 2};
  // Starts huge, so the check below fails if no icon was ever seen.
  float nearest = 1e9f;
  // The smallest distance over all frames is kept, because an icon is gone once it has arrived and
  // the last frame alone would show nothing.
  for (int i = 0; i < 50; ++i) {
    s.frame(1 / 60.f);
    for (Object* o : w.find("HUD")->children())
      if (o->name() == "FlyIcon") {
        Rect r = o->require<RectTransform>().screenRect();
        nearest = std::min(nearest, glm::length(Vec2{r.x + r.w / 2, r.y + r.h / 2} - goal));
      }
  }
  EXPECT_LT(nearest, 30);  // the icons end over their counter, then go back to the pool
  EXPECT_EQ(w.system<ObjectPool>().liveCount("Prefabs/Floor/Pickups/FlyIcon"), 0u);
}

// A bubble over a guest beside a column of screen buttons keeps out from under the buttons, its tail still over the
// head; below the column, or with the column hidden, it keeps only to the screen.
TEST(FloorPickupsDrawn, BubblesKeepClearOfTheButtonColumns) {
  LookWorld look;
  World& w = look.w;
  // The screen is half the reference size both ways, so a canvas unit is half a pixel: the icon
  // column covers 80 pixels from the left edge, from 100 to 550 below the top.
  look.build(R"(<Scene>
  <Object name="Camera"><VirtualCamera size="7.5"/><Camera size="7.5"/></Object>
  <Object name="Ann" pos="-2.5,-1"/>
  <Object name="Bob" pos="-2.5,-5"/>
  <Object name="SceneUI" scale="0.01"><Canvas mode="world"/><RectTransform size="0,0"/></Object>
  <Object name="Context"><GameContext sceneUIPanel="../SceneUI"/></Object>
  <Object name="Dialogs"><DialogManager/></Object>
  <Object name="HUD"><Canvas referenceResolution="1080,1920" match="0.5"/><RectTransform anchors="stretch"/>
    <Object name="LeftMenu"><RectTransform anchorMin="0,0" anchorMax="0,1" pivot="0,0.5" size="160,0"/>
      <Object name="Icon"><RectTransform anchor="0,1" pivot="0,1" position="0,-200" size="160,900"/><Image sprite="ui/icon_silver"/></Object>
    </Object>
  </Object>
</Scene>)");
  DialogManager::Instance->stopAllRoutines();
  // Taken while the menu is shown and kept as a copy, so it still serves after the menu is hidden.
  const Rect column = w.find("HUD/LeftMenu/Icon")->require<RectTransform>().screenRect();
  auto bubbleOver = [&](const char* who) {
    // Every speaker gets the same words, so differences between the bubbles come from where they
    // stand and not from their text.
    DialogManager::Instance->Create(*w.find(who), "Something bold!", 30);
    look.s.frame();
    for (auto& b : DialogManager::Instance->aliveDialogBox)
      if (b && b->follow.get() == w.find(who)) return b.get();
    throw std::runtime_error(std::string("no bubble over ") + who);
  };
  DialogBox* ann = bubbleOver("Ann");
  const Rect beside = ann->object().require<RectTransform>().screenRect();
  EXPECT_GE(beside.x, column.x + column.w);
  const Rect tail = ann->object().find("Tail")->require<RectTransform>().screenRect();
  // Only x is used, so the height given here does not matter. The tail must stay within 2 pixels
  // of the speaker even though its bubble was pushed aside.
  const float head = look.pass->view().toScreen({-2.5f, 0}).x;
  EXPECT_NEAR(tail.x + tail.w / 2, head, 2);
  // Bob has the same x as Ann and stands lower, so height alone decides that his bubble may reach
  // into the column's width.
  const Rect below = bubbleOver("Bob")->object().require<RectTransform>().screenRect();
  EXPECT_LT(below.x, column.x + column.w);
  EXPECT_GE(below.x, 0);
  // The parent is switched off, not the icon, so the column has to count as hidden through its
  // parent. Create then runs again for Ann, and her new bubble is placed under the changed HUD.
  w.find("HUD/LeftMenu")->setActive(false);
  const Rect open = bubbleOver("Ann")->object().require<RectTransform>().screenRect();
  EXPECT_LT(open.x, column.x + column.w);
  EXPECT_GE(open.x, 0);
}
