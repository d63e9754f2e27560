// The preferences store: values by key, flushes that are all or nothing, the folder lock, recovery from saves that
// cannot be read, and writes the disk refuses.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/platform/clock.hpp"
#include "engine/prefs/preferences.hpp"

using namespace Lumen::Engine;
namespace fs = std::filesystem;

namespace {

// Drives the store against real files in a new temporary folder for each test. A restart is played
// by destroying one store and opening another on the same folder, so values checked after it have
// come from the disk. Since an open store holds the folder's lock, the first has to be gone before
// the next is opened. Some tests damage or limit the files between two such starts, and the last
// one kills a separate writing process and checks what it left behind.
class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/lumen-prefs-XXXXXX";
    root_ = mkdtemp(name);
    // The save folder is only named here, not made: the first open has to create it.
    dir = root_ / "save";
  }
  // Stores held in a test body are destroyed before this runs, so their closing writes still find
  // the folder.
  void TearDown() override { fs::remove_all(root_); }

  Preferences::Opening open() { return Preferences::open(dir, clock); }
  // A wrong status is recorded but does not stop the test, and the result may be null, so callers
  // check it before use. Dropping the result closes the store at once, which makes a bare call a
  // complete start and stop.
  std::unique_ptr<Preferences> openStore(PreferencesOpen expected = PreferencesOpen::Opened) {
    auto o = open();
    EXPECT_EQ(o.report.status, expected) << o.report.message;
    return std::move(o.store);
  }
  fs::path file() const { return dir / Preferences::kFileName; }
  fs::path lastGood() const { return dir / Preferences::kLastGoodName; }

  fs::path root_;
  fs::path dir;
  SimulatedClock clock{*LocalTime::make(2026, 3, 2, 9, 0, 0)};
};

// Returns the bytes unchanged; a file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the old content. The temporary stream closes at the end of the statement, so the bytes
// are in the file before the next line runs.
void writeFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// SQLite creates the file if it is absent. A failed ASSERT leaves only this helper; the calling
// test goes on.
void runSql(const fs::path& p, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

}  // namespace

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossRestarts) {
  // The length is given because construction from a bare literal would stop at the nul after 3
  // bytes. The 16 are 4 up to and including the nul, 7 for "inside" and the space, then a 2-byte
  // and a 3-byte UTF-8 character.
  const std::string odd("nul\0inside \xC3\xA9\xE4\xB8\xAD", 16);
  {
    auto store = openStore(PreferencesOpen::Created);
    ASSERT_TRUE(store);
    EXPECT_TRUE(fs::is_directory(dir));
    store->setInt("min", INT64_MIN);
    store->setInt("max", INT64_MAX);
    store->setInt("two", 2);
    store->setFloat("tenth", 0.1);
    store->setFloat("twoFloat", 2.0);
    store->setFloat("cold", -std::numeric_limits<double>::infinity());
    store->setText("odd", odd);
    store->setText("empty", "");
    store->setText("gone", "soon");
    store->remove("gone");
    // Reads are served before anything reaches the disk.
    EXPECT_EQ(store->getInt("max"), INT64_MAX);
    // Pending changes count keys, not calls: ten calls touched nine keys, as setting and then
    // removing "gone" leaves one entry, the removal.
    EXPECT_EQ(store->pendingCount(), 9u);
    EXPECT_THROW(store->setFloat("bad", std::nan("")), std::invalid_argument);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(store->pendingCount(), 0u);
  }
  auto store = openStore();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->getInt("min"), INT64_MIN);
  EXPECT_EQ(store->getInt("max"), INT64_MAX);
  EXPECT_EQ(store->getInt("two"), 2);
  EXPECT_EQ(store->getFloat("tenth"), 0.1);
  EXPECT_EQ(store->getFloat("twoFloat"), 2.0);
  EXPECT_EQ(store->getFloat("cold"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(store->getText("odd"), odd);
  EXPECT_TRUE(store->has("empty"));
  // An empty text is a stored value, so the fallback must not replace it.
  EXPECT_EQ(store->getText("empty", "fallback"), "");
  EXPECT_FALSE(store->has("gone"));
  EXPECT_FALSE(store->has("bad"));
  // A missing key, or one holding another kind, reads as the fallback.
  EXPECT_EQ(store->getInt("nothing", 7), 7);
  EXPECT_EQ(store->getText("nothing"), "");
  // 2.0 was stored as a float and stays one, although it is a whole number; the next line checks
  // the other direction.
  EXPECT_EQ(store->getInt("twoFloat", -1), -1);
  EXPECT_EQ(store->getFloat("two", -1), -1);
  EXPECT_EQ(store->getText("two", "x"), "x");
}

TEST_F(PreferencesTest, FlushWritesOnlyWhatChangedAndDeleteAllClearsTheDisk) {
  {
    auto store = openStore(PreferencesOpen::Created);
    for (int i = 0; i < 5; ++i) store->setInt("k" + std::to_string(i), i);
    ASSERT_TRUE(store->flush());
    store->setInt("k1", 10);
    store->setInt("k1", 11);
    store->remove("k2");
    // The two writes to k1 fold into one change, and the removal of k2 is the other.
    EXPECT_EQ(store->pendingCount(), 2u);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(store->pendingCount(), 0u);
    EXPECT_TRUE(store->flush());  // nothing to do
  }
  {
    auto store = openStore();
    EXPECT_EQ(store->getInt("k1"), 11);
    EXPECT_FALSE(store->has("k2"));
    EXPECT_EQ(store->getInt("k4"), 4);
    store->removeAll();
    EXPECT_FALSE(store->has("k4"));
    store->setText("after", "yes");
    // Clearing counts as one change however many keys it drops; "after" is the second. The order
    // matters: a value set after the clearing must survive it.
    EXPECT_EQ(store->pendingCount(), 2u);
    ASSERT_TRUE(store->flush());
  }
  {
    auto store = openStore();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(store->has("k" + std::to_string(i)));
    EXPECT_EQ(store->getText("after"), "yes");
    // Changes not flushed are written when the store closes.
    store->setInt("atClose", 1);
  }
  // The temporary store lives until the end of the statement, so the value is read before it
  // closes.
  EXPECT_EQ(openStore()->getInt("atClose"), 1);
}

TEST_F(PreferencesTest, SecondGameOnTheSameFolderIsRefused) {
  auto first = openStore(PreferencesOpen::Created);
  ASSERT_TRUE(first);
  // The error count is a running total, so the tests compare it with its value beforehand.
  const int before = Log::errorCount();
  // This second open comes from the same process, so the lock has to refuse there too and not only
  // between processes.
  auto second = open();
  EXPECT_EQ(second.report.status, PreferencesOpen::Locked);
  EXPECT_FALSE(second.store);
  EXPECT_FALSE(second.report.usable());
  EXPECT_NE(second.report.message.find("Another copy of the game"), std::string::npos);
  EXPECT_NE(second.report.message.find(dir.string()), std::string::npos);
  EXPECT_EQ(Log::errorCount(), before + 1);
  first->setInt("kept", 1);
  // Closing writes "kept" and frees the folder, so the third open shows both that the lock is
  // released and that the refused open did no harm.
  first.reset();
  auto third = openStore();
  ASSERT_TRUE(third);
  EXPECT_EQ(third->getInt("kept"), 1);
}

TEST_F(PreferencesTest, FolderOrSaveOutOfReachFailsAndTouchesNothing) {
  // A save that is a folder cannot be opened, yet it is no damaged save: it must not be set aside.
  fs::create_directories(file());
  // The file inside shows later whether the folder was moved, emptied or replaced.
  writeFile(file() / "inside", "x");
  const int before = Log::errorCount();
  auto o = open();
  EXPECT_EQ(o.report.status, PreferencesOpen::Failed) << o.report.message;
  EXPECT_FALSE(o.store);
  EXPECT_FALSE(o.report.message.empty());
  EXPECT_TRUE(fs::exists(file() / "inside"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2);  // the save and the lock, nothing new

  writeFile(root_ / "plain", "x");
  // The parent is a plain file, so no folder can be created below it.
  auto underFile = Preferences::open(root_ / "plain" / "save", clock);
  EXPECT_EQ(underFile.report.status, PreferencesOpen::Failed);
  EXPECT_NE(underFile.report.message.find("cannot be made"), std::string::npos) << underFile.report.message;

  // An unreadable save whose copy is out of reach: no new game, which would replace the copy at its first start.
  fs::remove_all(dir);
  openStore(PreferencesOpen::Created)->setInt("gold", 1);
  writeFile(file(), "junk");
  fs::remove(lastGood());
  // A folder with something in it takes the place of the copy, so it can be neither read as a save
  // nor simply overwritten.
  fs::create_directories(lastGood() / "inside");
  auto noCopy = open();
  EXPECT_EQ(noCopy.report.status, PreferencesOpen::Failed) << noCopy.report.message;
  EXPECT_TRUE(fs::exists(lastGood() / "inside"));
  // Nothing stands at the save's place after the failure: neither the junk nor a new, empty save.
  EXPECT_FALSE(fs::exists(file()));
  // One error for each of the three refused opens; the successful one in between adds none.
  EXPECT_EQ(Log::errorCount(), before + 3);
}

TEST_F(PreferencesTest, UnreadableSaveIsKeptAsideAndTheLastGoodCopyUsed) {
  using Damage = void (*)(const fs::path&);
  struct Case {
    const char* name;
    Damage damage;
  };
  const Case damages[] = {
      {"not a database", [](const fs::path& f) { writeFile(f, "{\"PlayerGold\": 12}\n"); }},
      {"empty file", [](const fs::path& f) { writeFile(f, ""); }},
      {"cut short", [](const fs::path& f) { fs::resize_file(f, 4096 + 100); }},
      {"damaged page",
       [](const fs::path& f) {
         // Opening for both reading and writing keeps the existing content; an output-only stream
         // would cut the file to nothing first.
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         // Overwrites 64 bytes in place from offset 4096, leaving the start of the file and its
         // length as they were.
         io.seekp(4096);
         io << std::string(64, '\xA5');
       }},
      {"another program's database",
       [](const fs::path& f) {
         // Without the removal the SQL would run on the game's own save instead of building a
         // foreign database.
         fs::remove(f);
         runSql(f, "CREATE TABLE prefs(key TEXT, value TEXT); INSERT INTO prefs VALUES('PlayerGold', '9');");
       }},
      {"newer version", [](const fs::path& f) { runSql(f, "PRAGMA user_version=2"); }},
  };
  enum class Copy { Good, Missing, Damaged };
  // Six kinds of damage with three states of the copy make 18 cases, each starting from an empty
  // folder.
  for (const auto& d : damages) {
    for (Copy copy : {Copy::Good, Copy::Missing, Copy::Damaged}) {
      SCOPED_TRACE(std::string(d.name) + (copy == Copy::Good      ? ", good copy"
                                          : copy == Copy::Missing ? ", no copy"
                                                                  : ", damaged copy"));
      fs::remove_all(dir);
      {
        auto store = openStore(PreferencesOpen::Created);
        store->setInt("gold", 1);
      }
      {
        auto store = openStore();  // this start leaves the copy holding gold 1
        // Written when the store closes, so the save holds gold 2 and the copy gold 1. Reading 1
        // after the damage proves that the value came from the copy.
        store->setInt("gold", 2);
      }
      if (copy == Copy::Missing) fs::remove(lastGood());
      if (copy == Copy::Damaged) writeFile(lastGood(), "garbage");
      d.damage(file());
      // Taken before the open, which moves the file, to check that it is set aside byte for byte.
      const std::string damaged = readFile(file());
      // Moves the time on between cases. All 18 add up to 18 seconds from a full minute, so the
      // expected name, which is checked only down to the minute, holds for each.
      clock.advance(std::chrono::seconds(1));

      auto o = open();
      ASSERT_TRUE(o.store);
      EXPECT_EQ(o.report.status, copy == Copy::Good ? PreferencesOpen::Restored : PreferencesOpen::Reset);
      EXPECT_EQ(o.store->getInt("gold", -1), copy == Copy::Good ? 1 : -1);
      EXPECT_EQ(o.report.setAside.parent_path(), dir);
      EXPECT_TRUE(o.report.setAside.filename().string().starts_with("prefs.db.unreadable-20260302-0900"));
      EXPECT_EQ(readFile(o.report.setAside), damaged);
      EXPECT_NE(o.report.message.find(o.report.setAside.filename().string()), std::string::npos) << o.report.message;
      if (copy == Copy::Damaged) {
        // The report names only the damaged save, so the damaged copy is looked for by its name
        // and content.
        bool kept = false;
        for (const auto& e : fs::directory_iterator(dir))
          kept |= e.path().filename().string().starts_with("prefs.db.last-good.unreadable-") &&
                  readFile(e.path()) == "garbage";
        EXPECT_TRUE(kept);
      }
      o.store->setInt("after", 3);
      // Closes the recovered store to write "after" and free the lock. The next start must then be
      // an ordinary one, with no second recovery.
      o.store.reset();
      auto again = openStore();
      EXPECT_EQ(again->getInt("after"), 3);
      EXPECT_EQ(again->getInt("gold", -1), copy == Copy::Good ? 1 : -1);
    }
  }
}

TEST_F(PreferencesTest, MissingSaveWithACopyIsRestored) {
  {
    auto store = openStore(PreferencesOpen::Created);
    store->setText("name", "Mia");
  }
  // The copy is made at a start, not at a close, so this extra start is needed before the save is
  // deleted.
  openStore();
  fs::remove(file());
  auto o = open();
  EXPECT_EQ(o.report.status, PreferencesOpen::Restored);
  EXPECT_FALSE(o.report.message.empty());
  EXPECT_EQ(o.store->getText("name"), "Mia");
}

TEST_F(PreferencesTest, RefusedWriteIsReportedAndTriedAgain) {
  auto store = openStore(PreferencesOpen::Created);
  store->setInt("gold", 1);
  // Puts a first flush on disk, so there are file sizes to measure the limit from.
  ASSERT_TRUE(store->flush());

  // A file-size limit stands in for a full disk: the log cannot grow by the big value.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // Going over the limit raises SIGXFSZ, which ends the process by default. With it ignored, the
  // write fails with an error that the store can report.
  auto* oldHandler = signal(SIGXFSZ, SIG_IGN);
  // The limit applies to each file by itself, so it is set from the larger of the save and its
  // log. The 8192 bytes of room are far less than the 2 MiB text needs.
  const std::uintmax_t used =
      std::max(fs::file_size(file()), fs::exists(dir / "prefs.db-wal") ? fs::file_size(dir / "prefs.db-wal") : 0);
  rlimit tight{static_cast<rlim_t>(used + 8192), old.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  store->setInt("gold", 5);
  store->setText("big", std::string(2 << 20, 'x'));
  const int before = Log::errorCount();
  // The result is kept and checked only after the limit and the handler are restored, so that a
  // failed check cannot leave them in force for later tests.
  const bool flushed = store->flush();
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(flushed);
  EXPECT_FALSE(store->lastFlush().ok);
  EXPECT_NE(store->lastFlush().message.find("could not be saved"), std::string::npos) << store->lastFlush().message;
  EXPECT_EQ(Log::errorCount(), before + 1);
  // The small change to gold waits along with the big text: a refused flush drops neither, and the
  // retry below needs no value set again.
  EXPECT_EQ(store->pendingCount(), 2u);
  EXPECT_EQ(store->getInt("gold"), 5);

  ASSERT_TRUE(store->flush());
  EXPECT_TRUE(store->lastFlush().ok);
  EXPECT_EQ(store->pendingCount(), 0u);
  // Needed before the assignment, which would otherwise open the new store while the old one still
  // held the lock.
  store.reset();
  store = openStore();
  EXPECT_EQ(store->getInt("gold"), 5);
  EXPECT_EQ(store->getText("big").size(), 2u << 20);
}

namespace {

// Generation g writes one key set: "generation" = g and the keys k0..k(n-1) = g for an n that varies with g, removes
// the k keys above n, and every so often starts from a delete-all. Any mix of two generations is visible.
constexpr int kKeys = 24;
// Runs from 1 to 23 and starts over: g = 22 gives 23 keys, g = 23 gives 1. So k0 is in every
// generation and k23 in none.
int keysIn(std::int64_t g) { return 1 + static_cast<int>(g % (kKeys - 1)); }

// Only queues the changes; the caller's flush has to write them as one.
void writeGeneration(Preferences& store, std::int64_t g) {
  // The clearing shares a flush with the values set after it, so a kill between the two would show
  // up as missing keys.
  if (g % 37 == 0) store.removeAll();
  store.setInt("generation", g);
  store.setFloat("half", static_cast<double>(g) / 2);
  store.setText("label", "generation " + std::to_string(g));
  // Keys past the count are removed explicitly, since the generation before may have had more:
  // going from 22 to 23 drops k1 to k22.
  for (int i = 0; i < kKeys; ++i) {
    const std::string key = "k" + std::to_string(i);
    if (i < keysIn(g))
      store.setInt(key, g);
    else
      store.remove(key);
  }
}

::testing::AssertionResult holdsOneWholeGeneration(const Preferences& store) {
  // Generations start at 1, so 0 means that no flush was finished, and then no other key may be
  // there either.
  const std::int64_t g = store.getInt("generation", 0);
  if (g == 0) {
    if (store.has("half") || store.has("k0")) return ::testing::AssertionFailure() << "keys without a generation";
    return ::testing::AssertionSuccess();
  }
  if (store.getFloat("half", -1) != static_cast<double>(g) / 2 ||
      store.getText("label") != "generation " + std::to_string(g))
    return ::testing::AssertionFailure() << "generation " << g << ": half or label from another flush";
  for (int i = 0; i < kKeys; ++i) {
    const std::string key = "k" + std::to_string(i);
    // Checks presence both ways, then the value. For g = 24, k0 and k1 must hold 24 and k2 to k23
    // must be absent.
    if (store.has(key) != (i < keysIn(g)) || (store.has(key) && store.getInt(key) != g))
      return ::testing::AssertionFailure() << "generation " << g << ": " << key << " from another flush";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(PreferencesTest, KilledWriterAlwaysLeavesExactlyOneWholeFlush) {
  // A new seed each run varies the moments of the kills; the trace prints it with a failure so
  // that the same delays can be drawn again.
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::int64_t lastSeen = 0;
  int killedWhileWriting = 0;
  for (int round = 0; round < 200; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The parent has no store open here, as each round's store closes at the end of the round, so
    // the child can take the lock.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      auto o = Preferences::open(dir, clock);
      // _exit ends the child without running the test's teardown, which would delete the folder
      // the parent is still using.
      if (!o.store) _exit(2);
      // Carries on from the last generation on disk and runs until killed, so the numbers keep
      // rising over the rounds.
      for (std::int64_t g = o.store->getInt("generation", 0) + 1;; ++g) {
        writeGeneration(*o.store, g);
        if (!o.store->flush()) _exit(3);
        // Sends one byte after the first finished flush only; the -1 set below keeps later turns
        // from using the closed pipe.
        if (ready[1] >= 0) {
          [[maybe_unused]] ssize_t n = write(ready[1], "r", 1);
          close(ready[1]);
          ready[1] = -1;
        }
      }
    }
    // With the parent's write end closed, a child that dies early makes the read below return 0
    // instead of waiting forever.
    close(ready[1]);
    // Most kills land among the flushes; the rest anywhere from the start, the opening and its copy included.
    if (round % 4 != 0) {
      char c;
      ASSERT_EQ(read(ready[0], &c, 1), 1);
      std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
      ++killedWhileWriting;
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 8000)(rng)));
    }
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, and its lock with it, before the folder is opened
    // again.
    waitpid(child, &status, 0);
    close(ready[0]);
    // Exit code 2 means that the child could not open the store, 3 that a flush was refused.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);

    auto o = open();
    ASSERT_TRUE(o.store) << o.report.message;
    // A kill must not lead to a recovery, so Restored and Reset fail here. Created is accepted
    // only while no finished flush has been seen.
    ASSERT_TRUE(o.report.status == PreferencesOpen::Opened ||
                (o.report.status == PreferencesOpen::Created && lastSeen == 0))
        << "round " << round << ": " << o.report.message;
    ASSERT_TRUE(holdsOneWholeGeneration(*o.store)) << "round " << round;
    const std::int64_t g = o.store->getInt("generation", 0);
    ASSERT_GE(g, lastSeen) << "round " << round << ": a finished flush was lost";
    lastSeen = g;
  }
  // Each of the 150 rounds that waited for the byte finished at least one flush, which alone
  // brings the generation to 150. Going above that shows that writers got further than their first
  // flush or that other rounds wrote too.
  EXPECT_GT(lastSeen, killedWhileWriting);
}
