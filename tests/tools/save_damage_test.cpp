// A mid-game save with each stored value in turn replaced by rubbish (another kind of value, bad JSON, huge and
// negative numbers, an empty text, bytes), and the save file cut short or overwritten: the real game starts, reaches
// the floor and plays on without an error, tells the player in a toast, and keeps every other value as it was.
// LUMEN_SAVE_DAMAGE_ALL=1 tries every kind of rubbish on every key; by default each key gets one of them in turn.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <variant>

#include "app/game.hpp"
#include "core/bean.hpp"
#include "core/widgets/multilingual.hpp"
#include "drive.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/preferences.hpp"
#include "sample_saves.hpp"
#include "state/bean_manager.hpp"

using namespace Lumen;
using namespace Lumen::Drive;
namespace fs = std::filesystem;

namespace {

struct Blob {
  std::string bytes;
};
using Stored = std::variant<std::int64_t, double, std::string, Blob>;

struct Closer {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, Closer>;

Db openDb(const fs::path& file) {
  sqlite3* raw = nullptr;
  EXPECT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  return Db(raw);
}

// Every row of a save, with its kind.
std::map<std::string, Stored> readSave(const fs::path& file) {
  Db db = openDb(file);
  std::map<std::string, Stored> out;
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db.get(), "SELECT key, value FROM prefs", -1, &s, nullptr);
  while (sqlite3_step(s) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    switch (sqlite3_column_type(s, 1)) {
      case SQLITE_INTEGER:
        out[key] = static_cast<std::int64_t>(sqlite3_column_int64(s, 1));
        break;
      case SQLITE_FLOAT:
        out[key] = sqlite3_column_double(s, 1);
        break;
      default:
        out[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                               static_cast<size_t>(sqlite3_column_bytes(s, 1)));
    }
  }
  sqlite3_finalize(s);
  return out;
}

void writeValue(const fs::path& file, const std::string& key, const Stored& value) {
  Db db = openDb(file);
  sqlite3_stmt* s = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(
                db.get(),
                "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                -1, &s, nullptr),
            SQLITE_OK);
  sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int64_t>)
          sqlite3_bind_int64(s, 2, v);
        else if constexpr (std::is_same_v<T, double>)
          sqlite3_bind_double(s, 2, v);
        else if constexpr (std::is_same_v<T, std::string>)
          sqlite3_bind_text64(s, 2, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        else
          sqlite3_bind_blob64(s, 2, v.bytes.data(), v.bytes.size(), SQLITE_TRANSIENT);
      },
      value);
  ASSERT_EQ(sqlite3_step(s), SQLITE_DONE) << sqlite3_errmsg(db.get());
  sqlite3_finalize(s);
}

// What the running game holds under a key, in one comparable form.
std::string held(const Engine::Preferences& prefs, const std::string& key) {
  if (!prefs.has(key)) return "<absent>";
  static const std::string kNone = "\x01<none>";
  std::string t = prefs.getText(key, kNone);
  if (t != kNone) return "text " + t;
  const auto a = prefs.getInt(key, std::numeric_limits<std::int64_t>::min());
  const auto b = prefs.getInt(key, std::numeric_limits<std::int64_t>::max());
  if (a == b) return "int " + std::to_string(a);
  return "float " + std::to_string(prefs.getFloat(key));
}
std::string shown(const Stored& v) {
  if (auto* i = std::get_if<std::int64_t>(&v)) return "int " + std::to_string(*i);
  if (auto* d = std::get_if<double>(&v)) return "float " + std::to_string(*d);
  if (auto* s = std::get_if<std::string>(&v)) return "text " + *s;
  return "blob";
}

// Every number in a JSON text replaced by `number`; the texts (and so the ids that key the maps) are kept.
std::string numbersAs(const std::string& json, const std::string& number) {
  std::string out;
  bool inText = false;
  for (size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (inText) {
      out += c;
      if (c == '\\' && i + 1 < json.size()) out += json[++i];
      if (c == '"') inText = false;
    } else if (c == '"') {
      inText = true;
      out += c;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      while (i + 1 < json.size() && std::strchr("0123456789.eE+-", json[i + 1])) ++i;
      out += number;
    } else {
      out += c;
    }
  }
  return out;
}

struct Rubbish {
  std::string name;
  std::function<std::optional<Stored>(const Stored&)> make;  // none: not for this value
};

bool isJson(const Stored& v) {
  auto* s = std::get_if<std::string>(&v);
  return s && !s->empty() && (s->front() == '{' || s->front() == '[');
}

const std::vector<Rubbish>& rubbish() {
  static const std::vector<Rubbish> all = {
      {"a word", [](const Stored&) { return Stored(std::string("rubbish \u2702")); }},
      {"a whole number", [](const Stored&) { return Stored(std::int64_t{7}); }},
      {"a float", [](const Stored&) { return Stored(1e300); }},
      {"bad JSON", [](const Stored&) { return Stored(std::string("{\"100\":{\"AdornLevel\":")); }},
      {"a huge number", [](const Stored&) { return Stored(std::string("99999999999999999999999")); }},
      {"a negative number", [](const Stored&) { return Stored(std::string("-5")); }},
      {"a negative whole number", [](const Stored&) { return Stored(std::int64_t{-5}); }},
      {"an empty text", [](const Stored&) { return Stored(std::string()); }},
      {"bytes", [](const Stored&) { return Stored(Blob{std::string("\x00\xff\xfe\x01", 4)}); }},
      {"huge numbers in the JSON",
       [](const Stored& v) -> std::optional<Stored> {
         if (!isJson(v)) return std::nullopt;
         return Stored(numbersAs(std::get<std::string>(v), "2147483647"));
       }},
      {"negative numbers in the JSON",
       [](const Stored& v) -> std::optional<Stored> {
         if (!isJson(v)) return std::nullopt;
         return Stored(numbersAs(std::get<std::string>(v), "-1"));
       }},
  };
  return all;
}

bool everyKind() {
  const char* all = std::getenv("LUMEN_SAVE_DAMAGE_ALL");
  return all && std::string(all) == "1";
}

// The toast that tells of the damage, when one is up.
bool toastShown(Engine::Object& o, const std::string& key) {
  if (o.name() == "Tips")
    if (Engine::Object* text = o.find("Text"))
      if (auto* m = text->get<Multilingual>(); m && m->Key() == key) return true;
  for (Engine::Object* c : o.children())
    if (toastShown(*c, key)) return true;
  return false;
}
bool toastShown(Engine::World& world, const std::string& key) {
  for (const auto* roots : {&world.roots(), &world.keptRoots()})
    for (Engine::Object* root : *roots)
      if (toastShown(*root, key)) return true;
  return false;
}

class SaveDamage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char name[] = "/tmp/lumen-damage-XXXXXX";
    root_ = mkdtemp(name);
    DriveOptions o;
    o.scene = "Start";
    o.saveDir = (root_ / "base").string();
    std::ostringstream out;
    Driver driver(o, out);
    driver.run("set Guide 22");
    driver.run("set PrivacyState 1");
    driver.run("until Floor/Tiles 120");
    SampleSaves::MeetEveryVisitor();
    SampleSaves::MidGame();
    driver.restart(60);
    driver.run("until Floor/Tiles 120");
    driver.runFor(20);
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }

  // A copy of the mid-game save to damage.
  fs::path copyOfBase(const std::string& name) {
    const fs::path dir = root_ / name;
    fs::remove_all(dir);
    fs::copy(root_ / "base", dir, fs::copy_options::recursive);
    return dir;
  }
  static DriveOptions options(const fs::path& dir) {
    DriveOptions o;
    o.scene = "Start";
    o.saveDir = dir.string();
    return o;
  }

  static fs::path root_;
};
fs::path SaveDamage::root_;

// What every load writes afresh whatever the save held (the no-ads offer), and what follows from a damaged value
// by the game's rules (a daily set whose drawing date cannot be read is drawn again).
bool rewritten(const std::string& damaged, const std::string& other) {
  return other == "NoAdsPackage" || (damaged == "DailyTaskTime" && other == "DailyTask");
}

// The keys of the save, without the ones it keeps aside, and every key of the player state the save lacks.
std::vector<std::string> storedKeys(const std::map<std::string, Stored>& save) {
  std::vector<std::string> keys;
  for (const auto& [key, v] : save)
    if (!key.ends_with(BeanBaseManager::kUnreadableSuffix)) keys.push_back(key);
  for (int b = 0; b <= static_cast<int>(Bean::CustomHairBean); ++b) {
    const std::string name(beanName(static_cast<Bean>(b)));
    if (!save.count(name)) keys.push_back(name);
  }
  return keys;
}

}  // namespace

TEST_F(SaveDamage, EachStoredValueReplacedByRubbishLosesOnlyItself) {
  const fs::path baseFile = root_ / "base" / Engine::Preferences::kFileName;
  const auto base = readSave(baseFile);
  const auto keys = storedKeys(base);
  // The save holds every key of the player state that a mid-game salon has.
  for (const char* k : {"PlayerSilver", "Adorn", "Hair", "Employee", "Customer", "MainTask", "Bag", "Guide",
                        "PlayerLoginTime", "AchieveBeanList", "Language"})
    EXPECT_TRUE(base.count(k)) << k;
  int cases = 0, told = 0;
  size_t turn = 0;
  for (const std::string& key : keys) {
    const Stored good = base.count(key) ? base.at(key) : Stored(std::string());
    std::vector<const Rubbish*> kinds;
    for (const Rubbish& r : rubbish())
      if (r.make(good)) kinds.push_back(&r);
    if (!everyKind()) kinds = {kinds[turn++ % kinds.size()]};
    for (const Rubbish* r : kinds) {
      SCOPED_TRACE(key + " as " + r->name);
      const Stored bad = *r->make(good);
      const fs::path dir = copyOfBase("case");
      writeValue(dir / Engine::Preferences::kFileName, key, bad);
      ++cases;
      std::ostringstream out;
      Driver driver(options(dir), out);
      // The store reads the save at the first frame: every other value is as it was, or as the store rewrites it.
      driver.step(false);
      BeanManager* store = BeanManager::Instance;
      ASSERT_NE(store, nullptr);
      const auto& unreadable = store->UnreadableKeys();
      const bool setAside = std::find(unreadable.begin(), unreadable.end(), key) != unreadable.end();
      for (const auto& [other, value] : base) {
        if (other == key || other.ends_with(BeanBaseManager::kUnreadableSuffix) || rewritten(key, other)) continue;
        EXPECT_EQ(held(driver.game().prefs(), other), shown(value)) << "lost " << other;
      }
      if (setAside) {
        EXPECT_NE(held(driver.game().prefs(), key + BeanBaseManager::kUnreadableSuffix), "<absent>");
      }
      try {
        // Consent that does not read as given is asked for again.
        if (key == "PrivacyState") {
          try {
            driver.run("until PrivacyPanel/Agree 10");
            driver.run("tap PrivacyPanel/Agree");
          } catch (const LineFailed&) {
          }
        }
        driver.run("until Floor/Tiles 120");
        driver.runFor(1.5f);
        if (setAside) {
          ++told;
          EXPECT_TRUE(toastShown(driver.world(), "key_save_part_reset"));
        }
        driver.runFor(5);
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
      EXPECT_GE(store->GetPlayerSilver(), 0);
      EXPECT_GE(store->GetPlayerGold(), 0);
      EXPECT_GE(store->GetPlayerGems(), 0);
      EXPECT_GE(store->GetPlayerPrestige(), 0);
      // Told once: the next start reads what this one wrote.
      driver.restart(60);
      driver.step(false);
      EXPECT_TRUE(BeanManager::Instance->UnreadableKeys().empty());
    }
  }
  EXPECT_GT(told, cases / 3);
  std::cout << cases << " damaged saves, " << told << " with a value set aside\n";
}

TEST_F(SaveDamage, ASaveCutShortOrOverwrittenFallsBackToItsCopyAndSaysSo) {
  struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
  };
  const Damage damages[] = {
      {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
      {"cut to nothing", [](const fs::path& f) { fs::resize_file(f, 0); }},
      {"overwritten by garbage",
       [](const fs::path& f) {
         std::ofstream out(f, std::ios::binary | std::ios::trunc);
         for (int i = 0; i < 20000; ++i) out.put(static_cast<char>((i * 7919) & 0xff));
       }},
      {"pages overwritten",
       [](const fs::path& f) {
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         io.seekp(4096);
         io << std::string(8192, '\x5a');
       }},
  };
  for (const Damage& d : damages) {
    for (bool copy : {true, false}) {
      SCOPED_TRACE(std::string(d.name) + (copy ? ", with its copy" : ", without a copy"));
      const fs::path dir = copyOfBase("whole");
      const fs::path file = dir / Engine::Preferences::kFileName;
      // The copy taken as the mid-game save last started.
      const auto before = readSave(dir / Engine::Preferences::kLastGoodName);
      if (!copy) fs::remove(dir / Engine::Preferences::kLastGoodName);
      d.apply(file);
      std::ostringstream out;
      Driver driver(options(dir), out);
      EXPECT_EQ(driver.game().saveReport().status,
                copy ? Engine::PreferencesOpen::Restored : Engine::PreferencesOpen::Reset);
      driver.step(false);
      if (copy) {
        for (const char* k : {"Adorn", "Hair", "Employee", "PlayerGems", "Guide"})
          EXPECT_EQ(held(driver.game().prefs(), k), shown(before.at(k))) << k;
      }
      try {
        // A new game asks for consent again and begins with the tutorial.
        if (!copy) {
          driver.run("until PrivacyPanel/Agree 30");
          driver.run("tap PrivacyPanel/Agree");
        }
        driver.run("until Floor/Tiles 120");
        driver.runFor(1.5f);
        EXPECT_TRUE(toastShown(driver.world(), copy ? "key_save_restored" : "key_save_reset"));
        driver.runFor(10);
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
      bool kept = false;
      for (const auto& e : fs::directory_iterator(dir))
        kept |= e.path().filename().string().starts_with("prefs.db.unreadable-");
      EXPECT_TRUE(kept);
    }
  }
}
