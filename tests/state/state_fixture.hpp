#pragma once
// A small game for the player-state tests: a handful of configuration rows in a temporary assets folder, a save
// folder, a clock that stands still until moved, and a bus that records every announcement.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/clock.hpp"
#include "engine/platform/random.hpp"
#include "engine/prefs/preferences.hpp"
#include "state/achieve_manager.hpp"
#include "state/bean_manager.hpp"
#include "state/store_analytics.hpp"

namespace Lumen::Testing {

namespace fs = std::filesystem;

// The rows the tests rely on; every other table is empty.
inline const std::map<std::string, std::string>& fixtureTables() {
  static const std::map<std::string, std::string> tables = {
      {"Adorn",
       R"([{"ID":1,"Group":100,"Level":0,"NormalUnlockCost":500},{"ID":2,"Group":100,"Level":1,"NormalUnlockCost":900},
           {"ID":3,"Group":100,"Level":2},{"ID":4,"Group":200,"Level":0,"NormalUnlockCost":-1},
           {"ID":5,"Group":2500,"Level":0,"NormalUnlockCost":-1,"PrayAllNum":3,"PrayADNum":2},
           {"ID":6,"Group":2500,"Level":1,"PrayAllNum":3,"PrayADNum":2}])"},
      {"Hair",
       R"([{"ID":1,"Group":100,"Level":0,"PrestigeClaim":5,"OtherClaim":0},{"ID":2,"Group":100,"Level":1},
           {"ID":3,"Group":200,"Level":0,"PrestigeClaim":-1,"OtherClaim":-1},
           {"ID":4,"Group":300,"Level":0,"PrestigeClaim":10,"OtherClaim":-1},
           {"ID":5,"Group":300,"Level":1},{"ID":6,"Group":300,"Level":2}])"},
      {"Employee",
       R"([{"ID":1,"Group":1000,"Level":0},{"ID":2,"Group":1000,"Level":1},{"ID":3,"Group":1100,"Level":0}])"},
      {"Customer",
       R"([{"ID":1,"Group":300,"UnlockHair":200},{"ID":2,"Group":400,"UnlockHair":300},{"ID":3,"Group":500,"UnlockHair":-1}])"},
      {"Advertise", R"([{"ID":1,"Level":1,"PrestigeClaim":0},{"ID":2,"Level":2,"PrestigeClaim":10}])"},
      {"Achieve",
       R"([{"ID":1,"Group":100,"Task":100,"Reward":5,"RewardType":1,"Description":"key_silver"},
           {"ID":2,"Group":100,"Task":1000,"Reward":10,"RewardType":1,"Description":"key_silver"},
           {"ID":3,"Group":200,"Task":50,"Reward":1,"RewardType":3},
           {"ID":4,"Group":1300,"Task":1,"OtherGroup":100,"TaskType":13},
           {"ID":5,"Group":1300,"Task":2,"OtherGroup":100,"TaskType":13}])"},
      {"DailyTasks",
       R"([{"ID":1,"Npc":-1,"Target":3,"TargetType":5,"DayofNum":1,"Description":"key_d1"},
           {"ID":2,"Npc":300,"Target":2,"TargetType":7,"DayofNum":1},{"ID":3,"Npc":-1,"Target":5,"TargetType":8,"DayofNum":1},
           {"ID":4,"Npc":-1,"Target":5,"TargetType":9,"DayofNum":1},{"ID":5,"Npc":-1,"Target":5,"TargetType":10,"DayofNum":1},
           {"ID":6,"Npc":-1,"Target":5,"TargetType":11,"DayofNum":2},{"ID":99,"Npc":-1,"Target":5,"TargetType":12,"DayofNum":-1}])"},
      {"MainTask",
       R"([{"ID":0,"Finished":"100,1","FinishedType":"1","PatchV":1,"MaxPatchVersion":2,"Name":"key_m0"},
           {"ID":1,"Finished":"3","FinishedType":"6","PatchV":1},{"ID":2,"Finished":"5","FinishedType":"6","PatchV":1}])"},
      {"Advertising", R"([{"ID":1,"Group":1,"Level":1,"LvUpdate":3},{"ID":2,"Group":1,"Level":2,"LvUpdate":0}])"},
      {"AppointmentTask", R"([{"ID":1,"Group":300},{"ID":2,"Group":300}])"},
      {"Product", R"([{"ID":1,"Group":1,"Level":1,"Name":"key_gel","PrayOdd":0.1},{"ID":2,"Group":1005,"Level":-1}])"},
      {"Letter",
       R"([{"ID":1,"ProductClaim1":"-1","ProductClaim2":"-1","Odd1":100},{"ID":2,"ProductClaim1":"1,2,3","ProductClaim2":"-1","Odd1":100}])"},
      {"Perfume", R"([{"ID":1,"SpicesID":"3,7"},{"ID":48,"SpicesID":"-1"}])"},
      {"Spices", R"([{"ID":3,"Odd":50},{"ID":7,"Odd":50}])"},
      {"Decorations", R"([{"ID":1,"Group":1,"UnlockTime":60}])"},
      {"Cats", R"([{"ID":1},{"ID":2}])"},
  };
  return tables;
}

inline const char* kAllTables[] = {"Language",        "Sound",          "Resource",   "Adorn",          "Hair",
                                   "Customer",        "Employee",       "Advertise",  "Achieve",        "DailyTasks",
                                   "MainTask",        "BulletBubble",   "NPCBubble",  "EmployeeBubble", "Advertising",
                                   "AppointmentTask", "Product",        "UnlockFunc", "Letter",         "Perfume",
                                   "Spices",          "Sachet",         "Signin",     "Decorations",    "Help",
                                   "Package",         "GrowingPackage", "Cats",       "Garden",         "EggBroken"};

// Writes the 30 table files of an assets folder: the given ones, and an empty table for every other.
inline void writeTableFiles(const fs::path& assets, const std::map<std::string, std::string>& tables) {
  fs::create_directories(assets / "Datas");
  for (const char* t : kAllTables) {
    auto it = tables.find(t);
    std::ofstream(assets / "Datas" / (std::string(t) + ".json")) << (it == tables.end() ? "[]" : it->second);
  }
}

// A save in a temporary folder for tests that put windows or the guide over the real store: the folder with its
// tables, the preferences, the tables as read (also as DataManager::Instance) and the store. The clock stands still
// until a test moves it.
struct TempSave {
  fs::path root;
  Engine::SimulatedClock clock{*Engine::LocalTime::make(2026, 3, 2, 9, 0, 0)};
  Engine::Random random{7};
  std::unique_ptr<Engine::Preferences> prefs;
  std::unique_ptr<DataManager> data;
  std::unique_ptr<BeanManager> store;

  // Makes the folder, named after the suite, and writes the tables into it.
  void makeFolder(const std::string& suite, const std::map<std::string, std::string>& tables) {
    std::string name = "/tmp/lumen-" + suite + "-XXXXXX";
    root = mkdtemp(name.data());
    writeTableFiles(root / "assets", tables);
  }
  // Opens the save folder, also again over what an earlier store wrote.
  void openPrefs() {
    store.reset();
    prefs.reset();
    auto o = Engine::Preferences::open(root / "save", clock);
    ASSERT_TRUE(o.report.usable()) << o.report.message;
    prefs = std::move(o.store);
  }
  // The tables as the files hold them now.
  void readTables() {
    data = std::make_unique<DataManager>(root / "assets", random, clock);
    DataManager::Instance = data.get();
  }
  // The store over the preferences as they are.
  BeanManager& startStore() {
    store.reset();
    StoreSetup setup;
    setup.prefs = prefs.get();
    setup.clock = &clock;
    setup.data = data.get();
    setup.random = &random;
    store = std::make_unique<BeanManager>(setup);
    return *store;
  }
  // The preferences, the tables and the store, in that order.
  void openSave() {
    ASSERT_NO_FATAL_FAILURE(openPrefs());
    readTables();
    startStore();
  }
  void closeSave() {
    store.reset();
    DataManager::Instance = nullptr;
    data.reset();
    prefs.reset();
    fs::remove_all(root);
  }
};

// Records what the store reports to the analytics.
struct RecordedAnalytics : StoreAnalytics {
  std::vector<std::string> calls;
  void UserSet(const std::string& n, int32_t v) override { calls.push_back("set " + n + " " + std::to_string(v)); }
  void UserAdd(const std::string& n, int32_t v) override { calls.push_back("add " + n + " " + std::to_string(v)); }
  void UserSetOnce(const std::string& n) override { calls.push_back("once " + n); }
  void OnEvent(const std::string& t) override { calls.push_back("event " + t); }
  void Event_task(const std::string& id, const std::string&, const std::string& kind, const std::string&) override {
    calls.push_back("task " + kind + " " + id);
  }
  void Event_starup() override { calls.push_back("starup"); }
};

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/lumen-state-XXXXXX";
    root = mkdtemp(name);
    writeTables(fixtureTables());
    gameManager = &world.create("GameManager").add<GameManager>();
    GameManager::Instance = gameManager;
    gameManager->DataModifyHandle.add(
        [this](Bean b, const std::string& text) { events.push_back(std::string(beanName(b)) + " " + text); });
    gameManager->NotifyHandle.add([this](Notify kind, const NotifyBody* body) {
      events.push_back("notify " + std::to_string(static_cast<int>(kind)) + (body ? " " + body->key : ""));
    });
    openPrefs();
  }
  void TearDown() override {
    stop();
    prefs.reset();
    data.reset();
    GameManager::Instance = nullptr;
    fs::remove_all(root);
  }

  void writeTables(const std::map<std::string, std::string>& tables) { writeTableFiles(root / "assets", tables); }
  void openPrefs() {
    auto o = Engine::Preferences::open(root / "save", clock);
    ASSERT_TRUE(o.report.usable()) << o.report.message;
    prefs = std::move(o.store);
  }

  // The device's language handed to the store at every start.
  int systemLanguage = 10;
  // Starts the store (and the achievements) over whatever the preferences hold.
  BeanManager& start() {
    stop();
    if (!data) data = std::make_unique<DataManager>(root / "assets", random, clock);
    StoreSetup setup;
    setup.prefs = prefs.get();
    setup.clock = &clock;
    setup.data = data.get();
    setup.random = &random;
    setup.analytics = &analytics;
    setup.systemLanguage = systemLanguage;
    store = std::make_unique<BeanManager>(setup);
    achieve = std::make_unique<AchieveManager>(*prefs, *data, *store);
    return *store;
  }
  void stop() {
    achieve.reset();
    store.reset();
  }
  // Quits, moves the clock and starts again, as a player coming back later.
  BeanManager& restartAt(Engine::LocalTime t) {
    stop();
    clock.set(t);
    return start();
  }
  static Engine::LocalTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *Engine::LocalTime::make(y, mo, d, h, mi, s);
  }
  std::string stored(const std::string& key) const {
    return prefs->getText(key, "<int " + std::to_string(prefs->getInt(key, -7)) + ">");
  }

  fs::path root;
  Engine::SimulatedClock clock{at(2026, 3, 2, 9, 0, 0)};
  Engine::Random random{7};
  Engine::World world;
  GameManager* gameManager = nullptr;
  std::vector<std::string> events;
  RecordedAnalytics analytics;
  std::unique_ptr<Engine::Preferences> prefs;
  std::unique_ptr<DataManager> data;
  std::unique_ptr<BeanManager> store;
  std::unique_ptr<AchieveManager> achieve;
};

}  // namespace Lumen::Testing
