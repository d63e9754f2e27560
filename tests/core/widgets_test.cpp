/*
 * Checks the widgets and dialogs by what a player would see or hear: label texts, marks,
 * positions, scales and sounds. Every test gets a fresh UiWorld through the fixture, places a
 * widget or a prefab on its canvas and lets frames pass. Labels get their words through the global
 * text source and are told of a new language by GameManager's OnLanguageModify. Dialogs must first
 * be registered by OnStart, which the dialog helper does, and are then opened by name through the
 * manager. Runs of 0.3 s between steps give opening and closing animations time to finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables/data_manager.hpp"
#include "core/widgets/button_scale.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/widgets/outline.hpp"
#include "core/widgets/red_dot_node.hpp"
#include "core/widgets/small_widgets.hpp"
#include "core/widgets/tips.hpp"
#include "engine/platform/clock.hpp"
#include "engine/platform/random.hpp"
#include "ui_fixture.hpp"

namespace Lumen::Testing {
namespace {

struct WidgetsTest : ::testing::Test, UiWorld {
  Object& textObject(const std::string& name) {
    Object& o = world().create(name, canvas);
    RectTransform::of(o).sizeDelta = {400, 80};
    o.add<Text>();
    return o;
  }
  // Instantiates the prefab, lets a frame pass and registers the window. The manager finds windows
  // by their object's name, so ShowWindow would throw NotFoundError without the OnStart call.
  Windows& dialog(const std::string& name) {
    layouts->instantiate("Prefabs/UI/" + name, canvas);
    frame();
    auto& w = canvas->child(name).require<Windows>();
    w.OnStart(shield);
    return w;
  }
  static std::string shown(Object& o) { return o.require<Text>().text(); }
};

// The text is looked up when SetKey is called and again on OnLanguageModify. The language is
// therefore changed first and announced afterwards.
TEST_F(WidgetsTest, MultilingualTranslatesAndFollowsTheLanguage) {
  Object& o = textObject("Label");
  auto& m = o.add<Multilingual>();
  frame();
  m.SetKey(" key_a ");
  EXPECT_EQ(shown(o), "Apple");
  // The stored key keeps its blanks, which makes it no key when the language changes.
  GameManager::Instance->OnLanguageModify();
  EXPECT_EQ(shown(o), " key_a ");
  m.SetKey("key_a");
  texts.language = kSimplifiedChinese;
  GameManager::Instance->OnLanguageModify();
  EXPECT_EQ(shown(o), "苹果");
  m.SetKey("key_missing");
  EXPECT_EQ(shown(o), "key_missing");
  // A label that never woke is translated when it first starts.
  Object& later = textObject("Later");
  later.setActive(false);
  later.add<Multilingual>().SetKey("key_a");
  // Emptying the text removes whatever SetKey may have written. The empty text after the language
  // call then shows that the sleeping label was not reached, and the Chinese word at the end can
  // only come from its start.
  later.require<Text>().setText("");
  GameManager::Instance->OnLanguageModify();
  EXPECT_EQ(shown(later), "");
  later.setActive(true);
  frame();
  EXPECT_EQ(shown(later), "苹果");
}

// The fixture's table has no key_yuyanok and its language stays at 10 throughout, so both "OK" and
// the Chinese word must come from the DataManager. Its language comes through a callback that
// reads the local variable, which is why changing that variable is enough before the announcement.
TEST_F(WidgetsTest, MultilingualReadsTheLanguageTableOnceItIsLoaded) {
  Random random(7);
  SimulatedClock clock(*LocalTime::make(2026, 3, 1, 9, 0, 0));
  DataManager data(Engine::Testing::sourceDir() + "/assets", random, clock);
  DataManager::Instance = &data;
  int language = 10;
  DataManager::PlayerFacts facts;
  facts.language = [&] { return language; };
  data.SetPlayer(facts);
  Object& o = textObject("Ok");
  auto& m = o.add<Multilingual>();
  frame();
  m.SetKey("key_yuyanok");
  EXPECT_EQ(shown(o), "OK");
  language = kSimplifiedChinese;
  GameManager::Instance->OnLanguageModify();
  EXPECT_EQ(shown(o), "确定");
  // The data manager is local to this test, so the global pointer must not be left pointing at it.
  DataManager::Instance = nullptr;
}

TEST_F(WidgetsTest, DialogSplitsTitleAndMessageAtTheFirstComma) {
  auto& w = dialog("DialogPanel");
  Object& title = w.object().child("Bg/TitleBG/Title");
  Object& message = w.object().child("MessageBg/MessageTxt");
  struct Case {
    std::any context;
    const char* title;
    const char* message;
  };
  // An empty part leaves its label alone: ",Only the message" keeps the title T, and
  // "key_information" without a comma keeps the message M. Only the first comma splits, so
  // "key_need,1,200 silver, then 3 gold" has the message "1,200 silver, then 3 gold". A context
  // that is not a string, such as 42, changes neither label.
  const Case cases[] = {
      {std::string("key_need,Build a chair first"), "Needed", "Build a chair first"},
      {std::string(",Only the message"), "T", "Only the message"},
      {std::string("key_information"), "Information", "M"},
      {std::string("key_need,1,200 silver, then 3 gold"), "Needed", "1,200 silver, then 3 gold"},
      {std::string(""), "T", "M"},
      {42, "T", "M"},
  };
  for (const auto& c : cases) {
    // T and M are no keys and so show as themselves. Setting them before each case makes an
    // untouched label visible and keeps the previous case's words out.
    title.require<Multilingual>().SetKey("T");
    message.require<Multilingual>().SetKey("M");
    manager.ShowWindow("", "DialogPanel", c.context);
    EXPECT_EQ(shown(title), c.title);
    EXPECT_EQ(shown(message), c.message);
    manager.HideAllWindow();
    // Lets the hide finish, so that the next case opens a closed dialog.
    run(0.3f);
  }
}

// The two confirms differ in order: Dialog3 runs its action while it is still shown, Dialog4
// starts closing first. Each action records IsShow at the moment it runs, which is what tells them
// apart. The counts are static and are given before the window is shown.
TEST_F(WidgetsTest, DialogConfirmsRunTheirActionsInTheirOrder) {
  auto& d3 = dialog("Dialog3Panel");
  auto& d4 = dialog("Dialog4Panel");
  std::vector<std::string> seen;
  Dialog3Panel::TimeSpeedCount(7);
  manager.ShowWindow("", "Dialog3Panel", WindowAction([&] { seen.push_back(d3.IsShow() ? "3 open" : "3 closing"); }));
  EXPECT_EQ(shown(d3.object().child("Cost/TimeSpeedNumber")), "7");
  run(0.3f);
  d3.object().child("Confirm").require<Button>().click();
  run(0.3f);
  Dialog4Panel::dagedaCount(1);
  manager.ShowWindow("", "Dialog4Panel", WindowAction([&] { seen.push_back(d4.IsShow() ? "4 open" : "4 closing"); }));
  run(0.3f);
  d4.object().child("Confirm").require<Button>().click();
  // No frame has passed since the last click, so Dialog4's action must have run inside click()
  // itself.
  EXPECT_EQ(seen, (std::vector<std::string>{"3 open", "4 closing"}));
  // Not an action: the confirm only closes.
  run(0.3f);
  // The dialog was last opened with an action. Opening it with a string must also drop that one,
  // or the count would become 3.
  manager.ShowWindow("", "Dialog4Panel", std::string("no action"));
  run(0.3f);
  d4.object().child("Confirm").require<Button>().click();
  EXPECT_EQ(seen.size(), 2u);
}

// A window whose refresh can be watched; without a hook, refreshing does nothing.
class PlainWindow : public BasicWindow {
 public:
  std::function<void()> onUpdate;
  void UpdateUI() override {
    if (onUpdate) onUpdate();
  }
};

// Confirm opens the window named ShopPanel by itself, so the name given below matters. The shop's
// refresh reads the dialog's state at that very moment, which a check after the click could not
// see, because the dialog is closed by then.
TEST_F(WidgetsTest, TheShopOpensBeforeTheCapsuleDialogCloses) {
  auto& d2 = dialog("Dialog2Panel");
  auto add = [&](const std::string& name) -> PlainWindow& {
    Object& o = world().create(name, canvas);
    // OnStart refuses a window that has no hide button.
    world().create("Close", &o).add<Button>();
    auto& w = o.add<PlainWindow>();
    frame();
    w.OnStart(shield);
    return w;
  };
  auto& production = add("ProducePanel");
  auto& shop = add("ShopPanel");
  bool dialogOpenWhenShopOpened = false;
  shop.onUpdate = [&] { dialogOpenWhenShopOpened = d2.IsShow(); };
  manager.ShowWindow("", "ProducePanel", {});
  manager.ShowWindow("ProducePanel", "Dialog2Panel", std::string("Too few"));
  EXPECT_EQ(shown(d2.object().child("MessageBg/MessageTxt")), "Too few");
  run(0.3f);
  d2.object().child("Confirm").require<Button>().click();
  EXPECT_TRUE(dialogOpenWhenShopOpened);
  EXPECT_TRUE(shop.IsShow());
  EXPECT_FALSE(d2.IsShow());
  // The dialog was opened from the production window, which must be on show once the dialog
  // closes, next to the shop and with nothing left on the stack.
  EXPECT_TRUE(production.IsShow());
  EXPECT_EQ(manager.StackCount(), 0);
}

TEST_F(WidgetsTest, RedDotShowsOneMarkAtATime) {
  Object& dot = layouts->instantiate("Prefabs/UI/RedDot", canvas);
  frame();
  auto& node = dot.require<RedDotNode>();
  // Writes one digit for each mark, in the order IconMain, IconSub, Update, followed by the node's
  // own flag. "100 shown" means that only IconMain is on. Reading all three at once proves that
  // showing Update also switched IconMain off.
  auto marks = [&] {
    std::string s;
    for (const char* n : {"IconMain", "IconSub", "Update"}) s += dot.child(n).activeSelf() ? "1" : "0";
    return s + (node.isShow ? " shown" : " hidden");
  };
  EXPECT_EQ(marks(), "000 hidden");
  node.ShowRedDot(false, true);
  EXPECT_EQ(marks(), "100 shown");
  node.ShowRedDot(true, false);
  EXPECT_EQ(marks(), "001 shown");
  node.HideRedDot(true);
  EXPECT_EQ(marks(), "000 hidden");
}

// Both toasts start one height below their anchor and stand one height above it after a second, so
// the later one does not push the earlier one up. It lies in front by its higher sibling index.
// Both are gone after 1.7 s.
TEST_F(WidgetsTest, ToastsCalledTogetherRiseTogetherAndGo) {
  Object& first = Tips::ShowTips("key_a");
  Object& second = Tips::ShowTips("Saved");
  EXPECT_EQ(shown(first.child("Text")), "Apple");
  EXPECT_GT(second.siblingIndex(), first.siblingIndex());
  float h = RectTransform::of(first).sizeDelta.y;
  EXPECT_FLOAT_EQ(RectTransform::of(first).anchoredPosition.y, -h);
  // A handle turns false when its object is destroyed, while the plain references would dangle, so
  // the checks after the runs go through the handles.
  Handle<Object> a(&first), b(&second);
  run(1.f);
  EXPECT_FLOAT_EQ(RectTransform::of(*a).anchoredPosition.y, h);
  EXPECT_FLOAT_EQ(RectTransform::of(*b).anchoredPosition.y, h);
  run(0.7f);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
}

TEST_F(WidgetsTest, SmallWidgetsKeepTheirRules) {
  // Outline settings below their minimum store the minimum and reach the text's style.
  Object& label = textObject("Outlined");
  auto& ring = label.add<CircleOutline>();
  ring.effectDistance = {3, -3};
  frame();
  // Each value lies below its minimum: 1 is stored as 2, 0 as 1 and -4 as 1. The style must
  // receive the stored values, not the ones passed in.
  ring.setFirstSample(1);
  ring.setCircleCount(0);
  ring.setSampleIncrement(-4);
  EXPECT_EQ(ring.firstSample(), 2);
  EXPECT_EQ(ring.circleCount(), 1);
  EXPECT_EQ(ring.sampleIncrement(), 1);
  const TextStyle& style = label.require<Text>().style;
  EXPECT_EQ(style.outlineShape, OutlineShape::Rings);
  EXPECT_EQ(style.outlineRings, (OutlineRings{1, 2, 1}));
  EXPECT_FLOAT_EQ(style.outlineWidth, 3);

  // A mask without a target takes every tap; with one, taps inside it pass.
  Object& mask = world().create("Mask", canvas);
  auto& filter = mask.add<EventPenetrate>();
  EXPECT_TRUE(filter.isRaycastLocationValid({270, 480}));
  filter.target = Handle<Object>(&label);
  frame();
  EXPECT_FALSE(filter.isRaycastLocationValid(centre(label)));
  EXPECT_TRUE(filter.isRaycastLocationValid({5, 5}));

  // A button switched off between press and release stays pressed and makes no sound.
  Object& b = world().create("Press", canvas);
  RectTransform::of(b).sizeDelta = {200, 200};
  b.add<ColorRect>();
  auto& button = b.add<ButtonScale>();
  frame();
  Vec2 c = centre(b);
  screen.mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y);
  run(0.3f);
  EXPECT_NEAR(b.localScale().x, ButtonScale::kPressedScale, 1e-4f);
  // The button is switched off while it is held down, so the release that follows must neither
  // restore the scale nor play the click.
  button.interactable = false;
  screen.mouse(SDL_MOUSEBUTTONUP, c.x, c.y);
  run(0.3f);
  EXPECT_NEAR(b.localScale().x, ButtonScale::kPressedScale, 1e-4f);
  EXPECT_TRUE(texts.sounds.empty());
  button.interactable = true;
  screen.tap(c.x, c.y);
  run(0.3f);
  EXPECT_NEAR(b.localScale().x, 1.f, 1e-4f);
  // Exactly one sound for the whole sequence: the full tap made it, and the ignored release left
  // none behind.
  EXPECT_EQ(texts.sounds, (std::vector<std::string>{"BtnClick"}));

  // The tap listener is added once and hands its subscribers the object.
  auto& listener = EventTriggerListener::GetListener(b);
  EXPECT_EQ(&EventTriggerListener::GetListener(b), &listener);
  Object* tapped = nullptr;
  listener.onPointerClick.add([&](Object& o) { tapped = &o; });
  screen.tap(c.x, c.y);
  EXPECT_EQ(tapped, &b);
}

}  // namespace
}  // namespace Lumen::Testing
