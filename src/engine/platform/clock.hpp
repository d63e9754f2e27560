#pragma once
// The local wall clock the game reads its "now" from: a real one for play and a settable one for tests and
// simulated runs. Times carry no zone; they are the device's local date and time, counted in 100-nanosecond ticks
// since 0001-01-01 00:00:00, where zero ticks means "not set".
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lumen::Engine {

// 100-nanosecond units; std::chrono::seconds and friends convert to it implicitly.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A local date and time from 0001-01-01 00:00:00 to 9999-12-31 23:59:59.9999999.
class LocalTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

  // The zero time, 0001-01-01 00:00:00: "not set".
  constexpr LocalTime() = default;
  // Nothing for a date that does not exist (2026-02-29, hour 24) or lies outside the range.
  static std::optional<LocalTime> make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static std::optional<LocalTime> fromTicks(std::int64_t ticks);
  static constexpr LocalTime max() { return LocalTime(kMaxTicks); }

  // Reads "MM/dd/yyyy HH:mm:ss" (the stored form) or "yyyy-MM-dd HH:mm:ss" (the command-line form), exactly: two
  // digits each except the four of the year, one blank between date and time, nothing before or after.
  static std::optional<LocalTime> parse(std::string_view text);
  // Reads ticks stored as decimal text.
  static std::optional<LocalTime> parseTicks(std::string_view text);

  std::int64_t ticks() const { return ticks_; }
  bool isZero() const { return ticks_ == 0; }
  int year() const;
  int month() const;  // 1 to 12
  int day() const;    // 1 to 31
  int hour() const { return static_cast<int>(ticks_ % kTicksPerDay / (3600 * kTicksPerSecond)); }
  int minute() const { return static_cast<int>(ticks_ % (3600 * kTicksPerSecond) / (60 * kTicksPerSecond)); }
  int second() const { return static_cast<int>(ticks_ % (60 * kTicksPerSecond) / kTicksPerSecond); }

  // Whole days since 0001-01-01: two times share a calendar day exactly when they share this number.
  std::int64_t dayNumber() const { return ticks_ / kTicksPerDay; }
  LocalTime startOfDay() const { return LocalTime(dayNumber() * kTicksPerDay); }

  // "MM/dd/yyyy HH:mm:ss"; the fraction of the second is dropped.
  std::string text() const;
  // "yyyy-MM-dd HH:mm:ss", for logs and command lines.
  std::string isoText() const;
  std::string ticksText() const { return std::to_string(ticks_); }

  // Moving past either end of the range stops at that end rather than wrapping.
  LocalTime operator+(Ticks d) const;
  LocalTime operator-(Ticks d) const;
  Ticks operator-(LocalTime other) const { return Ticks(ticks_ - other.ticks_); }
  LocalTime plusDays(std::int64_t days) const;
  friend constexpr auto operator<=>(LocalTime, LocalTime) = default;

 private:
  constexpr explicit LocalTime(std::int64_t ticks) : ticks_(ticks) {}
  std::int64_t ticks_ = 0;
};

// Calendar days from the date of `from` to the date of `to`: 23:59 to 00:01 the next morning is one day; negative
// when `to` is earlier.
inline std::int64_t calendarDaysBetween(LocalTime from, LocalTime to) { return to.dayNumber() - from.dayNumber(); }

// Where "now" comes from. Handed to whoever needs the time; nothing else reads the system clock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime now() const = 0;
};

// The device's local wall clock, as the time zone settings give it.
class SystemClock final : public Clock {
 public:
  LocalTime now() const override;
};

// A clock that stands still until told: set it anywhere, move it forwards or backwards.
class SimulatedClock final : public Clock {
 public:
  explicit SimulatedClock(LocalTime start) : now_(start) {}
  LocalTime now() const override { return now_; }
  void set(LocalTime t) { now_ = t; }
  void advance(Ticks d) { now_ = now_ + d; }

 private:
  LocalTime now_;
};

}  // namespace Lumen::Engine
