#pragma once
// Random picks and shuffles over lists and arrays, drawn from the game's one generator so that a seed replays
// the same choices.
//
//   const Customer* who = CollectionExtensions::Random(kinds);  // nullptr-like default when empty
//   CollectionExtensions::Shuffle(slots);
#include <span>
#include <vector>

#include "engine/platform/random.hpp"

namespace Lumen {

// The game's generator, handed out by the running game; a NullReferenceError when no game runs.
Engine::Random& SharedRandom();

namespace CollectionExtensions {

// A uniformly chosen element, or the type's default (nothing, 0) when the collection is empty.
template <class T>
T Random(std::span<const T> items, Engine::Random& rng) {
  if (items.empty()) return T{};
  return items[static_cast<size_t>(rng.range(0, static_cast<int64_t>(items.size())))];
}
template <class T>
T Random(const std::vector<T>& items, Engine::Random& rng) {
  return Random(std::span<const T>(items), rng);
}
template <class T>
T Random(const std::vector<T>* items, Engine::Random& rng) {
  return items ? Random(*items, rng) : T{};
}
template <class T>
T Random(const std::vector<T>& items) {
  return Random(items, SharedRandom());
}

// Fisher-Yates from the end: each position i swaps with one drawn from 0 to i.
template <class T>
void Shuffle(std::span<T> items, Engine::Random& rng) {
  for (size_t i = items.size(); i-- > 1;) {
    size_t j = static_cast<size_t>(rng.range(0, static_cast<int64_t>(i) + 1));
    std::swap(items[i], items[j]);
  }
}
template <class T>
void Shuffle(std::vector<T>& items, Engine::Random& rng) {
  Shuffle(std::span<T>(items), rng);
}
template <class T>
void Shuffle(std::vector<T>& items) {
  Shuffle(items, SharedRandom());
}
template <class T>
std::vector<T>& ShuffleEx(std::vector<T>& items, Engine::Random& rng) {
  Shuffle(items, rng);
  return items;
}
template <class T>
std::vector<T>& ShuffleEx(std::vector<T>& items) {
  return ShuffleEx(items, SharedRandom());
}

}  // namespace CollectionExtensions
}  // namespace Lumen
