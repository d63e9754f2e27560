/*
 * Turns a roll into a sector index, lets the guarantees override it, and maps sectors to amounts
 * and disc angles. It holds no state: the caller keeps the counters and passes them in.
 * TargetAngle and SectorAt are inverses and must share one sector layout.
 */
#include "hud/windows/wheel/wheel_rules.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Lumen::Wheel {

int Pick(const Odds& odds, int64_t roll) {
  int64_t sum = 0;
  for (int i = 0; i < kSectors; ++i) {
    sum += odds[static_cast<size_t>(i)];
    // With the default odds the sums run 25, 55, 65, 75, 95, 100, so roll 24 gives sector 0 and
    // roll 25 sector 1.
    if (sum > roll) return i;
  }
  return 0;
}

int GuaranteeOne(int drawn, Counters& c) {
  int sector = drawn;
  if (c.capsules >= kCapsuleGuarantee) {
    sector = kCapsuleSector;
    c.capsules = 0;
  } else if (c.cat >= kCatGuarantee) {
    sector = kCatSector;
    c.cat = 0;
  }
  // Counted after the reset, so a forced prize leaves its counter at 1, not 0.
  c.cat += 1;
  c.capsules += 1;
  return sector;
}

void GuaranteeTen(std::vector<int>& results, Counters& c) {
  auto has = [&](int s) { return std::find(results.begin(), results.end(), s) != results.end(); };
  if (c.cat >= kCatGuarantee && !has(kCatSector) && !results.empty()) {
    results[0] = kCatSector;
    c.cat = 0;
  }
  // Searched after the cat is placed, so capsules it overwrote in slot 0 no longer count.
  if (c.capsules >= kCapsuleGuarantee && !has(kCapsuleSector) && results.size() > 1) {
    results[1] = kCapsuleSector;
    c.capsules = 0;
  }
  c.cat += 10;
  c.capsules += 10;
}

int64_t Amount(int sector, int64_t tipRate) {
  auto linear = [&](int64_t minutes, int64_t base) {
    int64_t out = 0;
    // A negative rate counts as zero; rate 50 over 60 minutes gives 3000 + 3000 = 6000.
    if (__builtin_mul_overflow(std::max<int64_t>(tipRate, 0), minutes, &out) || __builtin_add_overflow(out, base, &out))
      return std::numeric_limits<int64_t>::max();
    return out;
  };
  switch (sector) {
    case 0:
      return linear(60, 3000);
    case 1:
      return 20;
    case 2:
      return linear(120, 5000);
    case 3:
      return 35;
    case 4:
      return 3;
    default:
      return 1;
  }
}

float TargetAngle(int sector, int extraSpins, float r) {
  // The 15 degree jitter stays within a sector's 30 degree half-width.
  return r * 15.f + static_cast<float>(extraSpins) * 360.f + static_cast<float>(360 / kSectors * sector);
}

int SectorAt(float degrees) {
  float d = std::fmod(degrees, 360.f);
  // fmod keeps the sign, so -10 becomes 350.
  if (d < 0) d += 360.f;
  // 350 / 60 rounds to 6, which the modulo wraps to sector 0.
  return static_cast<int>(std::lround(d / (360.f / kSectors))) % kSectors;
}

int CatShown(const std::vector<bool>& owned, int count) {
  int seen = 0;
  for (size_t i = 0; i < owned.size(); ++i) {
    if (owned[i]) continue;
    // Counts unowned cats only; a count past the last one falls through to -1.
    if (seen == count) return static_cast<int>(i);
    ++seen;
  }
  return -1;
}

}  // namespace Lumen::Wheel
