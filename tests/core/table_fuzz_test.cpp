// The table reader on damaged tables: a sample of every shipped table, damaged many thousand times, either reads or
// fails with a TableFormatError that names the table; no other error escapes, and nothing crashes. The whole
// configuration manager, built on an assets folder with one damaged table, fails the same way or loads.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../fuzz_mutator.hpp"
#include "core/tables/data_manager.hpp"
#include "core/tables/table_reader.hpp"
#include "engine/platform/random.hpp"

using namespace Lumen;
using namespace Lumen::Testing;
namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(LUMEN_SOURCE_DIR) / "assets";

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first rows of a shipped table, one a line as the files are written: small enough to damage quickly, and
// holding every kind of cell the table has.
std::string sample(const std::string& table, size_t rows = 12) {
  auto doc = nlohmann::ordered_json::parse(readFile(kAssets / "Datas" / (table + ".json")));
  std::string out = "[\n";
  for (size_t i = 0; i < doc.size() && i < rows; ++i) out += (i ? ",\n" : "") + doc[i].dump();
  return out + "\n]\n";
}

struct TableCase {
  std::string name;
  std::function<void(const std::string&)> parse;
};

std::vector<TableCase> everyTable() {
  std::vector<TableCase> out;
#define LUMEN_TABLE_CASE(Class)                                                                      \
  out.push_back({Class::kTable, [](const std::string& text) {                                        \
                   Tables::ParseTable<Class>(text, std::string("Datas/") + Class::kTable + ".json"); \
                 }});
  LUMEN_ALL_ROWS(LUMEN_TABLE_CASE)
#undef LUMEN_TABLE_CASE
  return out;
}

}  // namespace

TEST(TableFuzz, DamagedTablesReadOrNameTheirFault) {
  const auto tables = everyTable();
  std::vector<std::string> samples;
  for (const auto& t : tables) samples.push_back(sample(t.name));
  for (size_t i = 0; i < tables.size(); ++i) {
    SCOPED_TRACE(tables[i].name);
    ASSERT_NO_THROW(tables[i].parse(samples[i]));
  }
  const uint64_t seed = fuzzSeed();
  const int rounds = fuzzRounds(20000);
  Mutator m(seed);
  int refused = 0;
  for (int round = 0; round < rounds; ++round) {
    const size_t t = m.pick(tables.size());
    const std::string text = m.mutate(samples[t], samples);
    try {
      tables[t].parse(text);
    } catch (const TableFormatError& e) {
      ++refused;
      const std::string what = e.what();
      if (what.find("Datas/" + tables[t].name + ".json") == std::string::npos)
        ADD_FAILURE() << "the fault does not name its table: " << what;
    } catch (const std::exception& e) {
      FAIL() << "seed " << seed << " round " << round << ", " << tables[t].name << ": " << e.what() << "\n" << text;
    }
  }
  // The damages reach the reader's checks rather than all passing as harmless.
  EXPECT_GT(refused, rounds / 4);
}

TEST(TableFuzz, AManagerOnADamagedTableLoadsOrStopsTheBootWithAReason) {
  char name[] = "/tmp/lumen-tablefuzz-XXXXXX";
  const fs::path root = mkdtemp(name);
  const fs::path datas = root / "Datas";
  fs::create_directories(datas);
  std::vector<std::string> names;
  for (const auto& t : everyTable()) {
    names.push_back(t.name);
    // The language table is large; its first rows stand for it.
    if (t.name == "Language")
      std::ofstream(datas / "Language.json") << sample("Language", 200);
    else
      fs::copy_file(kAssets / "Datas" / (t.name + ".json"), datas / (t.name + ".json"));
  }
  Engine::Random random(1);
  Engine::SimulatedClock clock(*Engine::LocalTime::make(2026, 3, 2, 9));
  ASSERT_NO_THROW(DataManager(root, random, clock));
  const uint64_t seed = fuzzSeed();
  const int rounds = fuzzRounds(20000) / 100;
  Mutator m(seed + 1);
  for (int round = 0; round < rounds; ++round) {
    const std::string& table = names[m.pick(names.size())];
    const fs::path file = datas / (table + ".json");
    const std::string good = readFile(file);
    const std::string bad = m.mutate(good);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bad;
    try {
      DataManager data(root, random, clock);
    } catch (const TableFormatError&) {
    } catch (const NotFoundFilesException&) {
    } catch (const std::exception& e) {
      ADD_FAILURE() << "seed " << seed << " round " << round << ", " << table << ": " << e.what();
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << good;
  }
  fs::remove_all(root);
}
