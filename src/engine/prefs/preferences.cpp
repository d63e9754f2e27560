/*
 * Answers reads from values_ and records every change a second time in pending_, the work list of
 * the next flush. Changes to one key pass through change(), while removeAll() empties both maps
 * and raises clearAll_. flush() replays clearAll_, then pending_, through statements prepared once
 * in the constructor, and forgets them only after the commit. Nothing here locks between threads,
 * so callers must not overlap their calls.
 */
#include "engine/prefs/preferences.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/prefs/save_file.hpp"

namespace Lumen::Engine {

void Preferences::StatementDeleter::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

// When a prepare throws, the destructor does not run: statements already made are finalized as
// members, and open() still holds the connection and the descriptor and closes both.
Preferences::Preferences(std::filesystem::path folder, int lockFd, sqlite3* db,
                         std::map<std::string, Value, std::less<>> values)
    : folder_(std::move(folder)), lockFd_(lockFd), db_(db), values_(std::move(values)) {
  auto prepare = [&](const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("Preferences: cannot prepare \"") + sql + "\": " + sqlite3_errmsg(db_));
    return Statement(s);
  };
  upsert_ =
      prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  erase_ = prepare("DELETE FROM prefs WHERE key = ?1");
  eraseAll_ = prepare("DELETE FROM prefs");
}

Preferences::~Preferences() {
  if (pendingCount() > 0) flush();
  // sqlite3_close refuses a connection that still has statements, and members are destroyed only
  // after this body, so they are finalized by hand. The lock goes last, once the database is
  // closed.
  upsert_.reset();
  erase_.reset();
  eraseAll_.reset();
  sqlite3_close(db_);
  close(lockFd_);
}

// Kinds are not converted: after setFloat("x", 2.0), getInt("x", 7) gives 7.
std::int64_t Preferences::getInt(std::string_view key, std::int64_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<std::int64_t>(&it->second);
  return v ? *v : fallback;
}

double Preferences::getFloat(std::string_view key, double fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<double>(&it->second);
  return v ? *v : fallback;
}

std::string Preferences::getText(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(fallback);
}

bool Preferences::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::setInt(std::string_view key, std::int64_t value) { change(key, Value(value)); }

void Preferences::setFloat(std::string_view key, double value) {
  // SQLite would store NaN as NULL, which the table refuses: every later flush would fail.
  if (std::isnan(value))
    throw std::invalid_argument("Preferences: NaN cannot be saved under \"" + std::string(key) + "\"");
  change(key, Value(value));
}

void Preferences::setText(std::string_view key, std::string_view value) { change(key, Value(std::string(value))); }

void Preferences::remove(std::string_view key) { change(key, std::nullopt); }

// Earlier changes are dropped because the delete-all covers them; later ones are written after it.
// removeAll() then setInt("a", 1) makes pendingCount() 2 and leaves one row after the flush.
void Preferences::removeAll() {
  values_.clear();
  pending_.clear();
  clearAll_ = true;
}

void Preferences::change(std::string_view key, std::optional<Value> value) {
  if (value) {
    auto it = values_.find(key);
    if (it == values_.end())
      values_.emplace(std::string(key), *value);
    else
      it->second = *value;
  } else if (auto it = values_.find(key); it != values_.end()) {
    values_.erase(it);
  }
  // One entry per key, the last change winning: three sets and a remove leave a single delete,
  // which succeeds even when the table has no such row.
  auto it = pending_.find(key);
  if (it == pending_.end())
    pending_.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
}

bool Preferences::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool Preferences::flush() {
  if (pendingCount() == 0) {
    lastFlush_ = {};
    return true;
  }
  auto run = [&](sqlite3_stmt* s) {
    const int code = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return code == SQLITE_DONE;
  };
  bool ok = exec("BEGIN IMMEDIATE");
  if (ok && clearAll_) ok = run(eraseAll_.get());
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
    const std::string& key = it->first;
    sqlite3_stmt* s = it->second ? upsert_.get() : erase_.get();
    // SQLITE_STATIC makes SQLite use these bytes without copying them. They stay valid because
    // pending_ is not touched until run() has stepped the statement and cleared its bindings.
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (it->second) {
      std::visit(
          [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int64_t>)
              sqlite3_bind_int64(s, 2, v);
            else if constexpr (std::is_same_v<T, double>)
              sqlite3_bind_double(s, 2, v);
            else
              sqlite3_bind_text64(s, 2, v.data(), v.size(), SQLITE_STATIC, SQLITE_UTF8);
          },
          *it->second);
    }
    ok = run(s);
  }
  if (ok) ok = exec("COMMIT");
  if (!ok) {
    // Read before ROLLBACK, which would replace the message. Autocommit is already on when BEGIN
    // failed or SQLite rolled back by itself, as it may on a full disk; then there is nothing to
    // undo.
    const std::string cause = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
    lastFlush_ = {false, "Your progress could not be saved in " + folder_.string() + " (" + cause +
                             "). The game will try again at the next save."};
    Log::error("Preferences: flush of {} changes failed: {}", pendingCount(), cause);
    return false;
  }
  pending_.clear();
  clearAll_ = false;
  lastFlush_ = {};
  return true;
}

}  // namespace Lumen::Engine
