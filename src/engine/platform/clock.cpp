/*
 * Converts between calendar fields, text and a tick count that stays within 0 and kMaxTicks. make,
 * fromTicks and the two parsers refuse bad input with an empty result, whereas arithmetic stops at
 * the nearest end through clampTicks. parse only cuts out the fields and leaves the calendar rules
 * to make, which SystemClock::now also uses for the fields of the device's local time.
 */
#include "engine/platform/clock.hpp"

#include <fmt/format.h>
#include <time.h>

#include <charconv>

namespace Lumen::Engine {
namespace {

namespace chr = std::chrono;

// Day number 0; make subtracts it and civil adds it back, so both must use the same date.
constexpr chr::sys_days kEpoch = chr::year{1} / chr::January / 1;

chr::year_month_day civil(std::int64_t dayNumber) { return chr::year_month_day(kEpoch + chr::days(dayNumber)); }

// Exactly `n` decimal digits at `pos`, or -1.
int digits(std::string_view s, size_t pos, size_t n) {
  if (pos + n > s.size()) return -1;
  int v = 0;
  for (size_t i = pos; i < pos + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return -1;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

std::int64_t clampTicks(std::int64_t base, std::int64_t delta) {
  std::int64_t out = 0;
  // A sum overflows only when both operands have the same sign, so the sign of delta tells which
  // end was passed.
  if (__builtin_add_overflow(base, delta, &out)) return delta > 0 ? LocalTime::kMaxTicks : 0;
  return out < 0 ? 0 : out > LocalTime::kMaxTicks ? LocalTime::kMaxTicks : out;
}

}  // namespace

std::optional<LocalTime> LocalTime::make(int y, int mo, int d, int h, int mi, int s) {
  if (y < 1 || y > 9999 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
  // Zero and negative values have to be turned away before the casts to unsigned.
  if (mo < 1 || d < 1) return std::nullopt;
  const chr::year_month_day ymd{chr::year{y}, chr::month{static_cast<unsigned>(mo)},
                                chr::day{static_cast<unsigned>(d)}};
  // Applies month lengths and leap years: 2024-02-29 passes, 2026-02-29 does not.
  if (!ymd.ok()) return std::nullopt;
  const std::int64_t dayNumber = (chr::sys_days(ymd) - kEpoch).count();
  // 0001-01-02 01:00:00 is day 1 plus 3600 seconds: 864,000,000,000 + 36,000,000,000 =
  // 900,000,000,000 ticks.
  return LocalTime(dayNumber * kTicksPerDay + (h * 3600LL + mi * 60LL + s) * kTicksPerSecond);
}

std::optional<LocalTime> LocalTime::fromTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return LocalTime(ticks);
}

std::optional<LocalTime> LocalTime::parse(std::string_view t) {
  // The length is tested first, so the fixed indexes here and below stay inside the text.
  if (t.size() != 19 || t[10] != ' ' || t[13] != ':' || t[16] != ':') return std::nullopt;
  int y, mo, d;
  if (t[2] == '/' && t[5] == '/') {
    mo = digits(t, 0, 2), d = digits(t, 3, 2), y = digits(t, 6, 4);
  } else if (t[4] == '-' && t[7] == '-') {
    y = digits(t, 0, 4), mo = digits(t, 5, 2), d = digits(t, 8, 2);
  } else {
    return std::nullopt;
  }
  int h = digits(t, 11, 2), mi = digits(t, 14, 2), s = digits(t, 17, 2);
  // Catches the -1 from digits. Year 0000 gets past this and is refused by make.
  if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0) return std::nullopt;
  return make(y, mo, d, h, mi, s);
}

std::optional<LocalTime> LocalTime::parseTicks(std::string_view t) {
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // from_chars stops at the first character it cannot use, so "12x" is caught by comparing end. A
  // negative number parses and is then refused by fromTicks.
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return fromTicks(v);
}

int LocalTime::year() const { return static_cast<int>(civil(dayNumber()).year()); }
int LocalTime::month() const { return static_cast<int>(static_cast<unsigned>(civil(dayNumber()).month())); }
int LocalTime::day() const { return static_cast<int>(static_cast<unsigned>(civil(dayNumber()).day())); }

std::string LocalTime::text() const {
  auto c = civil(dayNumber());
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(c.month()),
                     static_cast<unsigned>(c.day()), static_cast<int>(c.year()), hour(), minute(), second());
}

std::string LocalTime::isoText() const {
  auto c = civil(dayNumber());
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(c.year()),
                     static_cast<unsigned>(c.month()), static_cast<unsigned>(c.day()), hour(), minute(), second());
}

LocalTime LocalTime::operator+(Ticks d) const { return LocalTime(clampTicks(ticks_, d.count())); }

LocalTime LocalTime::operator-(Ticks d) const {
  // INT64_MIN has no positive counterpart, so negating it would overflow; taking away so large a
  // negative span lands on the upper end anyway.
  if (d.count() == INT64_MIN) return max();
  return LocalTime(clampTicks(ticks_, -d.count()));
}

LocalTime LocalTime::plusDays(std::int64_t n) const {
  std::int64_t delta = 0;
  if (__builtin_mul_overflow(n, kTicksPerDay, &delta)) return n > 0 ? max() : LocalTime();
  return *this + Ticks(delta);
}

LocalTime SystemClock::now() const {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  // A leap second reads as the last second of its minute.
  auto t = LocalTime::make(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                           local.tm_sec > 59 ? 59 : local.tm_sec);
  // Nanoseconds become ticks by dividing by 100: 123,456,789 ns adds 1,234,567 ticks. If make
  // refuses the fields, the result is the "not set" time.
  return t ? *t + Ticks(ts.tv_nsec / 100) : LocalTime();
}

}  // namespace Lumen::Engine
