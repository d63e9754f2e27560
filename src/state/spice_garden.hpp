#pragma once
// The spice garden's rules that hold no widgets: how many planting slots a garden level opens, the yield each slot
// rolls at planting and the growth stage of an elapsed time. Its saved state is kept by the store (BeanManager's
// spice-garden block): the state, the growth time, the end of the growth and the rolled yields.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Lumen {

// What one planted slot will yield at harvest.
struct SpicesRewarde {
  int SpiceId = 0;
  int RewardNum = 0;
  bool operator==(const SpicesRewarde&) const = default;
};

// One entry per slot, none for a slot that holds nothing.
using SpicesRewardes = std::vector<std::optional<SpicesRewarde>>;

namespace SpiceGarden {

inline constexpr int kGroup = 3600;
inline constexpr int kSlots = 3;
inline constexpr int kStages = 6;

enum State : int { Idle = 0, Growing = 1, Ripe = 2 };

// Open slots at a garden level: 1 up to level 2, 2 at levels 3-4, 3 from level 5; never fewer than 1.
int OpenSlots(int level);
// The window's line about the open slots at a level.
const char* InfoKey(int level);
// The yield of one slot: r (0..99) walks the weights of a yield of 1, 2 and 3; 0 when r reaches their sum.
int RollOne(int r, const std::array<int, 3>& weights);
// Raises rolled yields to the garden's minimum, so a planting always pays back at least two of a spice.
void ApplyMinimum(std::vector<int>& yields);
// The growth stage (0..5) of `elapsed` seconds of a growth of `total` seconds; 0 outside the growth.
int StageAt(double elapsed, double total);
// The stored text of the yields and back: a JSON array of {"SpiceId","RewardNum"} records or nulls. A text that does
// not parse reads as no yields.
std::string Encode(const SpicesRewardes& rewards);
SpicesRewardes Decode(const std::string& text);

}  // namespace SpiceGarden
}  // namespace Lumen
