#pragma once
// The pack windows on a real screen over the player's state and a few package rows, with the store purchase front on
// a host that keeps what it is asked, the analytics and a window manager.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../bridge/recording_host.hpp"
#include "../../core/ui_fixture.hpp"
#include "../../state/state_fixture.hpp"
#include "bridge/billing_manager.hpp"
#include "bridge/bridge_settings.hpp"
#include "bridge/kelm_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/game_services.hpp"
#include "engine/platform/clock.hpp"
#include "engine/pool/object_pool.hpp"
#include "hud/red_dot_system.hpp"
#include "hud/window_parts/window_parts.hpp"
#include "state/bean_manager.hpp"
#include "store/register_store_types.hpp"

namespace Lumen::Testing {

using PayHost = RecordingHost;

inline constexpr const char* kNewbieSku = "vt_tovr120584002.specialpack.399";
inline constexpr const char* kNoAdsSku = "vt_tovr120584002.noadspack.1599";
inline constexpr const char* kFundSku = "vt_tovr120584002.vip.999";

class PacksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/lumen-packs-XXXXXX";
    root = mkdtemp(name);
    auto tables = fixtureTables();
    tables["Package"] =
        R"([{"ID":0,"Name":"key_a","GemsNum":500,"CatNum":0,"CoinNum":0,"LimitTime":48,"SellingPrice":15.99,"Discount":0},
            {"ID":1,"Name":"key_a","GemsNum":2630,"CatNum":0,"CoinNum":600000,"SellingPrice":9.99,"Discount":80},
            {"ID":2,"Name":"key_a","GemsNum":300,"CatNum":1,"CoinNum":20000,"SellingPrice":3.99,"Discount":70},
            {"ID":11,"Name":"key_a","GemsNum":500,"SellingPrice":15.99,"Discount":0}])";
    tables["GrowingPackage"] =
        R"([{"ID":0,"Name":"key_a","PrestigeClaim":50,"RewardType":"0,3","Reward":"5000,20"},
            {"ID":1,"Name":"key_a","PrestigeClaim":110,"RewardType":"0,3","Reward":"8000,80"},
            {"ID":2,"Name":"key_a","PrestigeClaim":200,"RewardType":"0,3","Reward":"12000,100"}])";
    tables["Cats"] = R"([{"ID":1},{"ID":9}])";
    writeTableFiles(root / "assets", tables);
    openStore();
    World& w = ui.world();
    w.addSystem<GameServices>(random, *prefs);
    w.addSystem<ObjectPool>(w, *ui.layouts);
    redDots = &w.create("RedDots").add<RedDotSystem>(&clock);
    Layouts& l = *ui.layouts;
    l.registerType<CountdownText>("CountdownText");
    l.registerType<PurchaseListener>("PurchaseListener");
    registerStoreTypes(l);
    GameManager::Instance->IsUseSdk = true;
    settings = BridgeSettings::load(std::filesystem::path(LUMEN_SOURCE_DIR) / "assets" / "settings.json");
    analytics = std::make_unique<KelmManager>(host, settings);
    KelmManager::Instance = analytics.get();
    billing = std::make_unique<BillingManager>(host, *prefs, *analytics);
    ui.texts.en["key_discount"] = "{0} off";
    ui.texts.en["key_leavetime"] = "Time left: {0}";
    ui.texts.zh["key_discount"] = "{0}折";
    ui.frame();
  }
  void TearDown() override {
    for (Object* o : made) o->destroy();
    if (redDots) redDots->object().destroy();
    ui.frame();
    if (KelmManager::Instance == analytics.get()) KelmManager::Instance = nullptr;
    billing.reset();
    analytics.reset();
    closeStore();
    fs::remove_all(root);
  }

  void openStore() {
    auto o = Engine::Preferences::open(root / "save", clock);
    ASSERT_TRUE(o.report.usable()) << o.report.message;
    prefs = std::move(o.store);
    data = std::make_unique<DataManager>(root / "assets", random, clock);
    DataManager::Instance = data.get();
    StoreSetup setup;
    setup.prefs = prefs.get();
    setup.clock = &clock;
    setup.data = data.get();
    setup.random = &random;
    store = std::make_unique<BeanManager>(setup);
  }
  void closeStore() {
    store.reset();
    DataManager::Instance = nullptr;
    data.reset();
    prefs.reset();
  }
  // The game quits without a save and starts again on what reached the disk.
  void reopenStore() {
    billing.reset();
    closeStore();
    openStore();
    billing = std::make_unique<BillingManager>(host, *prefs, *analytics);
  }

  // A pack layout, built as the scene builds it: hidden until shown.
  Object& make(const std::string& prefab, bool active = true) {
    auto doc =
        LayoutDocument::parse("<Layout><Object name=\"Holder\" active=\"" + std::string(active ? "true" : "false") +
                                  "\"><Object template=\"Prefabs/UI/Packs/" + prefab + "\"/></Object></Layout>",
                              "packs.xml");
    Object* holder = ui.layouts->build(*doc, ui.canvas).front();
    made.push_back(holder);
    ui.frame();
    return holder->child(0);
  }
  template <class W>
  W& window(const std::string& prefab) {
    Object& o = make(prefab);
    auto& w = o.require<W>();
    w.OnStart(ui.shield);
    ui.frame();
    return w;
  }
  void show(const std::string& name) {
    ui.manager.ShowWindow("", name, {});
    ui.run(0.5f);
  }
  std::string text(Object& o, const char* path) { return o.child(path).require<Text>().text(); }
  bool shown(Object& o, const char* path) { return o.child(path).activeInHierarchy(); }

  fs::path root;
  Engine::SimulatedClock clock{*Engine::LocalTime::make(2026, 3, 2, 9, 0, 0)};
  Engine::Random random{7};
  UiWorld ui;
  PayHost host;
  std::unique_ptr<Engine::Preferences> prefs;
  std::unique_ptr<DataManager> data;
  std::unique_ptr<BeanManager> store;
  BridgeSettings settings;
  std::unique_ptr<KelmManager> analytics;
  std::unique_ptr<BillingManager> billing;
  std::vector<Object*> made;
  RedDotSystem* redDots = nullptr;
};

}  // namespace Lumen::Testing
