#pragma once
// The tutorial on a real screen: the guide panel and the free hand from their prefabs under a canvas, a button to
// highlight and another the shade covers, and a player state over a small set of tables in a temporary folder, so
// that the controller saves and wipes real preferences. A suite puts its own rows in `tableRows` before this set-up
// runs, and one that builds the scene itself overrides buildScene().
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../core/ui_fixture.hpp"
#include "../state/state_fixture.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/game_services.hpp"
#include "engine/platform/clock.hpp"
#include "hud/bullet_bubble_panel.hpp"
#include "hud/game_object_follower.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"
#include "tutorial/guide_panel.hpp"

namespace Lumen::Testing {

class GuideTest : public ::testing::Test, protected TempSave {
 protected:
  void SetUp() override {
    makeFolder("guide", tableRows);
    ASSERT_NO_FATAL_FAILURE(openPrefs());
    Layouts& l = *ui.layouts;
    l.registerType<GuidePanel>("GuidePanel");
    l.registerType<GuideMask>("GuideMask");
    l.registerType<BulletBubblePanel>("BulletBubblePanel");
    l.registerType<BulletBubbleItem>("BulletBubbleItem");
    l.registerType<GameObjectFollower>("GameObjectFollower");
    readTables();
    buildScene();
  }
  // Something under the shade, the control the tutorial points at, and the guide's panel and hand.
  virtual void buildScene() {
    covered = &button("Covered", {0, 500});
    target = &button("Target", {0, -300});
    panelObject = &ui.layouts->instantiate("Prefabs/UI/Guide/GuidePanel", ui.canvas);
    hand = &ui.layouts->instantiate("Prefabs/UI/Guide/Finger", ui.canvas);
    ui.frame();
  }
  void TearDown() override {
    guide.reset();
    closeSave();
  }

  Object& button(const char* name, Vec2 at) {
    Object& o = ui.world().create(name, ui.canvas);
    auto& rt = RectTransform::of(o);
    rt.anchoredPosition = at;
    rt.sizeDelta = {240, 120};
    o.add<Image>().setSprite(&ui.ui->sprite("ui/button_green"));
    o.add<Button>().onClick.add([this, name] { clicks.push_back(name); });
    return o;
  }

  // Opens the save folder and hands it to the world's services, also when a test opens it again.
  void openPrefs() {
    ASSERT_NO_FATAL_FAILURE(TempSave::openPrefs());
    ui.world().addSystem<GameServices>(random, *prefs);
  }
  // The store, then the controller, which hands its panel the scene's parts.
  GuideManager& startGuide() {
    guide.reset();
    startStore();
    guide = std::make_unique<GuideManager>(*store, *prefs, std::vector<std::string>{"consent"});
    guide->InitGuide(panelObject->require<GuidePanel>(), hand);
    ui.frame();
    return *guide;
  }
  GuidePanel& panel() { return panelObject->require<GuidePanel>(); }
  bool shown(const char* path) {
    Object* o = panelObject->find(path);
    return o && o->activeInHierarchy();
  }
  void tapDialog() {
    ui.run(0.3f);  // the dialog pops in
    ui.tap(panelObject->child("Dialog/DialogBg"));
    ui.frame();
  }

  // The rows the tables are written with: the state fixture's and three comments.
  std::map<std::string, std::string> tableRows = [] {
    auto t = fixtureTables();
    t["BulletBubble"] =
        R"([{"ID":1,"Odds":1,"TargetGroup":-1,"Dailog1":"Lovely!","Dailog2":"So cute","Dailog3":"Wow"},
            {"ID":2,"Odds":40,"TargetGroup":600,"Dailog1":"Nice nails","Dailog2":"Nice nails","Dailog3":"Nice nails"},
            {"ID":3,"Odds":41,"TargetGroup":-1,"Dailog1":"!","Dailog2":"!","Dailog3":"!"}])";
    return t;
  }();
  UiWorld ui;
  std::unique_ptr<GuideManager> guide;
  Object* covered = nullptr;
  Object* target = nullptr;
  Object* panelObject = nullptr;
  Object* hand = nullptr;
  std::vector<std::string> clicks;
};

}  // namespace Lumen::Testing
