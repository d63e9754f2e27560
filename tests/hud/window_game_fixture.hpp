#pragma once
// The small game a window test builds around its windows, over the tutorial's salon (tables from `tableRows`, the
// preferences, the store and the guide): the parts every window holds, the analytics, the advert bridge and the
// store purchase front on a host that keeps what it is asked, and, for a test that starts the game as the main scene
// holds it, a game manager of its own with the red-dot rules, a window manager, the guide's panel and hand, the
// resource holder and the HUD. Windows come from their prefabs, registered as the UI root registers them; a stand-in
// only remembers that it was opened. Every object made here goes at tear-down, where a logged error fails the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../bridge/recording_host.hpp"
#include "../tutorial/guide_fixture.hpp"
#include "bridge/billing_manager.hpp"
#include "bridge/bridge_settings.hpp"
#include "bridge/kelm_manager.hpp"
#include "bridge/vexo_bridge.hpp"
#include "core/res/res.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/widgets/red_dot_node.hpp"
#include "engine/core/log.hpp"
#include "hud/red_dot_system.hpp"
#include "hud/window_parts/window_parts.hpp"
#include "hud_prefab.hpp"

namespace Lumen::Testing {

// A window that is only opened: the shop, the mail box or the dialog where the windows under test open them.
class StandInWindow : public BasicWindow {};

class WindowGameTest : public GuideTest {
 protected:
  void SetUp() override {
    GuideTest::SetUp();
    Layouts& l = *ui.layouts;
    l.registerType<AdvertChoice>("AdvertChoice");
    l.registerType<CountdownText>("CountdownText");
    l.registerType<PriceDifferenceOffer>("PriceDifferenceOffer");
    l.registerType<PurchaseListener>("PurchaseListener");
    logSink = Log::addSink([this](LogLevel level, const std::string& line) {
      if (level != LogLevel::Info) logged.push_back(line);
      if (level == LogLevel::Error) errors.push_back(line);
    });
  }
  // The guide's panel and hand come with startGame().
  void buildScene() override {}
  void TearDown() override {
    Log::removeSink(logSink);
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (Engine::Object* o : made) o->destroy();
    if (bridge) bridge->object().destroy();
    if (hud) hud->destroy();
    if (manager) manager->destroy();
    ui.frame();
    if (KelmManager::Instance == analytics.get()) KelmManager::Instance = nullptr;
    billing.reset();
    analytics.reset();
    if (manager) GameManager::Instance = nullptr;
    windows.reset();
    GuideTest::TearDown();
  }

  // The analytics on the host; with `sdk` the game runs with its SDK.
  void startAnalytics(bool sdk = true) {
    if (sdk) GameManager::Instance->IsUseSdk = true;
    settings = BridgeSettings::load(std::filesystem::path(LUMEN_SOURCE_DIR) / "assets" / "settings.json");
    analytics = std::make_unique<KelmManager>(host, settings);
    KelmManager::Instance = analytics.get();
  }
  // The advert bridge, which the host's messages reach.
  VexoBridge& startBridge() {
    bridge = &ui.world().create(VexoBridge::kObjectName).add<VexoBridge>(host, *prefs, *analytics, settings);
    return *bridge;
  }
  // The store purchase front; a store that starts again needs one of its own.
  void startBilling() { billing = std::make_unique<BillingManager>(host, *prefs, *analytics); }
  // The red-dot rules on an object of their own.
  RedDotSystem& startRedDots(const Engine::Clock* dotClock) {
    Engine::Object& o = ui.world().create("RedDots");
    made.push_back(&o);
    dots = &o.add<RedDotSystem>(dotClock);
    return *dots;
  }

  // The game as the main scene holds it: a game manager of its own with the red-dot rules, a window manager, the
  // guide's panel and hand and the tutorial over the preferences, where `tutorial` is false, as finished; with `sdk`
  // the analytics and the advert bridge too.
  void startGame(bool tutorial, bool sdk = true) {
    prepareHudPrefab(*ui.layouts, ui.world());
    GuideTest::buildScene();
    if (!tutorial) prefs->setInt("Guide", 22);
    GameManager::Instance = nullptr;
    manager = &ui.world().create("GameManager");
    GameManager::Instance = &manager->add<GameManager>();
    if (sdk) GameManager::Instance->IsUseSdk = true;
    dots = &manager->add<RedDotSystem>(&clock);
    windows = std::make_unique<UIManagers>();
    startGuide();
    if (sdk) {
      startAnalytics();
      startBridge();
    }
  }
  // The resource holder under the game manager.
  void addResources() {
    ui.layouts->registerType<Res>("Res");
    made.push_back(&ui.layouts->instantiate("Prefabs/Resources", manager));
  }
  // The HUD from its prefab.
  void addHud() {
    hud = &ui.layouts->instantiate("Prefabs/UI/Hud/MenuPanel", ui.canvas);
    ui.frame();
  }
  // A window from its prefab ("Prefabs/UI/Hair/HairPanel"), registered as the UI root registers it.
  Engine::Object& addWindow(const std::string& prefab) {
    Engine::Object& o = ui.layouts->instantiate(prefab, ui.canvas);
    add(o);
    return o;
  }
  template <class W>
  W& addWindow(const std::string& prefab) {
    return addWindow(prefab).require<W>();
  }
  // A stand-in window of that name with a close button.
  void addStandIn(const char* name) {
    Engine::Object& o = ui.world().create(name, ui.canvas);
    RectTransform::of(o).sizeDelta = {300, 300};
    o.add<ColorRect>();
    Engine::Object& close = ui.world().create("Close", &o);
    close.add<ColorRect>();
    close.add<Button>();
    o.add<StandInWindow>();
    add(o);
  }
  void add(Engine::Object& o) {
    made.push_back(&o);
    ui.frame();
    o.require<Windows>().OnStart(ui.shield);
  }

  // Whether the window manager shows that window.
  bool isShown(const std::string& window) { return UIManagers::Instance->GetWindow(window)->IsShow(); }
  // Whether the object at `path` under `root` is active in the hierarchy, and the text it shows.
  using GuideTest::shown;
  bool shown(Engine::Object& root, const char* path) { return root.child(path).activeInHierarchy(); }
  std::string text(Engine::Object& root, const char* path) { return root.child(path).require<Text>().text(); }

  Engine::Object* manager = nullptr;
  Engine::Object* hud = nullptr;
  RedDotSystem* dots = nullptr;
  std::unique_ptr<UIManagers> windows;
  RecordingHost host;
  BridgeSettings settings;
  std::unique_ptr<KelmManager> analytics;
  std::unique_ptr<BillingManager> billing;
  VexoBridge* bridge = nullptr;
  std::vector<Engine::Object*> made;
  int logSink = 0;
  // The warnings and errors logged, and the errors alone.
  std::vector<std::string> logged;
  std::vector<std::string> errors;
};

}  // namespace Lumen::Testing
