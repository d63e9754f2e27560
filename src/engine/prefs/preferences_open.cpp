// Opening the save folder: the lock against a second game, the recovery of an unreadable save, the last good copy.
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.hpp"
#include "engine/platform/clock.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/prefs/save_file.hpp"

namespace Lumen::Engine {
namespace {

namespace fs = std::filesystem;
using SaveFile::Verdict;

Preferences::Opening refuse(PreferencesOpen status, std::string message) {
  Log::error("Preferences: {}", message);
  Preferences::Opening out;
  out.report.status = status;
  out.report.message = std::move(message);
  return out;
}

std::string stamp(LocalTime t) {
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", t.year(), t.month(), t.day(), t.hour(), t.minute(), t.second());
}

// SQLite's settings for the store: the write-ahead log, synced at checkpoints only (a crash of the game loses
// nothing that was flushed; a power cut may lose the last flushes but never mixes two), and a log kept small.
bool configure(sqlite3* db, std::string& cause) {
  sqlite3_stmt* s = nullptr;
  bool wal = false;
  if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &s, nullptr) == SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW) {
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    wal = mode && std::strcmp(mode, "wal") == 0;
  }
  sqlite3_finalize(s);
  if (!wal) {
    cause = std::string("cannot switch the save to its write-ahead log: ") + sqlite3_errmsg(db);
    return false;
  }
  if (sqlite3_exec(db, "PRAGMA synchronous=NORMAL; PRAGMA journal_size_limit=1048576", nullptr, nullptr, nullptr) !=
      SQLITE_OK) {
    cause = sqlite3_errmsg(db);
    return false;
  }
  return true;
}

}  // namespace

Preferences::Opening Preferences::open(const fs::path& folder, const Clock& clock) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec)
    return refuse(PreferencesOpen::Failed,
                  "The save folder " + folder.string() + " cannot be made: " + ec.message() + ".");

  const fs::path lockPath = folder / kLockName;
  const int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd < 0)
    return refuse(PreferencesOpen::Failed,
                  "The save folder " + folder.string() + " cannot be used: " + std::strerror(errno) + ".");
  if (flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    close(lockFd);
    if (err == EWOULDBLOCK)
      return refuse(PreferencesOpen::Locked, "Another copy of the game is already running with the save folder " +
                                                 folder.string() + ". Close it, then start the game again.");
    return refuse(PreferencesOpen::Failed,
                  "The save folder " + folder.string() + " cannot be locked: " + std::strerror(err) + ".");
  }
  auto fail = [&](PreferencesOpen status, std::string message) {
    close(lockFd);
    return refuse(status, std::move(message));
  };

  const fs::path file = folder / kFileName;
  const fs::path lastGood = folder / kLastGoodName;
  PreferencesReport report;
  report.status = PreferencesOpen::Opened;

  auto inspection = SaveFile::inspect(file);
  std::string cause;
  if (inspection.verdict == Verdict::Unusable)
    return fail(PreferencesOpen::Failed,
                "The save " + file.string() + " cannot be opened now (" + inspection.cause + "). Nothing was changed.");

  if (inspection.verdict != Verdict::Good) {
    const bool missing = inspection.verdict == Verdict::Missing;
    if (!missing)
      Log::warning("Preferences: {} cannot be read: {}", file.string(),
                   inspection.detail.empty() ? inspection.cause : inspection.detail);
    // Set the unreadable save aside first: from here on nothing may write into it. A missing save may still have
    // left its log behind, which must not be replayed into the file that takes its place.
    fs::path aside = SaveFile::moveAside(file, stamp(clock.now()), cause);
    if (aside.empty()) return fail(PreferencesOpen::Failed, "The save cannot be set aside: " + cause + ".");
    if (!missing) report.setAside = aside;

    auto good = SaveFile::inspect(lastGood);
    // A copy out of reach for now is no reason for a new game, whose first start would replace the copy.
    if (good.verdict == Verdict::Unusable)
      return fail(PreferencesOpen::Failed,
                  "Your save could not be read, and its last good copy cannot be opened now (" + good.cause +
                      "). Nothing else was changed.");
    if (good.verdict == Verdict::Good) {
      good.db.reset();
      if (!SaveFile::copyInto(lastGood, file, cause))
        return fail(PreferencesOpen::Failed, "The last good copy of the save cannot be restored: " + cause + ".");
      report.status = PreferencesOpen::Restored;
      report.message = missing ? "Your save was missing, so the game is using the copy from the last time it started."
                               : "Your save could not be read (" + inspection.cause +
                                     "), so the game is using the copy from the last time it started. The unreadable "
                                     "save was kept as " +
                                     aside.filename().string() + ".";
    } else if (missing && good.verdict == Verdict::Missing) {
      report.status = PreferencesOpen::Created;
    } else {
      // A damaged good copy is kept too; a new game must not replace the only copies of the old one.
      if (good.verdict == Verdict::Unreadable) SaveFile::moveAside(lastGood, stamp(clock.now()), cause);
      report.status = PreferencesOpen::Reset;
      report.message = missing ? "Your save was missing and its copy could not be read, so a new game begins."
                               : "Your save could not be read (" + inspection.cause +
                                     ") and there is no good copy of it, so a new game begins. The unreadable save "
                                     "was kept as " +
                                     aside.filename().string() + ".";
    }
    if (report.status != PreferencesOpen::Restored && !SaveFile::create(file, cause))
      return fail(PreferencesOpen::Failed, "A new save cannot be made in " + folder.string() + ": " + cause + ".");

    inspection = SaveFile::inspect(file);
    if (inspection.verdict != Verdict::Good)
      return fail(PreferencesOpen::Failed,
                  "The save " + file.string() + " cannot be opened (" + inspection.cause + ").");
    if (!report.message.empty()) Log::warning("Preferences: {}", report.message);
  }

  if (!configure(inspection.db.get(), cause))
    return fail(PreferencesOpen::Failed, "The save " + file.string() + " cannot be opened: " + cause + ".");
  // Every start that read the save is a good one, and leaves the copy to fall back on.
  if (!SaveFile::snapshot(inspection.db.get(), lastGood, cause))
    Log::warning("Preferences: the last good copy of the save could not be written: {}", cause);

  Opening out;
  out.report = std::move(report);
  try {
    out.store.reset(new Preferences(folder, lockFd, inspection.db.get(), std::move(inspection.values)));
  } catch (const std::exception& e) {
    return fail(PreferencesOpen::Failed, e.what());
  }
  inspection.db.release();
  return out;
}

}  // namespace Lumen::Engine
