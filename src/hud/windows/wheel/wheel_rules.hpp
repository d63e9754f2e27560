#pragma once
// The lucky wheel's rules without widgets: the six sectors and their weights, a draw, the two guarantees that force
// time capsules after ten spins and a cat after twenty without them, the prizes' amounts and where the disc must
// stop so that a sector lies under the pointer.
//
//   int sector = Wheel::Pick(odds, random.range(0, 100));
//   Wheel::Counters c{store.GetGuaranteesNumber(0), store.GetGuaranteesNumber(1)};
//   sector = Wheel::GuaranteeOne(sector, c);   // c: the counters to save
#include <array>
#include <cstdint>
#include <vector>

namespace Lumen::Wheel {

inline constexpr int kSectors = 6;
inline constexpr int SpinOnePrice = 30;
inline constexpr int SpinTenPrice = 270;
inline constexpr double FreeTimeLimit = 12.0;  // hours between free spins
inline constexpr int CatPrice = 100;           // gems instead of a cat once every cat is owned
inline constexpr int kCatGuarantee = 20;
inline constexpr int kCapsuleGuarantee = 10;
inline constexpr int kCapsuleItem = 1005;
inline constexpr const char* kPlace = "turntable";

// What a sector pays.
enum Kind : int { Silver = 0, Gems = 1, TimeCapsules = 2, Cat = 3 };
inline constexpr int kCapsuleSector = 4;
inline constexpr int kCatSector = 5;
inline constexpr std::array<Kind, kSectors> kKinds{Silver, Gems, Silver, Gems, TimeCapsules, Cat};
inline constexpr std::array<int, kSectors> kDefaultOdds{25, 30, 10, 10, 20, 5};

using Odds = std::array<int, kSectors>;

// The first sector whose running sum of weights exceeds `roll` (0..99); sector 0 when none does.
int Pick(const Odds& odds, int64_t roll);

// The two guarantee counters: spins since the last forced cat (0) and time capsules (1).
struct Counters {
  int cat = 0;
  int capsules = 0;
};

// One spin: capsules when their counter is due, else a cat when its counter is due. Only the counter of the prize
// given restarts, so when both are due the cat comes on the next spin. `c` leaves as the counters to save.
int GuaranteeOne(int drawn, Counters& c);
// Ten spins: a due cat replaces the first result and due capsules the second, unless that prize came up by itself
// (its counter then runs on). `c` leaves as the counters to save.
void GuaranteeTen(std::vector<int>& results, Counters& c);

// A sector's amount for a tip-earning rate (silver a minute), saturating.
int64_t Amount(int sector, int64_t tipRate);

// The disc's final angle (degrees, counter-clockwise) for `sector`: whole turns, the sector's place and a jitter
// `r` in [-1, 1] that keeps it inside its sector. Sector i is drawn i sixths clockwise of the pointer.
float TargetAngle(int sector, int extraSpins, float r);
// The sector under the pointer when the disc stands at `degrees`.
int SectorAt(float degrees);

// Which cat a cat cell shows: the first not owned, moved on by `count` places while that stays inside the table;
// -1 when every cat is owned.
int CatShown(const std::vector<bool>& owned, int count);

}  // namespace Lumen::Wheel
