#pragma once
// How a saved record names its members in the stored JSON: each record lists its members once, in stored order, with
// their JSON keys, and that one list serves both for writing and for reading. A member read from the save may run an
// announcement afterwards, so that a loaded level reaches the data-change channel as a set one does.
#include <string_view>
#include <tuple>

namespace Lumen {

template <class R, class T>
struct Field {
  std::string_view name;
  T R::*member;
  // Run after the member is read from a save; set for the members whose setter announces a change.
  void (R::*announce)() const = nullptr;
};

template <class R, class T>
constexpr Field<R, T> field(std::string_view name, T R::*member, void (R::*announce)() const = nullptr) {
  return {name, member, announce};
}

}  // namespace Lumen
