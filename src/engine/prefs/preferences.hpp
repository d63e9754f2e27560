#pragma once
// The player's saved progress on disk: a store of integers, floats and texts by key, kept in a save folder. Reads come
// from memory; changes reach the disk only at flush(), all of them together or none. A save that cannot be read is
// never overwritten: it is kept aside, the copy taken at the last good start is used instead, and open() says so.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Lumen::Engine {

class Clock;

enum class PreferencesOpen {
  Opened,    // the save, as it was last flushed
  Created,   // no save yet: a new game
  Restored,  // the save could not be read (or was missing): kept aside, the last good copy is in use
  Reset,     // the save could not be read and there is no good copy: kept aside, a new game
  Locked,    // another running game holds the save folder; no store
  Failed,    // the folder or the save cannot be used (permissions, I/O); nothing was changed; no store
};

// What open() did, with a message for the player when there is something to tell.
struct PreferencesReport {
  PreferencesOpen status = PreferencesOpen::Failed;
  std::string message;             // plain English; empty for Opened and Created
  std::filesystem::path setAside;  // where the unreadable save was moved, when it was
  bool usable() const { return status != PreferencesOpen::Locked && status != PreferencesOpen::Failed; }
};

// The outcome of the last flush: on failure the changes stay pending and the next flush tries them again.
struct FlushReport {
  bool ok = true;
  std::string message;
};

class Preferences {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;

  struct Opening {
    std::unique_ptr<Preferences> store;  // null unless report.usable()
    PreferencesReport report;
  };

  // Opens the store in `folder` (created when missing) and holds the folder for this process until the store is
  // destroyed. The clock dates the names of saves set aside.
  static Opening open(const std::filesystem::path& folder, const Clock& clock);

  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;
  // Flushes what is pending; a failure is logged.
  ~Preferences();

  // A key that is absent or holds another kind of value reads as the fallback.
  std::int64_t getInt(std::string_view key, std::int64_t fallback = 0) const;
  double getFloat(std::string_view key, double fallback = 0) const;
  std::string getText(std::string_view key, std::string_view fallback = {}) const;
  bool has(std::string_view key) const;

  void setInt(std::string_view key, std::int64_t value);
  // NaN cannot be stored and is an std::invalid_argument.
  void setFloat(std::string_view key, double value);
  void setText(std::string_view key, std::string_view value);
  void remove(std::string_view key);
  void removeAll();

  // Writes the keys changed since the last successful flush in one transaction. False, with a log line and
  // lastFlush() telling why, when the disk refuses.
  bool flush();
  const FlushReport& lastFlush() const { return lastFlush_; }
  // Keys changed but not yet on disk (a pending delete-all counts as one).
  size_t pendingCount() const { return pending_.size() + (clearAll_ ? 1 : 0); }

  const std::filesystem::path& folder() const { return folder_; }
  static constexpr const char* kFileName = "prefs.db";
  static constexpr const char* kLastGoodName = "prefs.db.last-good";
  static constexpr const char* kLockName = "prefs.lock";

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  Preferences(std::filesystem::path folder, int lockFd, sqlite3* db, std::map<std::string, Value, std::less<>> values);
  void change(std::string_view key, std::optional<Value> value);
  bool exec(const char* sql);

  std::filesystem::path folder_;
  int lockFd_;
  sqlite3* db_;
  Statement upsert_, erase_, eraseAll_;
  std::map<std::string, Value, std::less<>> values_;
  // A key mapped to nothing is a pending delete.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  bool clearAll_ = false;
  FlushReport lastFlush_;
};

}  // namespace Lumen::Engine
