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

#include "core/tables/data_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/random.hpp"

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

}  // namespace
