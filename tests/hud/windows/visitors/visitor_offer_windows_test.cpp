// The two visitors' offer windows from their layouts: the tutorial's fixture with a store, the advert bridge on a
// host the test controls, and a stand-in visitor that only counts its departures.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../../bridge/recording_host.hpp"
#include "../../../tutorial/guide_fixture.hpp"
#include "../../hud_prefab.hpp"
#include "bridge/bridge_settings.hpp"
#include "bridge/kelm_manager.hpp"
#include "bridge/vexo_bridge.hpp"
#include "engine/ui/text.hpp"
#include "floor/visitors/investor.hpp"
#include "floor/visitors/special_visitor.hpp"
#include "floor/visitors/visitor_offer_context.hpp"
#include "hud/window_parts/advert_choice.hpp"
#include "hud/windows/visitors/visitor_offers.hpp"

namespace Lumen::Testing {

namespace {
class VisitorStandIn : public SpecialVisitor {
 public:
  int left = 0;
  void Leave() override { ++left; }
};
}  // namespace

class VisitorOfferWindowsTest : public GuideTest {
 protected:
  // The waiter and the dessert bar, whose rates the investor's silver reads.
  VisitorOfferWindowsTest() {
    tableRows["Employee"] = R"([{"ID":1,"Group":300,"Level":0},{"ID":2,"Group":300,"Level":1,"SkillVal1":4.6}])";
    tableRows["Adorn"] = R"([{"ID":1,"Group":2200,"Level":0},{"ID":2,"Group":2200,"Level":1,"OutputAllVal":35}])";
  }
  void SetUp() override {
    GuideTest::SetUp();
    Layouts& l = *ui.layouts;
    prepareHudPrefab(l, ui.world());
    l.registerType<AdvertChoice>("AdvertChoice");
    l.registerType<BorrinADPanel>("BorrinADPanel");
    l.registerType<QuintorADPanel>("QuintorADPanel");
    prefs->setInt("Guide", 22);
    windows = std::make_unique<UIManagers>();
    startGuide();
    settings = BridgeSettings::load(std::filesystem::path(LUMEN_SOURCE_DIR) / "assets" / "settings.json");
    analytics = std::make_unique<KelmManager>(host, settings);
    KelmManager::Instance = analytics.get();
    if (GameManager::Instance) GameManager::Instance->IsUseSdk = true;
    bridge = &ui.world().create(VexoBridge::kObjectName).add<VexoBridge>(host, *prefs, *analytics, settings);
    for (const char* name : {"BorrinADPanel", "QuintorADPanel"}) {
      Engine::Object& o = ui.layouts->instantiate(std::string("Prefabs/UI/Visitors/") + name, ui.canvas);
      made.push_back(&o);
      ui.frame();
      o.require<Windows>().OnStart(ui.shield);
    }
    Engine::Object& him = ui.world().create("Visitor");
    visitor = &him.add<VisitorStandIn>();
    made.push_back(&him);
  }
  void TearDown() override {
    for (Engine::Object* o : made) o->destroy();
    if (bridge) bridge->object().destroy();
    ui.frame();
    if (KelmManager::Instance == analytics.get()) KelmManager::Instance = nullptr;
    analytics.reset();
    windows.reset();
    GuideTest::TearDown();
  }
  // Opens a window on the visitor's offer and lets it pop in.
  Engine::Object& open(const char* name) {
    if (std::string(name) == "BorrinADPanel")
      windows->ShowWindow("", name, &investor);
    else
      windows->ShowWindow("", name, &film);
    ui.run(0.6f);
    return windows->GetWindow(name)->object();
  }
  bool isShown(const char* name) { return windows->GetWindow(name)->IsShow(); }

  std::unique_ptr<UIManagers> windows;
  RecordingHost host;
  BridgeSettings settings;
  std::unique_ptr<KelmManager> analytics;
  VexoBridge* bridge = nullptr;
  VisitorStandIn* visitor = nullptr;
  BorrinADContext investor;
  QuintorADContext film;
  std::vector<Engine::Object*> made;
};

// Every answer sends the visitor away at once, the advert too, also when none is ready (the deal is lost, not offered
// again); only the close button keeps him.
TEST_F(VisitorOfferWindowsTest, EveryAnswerSendsTheVisitorAwayAndTheCloseButtonKeepsHim) {
  investor.borrin = Engine::Handle<SpecialVisitor>(visitor);
  film.borrin = Engine::Handle<SpecialVisitor>(visitor);
  for (const char* name : {"BorrinADPanel", "QuintorADPanel"}) {
    SCOPED_TRACE(name);
    for (bool ready : {false, true}) {
      host.loaded = ready;
      visitor->left = 0;
      const int adverts = host.adverts;
      ui.tap(open(name).child("Confirm"));
      ui.run(0.6f);
      EXPECT_FALSE(isShown(name));
      EXPECT_EQ(visitor->left, 1) << ready;
      EXPECT_EQ(host.adverts, adverts + (ready ? 1 : 0));
    }
    visitor->left = 0;
    ui.tap(open(name).child("Cancel"));
    ui.run(0.6f);
    EXPECT_EQ(visitor->left, 1);
    visitor->left = 0;
    open(name);
    windows->GetWindow(name)->HideClick();
    ui.run(0.6f);
    EXPECT_FALSE(isShown(name));
    EXPECT_EQ(visitor->left, 0);
  }
}

// The investor's deal shows the silver his payout then collects: the bar's output and the salon's tip rate (read as
// the tip box reads it, the waiter's 4.6 counting as 4), a hundredfold.
TEST_F(VisitorOfferWindowsTest, TheInvestorShowsTheSilverHisPayoutCollects) {
  store->SetAdornLv(2200, 1);
  store->SetEmployeeLv(300, 1);
  Engine::Object& w = open("BorrinADPanel");
  EXPECT_EQ(CharacterEntrepreneur::BorrinRewardAmount(), (35 + 4) * 100);
  EXPECT_EQ(w.child("Image/ImgTxt/MultilingualTxt").require<Text>().text(),
            std::to_string(CharacterEntrepreneur::BorrinRewardAmount()));
}

}  // namespace Lumen::Testing
