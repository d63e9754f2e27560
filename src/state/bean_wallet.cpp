// The five balances: adding, spending and what a change feeds.
#include "engine/prefs/preferences.hpp"
#include "state/bean_manager.hpp"
#include "state/bean_store_detail.hpp"
#include "state/store_analytics.hpp"

namespace Lumen {
using namespace bean_store;

// ---------------------------------------------------------------------------------------------------------- wallet

bool BeanBaseManager::addBalance(int64_t _value, void (Lumen::Currency::*set)(int64_t), int64_t current) {
  // Compared exactly: a spend may take the whole balance and never more.
  if (_value < 0 && (_value == std::numeric_limits<int64_t>::min() || -_value > current)) return false;
  (Currency.*set)(saturatingAdd(current, _value));
  // By now the setter has stored and announced the new balance, so the callers here save and
  // report only after listeners have heard of it. A refused spend leaves the balance untouched:
  // with 50 in hand, -50 is taken and -51 refused. The smallest int64_t is refused as well,
  // because it has no positive counterpart to compare.
  return true;
}

// Gold and gems, the two balances bought with money, report alike: the balance, what came and went, and the first
// spend ever once (its marker never goes back to 0).
void BeanBaseManager::reportPaidBalance(int64_t change, int64_t balance, const PaidBalanceReport& r) {
  if (analytics_) {
    analytics_->UserSet(r.last, low32(balance));
    if (change > 0) analytics_->UserAdd(r.gained, low32(change));
  }
  // Gains and zero changes end here, so the first-spend marker below is touched only by a real
  // spend. Negating the change cannot overflow, since addBalance has already refused the one value
  // where it would.
  if (change >= 0) return;
  if (analytics_) analytics_->UserAdd(r.spent, low32(-change));
  if (prefs().getInt(r.firstSpendMarker, 0) != 0) return;
  if (analytics_) analytics_->OnEvent(r.firstSpendEvent);
  prefs().setInt(r.firstSpendMarker, 1);
  // Flushed at once, so that a restart right after the first spend still finds the marker and does
  // not send the event again.
  prefs().flush();
}

bool BeanBaseManager::AddPlayerSilver(int64_t _value) {
  if (!addBalance(_value, &Lumen::Currency::SetPlayerSilver, Currency.PlayerSilver())) return false;
  // Only gains count towards the achievement and the daily task; spending silver later takes
  // nothing back from them.
  if (_value > 0) {
    feedAchieve("100", sat32(_value));
    AddDailyTaskFinishValue(5, sat32(_value), -1);
  }
  SavePlayerCurrency();
  return true;
}

bool BeanBaseManager::AddPlayerGold(int64_t _value) {
  if (!addBalance(_value, &Lumen::Currency::SetPlayerGold, Currency.PlayerGold())) return false;
  SavePlayerCurrency();
  reportPaidBalance(_value, Currency.PlayerGold(),
                    {"last_coin", "total_get_coin", "total_use_coin", "coinuseact", "ADJUST_1_COIN_USE_ACT"});
  return true;
}

bool BeanBaseManager::AddPlayerPrestige(int64_t _value) {
  if (!addBalance(_value, &Lumen::Currency::SetPlayerPrestige, Currency.PlayerPrestige())) return false;
  if (_value > 0) feedAchieve("200", sat32(_value));
  SavePlayerCurrency();
  if (analytics_) analytics_->Event_starup();
  // Must follow addBalance, because the thresholds are checked against the stored balance and not
  // against the amount added.
  prestigeThresholds();
  return true;
}

void BeanBaseManager::prestigeThresholds() {
  struct Step {
    int64_t at;
    const char* key;
    const char* event;
  };
  static constexpr Step kSteps[] = {{2000, "ADJUST2000PRESTIGEACT", "ADJUST_1_2000_PRESTIGE_ACT"},
                                    {1000, "ADJUST1000PRESTIGEACT", "ADJUST_1_1000_PRESTIGE_ACT"},
                                    {500, "ADJUST500PRESTIGEACT", "ADJUST_1_500_PRESTIGE_ACT"},
                                    {100, "ADJUST100PRESTIGEACT", "ADJUST_1_100_PRESTIGE_ACT"}};
  // The steps run from highest to lowest and the first one reached ends the search, so one call
  // sends at most one event. A jump from 50 to 1200 reports the 1000 step and passes over 500 and
  // 100; a further rise to 1500 finds the 1000 marker set and sends nothing.
  for (const Step& s : kSteps) {
    if (Currency.PlayerPrestige() < s.at) continue;
    if (prefs().getInt(s.key, 0) == 0) {
      if (analytics_) analytics_->OnEvent(s.event);
      prefs().setInt(s.key, 1);
    }
    return;
  }
}

bool BeanBaseManager::AddPlayerGems(int64_t _value) {
  if (!addBalance(_value, &Lumen::Currency::SetPlayerGems, Currency.PlayerGems())) return false;
  SavePlayerCurrency();
  reportPaidBalance(_value, Currency.PlayerGems(),
                    {"last_gem", "total_get_gem", "total_use_gem", "gemuseact", "ADJUST_1_GEM_USE_ACT"});
  return true;
}

bool BeanBaseManager::AddPlayerAdRoll(int64_t _value) {
  if (!addBalance(_value, &Lumen::Currency::SetPlayerAdRoll, Currency.PlayerAdRoll())) return false;
  SavePlayerCurrency();
  if (analytics_) {
    analytics_->UserSet("last_ads_ticket", low32(Currency.PlayerAdRoll()));
    if (_value > 0) analytics_->UserAdd("total_get_ticket", low32(_value));
    if (_value < 0) analytics_->UserAdd("total_use_ticket", low32(-_value));
  }
  return true;
}

bool BeanBaseManager::AddPlayerCurrency(int _type, int64_t _value) {
  switch (_type) {
    case 0:
      return AddPlayerSilver(_value);
    case 1:
      return AddPlayerGold(_value);
    case 2:
      return AddPlayerPrestige(_value);
    case 3:
      return AddPlayerGems(_value);
    case 4:
      return AddPlayerAdRoll(_value);
  }
  // An unknown type changes nothing and gives the same answer as a spend the balance cannot cover.
  return false;
}

}  // namespace Lumen
