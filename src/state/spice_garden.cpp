/*
 * Runs the spice garden from planting to harvest, with its state kept in preferences under four
 * keys. PlantSpiceGarden settles the yields at planting time, stores them with the end time and
 * sets the state to Growing. RipenSpiceGarden moves that to Ripe once the end time has come, and
 * HarvestSpiceGarden pays out the stored yields and returns to Idle. The helpers in the
 * SpiceGarden namespace work on their arguments alone and never touch the store.
 */
#include "state/spice_garden.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/tables/data_manager.hpp"
#include "engine/platform/random.hpp"
#include "engine/prefs/preferences.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

namespace SpiceGarden {

// Levels below 3 open one slot, levels 3 and 4 two, and level 5 upwards three.
int OpenSlots(int level) { return level >= 5 ? 3 : level >= 3 ? 2 : 1; }

const char* InfoKey(int level) {
  switch (OpenSlots(level)) {
    case 3:
      return "key_xiangliaoInfo3";
    case 2:
      return "key_xiangliaoInfo2";
    default:
      return "key_xiangliaoInfo1";
  }
}

// The weights are laid end to end and r is compared with their running sum; whatever they leave
// uncovered yields nothing. With weights 50, 30 and 10, an r of 49 gives 1, 50 gives 2, 85 gives 3
// and 90 gives 0.
int RollOne(int r, const std::array<int, 3>& weights) {
  int total = 0;
  for (int k = 0; k < 3; ++k) {
    total += weights[static_cast<size_t>(k)];
    if (r < total) return k + 1;
  }
  return 0;
}

void ApplyMinimum(std::vector<int>& yields) {
  if (yields.empty()) return;
  int sum = 0;
  for (int y : yields) sum += y;
  auto firstOne = [&] {
    for (int& y : yields)
      if (y == 1) {
        y = 2;
        return;
      }
  };
  if (sum <= 1) {
    // Slot 0 is raised before the search, so firstOne can only hit a later slot: {0, 1, 0} becomes
    // {2, 2, 0}, while {1, 0, 0} ends as {2, 0, 0}.
    yields[0] = 2;
    firstOne();
  } else if (sum <= 3) {
    yields[0] = 2;
    if (yields.size() == 2) yields[1] = 2;
  } else if (sum == 4) {
    firstOne();
  }
}

int StageAt(double elapsed, double total) {
  if (total <= 0 || elapsed < 0 || elapsed >= total) return 0;
  const double interval = total / kStages;
  // For an elapsed time just short of the total, rounding in the divisions could reach kStages
  // itself; the cap keeps the result on the last stage.
  return std::min(kStages - 1, static_cast<int>(std::floor(elapsed / interval)));
}

std::string Encode(const SpicesRewardes& rewards) {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (const auto& r : rewards) {
    if (!r) {
      // An empty slot is written as null so that later rewards keep their positions; Decode turns
      // it back into an empty entry.
      a.push_back(nullptr);
      continue;
    }
    nlohmann::ordered_json o;
    o["SpiceId"] = r->SpiceId;
    o["RewardNum"] = r->RewardNum;
    a.push_back(std::move(o));
  }
  return a.dump();
}

SpicesRewardes Decode(const std::string& text) {
  SpicesRewardes out;
  if (text.empty()) return out;
  const auto j = nlohmann::json::parse(text, nullptr, false);
  // Text that does not parse gives a discarded value and no exception, so it also ends here with
  // an empty list.
  if (!j.is_array()) return out;
  for (const auto& e : j) {
    if (!e.is_object() || !e.contains("SpiceId") || !e["SpiceId"].is_number_integer()) {
      out.emplace_back();
      continue;
    }
    SpicesRewarde r;
    r.SpiceId = e["SpiceId"].get<int>();
    r.RewardNum = e.value("RewardNum", 0);
    out.emplace_back(r);
  }
  return out;
}

}  // namespace SpiceGarden

// ---- the store's spice-garden block: literal keys, each change flushed at once

namespace {
constexpr const char* kStateKey = "SpiceGardenState";
constexpr const char* kNeedKey = "SpiceGrowthNeedSecond";
constexpr const char* kEndKey = "SpiceGardenGrowthTime";
constexpr const char* kRewardsKey = "spicesRewardes";
}  // namespace

int BeanManager::GetSpiceGardenState() const { return static_cast<int>(prefs().getInt(kStateKey, 0)); }

void BeanManager::SetSpiceGardenState(int state) {
  prefs().setInt(kStateKey, state);
  prefs().flush();
}

double BeanManager::GetSpiceGrowthNeedSecond() const { return prefs().getFloat(kNeedKey, 0); }

LocalTime BeanManager::GetSpiceGardenGrowthTime() const {
  return LocalTime::parseTicks(prefs().getText(kEndKey, "0")).value_or(LocalTime());
}

void BeanManager::SetSpiceGardenGrowthTime(LocalTime end) {
  prefs().setText(kEndKey, std::to_string(end.ticks()));
  prefs().flush();
}

SpicesRewardes BeanManager::GetSpicesRewardes() const { return SpiceGarden::Decode(prefs().getText(kRewardsKey, "")); }

SpicesRewardes BeanManager::PlantSpiceGarden(const std::vector<const Spices*>& planted) {
  const int level = GetAdornLv(SpiceGarden::kGroup);
  double minutes = 0;
  for (const Spices* s : planted)
    if (s) minutes += static_cast<double>(s->Cost);
  const std::array<int, 3> weights{static_cast<int>(data().RandomNum1(level)),
                                   static_cast<int>(data().RandomNum2(level)),
                                   static_cast<int>(data().RandomNum3(level))};
  std::vector<int> yields;
  for (size_t i = 0; i < planted.size(); ++i)
    yields.push_back(SpiceGarden::RollOne(static_cast<int>(random().range(0, 100)), weights));
  SpiceGarden::ApplyMinimum(yields);
  SpicesRewardes rewards;
  // A null spice still takes its place with ID 0, so that rewards, yields and planted slots share
  // one index.
  for (size_t i = 0; i < planted.size(); ++i)
    rewards.emplace_back(SpicesRewarde{planted[i] ? planted[i]->ID : 0, yields[i]});
  prefs().setFloat(kNeedKey, minutes * 60.0);
  prefs().setText(kEndKey, std::to_string((now() + std::chrono::duration_cast<Engine::Ticks>(
                                                       std::chrono::duration<double, std::ratio<60>>(minutes)))
                                              .ticks()));
  prefs().setText(kRewardsKey, SpiceGarden::Encode(rewards));
  prefs().setInt(kStateKey, SpiceGarden::Growing);
  prefs().flush();
  return rewards;
}

bool BeanManager::RipenSpiceGarden() {
  if (GetSpiceGardenState() != SpiceGarden::Growing || GetSpiceGardenGrowthTime() > now()) return false;
  SetSpiceGardenState(SpiceGarden::Ripe);
  return true;
}

SpicesRewardes BeanManager::HarvestSpiceGarden() {
  if (GetSpiceGardenState() != SpiceGarden::Ripe) return {};
  // Read before the key is overwritten below. Once the state is Idle, a second harvest stops at
  // the check above and pays nothing.
  SpicesRewardes rewards = GetSpicesRewardes();
  // Everything goes into stock at once and is saved with the garden's reset; the icons that fly are only a show.
  for (const auto& r : rewards)
    if (r && r->RewardNum > 0) AddSpicesNum(r->SpiceId, r->RewardNum);
  prefs().setText(kRewardsKey, SpiceGarden::Encode(SpicesRewardes(SpiceGarden::kSlots)));
  prefs().setInt(kStateKey, SpiceGarden::Idle);
  SaveSpicesBean();
  prefs().flush();
  return rewards;
}

}  // namespace Lumen
