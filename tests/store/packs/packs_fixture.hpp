#pragma once
// The pack windows on a real screen over the small game of the window tests and a few package rows, with the store
// purchase front, the analytics and the red-dot rules.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "../../hud/window_game_fixture.hpp"
#include "engine/pool/object_pool.hpp"
#include "store/register_store_types.hpp"

namespace Lumen::Testing {

inline constexpr const char* kNewbieSku = "vt_tovr120584002.specialpack.399";
inline constexpr const char* kNoAdsSku = "vt_tovr120584002.noadspack.1599";
inline constexpr const char* kFundSku = "vt_tovr120584002.vip.999";

class PacksTest : public WindowGameTest {
 protected:
  void SetUp() override {
    tableRows["Package"] =
        R"([{"ID":0,"Name":"key_a","GemsNum":500,"CatNum":0,"CoinNum":0,"LimitTime":48,"SellingPrice":15.99,"Discount":0},
            {"ID":1,"Name":"key_a","GemsNum":2630,"CatNum":0,"CoinNum":600000,"SellingPrice":9.99,"Discount":80},
            {"ID":2,"Name":"key_a","GemsNum":300,"CatNum":1,"CoinNum":20000,"SellingPrice":3.99,"Discount":70},
            {"ID":11,"Name":"key_a","GemsNum":500,"SellingPrice":15.99,"Discount":0}])";
    tableRows["GrowingPackage"] =
        R"([{"ID":0,"Name":"key_a","PrestigeClaim":50,"RewardType":"0,3","Reward":"5000,20"},
            {"ID":1,"Name":"key_a","PrestigeClaim":110,"RewardType":"0,3","Reward":"8000,80"},
            {"ID":2,"Name":"key_a","PrestigeClaim":200,"RewardType":"0,3","Reward":"12000,100"}])";
    tableRows["Cats"] = R"([{"ID":1},{"ID":9}])";
    WindowGameTest::SetUp();
    startStore();
    World& w = ui.world();
    w.addSystem<ObjectPool>(w, *ui.layouts);
    startRedDots(&clock);
    registerStoreTypes(*ui.layouts);
    startAnalytics();
    startBilling();
    ui.texts.en["key_discount"] = "{0} off";
    ui.texts.en["key_leavetime"] = "Time left: {0}";
    ui.texts.zh["key_discount"] = "{0}折";
    ui.frame();
  }

  // The game quits without a save and starts again on what reached the disk.
  void reopenStore() {
    billing.reset();
    store.reset();
    DataManager::Instance = nullptr;
    data.reset();
    prefs.reset();
    openPrefs();
    readTables();
    startStore();
    startBilling();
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
};

}  // namespace Lumen::Testing
