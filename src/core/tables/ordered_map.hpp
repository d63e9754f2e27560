#pragma once
// A read-only dictionary from a decimal text key to a value that remembers the order in which keys first came:
// iterating it walks the groups of a table in the order of their first row.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Lumen {

template <class Value>
class OrderedMap {
 public:
  struct Entry {
    std::string key;
    Value value;
  };

  // Nothing when the key is absent.
  const Value* find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].value;
  }
  const Value* find(int key) const { return find(std::to_string(key)); }
  bool contains(const std::string& key) const { return index_.contains(key); }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // The value under `key`, created empty when the key is new.
  Value& slot(const std::string& key) {
    auto [it, fresh] = index_.try_emplace(key, entries_.size());
    if (fresh) entries_.push_back(Entry{key, Value{}});
    return entries_[it->second].value;
  }
  // Adds a new key; false (and nothing changes) when the key is already there.
  bool insert(const std::string& key, Value value) {
    auto [it, fresh] = index_.try_emplace(key, entries_.size());
    if (fresh) entries_.push_back(Entry{key, std::move(value)});
    return fresh;
  }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

// A table grouped by the decimal text of its rows' Group: each group's rows in document order, so a row's position
// in its list is its level.
template <class Row>
using GroupedRows = OrderedMap<std::vector<Row>>;

}  // namespace Lumen
