// The UI toolkit: rectangles and canvas scaling, hits and blocking, controls, scrolling, layout groups and
// the image modes, driven through real pointer events on an offscreen window.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/layout.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/text/text_engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_system.hpp"
#include "screen_fixture.hpp"

using namespace Lumen::Engine;

namespace {

struct UiScreen : Testing::Screen {
  UiSystem* ui;
  Object* root;
  Canvas* canvas;
  explicit UiScreen(int w = 540, int h = 960) : Screen(w, h) {
    ui = &world->addSystem<UiSystem>(*world);
    root = &world->create("Canvas");
    canvas = &root->add<Canvas>();
  }
  // A rectangle centred at `pos` (canvas pixels from the parent's centre) of this size.
  Object& box(const std::string& name, Object* parent, Vec2 pos, Vec2 size) {
    Object& o = world->create(name, parent ? parent : root);
    auto& rt = RectTransform::of(o);
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return o;
  }
  Object& panel(const std::string& name, Object* parent, Vec2 pos, Vec2 size, uint32_t rgb) {
    Object& o = box(name, parent, pos, size);
    o.add<ColorRect>().color = Color::rgb(rgb);
    return o;
  }
  void drag(Vec2 from, Vec2 to, int steps) {
    mouse(SDL_MOUSEBUTTONDOWN, from.x, from.y);
    frame();
    for (int i = 1; i <= steps; ++i) {
      Vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
      mouse(SDL_MOUSEMOTION, p.x, p.y);
      frame();
    }
    mouse(SDL_MOUSEBUTTONUP, to.x, to.y);
    frame();
  }
  void type(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    input->feed(e);
  }
  void key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    input->feed(e);
  }
};

// A texture of one colour, or a rounded frame with an outline for the nine-slice look.
std::unique_ptr<Texture> solidTexture(SDL_Renderer* r, int size, uint32_t rgba) {
  std::vector<uint32_t> px(static_cast<size_t>(size * size), rgba);
  return std::make_unique<Texture>(r, size, size, px.data(), "solid");
}

uint32_t abgr(uint32_t rgb) {  // RGBA8 bytes in memory order on a little-endian machine
  return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

std::unique_ptr<Texture> frameTexture(SDL_Renderer* r) {
  const int n = 64;
  const float radius = 20, outline = 4;
  std::vector<uint32_t> px(n * n, 0);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float cx = std::clamp(x + 0.5f, radius, n - radius), cy = std::clamp(y + 0.5f, radius, n - radius);
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      if (d <= radius) px[static_cast<size_t>(y * n + x)] = abgr(d > radius - outline ? 0x5A3A3C : 0xFFF5E4);
    }
  return std::make_unique<Texture>(r, n, n, px.data(), "frame");
}

Sprite spriteOf(const Texture& t, float border = 0) {
  Sprite s;
  s.texture = &t;
  s.region = {0, 0, static_cast<float>(t.width()), static_cast<float>(t.height())};
  s.size = {s.region.w, s.region.h};
  s.border = {border, border, border, border};
  return s;
}

}  // namespace

TEST(UiLayout, AnchorsAndCanvasScalingGiveTheSameLayoutOnEveryScreen) {
  struct Case {
    int w, h;
    float match;
    float scale;
    bool expand = false;
  };
  // Expanding fits the whole reference on the screen: by the width on a tall screen, by the height on a wide one.
  const Case cases[] = {{540, 960, 0, 0.5f},
                        {540, 960, 1, 0.5f},
                        {1080, 2400, 0, 1},
                        {1080, 2400, 1, 1.25f},
                        {1080, 2400, 0.5f, std::sqrt(1.25f)},
                        {540, 1200, 1, 0.5f, true},
                        {720, 960, 0, 0.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match << " expand " << c.expand);
    UiScreen s(c.w, c.h);
    s.canvas->match = c.match;
    s.canvas->expand = c.expand;
    // A 200x100 badge in the top-right corner, 20 in from both edges.
    Object& badge = s.panel("Badge", nullptr, {-20, -20}, {200, 100}, 0x3366CC);
    auto& b = badge.require<RectTransform>();
    b.anchorMin = b.anchorMax = b.pivot = {1, 1};
    // A bar stretched along the bottom with 10 of margin, 80 high.
    Object& bar = s.panel("Bar", nullptr, {0, 10}, {-20, 80}, 0xCC3333);
    auto& r = bar.require<RectTransform>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0};
    r.pivot = {0.5f, 0};
    s.frame();
    EXPECT_NEAR(s.canvas->scaleFactor(), c.scale, 1e-4);
    float k = c.scale, W = static_cast<float>(c.w), H = static_cast<float>(c.h);
    Rect got = b.screenRect();
    EXPECT_NEAR(got.x, W - 220 * k, 0.01);
    EXPECT_NEAR(got.y, 20 * k, 0.01);
    EXPECT_NEAR(got.w, 200 * k, 0.01);
    EXPECT_NEAR(got.h, 100 * k, 0.01);
    Rect bb = r.screenRect();
    EXPECT_NEAR(bb.x, 10 * k, 0.01);
    EXPECT_NEAR(bb.w, W - 20 * k, 0.01);
    EXPECT_NEAR(bb.y + bb.h, H - 10 * k, 0.01);
    EXPECT_EQ(s.pixel(static_cast<int>(W - 120 * k), static_cast<int>(70 * k)), 0x3366CCu);
    EXPECT_EQ(s.pixel(static_cast<int>(W / 2), static_cast<int>(H - 50 * k)), 0xCC3333u);
  }
}

TEST(UiLayout, SafeAreaScaleAndLocalMovesFollowTheRectangle) {
  UiScreen s;
  s.ui->safeAreaSource = [] { return Rect{0, 40, 540, 880}; };
  Object& safe = s.world->create("Safe", s.root);
  safe.add<SafeArea>();
  Object& top = s.panel("Top", &safe, {0, 0}, {100, 50}, 0x00AA00);
  auto& t = top.require<RectTransform>();
  t.anchorMin = t.anchorMax = {0.5f, 1};
  t.pivot = {0.5f, 1};
  s.frame();
  Rect sr = safe.require<RectTransform>().screenRect();
  EXPECT_NEAR(sr.y, 40, 0.01);
  EXPECT_NEAR(sr.h, 880, 0.01);
  EXPECT_NEAR(sr.w, 540, 0.01);
  EXPECT_NEAR(t.screenRect().y, 40, 0.01);
  // A window popping in scales around its pivot; a tween moving the local position moves the offset.
  top.setLocalScale(0.6f);
  top.setLocalPosition(top.localPosition() + Vec3{0, -100, 0});
  s.frame();
  Rect r = t.screenRect();
  EXPECT_NEAR(r.w, 30, 0.01);
  EXPECT_NEAR(r.y, 90, 0.01);
  EXPECT_NEAR(r.x + r.w / 2, 270, 0.01);
  EXPECT_EQ(t.anchoredPosition, (Vec2{0, -100}));
}

TEST(UiEvents, TopmostGraphicTakesThePressAndBlockersFiltersAndMasksDecide) {
  UiScreen s;
  std::vector<std::string> clicks;
  auto button = [&](const std::string& name, Vec2 pos, Vec2 size, Object* parent = nullptr) -> Object& {
    Object& o = s.panel(name, parent, pos, size, 0xFFFFFF);
    o.add<Button>().onClick.add([&clicks, name] { clicks.push_back(name); });
    return o;
  };
  Object& under = button("Under", {0, 0}, {400, 400});
  Object& over = button("Over", {100, 0}, {400, 400});
  s.frame();
  s.tap(300, 480);  // both are here: the later sibling is on top
  s.tap(200, 480);  // only the first
  EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Under"}));

  clicks.clear();
  auto& group = over.add<CanvasGroup>();
  group.blocksRaycasts = false;
  s.tap(300, 480);
  group.blocksRaycasts = true;
  group.interactable = false;  // still blocks, but does not click
  s.tap(300, 480);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Under"}));
  over.setActive(false);

  // A dimming mask over everything with a hole over one control.
  clicks.clear();
  Object& hole = s.box("Hole", nullptr, {-100, 0}, {100, 100});
  Object& mask = s.panel("Mask", nullptr, {0, 0}, {1080, 1920}, 0x000000);
  mask.require<ColorRect>().color.a = 0.5f;
  mask.add<TapFilter>().target = Handle<Object>(&hole);
  s.frame();
  s.tap(220, 480);  // inside the hole: reaches the button below
  s.tap(300, 480);  // outside: the mask takes it
  EXPECT_EQ(clicks, (std::vector<std::string>{"Under"}));
  EXPECT_TRUE(s.input->isOverUI({300, 480}));
  mask.require<TapFilter>().target.reset();
  s.tap(220, 480);
  EXPECT_EQ(clicks.size(), 1u);
  mask.setActive(false);
  (void)under;

  // A control clipped away by a mask is not hit where it is not drawn.
  clicks.clear();
  Object& view = s.box("View", nullptr, {0, 400}, {200, 200});
  view.add<RectMask>();
  button("Clipped", {150, 0}, {200, 200}, &view);
  s.frame();
  s.tap(270 + 80, 280);  // inside the button, outside the view
  s.tap(270 + 30, 280);  // inside both
  EXPECT_EQ(clicks, (std::vector<std::string>{"Clipped"}));
  EXPECT_FALSE(s.input->isOverUI({10, 10}));
}

TEST(UiEvents, ClicksBubbleToTheNearestHandlerAndListenersEndWithTheirOwner) {
  UiScreen s;
  Object& b = s.panel("Button", nullptr, {0, 0}, {300, 100}, 0xFFFFFF);
  auto& button = b.add<Button>();
  Object& icon = s.panel("Icon", &b, {0, 0}, {50, 50}, 0xFF0000);
  Object& owner = s.world->create("Owner");
  auto& ownerComp = owner.add<CanvasGroup>();
  int plain = 0, owned = 0;
  button.onClick.add([&] { ++plain; });
  button.onClick.add([&] { ++owned; }, &ownerComp);
  button.onClick.add([] { throw std::runtime_error("listener failed"); });
  s.frame();
  int before = Log::errorCount();
  s.tap(270, 480);  // on the icon, which has no handler of its own
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(owned, 1);
  EXPECT_EQ(Log::errorCount(), before + 1);
  owner.destroy();
  s.frame();
  s.tap(270, 480);
  EXPECT_EQ(plain, 2);
  EXPECT_EQ(owned, 1);

  // A child that only wants the press (to pick something up) still lets the button under it click.
  struct Presser : Component, PointerDownHandler {
    int downs = 0;
    void onPointerDown(PointerData&) override { ++downs; }
  };
  auto& presser = icon.add<Presser>();
  s.tap(270, 480);
  EXPECT_EQ(presser.downs, 1);
  EXPECT_EQ(plain, 3);
}

namespace {
struct ScrollList {
  Object* view;
  ScrollRect* scroll;
  RectTransform* content;
  Button* first;
  int clicks = 0;
};
// A 400x400 view over a 400x1600 column of ten 150-high buttons, at the screen's centre.
ScrollList makeList(UiScreen& s) {
  ScrollList l;
  l.view = &s.panel("Scroll", nullptr, {0, 0}, {400, 400}, 0xEEEEEE);
  l.scroll = &l.view->add<ScrollRect>();
  Object& content = s.box("Content", l.view, {0, 0}, {0, 0});
  l.content = &content.require<RectTransform>();
  l.content->anchorMin = {0, 1};
  l.content->anchorMax = {1, 1};
  l.content->pivot = {0.5f, 1};
  auto& col = content.add<VerticalLayoutGroup>();
  col.spacing = 10;
  col.padding = {0, 0, 0, 0};
  content.add<ContentSizeFitter>().fitHeight = true;
  l.scroll->content = Handle<Object>(&content);
  for (int i = 0; i < 10; ++i) {
    Object& row = s.panel("Row" + std::to_string(i), &content, {0, 0}, {400, 150}, i % 2 ? 0x88AACC : 0xCCAA88);
    auto& b = row.add<Button>();
    if (i == 0) l.first = &b;
  }
  return l;
}
}  // namespace

TEST(UiScroll, ATapClicksButADragScrollsAndCancelsTheButton) {
  UiScreen s;
  ScrollList l = makeList(s);
  l.first->onClick.add([&] { ++l.clicks; });
  s.frame();
  EXPECT_EQ(l.content->size().y, 1590);
  s.tap(270, 400);  // on the first row, which spans 380..455 on screen
  EXPECT_EQ(l.clicks, 1);

  s.mouse(SDL_MOUSEBUTTONDOWN, 270, 400);
  s.frame();
  EXPECT_TRUE(l.first->isPressed());
  for (int i = 1; i <= 6; ++i) {
    s.mouse(SDL_MOUSEMOTION, 270, 400.f - 10.f * i);
    s.frame();
  }
  EXPECT_FALSE(l.first->isPressed());  // the scroll view took the press
  EXPECT_TRUE(l.scroll->isDragging());
  s.mouse(SDL_MOUSEBUTTONUP, 270, 340);
  s.frame();
  EXPECT_EQ(l.clicks, 1);
  // 60 screen pixels upwards are 120 canvas pixels of scrolling.
  EXPECT_NEAR(l.content->anchoredPosition.y, 120, 20);
}

TEST(UiScroll, InertiaSettlesAndTheEndsPullBack) {
  UiScreen s;
  ScrollList l = makeList(s);
  s.frame();
  s.drag({270, 560}, {270, 440}, 4);  // a quick flick upwards
  float atRelease = l.content->anchoredPosition.y;
  EXPECT_GT(l.scroll->velocity().y, 100);
  for (int i = 0; i < 30; ++i) s.frame();
  EXPECT_GT(l.content->anchoredPosition.y, atRelease + 20);  // it coasts on
  for (int i = 0; i < 600; ++i) s.frame();
  EXPECT_EQ(l.scroll->velocity(), (Vec2{0, 0}));
  float rest = l.content->anchoredPosition.y;
  s.frame();
  EXPECT_EQ(l.content->anchoredPosition.y, rest);
  EXPECT_GE(rest, atRelease);
  EXPECT_LE(rest, 1590 - 400);

  // Pulled down past the top: it follows less than the pointer, then springs back to the top.
  l.scroll->setNormalizedPosition({0, 1});
  s.frame();
  EXPECT_NEAR(l.content->anchoredPosition.y, 0, 0.01);
  s.drag({270, 400}, {270, 550}, 10);
  EXPECT_LT(l.content->anchoredPosition.y, 0);
  EXPECT_GT(l.content->anchoredPosition.y, -300);
  for (int i = 0; i < 120; ++i) s.frame();
  EXPECT_NEAR(l.content->anchoredPosition.y, 0, 0.5);
  EXPECT_NEAR(l.scroll->verticalNormalizedPosition(), 1, 0.01);

  // The wheel moves it a notch at a time.
  SDL_Event w{};
  w.type = SDL_MOUSEWHEEL;
  w.wheel.preciseY = -1;
  s.mouse(SDL_MOUSEMOTION, 270, 480);
  s.input->feed(w);
  s.frame();
  EXPECT_NEAR(l.content->anchoredPosition.y, 60, 0.01);
}

TEST(UiControls, SliderFollowsPressAndDrag) {
  UiScreen s;
  Object& sl = s.panel("Slider", nullptr, {0, 0}, {800, 60}, 0xDDDDDD);
  auto& slider = sl.add<Slider>();
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  Object& fill = s.panel("Fill", &sl, {0, 0}, {0, 0}, 0x44AA44);
  Object& area = s.box("Area", &sl, {0, 0}, {0, 0});
  area.require<RectTransform>().stretch();
  Object& handle = s.panel("Handle", &area, {0, 0}, {40, 80}, 0x333333);
  slider.fill = Handle<Object>(&fill);
  slider.handle = Handle<Object>(&handle);
  std::vector<float> values;
  slider.onValueChanged.add([&](float v) { values.push_back(v); });
  s.frame();
  // The slider spans 70..470 on screen.
  s.drag({170, 480}, {370, 480}, 5);
  EXPECT_EQ(slider.value(), 8);
  EXPECT_EQ(values.front(), 3);  // 2.5 rounds to 3
  s.drag({370, 480}, {900, 480}, 3);
  EXPECT_EQ(slider.value(), 10);
  s.frame();
  EXPECT_FLOAT_EQ(fill.require<RectTransform>().anchorMax.x, 1);
  EXPECT_NEAR(handle.require<RectTransform>().screenRect().x + 10, 470, 0.01);
  slider.interactable = false;
  s.drag({100, 480}, {120, 480}, 2);
  EXPECT_EQ(slider.value(), 10);
}

TEST(UiControls, ToggleGroupKeepsOneOn) {
  for (bool allowOff : {false, true}) {
    SCOPED_TRACE(allowOff);
    UiScreen s;
    Object& g = s.box("Group", nullptr, {0, 0}, {600, 100});
    auto& group = g.add<ToggleGroup>();
    group.allowSwitchOff = allowOff;
    std::vector<Toggle*> t;
    for (int i = 0; i < 3; ++i) {
      Object& o = s.panel("T" + std::to_string(i), &g, {-200.f + 200.f * i, 0}, {180, 100}, 0xFFFFFF);
      Object& check = s.panel("Check", &o, {0, 0}, {40, 40}, 0x00AA00);
      t.push_back(&o.add<Toggle>());
      t.back()->graphic = Handle<Object>(&check);
      t.back()->setGroup(&group);
    }
    t[0]->setIsOn(true);
    s.frame();
    s.tap(270, 480);  // the middle one
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_TRUE(t[1]->isOn());
    EXPECT_FALSE(t[2]->isOn());
    EXPECT_EQ(group.activeToggle(), t[1]);
    EXPECT_FALSE(t[0]->graphic->activeSelf());
    s.tap(270, 480);
    EXPECT_EQ(t[1]->isOn(), !allowOff);
    EXPECT_EQ(group.anyOn(), !allowOff);
  }
}

TEST(UiControls, InputFieldTypesWithinItsLimitAndTypeAndSubmits) {
  UiScreen s;
  s.world->addSystem<TextEngine>(s.renderer);
  Object& f = s.panel("Field", nullptr, {0, 0}, {600, 100}, 0xFFFFFF);
  auto& field = f.add<InputField>();
  Object& label = s.box("Text", &f, {0, 0}, {0, 0});
  label.require<RectTransform>().stretch();
  auto& text = label.add<Text>();
  Object& hint = s.box("Placeholder", &f, {0, 0}, {560, 80});
  field.textObject = Handle<Object>(&label);
  field.placeholder = Handle<Object>(&hint);
  field.characterLimit = 4;
  field.contentType = ContentType::Integer;
  std::vector<std::string> submitted;
  field.onSubmit.add([&](const std::string& v) { submitted.push_back(v); });
  s.frame();
  s.type("12");
  s.frame();
  EXPECT_EQ(field.text(), "");  // not focused yet
  s.tap(270, 480);
  EXPECT_TRUE(field.isFocused());
  s.type("1-2a3");
  s.frame();
  s.type("456");
  s.frame();
  EXPECT_EQ(field.text(), "1234");
  EXPECT_EQ(text.text(), "1234");
  EXPECT_FALSE(hint.activeSelf());
  s.key(SDLK_BACKSPACE);
  s.frame();
  EXPECT_EQ(field.text(), "123");
  s.key(SDLK_RETURN);
  s.frame();
  EXPECT_EQ(submitted, (std::vector<std::string>{"123"}));
  EXPECT_FALSE(field.isFocused());

  // Plain text counts characters, not bytes; a press elsewhere ends the editing.
  field.contentType = ContentType::Standard;
  field.setText("");
  std::vector<std::string> ended;
  field.onEndEdit.add([&](const std::string& v) { ended.push_back(v); });
  s.tap(270, 480);
  s.type("héllo");
  s.frame();
  EXPECT_EQ(field.text(), "héll");
  EXPECT_EQ(utf8Length(field.text()), 4u);
  s.tap(20, 20);
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"héll"}));
  EXPECT_TRUE(field.caret() && !field.caret()->activeSelf());
}

TEST(UiControls, DropdownOpensOverEverythingAndPicks) {
  UiScreen s;
  s.world->addSystem<TextEngine>(s.renderer);
  Object& d = s.panel("Language", nullptr, {0, 0}, {400, 80}, 0xFFFFFF);
  auto& dropdown = d.add<Dropdown>();
  dropdown.options = {"English", "Türkçe", "ไทย"};
  Object& list = s.panel("List", &d, {0, -200}, {400, 300}, 0xF0F0F0);
  list.add<VerticalLayoutGroup>();
  dropdown.list = Handle<Object>(&list);
  dropdown.makeItem = [&](Object& content, int) -> Object& {
    Object& item = s.panel("Item", &content, {0, 0}, {400, 100}, 0xFFFFFF);
    item.add<Toggle>();
    s.box("Label", &item, {0, 0}, {300, 80}).add<Text>();
    return item;
  };
  Object& later = s.panel("Later", nullptr, {0, -250}, {600, 100}, 0x0000FF);  // drawn after the dropdown
  later.add<Button>();
  std::vector<int> picked;
  dropdown.onValueChanged.add([&](int v) { picked.push_back(v); });
  s.frame();
  EXPECT_FALSE(list.activeSelf());
  s.tap(270, 480);
  ASSERT_TRUE(dropdown.isOpen());
  s.frame();
  // The list lies over the later sibling, and its second item takes the tap.
  EXPECT_EQ(s.pixel(270, 580), 0xFFFFFFu);
  s.tap(270, 580);
  EXPECT_EQ(picked, (std::vector<int>{1}));
  EXPECT_FALSE(dropdown.isOpen());
  // A tap outside the open list only closes it.
  s.tap(270, 480);
  s.tap(20, 20);
  EXPECT_FALSE(dropdown.isOpen());
  EXPECT_EQ(picked.size(), 1u);
}

TEST(UiLayout, GroupsPlaceChildrenAndTheFitterGrowsWithThem) {
  UiScreen s;
  Object& bag = s.box("Bag", nullptr, {0, 0}, {500, 0});
  auto& grid = bag.add<GridLayoutGroup>();
  grid.cellSize = {100, 100};
  grid.spacing = {10, 10};
  grid.padding = {20, 20, 20, 20};
  grid.childAlignment = Alignment::UpperCenter;
  bag.add<ContentSizeFitter>().fitHeight = true;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(&RectTransform::of(s.world->create("Cell", &bag)));
  s.frame();
  auto& bagRect = bag.require<RectTransform>();
  EXPECT_EQ(grid.grid(7, 460), (std::pair<int, int>{4, 2}));
  EXPECT_FLOAT_EQ(bagRect.size().y, 250);
  Rect bagTopLeft{bagRect.rect().x, bagRect.rect().y + bagRect.rect().h, 0, 0};
  auto cellAt = [&](int i) {  // the cell's top-left corner from the bag's top-left, y downwards
    Vec2 c = Vec2{cells[i]->object().localPosition()} + Vec2{cells[i]->rect().x, cells[i]->rect().y + 100};
    return Vec2{c.x - bagTopLeft.x, bagTopLeft.y - c.y};
  };
  EXPECT_EQ(cellAt(0), (Vec2{35, 20}));  // (460 - 430) / 2 + 20: the block is centred
  EXPECT_EQ(cellAt(3), (Vec2{365, 20}));
  EXPECT_EQ(cellAt(4), (Vec2{35, 130}));
  EXPECT_EQ(cells[6]->size(), (Vec2{100, 100}));

  // A horizontal row that sizes and spreads its children.
  Object& row = s.box("Row", nullptr, {0, 600}, {600, 100});
  auto& h = row.add<HorizontalLayoutGroup>();
  h.spacing = 20;
  h.padding = {10, 10, 10, 10};
  h.controlWidth = h.controlHeight = h.expandWidth = h.expandHeight = true;
  RectTransform& a = RectTransform::of(s.world->create("A", &row));
  RectTransform& b = RectTransform::of(s.world->create("B", &row));
  b.object().add<LayoutElement>().preferredWidth = 200;
  a.object().add<LayoutElement>().preferredWidth = 100;
  s.frame();
  EXPECT_EQ(a.size(), (Vec2{230, 80}));  // 100 + half of the 260 left over
  EXPECT_EQ(b.size(), (Vec2{330, 80}));
  EXPECT_FLOAT_EQ(b.object().localPosition().x - a.object().localPosition().x, 230.f / 2 + 20 + 330.f / 2);

  // The explicit rebuild shows a new row's effect at once.
  RectTransform::of(s.world->create("Cell", &bag));
  s.ui->rebuild(bagRect);
  EXPECT_FLOAT_EQ(bagRect.size().y, 250);
  for (int i = 0; i < 2; ++i) RectTransform::of(s.world->create("Cell", &bag));
  s.ui->rebuild(bagRect);
  EXPECT_FLOAT_EQ(bagRect.size().y, 360);
}

TEST(UiImage, RadialFillSlicedFramesAndFlatRects) {
  UiScreen s;
  auto white = solidTexture(s.display->renderer(), 8, 0xFFFFFFFF);
  auto frame = frameTexture(s.display->renderer());
  Sprite whiteSprite = spriteOf(*white), frameSprite = spriteOf(*frame, 24);
  s.ui->spriteResolver = [&](const std::string& name) -> const Sprite* {
    return name == "ui/frame" ? &frameSprite : name == "ui/white" ? &whiteSprite : nullptr;
  };
  s.renderer->clearColor = Color::rgb(0x000000);
  // A radial fill of a quarter from the top, clockwise, over a 400x400 square at the top of the screen.
  Object& dial = s.box("Dial", nullptr, {0, 500}, {400, 400});
  auto& img = dial.add<Image>();
  img.setSprite("ui/white");
  img.color = Color::rgb(0xFF0000);
  img.type = ImageType::Filled;
  img.fillMethod = FillMethod::Radial360;
  img.fillOrigin = FillOrigin::Top;
  img.fillAmount = 0.25f;
  // A 600x300 nine-slice frame below it.
  Object& win = s.box("Window", nullptr, {0, -300}, {600, 300});
  auto& fr = win.add<Image>();
  fr.setSprite("ui/frame");
  fr.type = ImageType::Sliced;
  EXPECT_THROW(fr.setSprite("ui/missing"), NotFoundError);
  s.frame();
  s.shot("/tmp/uishots/image_modes.png");
  // The dial spans 170..370 x 130..330 on screen, centred at 270, 230.
  EXPECT_EQ(s.pixel(320, 180), 0xFF0000u);  // top right quarter
  EXPECT_EQ(s.pixel(360, 140), 0xFF0000u);
  EXPECT_EQ(s.pixel(220, 180), 0x000000u);  // top left
  EXPECT_EQ(s.pixel(320, 280), 0x000000u);  // bottom right
  img.fillAmount = 0.625f;                  // down to the bottom-left diagonal
  s.frame();
  EXPECT_EQ(s.pixel(220, 320), 0xFF0000u);  // bottom left, below the diagonal
  EXPECT_EQ(s.pixel(180, 240), 0x000000u);  // left, above it
  EXPECT_EQ(s.pixel(220, 180), 0x000000u);
  // The frame: 12 screen pixels of rounded corner stay clear, the outline keeps its width, the middle stretches.
  // It spans 120..420 x 555..705 on screen.
  EXPECT_EQ(s.pixel(121, 556), 0x000000u);
  EXPECT_EQ(s.pixel(121, 630), 0x5A3A3Cu);
  EXPECT_EQ(s.pixel(270, 630), 0xFFF5E4u);
  EXPECT_EQ(s.pixel(270, 706), 0x000000u);
}

TEST(UiLayoutFile, ComponentsLoadFromLayoutsWithReferencesAndErrors) {
  UiScreen s;
  auto white = solidTexture(s.display->renderer(), 8, 0xFFFFFFFF);
  Sprite whiteSprite = spriteOf(*white);
  s.ui->spriteResolver = [&](const std::string& n) { return n == "ui/white" ? &whiteSprite : nullptr; };
  auto& layouts = s.world->addSystem<Layouts>(*s.world, std::filesystem::path("."));
  registerUiTypes(layouts);
  auto doc = LayoutDocument::parse(R"(<Layout>
  <Object name="Hud">
    <Canvas sortOrder="5" match="1"/>
    <Object name="Shield"><RectTransform anchors="stretch"/><ColorRect color="#000000" alpha="0.7"/></Object>
    <Object name="Tabs">
      <RectTransform anchor="0.5,0" pivot="0.5,0" position="0,40" size="600,120"/>
      <ToggleGroup/>
      <HorizontalLayoutGroup spacing="10" controlWidth="true" expandWidth="true"/>
      <Object name="A"><Image sprite="ui/white" color="#FF8800"/><Toggle group="/Tabs" on="true"/></Object>
      <Object name="B"><Image sprite="ui/white" color="#0088FF"/><Toggle group="/Tabs"/></Object>
    </Object>
  </Object>
</Layout>)",
                                   "hud.xml");
  auto built = layouts.build(*doc);
  s.frame();
  Object& hud = *built.at(0);
  EXPECT_EQ(hud.require<Canvas>().passOrder(), PassOrder::Screen + 5);
  EXPECT_EQ(s.pixel(5, 5), 0x4B453Du);  // 70% black over the clear colour
  auto& b = hud.child("Tabs/B").require<Toggle>();
  EXPECT_EQ(b.group(), hud.child("Tabs").get<ToggleGroup>());
  EXPECT_NEAR(hud.child("Tabs/B").require<RectTransform>().size().x, 295, 0.01);
  s.tap(350, 910);
  EXPECT_TRUE(b.isOn());
  EXPECT_FALSE(hud.child("Tabs/A").require<Toggle>().isOn());

  auto typo = LayoutDocument::parse(R"(<Layout>
  <Object name="X"><Image sprite="ui/white" colour="#FF0000"/></Object>
</Layout>)",
                                    "typo.xml");
  EXPECT_THROW(layouts.build(*typo), FileFormatError);
  auto missing =
      LayoutDocument::parse(R"(<Layout><Object name="Y"><Image sprite="ui/none"/></Object></Layout>)", "missing.xml");
  EXPECT_THROW(layouts.build(*missing), NotFoundError);
}

TEST(UiCanvas, WorldCanvasFollowsTheCameraView) {
  UiScreen s;
  View view;
  view.center = {2, 1};
  view.pixelsPerUnit = 50;
  view.screenSize = {540, 960};
  s.ui->worldView = [&] { return view; };
  Object& bubble = s.world->create("Bubble");
  auto& c = bubble.add<Canvas>();
  c.mode = CanvasMode::World;
  bubble.setLocalPosition(Vec2{3, 1});
  bubble.setLocalScale(0.01f);  // 100 canvas pixels a world unit
  RectTransform::of(bubble).sizeDelta = {200, 100};
  bubble.add<ColorRect>().color = Color::rgb(0x00FF00);
  s.frame();
  EXPECT_EQ(c.passOrder(), PassOrder::WorldOverlay);
  Rect r = bubble.require<RectTransform>().screenRect();
  EXPECT_NEAR(r.x, 270, 0.01);  // centred one unit right of the view's centre
  EXPECT_NEAR(r.y, 480 - 25, 0.01);
  EXPECT_NEAR(r.w, 100, 0.01);
  EXPECT_NEAR(r.h, 50, 0.01);
  EXPECT_EQ(s.pixel(320, 480), 0x00FF00u);
  view.center = {3, 1};
  s.frame();
  EXPECT_EQ(s.pixel(270, 480), 0x00FF00u);
  EXPECT_NE(s.pixel(340, 480), 0x00FF00u);
}

TEST(UiText, LaysOutAgainOnlyWhenTextStyleOrSizeChange) {
  UiScreen s;
  s.world->addSystem<TextEngine>(s.renderer);
  Object& o = s.box("Label", nullptr, {0, 0}, {300, 80});
  auto& t = o.add<Text>();
  t.setText("Hello");
  s.frame();
  s.frame();
  EXPECT_EQ(t.layoutCount(), 1);
  t.setText("Hello");
  o.setLocalPosition(Vec2{50, 50});  // moving is no change of layout
  s.frame();
  EXPECT_EQ(t.layoutCount(), 1);
  t.style.size = 50;
  s.frame();
  EXPECT_EQ(t.layoutCount(), 2);
  o.require<RectTransform>().sizeDelta = {400, 80};
  s.frame();
  EXPECT_EQ(t.layoutCount(), 3);
  t.setText("Bye");
  s.frame();
  EXPECT_EQ(t.layoutCount(), 4);
}
