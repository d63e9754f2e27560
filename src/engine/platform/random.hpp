#pragma once
// The game's source of chance: one seeded generator handed to whoever draws, so a seed replays the same run. The
// draws are computed here rather than by the standard distributions, whose results differ between libraries.
#include <cstdint>
#include <random>
#include <span>
#include <utility>

#include "engine/core/errors.hpp"

namespace Lumen::Engine {

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  // A copy would repeat the draws of the original: hand the generator on by reference.
  Random(const Random&) = delete;
  Random& operator=(const Random&) = delete;

  // A seed from the system's cryptographic source, for a fresh game.
  static std::uint64_t freshSeed();

  // A whole number in [low, high); `low` when the range is empty.
  std::int64_t range(std::int64_t low, std::int64_t high);
  // A number in [0, 1).
  float unit() { return static_cast<float>(engine_() >> 40) * 0x1p-24f; }

  // One element, each equally likely; an empty list is a NotFoundError.
  template <class T>
  T& pick(std::span<T> items) {
    if (items.empty()) throw NotFoundError("Random::pick from an empty list");
    return items[index(items.size())];
  }
  template <class Container>
  auto& pick(Container& items) {
    return pick(std::span(items));
  }

  template <class T>
  void shuffle(std::span<T> items) {
    for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[index(i)]);
  }
  template <class Container>
  void shuffle(Container& items) {
    shuffle(std::span(items));
  }

 private:
  // Uniform in [0, n), n > 0, without modulo bias.
  std::uint64_t index(std::uint64_t n);

  std::mt19937_64 engine_;
};

}  // namespace Lumen::Engine
