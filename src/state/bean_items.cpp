// Billboards, the tip box, the bag, the display shelf, the sachet counters and the packages.
#include "core/tables/data_manager.hpp"
#include "state/bean_manager.hpp"
#include "state/bean_store_detail.hpp"
#include "state/store_analytics.hpp"

namespace Lumen {
using namespace bean_store;

// ---------------------------------------------------------------------------------------------------------- billboards

namespace {
// Looks a record up by the group's decimal text and throws when there is none, so the setters and
// GetAdvertisingShow need a group that LoadAdvertisingBean has kept or seeded. The const getters
// do not come through here and answer a default instead.
AdvertisingBean& billboard(AdvertisingMap& m, int group) {
  if (auto* b = m.find(std::to_string(group))) return *b;
  throw NotFoundKeyException("'" + std::to_string(group) + "' is not in AdvertisingBean");
}
}  // namespace

LocalTime BeanBaseManager::GetShowTime(int _group) const {
  const auto* b = AdvertisingBeans.find(id(_group));
  return b ? b->TimeShow : LocalTime{};
}
void BeanBaseManager::SetShowTime(int _group, LocalTime _time) { billboard(AdvertisingBeans, _group).TimeShow = _time; }
void BeanBaseManager::SetAdvertisingLV(int _group, int _lv) { billboard(AdvertisingBeans, _group).Level = _lv; }
// A group without a record answers 1, the level LoadAdvertisingBean seeds new records with.
int BeanBaseManager::GetAdvertisingLV(int _group) const {
  const auto* b = AdvertisingBeans.find(id(_group));
  return b ? b->Level : 1;
}
int BeanBaseManager::GetAdvertisingClick(int _group) const {
  const auto* b = AdvertisingBeans.find(id(_group));
  return b ? b->ClickNum : 0;
}
bool BeanBaseManager::GetAdvertisingShow(int _group) { return billboard(AdvertisingBeans, _group).AdvertisingShow; }
void BeanBaseManager::SetAdvertisingShow(int _group, bool _on) {
  billboard(AdvertisingBeans, _group).AdvertisingShow = _on;
}
// Counts clicks towards the LvUpdate of the current level's row. One call raises the level by at
// most one, and surplus clicks are dropped: with LvUpdate 10 and ClickNum 8, adding 5 gives 13, so
// the level goes up and the count restarts at 0, not 3.
void BeanBaseManager::AddAdvertisingClick(int _group, int _clickNum) {
  AdvertisingBean& b = billboard(AdvertisingBeans, _group);
  const int lvUpdate = data().GetAdvertising(_group, b.Level).LvUpdate;
  // A row with LvUpdate of zero or below takes no clicks, so the level stays where it is.
  if (lvUpdate > 0) {
    b.ClickNum = saturatingAdd(b.ClickNum, _clickNum);
    if (b.ClickNum >= lvUpdate) {
      b.ClickNum = 0;
      b.Level = saturatingAdd(b.Level, 1);
    }
  }
  SaveBean();
}

// ---------------------------------------------------------------------------------------------------------- tip box

int64_t BeanBaseManager::TipBalance() { return readDecimal("TipBalance", 0); }
void BeanBaseManager::SetTipBalance(int64_t value) { writeDecimal("TipBalance", value); }
LocalTime BeanBaseManager::TipTimestamp() {
  const std::string text = readText("TipTimestamp", "");
  // With no time stored the answer is the start of the current day, so it moves on with the
  // calendar until SetTipTimestamp stores one.
  if (text.empty()) return now().startOfDay();
  if (auto t = LocalTime::parse(text)) return *t;
  setAside("TipTimestamp", text, "not a date");
  return now().startOfDay();
}
void BeanBaseManager::SetTipTimestamp(LocalTime value) { writeTime("TipTimestamp", value); }

// ---------------------------------------------------------------------------------------------------------- bag

int64_t BeanBaseManager::GetBagNumber(int group, int level) const {
  for (const BagBean& b : bagBeans)
    if (b.ItemGroup == group && b.ItemLv == level) return b.Number;
  // A pair without a record counts as an empty stock here, while GetBagBean throws for it.
  return 0;
}

// The reference is to the record in bagBeans itself, which is how AddBagBeanNum changes the stock
// through it.
BagBean& BeanBaseManager::GetBagBean(int _group, int _lv) {
  for (BagBean& b : bagBeans)
    if (b.ItemGroup == _group && b.ItemLv == _lv) return b;
  throw NotFoundKeyException("gourp: " + id(_group) + " level " + id(_lv) + " not found in BagBean");
}
int BeanBaseManager::GetBagBeanNum(int _group, int _lv) { return GetBagBean(_group, _lv).Number; }

// A negative _num takes from the stock, all or nothing: with 3 held, -5 returns false and changes
// nothing. Additions stop at MaxNum and still return true: 9990 plus 20 under a cap of 9999 leaves
// 9999.
bool BeanBaseManager::AddBagBeanNum(int _group, int _lv, int _num, int _from) {
  BagBean& b = GetBagBean(_group, _lv);
  // Widened before the sign is turned, since the lowest int has no positive counterpart in 32
  // bits.
  if (_num < 0 && static_cast<int64_t>(b.Number) < -static_cast<int64_t>(_num)) return false;
  b.ProducingArea = _from;
  b.Number = static_cast<int>(std::min<int64_t>(b.MaxNum, static_cast<int64_t>(b.Number) + _num));
  SaveBagBean();
  dataModify(Bean::Bag, id(b.Number));
  // The constructor does not insist on analytics_, so it may be null.
  if (_group == 1005 && _lv == -1 && analytics_) {
    analytics_->UserSet("last_time_capsule", b.Number);
    if (_num > 0) analytics_->UserAdd("total_get_capsule", _num);
    if (_num < 0) analytics_->UserAdd("total_use_capsule", low32(-static_cast<int64_t>(_num)));
  }
  return true;
}

// The pointers lead into bagBeans, so use them before the bag is loaded again or gains records.
std::vector<BagBean*> BeanBaseManager::GetBagBeans() {
  std::vector<BagBean*> out;
  for (BagBean& b : bagBeans)
    if (b.Number > 0) out.push_back(&b);
  return out;
}

// The shelf holds at most three products, one to a position. The record gets its own copy of the
// product, so the caller's may go away afterwards.
bool BeanBaseManager::AddProductToPlatform(int _pos, const Product& _product) {
  if (productBeans.size() >= 3) return false;
  for (const ProductBean& p : productBeans)
    if (p.posIdx == _pos) return false;
  productBeans.push_back(ProductBean{_pos, 0, std::make_shared<const Product>(_product)});
  SaveProductBean();
  return true;
}

// True means the product still has uses left. False means it was just used up and removed, or that
// the position was empty: with a maximum of 5, going from 3 to 4 returns true, from 4 to 5 removes
// it.
bool BeanBaseManager::AddProductUsedNum(int _pos, int _num, int _maxUsedNum) {
  for (auto it = productBeans.begin(); it != productBeans.end(); ++it) {
    if (it->posIdx != _pos) continue;
    it->usedNum = saturatingAdd(it->usedNum, _num);
    if (it->usedNum < _maxUsedNum) return true;
    // Erasing invalidates the iterator, so the loop must end here.
    productBeans.erase(it);
    return false;
  }
  return false;
}

// The count stands for plays used up: LoadSachetBean lowers it by one for each five minutes passed
// since refreshTime.
void BeanBaseManager::AddSachetTimesNum() {
  timesNum = saturatingAdd(timesNum, 1);
  SaveSachetBean();
}
void BeanBaseManager::SubSachetTimesNum() {
  timesNum = std::max(0, timesNum - 1);
  SaveSachetBean();
}

// ---------------------------------------------------------------------------------------------------------- packages

void BeanBaseManager::SetPackageIsBuy(int _id, bool _isBuy) {
  bool known = false;
  for (ShopPackageBean& p : ShopPackage)
    if (p.ID == _id) {
      p.IsBuy = _isBuy;
      known = true;
      break;
    }
  if (!known) ShopPackage.push_back(ShopPackageBean{_id, _isBuy});
  // A no-ads pack removes the adverts whenever it is recorded as bought, also over a record kept from before.
  if ((_id == 0 || _id == 11) && (_isBuy || !known)) {
    // Nothing here clears the flag again, so marking the pack as not bought later leaves the
    // adverts removed.
    isCanRemoveAd_ = true;
    SaveSystemCfg();
  }
}
bool BeanBaseManager::GetPackageIsBuy(int _id) const {
  for (const ShopPackageBean& p : ShopPackage)
    if (p.ID == _id) return p.IsBuy;
  return false;
}
void BeanBaseManager::SetGrowingPackageIsFinish(int _id, bool _isFinish) {
  for (Lumen::GrowingPackageBean& p : GrowingPackageBean)
    if (p.ID == _id) {
      // Only the finish mark changes; a reward already claimed stays claimed.
      p.IsFinish = _isFinish;
      return;
    }
  GrowingPackageBean.push_back(Lumen::GrowingPackageBean{_id, _isFinish, false});
}
bool BeanBaseManager::GetGrowingPackageIsFinish(int _id) const {
  for (const Lumen::GrowingPackageBean& p : GrowingPackageBean)
    if (p.ID == _id) return p.IsFinish;
  return false;
}
void BeanBaseManager::SetGrowingPackageIsGetReward(int _id, bool _isGetReward) {
  for (Lumen::GrowingPackageBean& p : GrowingPackageBean)
    if (p.ID == _id) {
      // A reward can be marked as claimed only once the package is finished, so
      // SetGrowingPackageIsFinish has to come first. An id without a record is ignored.
      if (p.IsFinish) p.IsGetReward = _isGetReward;
      return;
    }
}
bool BeanBaseManager::GetGrowingPackageIsGetReward(int _id) const {
  for (const Lumen::GrowingPackageBean& p : GrowingPackageBean)
    if (p.ID == _id) return p.IsGetReward;
  return false;
}
void BeanBaseManager::SetNoAdsPackageLimitTime(double _hours) {
  // The window starts once: a limit already set is kept even after it has passed, until
  // LoadNoAdsPackageBean resets the record.
  if (!NoAdsPackageBean.LimitTime.isZero()) return;
  // Hours become ticks at 1e7 a second: 0.5 hours is 1800 seconds, or 18,000,000,000 ticks.
  NoAdsPackageBean.LimitTime = now() + Engine::Ticks(static_cast<int64_t>(_hours * 3600.0 * 1e7));
  SaveNoAdsPackageBean();
}
// A limit that has passed reads as the zero time, though the stored one stays and still blocks a
// new window.
LocalTime BeanBaseManager::GetNoAdsPackageLimitTime() const {
  return NoAdsPackageBean.LimitTime > now() ? NoAdsPackageBean.LimitTime : LocalTime{};
}

}  // namespace Lumen
