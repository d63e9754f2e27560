#pragma once
// The time left until a moment as the windows and the floor's badges show it: "HH:MM:SS" with the whole hours (30
// hours read 30:00:00, never 06:00:00), never below 00:00:00.
#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "engine/platform/clock.hpp"

namespace Lumen {

// Whole seconds left from `now` until `end`, rounded up (so 0.2 s left still reads 00:00:01), and 0 once past.
inline int64_t SecondsLeft(Engine::LocalTime now, Engine::LocalTime end) {
  int64_t ticks = (end - now).count();
  if (ticks <= 0) return 0;
  return (ticks + Engine::LocalTime::kTicksPerSecond - 1) / Engine::LocalTime::kTicksPerSecond;
}

// "HH:MM:SS" for a number of seconds; negative counts as 0, hours run past 24 and past 99 (100:00:00).
inline std::string FormatCountdown(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace Lumen
