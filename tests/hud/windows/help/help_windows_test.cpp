/*
 * Runs the help, rating and exit windows from their prefabs against a temporary save and a small
 * Help table. Setup opens the save on that table before any window exists, then registers the
 * component types and the picture names. Each test builds the windows it needs, shows them by name
 * through the window manager and taps their objects. Time is run on after every show, hide and
 * tap, and only then is the outcome read from the objects, the manager or the store.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "../../../core/ui_fixture.hpp"
#include "../../../state/state_fixture.hpp"
#include "core/res/res.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/platform/clock.hpp"
#include "hud/windows/help/help_panels.hpp"
#include "state/bean_manager.hpp"

namespace Lumen::Testing {

namespace {

// Eight topics: the one the list leaves out, the picture guide, and one without a picture.
const char* kHelp = R"([
  {"ID":1,"Name":"key_help1","Icon":"help_1","Description_1":"key_p1","Description_2":"key_p2","Description_3":"key_p3","Description_4":"key_p4"},
  {"ID":2,"Name":"key_help2","Icon":"","Description_1":"key_p1","Description_2":"key_p2","Description_3":"key_p3","Description_4":"key_p4"},
  {"ID":3,"Name":"key_help3","Icon":"help_3","Description_1":"key_p1","Description_2":"key_p2","Description_3":"key_p3","Description_4":"key_p4"},
  {"ID":4,"Name":"key_help4","Icon":"help_4","Description_1":"key_p1","Description_2":"key_p2","Description_3":"key_p3","Description_4":"key_p4"},
  {"ID":5,"Name":"key_help5","Icon":"help_5","Description_1":"key_p1","Description_2":"key_p2","Description_3":"key_p3","Description_4":"key_p4"},
  {"ID":6,"Name":"key_help6","Icon":"help_6","Description_1":"key_p1","Description_2":"key_p2","Description_3":"key_p3","Description_4":"key_p4"},
  {"ID":7,"Name":"key_help7","Icon":"help_7","Description_1":"key_p1","Description_2":"key_p2","Description_3":"key_p3","Description_4":"key_p4"},
  {"ID":8,"Name":"key_help8","Icon":"help_8","Description_1":"key_p1","Description_2":"key_p2","Description_3":"key_p3","Description_4":"key_p4"}])";

}  // namespace

// GoogleTest creates a new fixture object for each test, so no window or saved flag carries over
// from one to the next.
class HelpWindowsTest : public ::testing::Test, protected TempSave {
 protected:
  void SetUp() override {
    auto tables = fixtureTables();
    // Replaces only the Help table and keeps the other fixture tables. It must happen before
    // makeFolder() receives the set.
    tables["Help"] = kHelp;
    makeFolder("help", tables);
    // A fatal failure while opening the save leaves SetUp here, and GoogleTest then skips the test
    // body, so nothing runs on a save that did not open.
    ASSERT_NO_FATAL_FAILURE(openSave());
    Layouts& l = *ui.layouts;
    l.registerType<HelpPanel>("HelpPanel");
    l.registerType<HelpItem>("HelpItem");
    l.registerType<HelpInfoPanel>("HelpInfoPanel");
    l.registerType<PraisePanel>("PraisePanel");
    l.registerType<ExitGamePanel>("ExitGamePanel");
    l.registerType<MainPanel>("MainPanel");
    Res& res = ui.world().create("Resources").add<Res>();
    // Names are appended from help_1 to help_8, so a picture's index is one less than the number
    // in its name.
    for (int i = 1; i <= 8; ++i) res.UIHelp.push_back("ui/help/help_" + std::to_string(i));
    ui.frame();
  }
  // Runs a last frame while the save is still open, then closes it. The ui member is destroyed
  // later, together with the fixture object.
  void TearDown() override {
    ui.frame();
    closeSave();
  }
  // Builds a window from its prefab under the canvas and starts it by hand with the shared shield.
  // W must be registered in SetUp and sit on the prefab's root object. The window is not shown
  // yet; that takes a ShowWindow call with its name.
  template <class W>
  W& window(const char* name) {
    Object& o = ui.layouts->instantiate(std::string("Prefabs/UI/Help/") + name, ui.canvas);
    ui.frame();
    auto& w = o.require<W>();
    w.OnStart(ui.shield);
    return w;
  }
  // Sprites are compared by address, so a check passes only if the window uses the library's own
  // sprite of that name.
  const Sprite* drawing(const std::string& name) { return &ui.world().system<SpriteLibrary>().get(name); }
  // Looks at the whole chain of parents: a child that is itself active still counts as hidden
  // under an inactive parent.
  static bool shown(Object& o, const char* path) { return o.child(path).activeInHierarchy(); }

  UiWorld ui;
};

TEST_F(HelpWindowsTest, TheListHoldsEveryTopicButOneInTableOrderWithItsPicture) {
  auto& list = window<HelpPanel>("HelpPanel");
  // Built although the test starts with the list, because the tap on a row further down opens it.
  window<HelpInfoPanel>("HelpInfoPanel");
  ui.manager.ShowWindow("", "HelpPanel", {});
  ui.run(0.5f);
  std::vector<std::string> names;
  for (auto& item : list.items) names.push_back(item->help->Name);
  // Topic 5 is the one left out, so from index 4 on a row's position no longer follows its ID.
  EXPECT_EQ(names, (std::vector<std::string>{"key_help1", "key_help2", "key_help3", "key_help4", "key_help6",
                                             "key_help7", "key_help8"}));
  EXPECT_EQ(list.items[0]->itemIcon->sprite(), drawing("ui/help/help_1"));
  // No picture named: the row keeps its template's.
  EXPECT_EQ(list.items[1]->itemIcon->sprite(), drawing("ui/help/help_1"));
  // Index 4 holds topic 6. A picture chosen by position instead of by topic would be help_5 and
  // fail here.
  EXPECT_EQ(list.items[4]->itemIcon->sprite(), drawing("ui/help/help_6"));

  // A tap on a row opens its page over the list.
  ui.tap(list.items[2]->object());
  ui.run(0.5f);
  // The page was opened last, so it is the window the manager reports, not the list beneath it.
  Windows* page = ui.manager.GetShowedWindow();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->object().name(), "HelpInfoPanel");
  EXPECT_EQ(page->object().child("Title").require<Text>().text(), "key_help3");
}

TEST_F(HelpWindowsTest, TheSpiceTopicIsATwoPageGuideAndAnOrdinaryTopicComesBackWhole) {
  auto& page = window<HelpInfoPanel>("HelpInfoPanel");
  Object& o = page.object();
  // Indexes start at 0: row 6 is the topic with ID 7, the picture guide, and row 0 is the topic
  // with ID 1.
  const Help* guide = &data->GetAllHelp()[6];
  const Help* plain = &data->GetAllHelp()[0];
  auto show = [&](const Help* row) {
    ui.manager.ShowWindow("", "HelpInfoPanel", row);
    ui.run(0.5f);
  };
  auto hide = [&] {
    ui.manager.GetWindow("HelpInfoPanel")->HideWindow("HelpInfoPanel");
    ui.run(0.5f);
  };
  // The first round hides the window while it is on its second page. The second round proves that
  // reopening starts at the first page again, with the close button hidden.
  for (int round = 0; round < 2; ++round) {
    show(guide);
    EXPECT_TRUE(shown(o, "xiangliaohuodePanel")) << round;
    EXPECT_FALSE(shown(o, "xiangshuijinlianPanel")) << round;
    EXPECT_FALSE(shown(o, "Close")) << round;
    EXPECT_FALSE(shown(o, "Title")) << round;
    EXPECT_FALSE(shown(o, "Info/Item_1")) << round;
    ui.tap(o.child("xiangliaohuodePanel/Content/Image/NextPage"));
    ui.run(0.2f);
    EXPECT_FALSE(shown(o, "xiangliaohuodePanel")) << round;
    EXPECT_TRUE(shown(o, "xiangshuijinlianPanel")) << round;
    // The close button arrives with the second page; on the first, NextPage is the way on.
    EXPECT_TRUE(shown(o, "Close")) << round;
    hide();
  }
  // The same window object was last used for the guide, which hid the title and the text items. An
  // ordinary topic has to bring them back and put both guide pages away.
  show(plain);
  for (const char* path : {"Title", "Line", "Close", "Info/Item_1", "Info/Item_4"}) EXPECT_TRUE(shown(o, path)) << path;
  EXPECT_FALSE(shown(o, "xiangliaohuodePanel"));
  EXPECT_FALSE(shown(o, "xiangshuijinlianPanel"));
  EXPECT_EQ(o.child("Info/Item_4").require<Text>().text(), "key_p4");
}

TEST_F(HelpWindowsTest, TheRatingButtonRemembersTheVisitAndCloses) {
  auto& praise = window<PraisePanel>("PraisePanel");
  // This window and the next play no part in the rating check; they are built now for the loop at
  // the end.
  window<ExitGamePanel>("ExitGamePanel");
  window<MainPanel>("MainPanel");
  ui.manager.ShowWindow("", "PraisePanel", {});
  ui.run(0.5f);
  // Read before the tap as well, so that the later check proves the button set the flag.
  EXPECT_FALSE(store->GetGotoedMarket());
  ui.tap(praise.gotoMarket->object());
  ui.run(0.5f);
  EXPECT_TRUE(store->GetGotoedMarket());
  EXPECT_EQ(ui.manager.GetShowedWindow(), nullptr);
  // The two windows nothing opens still open by name and close by their own buttons.
  for (const char* name : {"ExitGamePanel", "MainPanel"}) {
    ui.manager.ShowWindow("", name, {});
    ui.run(0.5f);
    // Stops the test if the window did not open, before its close button is tapped.
    ASSERT_TRUE(ui.manager.GetShowedWindow()) << name;
    ui.tap(ui.manager.GetWindow(name)->object().child("Image/Close"));
    ui.run(0.5f);
    // Also makes sure the next pass starts with no window open, so its own check cannot be met by
    // this one.
    EXPECT_EQ(ui.manager.GetShowedWindow(), nullptr) << name;
  }
}

}  // namespace Lumen::Testing
