#pragma once
// The SQLite file behind the preferences: checking that a file is a readable save, creating an empty one, copying,
// and moving an unreadable one aside. Only the preferences store uses these.
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/prefs/preferences.hpp"

namespace Lumen::Engine::SaveFile {

namespace fs = std::filesystem;

struct Closer {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;
using Values = std::map<std::string, Preferences::Value, std::less<>>;

enum class Verdict {
  Good,        // readable: `db` is open and `values` hold every row
  Missing,     // no file
  Unreadable,  // not a database, damaged, or not a save of this game: keep it, never write into it
  Unusable,    // cannot be opened now (permissions, I/O, busy): leave it alone
};

struct Inspection {
  Verdict verdict = Verdict::Missing;
  std::string cause;   // why not Good, in plain words for the player
  std::string detail;  // what SQLite said, for the log
  Connection db;
  Values values;
};

// Opens `file`, verifies every page and the schema, and reads all rows. The connection holds the file exclusively.
Inspection inspect(const fs::path& file);

// Makes an empty save at `file` by building it beside and renaming it into place, so a crash never leaves a
// half-made save. False with `cause` set on failure.
bool create(const fs::path& file, std::string& cause);

// Copies `from` to `to` through a temporary file and a rename, durably.
bool copyInto(const fs::path& from, const fs::path& to, std::string& cause);

// Writes a consistent copy of the open database to `to`, replacing it atomically.
bool snapshot(sqlite3* db, const fs::path& to, std::string& cause);

// Renames `file` (and its write-ahead log) to `file.unreadable-YYYYmmdd-HHMMSS`, never over an existing file.
// Returns the new name, or empty with `cause` set.
fs::path moveAside(const fs::path& file, const std::string& stamp, std::string& cause);

// fsync of a file or folder; false when it cannot be opened or synced.
bool sync(const fs::path& path);

}  // namespace Lumen::Engine::SaveFile
