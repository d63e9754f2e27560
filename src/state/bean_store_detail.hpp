#pragma once
// The small rules the store's operations share across the files that define them (load, save, wallet, levels,
// tasks, items); not for use outside the store.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/bean.hpp"
#include "core/game_manager.hpp"
#include "core/notify.hpp"
#include "core/tables/table_errors.hpp"
#include "state/store_codec.hpp"

namespace Lumen {
namespace bean_store {

inline std::string key(Bean b) { return std::string(beanName(b)); }
inline std::string id(int n) { return std::to_string(n); }

inline int64_t saturatingAdd(int64_t a, int64_t b) {
  int64_t r = 0;
  if (__builtin_add_overflow(a, b, &r))
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return r;
}
inline int saturatingAdd(int a, int64_t b) {
  const int64_t r = saturatingAdd(static_cast<int64_t>(a), b);
  return static_cast<int>(std::clamp<int64_t>(r, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
// What the analytics are sent: the low 32 bits.
inline int32_t low32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
// What counters are fed: the amount, stopped at the 32-bit range.
inline int sat32(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline void notify(Notify kind, const NotifyBody& body) {
  if (GameManager::Instance) GameManager::Instance->OnNotify(kind, &body);
}
inline void dataModify(Bean b, const std::string& text) {
  if (GameManager::Instance) GameManager::Instance->OnDataModify(b, text);
}

// A composite configuration cell "a,b"; the parts that are missing or not numbers read as 0.
inline std::pair<int64_t, int64_t> pairOf(const std::string& text) {
  auto comma = text.find(',');
  auto first = StoredForm::parseDecimal(text.substr(0, comma));
  std::optional<int64_t> second;
  if (comma != std::string::npos) second = StoredForm::parseDecimal(text.substr(comma + 1));
  return {first.value_or(0), second.value_or(0)};
}

// The level nearest `level` among those the table has for a group (and the level a new game starts it at): a
// damaged save may hold one beyond them.
template <class Row>
inline int levelInTable(const std::vector<Row>& rows, int level, int seeded) {
  int lo = seeded, hi = seeded;
  for (const Row& r : rows) {
    lo = std::min(lo, r.Level);
    hi = std::max(hi, r.Level);
  }
  return std::clamp(level, lo, hi);
}
inline constexpr std::string_view kNotInTables = "a level or group the tables do not have";

// The id texts of a table's rows.
template <class Rows>
std::vector<std::string> idsOf(const Rows& rows) {
  std::vector<std::string> ids;
  for (const auto& row : rows) ids.push_back(std::to_string(row.ID));
  std::sort(ids.begin(), ids.end());
  return ids;
}
inline bool among(const std::vector<std::string>& sortedIds, const std::string& id) {
  return std::binary_search(sortedIds.begin(), sortedIds.end(), id);
}

// The record of a group, or the store's error naming what was looked for.
template <class M>
auto& mustFind(M& map, int group, const char* what) {
  auto* v = map.find(std::to_string(group));
  if (!v) throw NotFoundKeyException("'" + std::to_string(group) + "' is not in " + what);
  return *v;
}

}  // namespace bean_store

// Forwarded to the achievements, which live beside the store.
void feedAchieve(const std::string& group, int amount);

}  // namespace Lumen
