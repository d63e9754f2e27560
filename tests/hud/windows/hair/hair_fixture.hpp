#pragma once
// The hairstyle windows from their layouts over a small salon: the HUD and the tutorial from their prefabs, the
// resource holder, the red-dot rules, the advert bridge on a host the test finishes adverts on, the analytics it
// records, and stand-ins for the shop and the mail box that only remember that they were opened and with what.
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../../bridge/recording_host.hpp"
#include "../../../tutorial/guide_fixture.hpp"
#include "../../hud_prefab.hpp"
#include "bridge/bridge_settings.hpp"
#include "bridge/host.hpp"
#include "bridge/kelm_manager.hpp"
#include "bridge/vexo_bridge.hpp"
#include "core/res/res.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/widgets/red_dot_node.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "hud/menu_icon.hpp"
#include "hud/menu_panel.hpp"
#include "hud/red_dot_system.hpp"
#include "hud/window_parts/window_parts.hpp"
#include "hud/windows/hair/hair_info_panel.hpp"
#include "hud/windows/hair/hair_item.hpp"
#include "hud/windows/hair/hair_panel.hpp"
#include "hud/windows/hair/hair_windows.hpp"

namespace Lumen::Testing {

using HairHost = RecordingHost;

// A window that is only opened: the shop and the mail box.
class StandInWindow : public BasicWindow {};

class HairWindowsTest : public GuideTest {
 protected:
  void SetUp() override {
    GuideTest::SetUp();
    Layouts& l = *ui.layouts;
    prepareHudPrefab(l, ui.world());
    l.registerType<Res>("Res");
    l.registerType<AdvertChoice>("AdvertChoice");
    l.registerType<PriceDifferenceOffer>("PriceDifferenceOffer");
    registerHairWindowTypes(l);
    for (auto [key, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"key_jianfasj", "Cut time: {0} s"},
                                                                    {"key_jffy", "Pays {0}"},
                                                                    {"key_xyshengw", "Needs {0} prestige"},
                                                                    {"key_xuyaoxinjian", "Needs letter: "},
                                                                    {"key_xyjanzhu", "Needs {0} Lv.{1}"},
                                                                    {"key_yanjiu", "Research"},
                                                                    {"key_facai", "Level up"},
                                                                    {"key_wtf", "???"},
                                                                    {"key_bob", "Bob"},
                                                                    {"key_bob_desc", "A bob"},
                                                                    {"key_arch", "Arch"},
                                                                    {"key_letter", "Fan mail"},
                                                                    {"key_guanggaochajia", "Top up "}})
      ui.texts.en[key] = text;
    writeSalon();
    logSink = Log::addSink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors.push_back(line);
    });
  }
  void TearDown() override {
    Log::removeSink(logSink);
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (Engine::Object* o : made) o->destroy();
    if (bridge) bridge->object().destroy();
    if (hud) hud->destroy();
    if (manager) manager->destroy();
    ui.frame();
    if (KelmManager::Instance == analytics.get()) KelmManager::Instance = nullptr;
    analytics.reset();
    GameManager::Instance = nullptr;
    windows.reset();
    GuideTest::TearDown();
  }

  // Hairstyles 100 (the starter, free), 200 (silver, three levels), 300 (gold, with a prestige, building and letter
  // claim), 400 (gems), 500 (price type 2), 600 (an unknown price type) and 700 (not offered yet); the building
  // that 300 asks for, the letter, the postman, and what the HUD's own buttons ask about.
  void writeSalon() {
    fs::path d = root / "assets" / "Datas";
    std::ofstream(d / "Hair.json") << R"([
      {"ID":1,"Group":100,"Level":0,"UnlockCostType":-1,"Quality":1,"Output":10},
      {"ID":2,"Group":100,"Level":1,"UnlockCostType":-1,"Quality":1,"Output":10},
      {"ID":3,"Group":200,"Level":0,"Name":"key_bob","Description":"key_bob_desc","UseTime":7,"UnlockCost":80,
       "UnlockCostType":0,"AdornClaim":"-1","LetterClaim":-1,"Quality":2,"Output":13},
      {"ID":4,"Group":200,"Level":1,"Name":"key_bob","Description":"key_bob_desc","UseTime":7,"UnlockCost":120,
       "UnlockCostType":0,"PrestigeClaim":8,"AdornClaim":"-1","LetterClaim":-1,"Quality":2,"Output":19},
      {"ID":5,"Group":200,"Level":2,"Name":"key_bob","Description":"key_bob_desc","UnlockCostType":0,"AdornClaim":"-1","Quality":2,"Output":25},
      {"ID":6,"Group":300,"Level":0,"Name":"key_arch","UnlockCost":5,"UnlockCostType":1,"PrestigeClaim":10,
       "AdornClaim":"300,1","LetterClaim":7,"Quality":4,"Output":40},
      {"ID":7,"Group":300,"Level":1,"Name":"key_arch","UnlockCostType":1,"AdornClaim":"-1","Quality":4,"Output":50},
      {"ID":8,"Group":400,"Level":0,"UnlockCost":50,"UnlockCostType":3,"AdornClaim":"-1","LetterClaim":-1,"Quality":3},
      {"ID":9,"Group":400,"Level":1,"UnlockCostType":3,"AdornClaim":"-1","Quality":3},
      {"ID":10,"Group":500,"Level":0,"UnlockCost":10,"UnlockCostType":2,"AdornClaim":"-1","LetterClaim":-1,"Quality":1},
      {"ID":11,"Group":500,"Level":1,"UnlockCostType":2,"AdornClaim":"-1","Quality":1},
      {"ID":12,"Group":600,"Level":0,"UnlockCost":10,"UnlockCostType":9,"AdornClaim":"-1","LetterClaim":-1,"Quality":1},
      {"ID":13,"Group":600,"Level":1,"UnlockCostType":9,"AdornClaim":"-1","Quality":1},
      {"ID":14,"Group":700,"Level":0,"UnlockCost":10,"UnlockCostType":0,"AdornClaim":"-1","LetterClaim":-1,"Story":1,
       "Quality":1},
      {"ID":15,"Group":700,"Level":1,"UnlockCostType":0,"AdornClaim":"-1","Quality":1},
      {"ID":16,"Group":900,"Level":0,"Quality":1},{"ID":17,"Group":900,"Level":1,"Quality":1}])";
    std::string adorn = R"([{"ID":1,"Group":100,"Level":0},{"ID":2,"Group":100,"Level":1},
      {"ID":3,"Group":300,"Level":0},{"ID":4,"Group":300,"Level":1,"Name":"key_arch_room"},
      {"ID":5,"Group":200,"Level":0},{"ID":6,"Group":900,"Level":0},{"ID":7,"Group":900,"Level":1})";
    int id = 70;
    for (int group : {700, 2000, 1200, 1300, 2200, 2300})
      adorn += ",{\"ID\":" + std::to_string(id++) + ",\"Group\":" + std::to_string(group) + ",\"Level\":0}";
    std::ofstream(d / "Adorn.json") << adorn + "]";
    std::ofstream(d / "Letter.json") << R"([{"ID":7,"Name":"key_letter"}])";
    std::ofstream(d / "Employee.json")
        << R"([{"ID":1,"Group":800,"Level":0,"Name":"key_postman"},{"ID":2,"Group":800,"Level":1,"Name":"key_postman"}])";
    std::ofstream(d / "Package.json") << R"([{"ID":0,"LimitTime":48}])";
    std::ofstream(d / "Advertise.json") << R"([{"ID":1,"Level":1,"ClickNum":5,"CdTime":60,"Number":3}])";
    data = std::make_unique<DataManager>(root / "assets", random, clock);
    DataManager::Instance = data.get();
    ui.texts.en["key_arch_room"] = "Arch Room";
  }

  // The game as the main scene holds it: the HUD, the resource holder and the registered windows.
  void start(bool tutorial) {
    if (!tutorial) prefs->setInt("Guide", 22);
    GameManager::Instance = nullptr;
    manager = &ui.world().create("GameManager");
    GameManager::Instance = &manager->add<GameManager>();
    GameManager::Instance->IsUseSdk = true;
    dots = &manager->add<RedDotSystem>(&clock);
    windows = std::make_unique<UIManagers>();
    startGuide();
    settings = BridgeSettings::load(std::filesystem::path(LUMEN_SOURCE_DIR) / "assets" / "settings.json");
    analytics = std::make_unique<KelmManager>(host, settings);
    KelmManager::Instance = analytics.get();
    bridge = &ui.world().create(VexoBridge::kObjectName).add<VexoBridge>(host, *prefs, *analytics, settings);
    made.push_back(&ui.layouts->instantiate("Prefabs/Resources", manager));
    hud = &ui.layouts->instantiate("Prefabs/UI/Hud/MenuPanel", ui.canvas);
    ui.frame();
    for (const char* name : {"HairPanel", "HairInfoPanel"})
      add(ui.layouts->instantiate(std::string("Prefabs/UI/Hair/") + name, ui.canvas));
    for (const char* name : {"ShopPanel", "MailBoxPanel"}) {
      Engine::Object& o = ui.world().create(name, ui.canvas);
      RectTransform::of(o).sizeDelta = {300, 300};
      o.add<ColorRect>();
      Engine::Object& close = ui.world().create("Close", &o);
      close.add<ColorRect>();
      close.add<Button>();
      o.add<StandInWindow>();
      add(o);
    }
    // The guide's shade stays over the windows, as on the main canvas.
    panelObject->setAsLastSibling();
  }
  void add(Engine::Object& o) {
    made.push_back(&o);
    ui.frame();
    o.require<Windows>().OnStart(ui.shield);
  }

  HairPanel& catalogue() { return windows->GetWindow("HairPanel")->object().require<HairPanel>(); }
  HairInfoPanel& info() { return windows->GetWindow("HairInfoPanel")->object().require<HairInfoPanel>(); }
  bool isShown(const char* window) { return windows->GetWindow(window)->IsShow(); }
  HairItem& item(int group) {
    return catalogue().object().findDeep("HairItem_" + std::to_string(group))->require<HairItem>();
  }
  // Opens the detail window on a hairstyle's row at its saved level and lets it pop in.
  HairInfoPanel& openInfo(int group) {
    const Hair* row = data->GetHair(group, std::max(0, store->GetHairLv(group)));
    windows->ShowWindow("", "HairInfoPanel", std::any(row));
    ui.run(0.6f);
    return info();
  }
  bool on(Engine::Object& root, const char* path) { return root.child(path).activeInHierarchy(); }
  std::string text(Engine::Object& root, const char* path) { return root.child(path).require<Text>().text(); }

  Engine::Object* manager = nullptr;
  Engine::Object* hud = nullptr;
  RedDotSystem* dots = nullptr;
  std::unique_ptr<UIManagers> windows;
  HairHost host;
  BridgeSettings settings;
  std::unique_ptr<KelmManager> analytics;
  VexoBridge* bridge = nullptr;
  std::vector<Engine::Object*> made;
  int logSink = 0;
  std::vector<std::string> errors;
};

}  // namespace Lumen::Testing
