/*
 * Decides whether a file can serve as the save, and replaces save files so that a crash leaves
 * either a whole file or none under the final name. inspect() sorts SQLite's errors into verdicts
 * on which open() acts, and hands over an open connection only with Good; otherwise the connection
 * is closed before it returns. create(), copyInto() and snapshot() share one order: clear the
 * ".new" file, fill it, sync it, rename it, sync the folder. SQLite finds a log by the file's
 * name, so the companions are moved or removed along with their file.
 */
#include "engine/prefs/save_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Lumen::Engine::SaveFile {
namespace {

// 'LSPF' in the file header marks a save of this game; the version is the layout of the table.
constexpr int kApplicationId = 0x4C535046;
// inspect() accepts this version alone. Raising it to 2 without teaching inspect() the old layout
// would have every version 1 save judged unreadable and set aside.
constexpr int kSchemaVersion = 1;

struct Finalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

// Errors that say the file itself is bad, as opposed to the file being out of reach for now.
bool meansUnreadable(int code) {
  // The low byte of an extended code is its primary code: SQLITE_CORRUPT_VTAB is 267, and 267 &
  // 0xff is 11, SQLITE_CORRUPT. A short read is compared whole, since its low byte is the plain
  // SQLITE_IOERR that other, perhaps passing, disk errors share.
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_RANGE:
      return true;
    default:
      return code == SQLITE_IOERR_SHORT_READ;
  }
}

// The verdict has consequences: open() moves an Unreadable file aside but gives up without
// touching an Unusable one. The message comes from the connection's latest error, so call this
// before using db again; db is null when SQLite could not even allocate it.
Inspection failed(sqlite3* db, int code, const std::string& what) {
  Inspection out;
  out.detail = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
  if (!meansUnreadable(code)) {
    out.verdict = Verdict::Unusable;
    out.cause = out.detail;
  } else {
    out.verdict = Verdict::Unreadable;
    out.cause = (code & 0xff) == SQLITE_NOTADB ? "the file is not a save" : "the file is damaged";
  }
  return out;
}

Inspection unreadable(std::string cause, std::string detail = {}) {
  Inspection out;
  out.verdict = Verdict::Unreadable;
  out.cause = std::move(cause);
  out.detail = std::move(detail);
  return out;
}

// On failure the statement is empty and code says why.
Statement prepare(sqlite3* db, const char* sql, int& code) {
  sqlite3_stmt* s = nullptr;
  code = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  return Statement(s);
}

// The single integer a pragma answers with.
bool pragmaInt(sqlite3* db, const char* sql, int& value, int& code) {
  auto s = prepare(db, sql, code);
  if (code != SQLITE_OK) return false;
  code = sqlite3_step(s.get());
  if (code != SQLITE_ROW) return false;
  value = sqlite3_column_int(s.get(), 0);
  // The step left SQLITE_ROW here, which a caller testing for SQLITE_OK would take for a failure.
  code = SQLITE_OK;
  return true;
}

bool execAll(sqlite3* db, const char* sql, std::string& cause) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
  cause = error ? error : sqlite3_errmsg(db);
  sqlite3_free(error);
  return false;
}

// The empty suffix stands for the file itself. Files that do not exist are no error, and other
// failures are ignored.
void removeWithCompanions(const fs::path& file) {
  std::error_code ec;
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(fs::path(file.string() + suffix), ec);
}

}  // namespace

bool sync(const fs::path& path) {
  // Read-only, because a folder cannot be opened for writing and this serves folders too.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = fsync(fd) == 0;
  close(fd);
  return ok;
}

Inspection inspect(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    if (ec) return Inspection{Verdict::Unusable, "cannot look at " + file.string() + ": " + ec.message(), {}, {}};
    return Inspection{};
  }
  sqlite3* raw = nullptr;
  int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  // Owned before the code is checked, since SQLite usually returns a handle to close even when
  // opening fails. Success proves little: the header is read on first use, so a file that is no
  // database fails in a later step.
  Connection db(raw);
  if (code != SQLITE_OK) return failed(db.get(), code, "cannot open");
  sqlite3_extended_result_codes(db.get(), 1);
  // Exclusive locking keeps the write-ahead log's index in memory (no -shm file) and keeps out other processes,
  // which the folder lock already does for copies of the game.
  std::string cause;
  if (!execAll(db.get(), "PRAGMA locking_mode=EXCLUSIVE", cause))
    return failed(db.get(), sqlite3_errcode(db.get()), "cannot open");

  {
    // A sound file answers with the single row "ok"; otherwise the first problem reported becomes
    // the detail. The block finalizes the check before the next statements run.
    auto check = prepare(db.get(), "PRAGMA quick_check", code);
    if (code != SQLITE_OK) return failed(db.get(), code, "cannot read");
    code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return failed(db.get(), code, "cannot read");
    const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!answer || std::strcmp(answer, "ok") != 0) {
      std::string detail = answer ? answer : "no answer to the check";
      for (char& c : detail)
        if (c == '\n') c = ' ';
      return unreadable("the file is damaged", detail);
    }
  }
  int id = 0, version = 0;
  if (!pragmaInt(db.get(), "PRAGMA application_id", id, code) ||
      !pragmaInt(db.get(), "PRAGMA user_version", version, code))
    return failed(db.get(), code, "cannot read");
  // The id is tested first because the version means nothing in another program's database. With
  // the id right, version 2 counts as newer and version 0 as an unknown layout.
  if (id != kApplicationId) return unreadable("the file is not a save of this game");
  if (version > kSchemaVersion) return unreadable("the save was written by a newer version of the game");
  if (version < kSchemaVersion) return unreadable("the save has an unknown layout");

  auto rows = prepare(db.get(), "SELECT key, value FROM prefs", code);
  if (code != SQLITE_OK) {
    if ((code & 0xff) == SQLITE_ERROR) return unreadable("the save has no preferences table");
    return failed(db.get(), code, "cannot read");
  }
  Inspection out;
  while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
    // The length is asked for after the text, so it counts the UTF-8 bytes and keeps any zero byte
    // inside the key. The value's type below is likewise read before its text, as a conversion may
    // change it.
    std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(rows.get(), 0)));
    switch (sqlite3_column_type(rows.get(), 1)) {
      case SQLITE_INTEGER:
        out.values.emplace(std::move(key), static_cast<std::int64_t>(sqlite3_column_int64(rows.get(), 1)));
        break;
      case SQLITE_FLOAT:
        out.values.emplace(std::move(key), sqlite3_column_double(rows.get(), 1));
        break;
      // Bytes the game never writes are read as a text, which the reader of that one value then refuses, rather
      // than losing the whole save to one value.
      case SQLITE_BLOB:
      case SQLITE_TEXT: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 1));
        out.values.emplace(std::move(key),
                           std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(rows.get(), 1))));
        break;
      }
      default:
        return unreadable("the save holds a value of an unknown kind under \"" + key + "\"");
    }
  }
  // The loop also ends on an error. Without this test a partly read save would pass as Good, and
  // open() would then snapshot it over the last good copy.
  if (code != SQLITE_DONE) return failed(db.get(), code, "cannot read");
  rows.reset();
  out.verdict = Verdict::Good;
  out.db = std::move(db);
  return out;
}

bool create(const fs::path& file, std::string& cause) {
  const fs::path building(file.string() + ".new");
  removeWithCompanions(building);
  {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(building.c_str(), &raw,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection db(raw);
    if (code != SQLITE_OK) {
      cause = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code);
      return false;
    }
    const std::string schema =
        "BEGIN;"
        "PRAGMA application_id=" +
        std::to_string(kApplicationId) +
        ";"
        "PRAGMA user_version=" +
        std::to_string(kSchemaVersion) +
        ";"
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID;"
        "COMMIT;"
        "PRAGMA journal_mode=WAL;";
    if (!execAll(db.get(), schema.c_str(), cause)) return false;
  }
  std::error_code ec;
  if (!sync(building)) {
    cause = "cannot write " + building.string() + ": " + std::strerror(errno);
    return false;
  }
  fs::rename(building, file, ec);
  if (ec) {
    cause = "cannot rename " + building.string() + ": " + ec.message();
    return false;
  }
  // Makes the rename itself last through a power cut. A failure is not reported, as the new file
  // is already in place.
  sync(file.parent_path());
  return true;
}

// Copies only the main file, not a log beside it, so no connection may be writing to the source;
// open() closes its own first. A crash after the old file is removed but before the rename leaves
// the source intact, and the next start finds the save missing and restores again.
bool copyInto(const fs::path& from, const fs::path& to, std::string& cause) {
  const fs::path building(to.string() + ".new");
  removeWithCompanions(building);
  std::error_code ec;
  fs::copy_file(from, building, fs::copy_options::overwrite_existing, ec);
  if (ec || !sync(building)) {
    cause = "cannot copy " + from.string() + ": " + (ec ? ec.message() : std::strerror(errno));
    return false;
  }
  // A log left by the file being replaced would be replayed into the copy.
  removeWithCompanions(to);
  fs::rename(building, to, ec);
  if (ec) {
    cause = "cannot rename " + building.string() + ": " + ec.message();
    return false;
  }
  sync(to.parent_path());
  return true;
}

bool snapshot(sqlite3* db, const fs::path& to, std::string& cause) {
  const fs::path building(to.string() + ".new");
  // VACUUM INTO refuses a target that already has content, such as one left by an interrupted run.
  // It also cannot run inside a transaction, so call this with none open on db.
  removeWithCompanions(building);
  int code = 0;
  auto s = prepare(db, "VACUUM INTO ?1", code);
  if (code == SQLITE_OK) code = sqlite3_bind_text(s.get(), 1, building.c_str(), -1, SQLITE_TRANSIENT);
  if (code == SQLITE_OK) code = sqlite3_step(s.get());
  if (code != SQLITE_DONE) {
    cause = sqlite3_errmsg(db);
    removeWithCompanions(building);
    return false;
  }
  s.reset();
  std::error_code ec;
  // Synced before the rename, so that a power cut cannot put a half-written copy in place of the
  // previous one. Until the rename, a failure leaves the previous copy as it was.
  if (!sync(building)) {
    cause = std::string("cannot write the copy: ") + std::strerror(errno);
    return false;
  }
  fs::rename(building, to, ec);
  if (ec) {
    cause = "cannot rename the copy: " + ec.message();
    return false;
  }
  sync(to.parent_path());
  return true;
}

fs::path moveAside(const fs::path& file, const std::string& stamp, std::string& cause) {
  const std::string base = file.string() + ".unreadable-" + stamp;
  std::error_code ec;
  fs::path aside = base;
  // Both names must be free, so that the file and its log keep matching names and SQLite can still
  // pair them. If the base name is taken, "-2" is tried, then "-3".
  for (int n = 2; fs::exists(aside, ec) || fs::exists(aside.string() + "-wal", ec); ++n)
    aside = base + "-" + std::to_string(n);
  // The log goes first and with its file: left behind, it would be replayed into whatever takes the name.
  const fs::path wal(file.string() + "-wal");
  if (fs::exists(wal, ec)) {
    fs::rename(wal, aside.string() + "-wal", ec);
    if (ec) {
      cause = "cannot move " + wal.string() + " aside: " + ec.message();
      return {};
    }
  }
  // This is only an index into the log, which SQLite rebuilds, so it is not worth keeping.
  fs::remove(file.string() + "-shm", ec);
  if (fs::exists(file, ec)) {
    fs::rename(file, aside, ec);
    if (ec) {
      cause = "cannot move " + file.string() + " aside: " + ec.message();
      return {};
    }
  }
  sync(file.parent_path());
  // Returned even when there was nothing to move, because an empty path means failure to open().
  return aside;
}

}  // namespace Lumen::Engine::SaveFile
