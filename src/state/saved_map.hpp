#pragma once
// A map from a decimal id text ("2500") to a saved record that remembers the order in which ids were added: the save
// writes the records in that order, and lists built from the map follow it. A record stays where it is while others
// are added, so a reference handed out stays good until the map itself is replaced.
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lumen {

template <class V>
class SavedMap {
 public:
  using Entry = std::pair<const std::string, V>;

  SavedMap() = default;
  // A copy would point into the original; a move keeps every record where it is.
  SavedMap(const SavedMap&) = delete;
  SavedMap& operator=(const SavedMap&) = delete;
  SavedMap(SavedMap&&) noexcept = default;
  SavedMap& operator=(SavedMap&&) noexcept = default;

  // Adds the id at the end, or replaces the record of an id already there (which keeps its place).
  V& set(std::string key, V value) {
    auto it = items_.find(key);
    if (it != items_.end()) {
      it->second = std::move(value);
      return it->second;
    }
    auto [pos, added] = items_.emplace(key, std::move(value));
    order_.push_back(&*pos);
    return pos->second;
  }
  V* find(std::string_view key) {
    auto it = items_.find(key);
    return it == items_.end() ? nullptr : &it->second;
  }
  const V* find(std::string_view key) const {
    auto it = items_.find(key);
    return it == items_.end() ? nullptr : &it->second;
  }
  bool contains(std::string_view key) const { return items_.find(key) != items_.end(); }
  size_t size() const { return order_.size(); }
  bool empty() const { return order_.empty(); }
  void clear() {
    order_.clear();
    items_.clear();
  }
  // Keeps the records whose id `keep(id)` accepts, in their order; answers whether any was dropped. When none is,
  // nothing moves and references stay good.
  template <class Keep>
  bool keepIf(Keep keep) {
    if (std::all_of(order_.begin(), order_.end(), [&](const Entry* e) { return keep(e->first); })) return false;
    SavedMap kept;
    for (Entry* e : order_)
      if (keep(e->first)) kept.set(e->first, std::move(e->second));
    *this = std::move(kept);
    return true;
  }

  template <class E>
  class Iterator {
   public:
    using Base = typename std::vector<Entry*>::const_iterator;
    explicit Iterator(Base it) : it_(it) {}
    E& operator*() const { return **it_; }
    E* operator->() const { return *it_; }
    Iterator& operator++() {
      ++it_;
      return *this;
    }
    bool operator==(const Iterator& o) const { return it_ == o.it_; }

   private:
    Base it_;
  };
  Iterator<Entry> begin() { return Iterator<Entry>(order_.cbegin()); }
  Iterator<Entry> end() { return Iterator<Entry>(order_.cend()); }
  Iterator<const Entry> begin() const { return Iterator<const Entry>(order_.cbegin()); }
  Iterator<const Entry> end() const { return Iterator<const Entry>(order_.cend()); }

 private:
  std::map<std::string, V, std::less<>> items_;
  std::vector<Entry*> order_;
};

}  // namespace Lumen
