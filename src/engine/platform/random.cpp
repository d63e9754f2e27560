#include "engine/platform/random.hpp"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.hpp"

namespace Lumen::Engine {

std::uint64_t Random::freshSeed() {
  std::uint64_t seed = 0;
  auto* bytes = reinterpret_cast<unsigned char*>(&seed);
  size_t got = 0;
  while (got < sizeof seed) {
    ssize_t n = getrandom(bytes + got, sizeof seed - got, 0);
    if (n > 0) {
      got += static_cast<size_t>(n);
    } else if (errno != EINTR) {
      // Only a very old kernel lacks getrandom; a fresh game still deserves a varying seed.
      Log::warning("getrandom failed ({}); seeding from std::random_device", std::strerror(errno));
      std::random_device device;
      return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }
  }
  return seed;
}

std::uint64_t Random::index(std::uint64_t n) {
  // Draws falling in the incomplete last block of n are redrawn.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
  std::uint64_t x = engine_();
  while (x >= limit) x = engine_();
  return x % n;
}

std::int64_t Random::range(std::int64_t low, std::int64_t high) {
  if (high <= low) return low;
  const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + index(span));
}

}  // namespace Lumen::Engine
