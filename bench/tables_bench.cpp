// Loading the 30 configuration tables at the size of the finished game: the shipped rows multiplied out to the
// counts of the content plan (40 buildings over their levels, 30 hairstyles, 9 employees to level 25, several
// thousand localised keys in all twelve languages, ...).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "core/game_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/clock.hpp"
#include "engine/platform/random.hpp"
#include "engine/prefs/preferences.hpp"
#include "state/bean_manager.hpp"
#include "state/player_facts.hpp"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Rows per table, and for grouped tables the levels of each group.
struct Size {
  int groups;
  int levels;
};

const std::map<std::string, Size> kSizes = {
    {"Adorn", {40, 9}},           {"Hair", {30, 6}},       {"Customer", {27, 1}},
    {"Employee", {9, 26}},        {"Advertise", {4, 1}},   {"Advertising", {7, 12}},
    {"Achieve", {18, 10}},        {"DailyTasks", {16, 1}}, {"MainTask", {80, 1}},
    {"AppointmentTask", {16, 1}}, {"UnlockFunc", {2, 1}},  {"Decorations", {14, 1}},
    {"Signin", {7, 1}},           {"Package", {16, 1}},    {"GrowingPackage", {10, 1}},
    {"Product", {40, 1}},         {"Perfume", {49, 1}},    {"Spices", {24, 1}},
    {"Sachet", {6, 1}},           {"Garden", {6, 1}},      {"Letter", {24, 1}},
    {"EggBroken", {10, 1}},       {"Cats", {10, 1}},       {"Help", {8, 1}},
    {"Language", {4000, 1}},      {"Sound", {60, 1}},      {"Resource", {40, 1}},
    {"BulletBubble", {45, 1}},    {"NPCBubble", {80, 1}},  {"EmployeeBubble", {80, 1}},
};

// A folder of full-size tables made from the first shipped row of each.
fs::path makeFixture() {
  const fs::path shipped = fs::path(LUMEN_SOURCE_DIR) / "assets" / "Datas";
  const fs::path dir = fs::temp_directory_path() / ("lumen-tables-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir / "Datas");
  for (const auto& [table, size] : kSizes) {
    std::ifstream in(shipped / (table + ".json"));
    const Json sample = Json::parse(in).at(0);
    std::ofstream out(dir / "Datas" / (table + ".json"));
    out << "[\n";
    int id = 0;
    for (int g = 0; g < size.groups; ++g) {
      for (int lv = 0; lv < size.levels; ++lv, ++id) {
        Json row = sample;
        row["ID"] = id;
        if (row.contains("Group")) row["Group"] = (g + 1) * 100;
        if (row.contains("Level")) row["Level"] = size.levels > 1 ? lv : id;
        if (row.contains("Odds")) row["Odds"] = id;
        if (table == "Language") {
          row["Key"] = "key_text_" + std::to_string(id);
          for (auto& [column, text] : row.items())
            if (column != "ID" && column != "Key") text = "A line of salon chatter, number " + std::to_string(id);
        }
        out << (id ? ",\n" : "") << row.dump();
      }
    }
    out << "\n]\n";
  }
  return dir;
}

void LoadAllTables(benchmark::State& state) {
  const fs::path dir = makeFixture();
  Lumen::Engine::Random random(1);
  Lumen::Engine::SystemClock clock;
  Lumen::Engine::Log::setEcho(false);
  for (auto _ : state) {
    Lumen::DataManager data(dir, random, clock);
    benchmark::DoNotOptimize(data.GetAdorn(100, 3));
  }
  Lumen::Engine::Log::setEcho(true);
  state.counters["bytes"] = [&] {
    double bytes = 0;
    for (const auto& entry : fs::directory_iterator(dir / "Datas")) bytes += static_cast<double>(entry.file_size());
    return bytes;
  }();
  fs::remove_all(dir);
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

void LookupLanguageText(benchmark::State& state) {
  const fs::path dir = makeFixture();
  Lumen::Engine::Random random(1);
  Lumen::Engine::SystemClock clock;
  Lumen::Engine::Log::setEcho(false);
  Lumen::DataManager data(dir, random, clock);
  Lumen::Engine::Log::setEcho(true);
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(data.GetLanguageTxt("key_text_" + std::to_string(i++ % 4000), 14));
  fs::remove_all(dir);
}
BENCHMARK(LookupLanguageText);

// What the boot reads before the first scene: the save opened, the full-size tables loaded, the player state read
// from the save with its defaults from the tables, and the tables told about the player. The save is one a player
// leaves after a first session: every key written, a wallet and building and hairstyle levels.
void LoadTablesAndSave(benchmark::State& state) {
  namespace E = Lumen::Engine;
  const fs::path dir = makeFixture();
  const fs::path save = dir / "save";
  E::SimulatedClock clock(*E::LocalTime::make(2026, 3, 2, 9));
  E::Random random(1);
  E::Log::setEcho(false);
  E::World world;
  Lumen::GameManager& gm = world.create("GameManager").add<Lumen::GameManager>();
  Lumen::GameManager::Instance = &gm;
  {
    auto prefs = E::Preferences::open(save, clock).store;
    Lumen::DataManager data(dir, random, clock);
    Lumen::BeanManager store(Lumen::StoreSetup{prefs.get(), &clock, &data, &random});
    store.AddPlayerSilver(125000);
    store.AddPlayerGold(300);
    store.AddPlayerPrestige(420);
    for (int group = 100; group <= 4000; group += 100) store.SetAdornLv(group, 3);
    for (int group = 100; group <= 3000; group += 100) store.SetHairLv(group, 2);
    store.SaveBean();
    prefs->flush();
  }
  for (auto _ : state) {
    auto prefs = E::Preferences::open(save, clock).store;
    Lumen::DataManager data(dir, random, clock);
    Lumen::BeanManager store(Lumen::StoreSetup{prefs.get(), &clock, &data, &random});
    data.SetPlayer(Lumen::storePlayerFacts());
    benchmark::DoNotOptimize(store.GetPlayerSilver());
  }
  Lumen::GameManager::Instance = nullptr;
  E::Log::setEcho(true);
  fs::remove_all(dir);
}
BENCHMARK(LoadTablesAndSave)->Unit(benchmark::kMillisecond);

}  // namespace
