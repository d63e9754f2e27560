#include <algorithm>
#include <limits>

#include "core/game_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/random.hpp"
#include "engine/prefs/preferences.hpp"
#include "state/bean_manager.hpp"
#include "state/store_analytics.hpp"
#include "state/store_codec.hpp"

namespace Lumen {
namespace {

std::string key(Bean b) { return std::string(beanName(b)); }
std::string id(int n) { return std::to_string(n); }

int64_t saturatingAdd(int64_t a, int64_t b) {
  int64_t r = 0;
  if (__builtin_add_overflow(a, b, &r))
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return r;
}
int saturatingAdd(int a, int64_t b) {
  const int64_t r = saturatingAdd(static_cast<int64_t>(a), b);
  return static_cast<int>(std::clamp<int64_t>(r, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
// What the analytics are sent: the low 32 bits.
int32_t low32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
// What counters are fed: the amount, stopped at the 32-bit range.
int sat32(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void notify(Notify kind, const NotifyBody& body) {
  if (GameManager::Instance) GameManager::Instance->OnNotify(kind, &body);
}
void dataModify(Bean b, const std::string& text) {
  if (GameManager::Instance) GameManager::Instance->OnDataModify(b, text);
}

// A composite configuration cell "a,b"; the parts that are missing or not numbers read as 0.
std::pair<int64_t, int64_t> pairOf(const std::string& text) {
  auto comma = text.find(',');
  auto first = StoredForm::parseDecimal(text.substr(0, comma));
  std::optional<int64_t> second;
  if (comma != std::string::npos) second = StoredForm::parseDecimal(text.substr(comma + 1));
  return {first.value_or(0), second.value_or(0)};
}

// The level nearest `level` among those the table has for a group (and the level a new game starts it at): a
// damaged save may hold one beyond them.
template <class Row>
int levelInTable(const std::vector<Row>& rows, int level, int seeded) {
  int lo = seeded, hi = seeded;
  for (const Row& r : rows) {
    lo = std::min(lo, r.Level);
    hi = std::max(hi, r.Level);
  }
  return std::clamp(level, lo, hi);
}
constexpr std::string_view kNotInTables = "a level or group the tables do not have";

// The tutorial unlocks one building and researches one hairstyle, and hires nobody: a salon with more than that is
// past it.
bool pastTheTutorial(const DataManager& data, const AdornMap& adorns, const HairMap& hairs,
                     const EmployeeMap& employees) {
  int buildings = 0, hairstyles = 0;
  for (const auto& e : data.GetAllAdorns())
    if (const auto* bean = e.value.empty() ? nullptr : adorns.find(e.key))
      buildings += std::max(0, bean->AdornLevel() - (e.value.front().NormalUnlockCost == -1 ? 1 : 0));
  for (const auto& e : data.GetAllHairs())
    if (const auto* bean = e.value.empty() || e.key == "100" ? nullptr : hairs.find(e.key)) {
      const Hair& first = e.value.front();
      hairstyles += std::max(0, bean->HairLevel() - (first.PrestigeClaim == -1 && first.OtherClaim == -1 ? 1 : 0));
    }
  bool hired = false;
  for (const auto& [group, bean] : employees) hired |= bean.EmployeeLevel() > 0;
  return buildings > 1 || hairstyles > 1 || hired;
}

}  // namespace

// Forwarded to the achievements, which live beside the store.
void feedAchieve(const std::string& group, int amount);

BeanBaseManager::BeanBaseManager(const StoreSetup& setup)
    : prefs_(setup.prefs),
      clock_(setup.clock),
      data_(setup.data),
      random_(setup.random),
      systemLanguage_(setup.systemLanguage),
      analytics_(setup.analytics) {
  if (!prefs_ || !clock_ || !data_ || !random_)
    throw Engine::NullReferenceError("the player-state store needs preferences, a clock, the tables and a generator");
}

BeanBaseManager::~BeanBaseManager() = default;

bool BeanBaseManager::centreUnlocked(int) const { return false; }

void BeanBaseManager::SetLanguage(int language) {
  language_ = language;
  if (GameManager::Instance) GameManager::Instance->OnLanguageModify();
}

// ---------------------------------------------------------------------------------------------------------- load

void BeanBaseManager::LoadBean() {
  unreadable_.clear();
  LoadSystemCfg();
  LoadPlayerCurrency();
  LoadGuideBean();
  LoadAdornBean();
  LoadHairBean();
  LoadEmployeeBean();
  // A tutorial step below the end beside a salon plainly past the tutorial is a damaged step, not an unfinished
  // tutorial, whose restart would wipe the whole salon: the step is set aside and the tutorial counts as done.
  if (GuideStep < kFinishedGuideStep && pastTheTutorial(data(), AdornBeans, HairBeans, employeeBeans)) {
    setAside("Guide", readText("Guide", ""), "a tutorial step behind the salon");
    GuideStep = kFinishedGuideStep;
  }
  LoadCustomerBean();
  LoadMainTaskBean();
  LoadDailyTaskBean();
  LoadAdvertiseBean();
  LoadAdvertisingBean();
  LoadAppointmentBean();
  LoadBagBean();
  LoadProductBean();
  LoadSachetBean();
  LoadPackageBean();
  LoadGrowingPackageBean();
  LoadNoAdsPackageBean();
}

void BeanBaseManager::LoadSystemCfg() {
  isMute_ = readFlag("Sound", false);
  PlayerTotalAdNum = readDecimal("PlayerTotalAdNum", 0);
  IsRestoreBuy = readFlag("RestoreBuy", false);
  isCanRemoveAd_ = readFlag("CanRemoveAd", false);
  SetLanguage(readInt("Language", systemLanguage_));
}

void BeanBaseManager::LoadPlayerCurrency() {
  Currency = Lumen::Currency();
  // No balance goes below nothing: a negative one is no balance the game wrote.
  auto balance = [this](const char* key, int64_t fallback) {
    const int64_t v = readDecimal(key, fallback);
    if (v >= 0) return v;
    setAside(key, StoredForm::decimal(v), "a negative balance");
    return fallback;
  };
  Currency.SetPlayerGold(balance("PlayerGold", 0));
  Currency.SetPlayerPrestige(balance("PlayerPrestige", 0));
  Currency.SetPlayerSilver(balance("PlayerSilver", 200));
  Currency.SetPlayerGems(balance("PlayerGems", 0));
  Currency.SetPlayerAdRoll(balance("PlayerAdRoll", 0));
  Currency.PlayerLoginDay = readInt("PlayerLoginDay", 0);
  Engine::Log::info("PlayerLoginTime str: ----> {}", readText("PlayerLoginTime", ""));
  Currency.PlayerLoginTime = readTime("PlayerLoginTime");
  Engine::Log::info("Currency.PlayerLoginTime: ----> {}", Currency.PlayerLoginTime.text());
  dayChange();
}

void BeanBaseManager::dayChange() {
  const LocalTime t = now();
  const int64_t days = Engine::calendarDaysBetween(Currency.PlayerLoginTime, t);
  if (days < 1) {
    Currency.PlayerNewDay = false;
  } else {
    Currency.PlayerLoginDay = Currency.PlayerLoginTime.isZero() ? 1 : saturatingAdd(Currency.PlayerLoginDay, days);
    Currency.PlayerNewDay = true;
    Currency.PlayerLoginTime = t;
  }
  SavePlayerCurrency();
}

void BeanBaseManager::LoadGuideBean() {
  const size_t before = unreadable_.size();
  GuideStep = readInt("Guide", 0);
  // Nor is a step below the first, or an empty one, a step the game wrote: both would restart the tutorial.
  if (unreadable_.size() == before && prefs().has("Guide")) {
    const std::string text = readText("Guide", "");
    if (GuideStep < 0 || text.empty()) setAside("Guide", text, "not a tutorial step");
  }
  // A step that cannot be read belongs to a player who got as far as saving one: never restart the tutorial, which
  // would wipe the whole save.
  if (unreadable_.size() != before) GuideStep = kFinishedGuideStep;
  FirstAD15 = readInt("Guidead009", 0);
}

// A record at a level or of a group its table does not have is put back on the table (and told), the other records
// kept as they are.
void BeanBaseManager::LoadAdornBean() {
  const auto text = readJson(beanName(Bean::Adorn));
  loadJson(Bean::Adorn, AdornBeans);
  bool repaired = false;
  for (const auto& e : data().GetAllAdorns()) {
    if (e.value.empty()) continue;
    if (auto* bean = AdornBeans.find(e.key)) {
      const Adorn& first = e.value.front();
      const int level = levelInTable(e.value, bean->AdornLevel(), first.NormalUnlockCost == -1 ? 1 : 0);
      repaired |= level != bean->AdornLevel() || bean->AdornGroup != e.value.front().Group;
      if (level != bean->AdornLevel()) bean->SetAdornLevel(level);
      bean->AdornGroup = e.value.front().Group;
      continue;
    }
    const Adorn& first = e.value.front();
    AdornBeans.set(e.key, AdornBean(first.Group, first.NormalUnlockCost == -1 ? 1 : 0).AdornEntity);
  }
  if (repaired) setAside(beanName(Bean::Adorn), *text, kNotInTables);
}

void BeanBaseManager::LoadHairBean() {
  const auto text = readJson(beanName(Bean::Hair));
  loadJson(Bean::Hair, HairBeans);
  bool repaired = false;
  for (const auto& e : data().GetAllHairs()) {
    if (e.value.empty()) continue;
    if (auto* bean = HairBeans.find(e.key)) {
      const Hair& first = e.value.front();
      const int level =
          levelInTable(e.value, bean->HairLevel(), first.PrestigeClaim == -1 && first.OtherClaim == -1 ? 1 : 0);
      repaired |= level != bean->HairLevel() || bean->HairGroup != e.value.front().Group;
      if (level != bean->HairLevel()) bean->SetHairLevel(level);
      bean->HairGroup = e.value.front().Group;
      continue;
    }
    const Hair& first = e.value.front();
    HairBeans.set(e.key, HairBean(first.Group, first.PrestigeClaim == -1 && first.OtherClaim == -1 ? 1 : 0).HairEntity);
  }
  if (repaired) setAside(beanName(Bean::Hair), *text, kNotInTables);
  // The starter hairstyle is always researched.
  if (auto* starter = HairBeans.find("100")) starter->SetHairLevel(1);
}

void BeanBaseManager::LoadEmployeeBean() {
  const auto text = readJson(beanName(Bean::Employee));
  loadJson(Bean::Employee, employeeBeans);
  bool repaired = false;
  for (const auto& e : data().GetAllEmployees()) {
    if (e.value.empty()) continue;
    const int group = e.value.front().Group;
    if (auto* bean = employeeBeans.find(e.key)) {
      const int level = levelInTable(e.value, bean->EmployeeLevel(), 0);
      repaired |= level != bean->EmployeeLevel() || bean->EmployeeGroup != group;
      if (level != bean->EmployeeLevel()) bean->SetEmployeeLevel(level);
      bean->EmployeeGroup = group;
      continue;
    }
    employeeBeans.set(e.key, EmployeeBean(group, 0, group == 1000).EmployeeEntity);
  }
  if (repaired) setAside(beanName(Bean::Employee), *text, kNotInTables);
}

void BeanBaseManager::LoadCustomerBean() {
  const auto text = readJson(beanName(Bean::Customer));
  loadJson(Bean::Customer, Customers);
  bool repaired = false;
  for (const Customer& row : data().GetAllCustomer()) {
    if (CustomerBean* bean = Customers.find(id(row.Group))) {
      repaired |= bean->Group != row.Group;
      bean->Group = row.Group;
      continue;
    }
    CustomerBean c;
    c.Group = row.Group;
    const HairBean::Hair* hair = HairBeans.find(id(row.UnlockHair));
    c.Unlocked = row.UnlockHair != -1 && hair && hair->HairLevel() > 0;
    c.GUIDEFirst = true;
    Customers.set(id(row.Group), c);
  }
  if (repaired) setAside(beanName(Bean::Customer), *text, kNotInTables);
}

void BeanBaseManager::LoadMainTaskBean() {
  CurrentTask = readInt("CurrentMainTask", 0);
  loadJson(Bean::MainTask, mainTaskBeans);
  const auto& rows = data().GetAllMainTasks();
  if (!mainTaskBeans.empty() && rows.size() > mainTaskBeans.size()) {
    migrateMainTasks();
  } else {
    for (const MainTask& row : rows)
      if (!mainTaskBeans.contains(id(row.ID))) mainTaskBeans.set(id(row.ID), MainTaskBean{row.ID, false, false, 0});
  }
  SaveMainTaskBean();
}

// The main-task table grew with an update: rebuild the records from the table and place the player on the task
// that matches the one he was on.
void BeanBaseManager::migrateMainTasks() {
  for (auto& [k, bean] : mainTaskBeans)
    if (bean.ID <= CurrentTask - 1 && bean.Finised) bean.GetReward = true;
  const auto previous = data().GetAllPreviousTask(data().LastVersion());
  const bool late = CurrentTask >= static_cast<int>(previous.size());
  int i = late ? CurrentTask - 1 : CurrentTask;
  if (i >= static_cast<int>(mainTaskBeans.size())) i = static_cast<int>(mainTaskBeans.size()) - 1;
  MainTaskBean remembered;
  for (auto& [k, bean] : mainTaskBeans)
    if (bean.ID == i) remembered = bean;
  const MainTask* old = i >= 0 && i < static_cast<int>(previous.size()) ? previous[static_cast<size_t>(i)] : nullptr;

  MainTaskMap rebuilt;
  int m = std::max(i, 0);
  for (const MainTask& row : data().GetAllMainTasks()) {
    rebuilt.set(id(row.ID), MainTaskBean{row.ID, false, false, 0});
    if (old && row.Finished == old->Finished && row.FinishedType == old->FinishedType) m = row.ID;
  }
  CurrentTask = late ? m + 1 : m;
  for (auto& [k, bean] : rebuilt)
    if (bean.ID <= CurrentTask - 1) bean.Finised = bean.GetReward = true;
  // When the player had finished his task, the one he moves on to is new to him: it starts unfinished.
  if (!late)
    if (auto* current = rebuilt.find(id(CurrentTask))) {
      current->Finised = remembered.Finised;
      current->GetReward = remembered.GetReward;
      current->ProgressVal = remembered.ProgressVal;
    }
  mainTaskBeans = std::move(rebuilt);
}

void BeanBaseManager::LoadDailyTaskBean() {
  DailyTaskTime = readTime("DailyTaskTime");
  const bool stored = readJson(key(Bean::DailyTask)).has_value();
  loadJson(Bean::DailyTask, dailyTaskBeans);
  const bool readable =
      stored && std::find(unreadable_.begin(), unreadable_.end(), key(Bean::DailyTask)) == unreadable_.end();
  const LocalTime t = now();
  if (readable && (DailyTaskTime - t).count() / Engine::LocalTime::kTicksPerDay >= 0) return;

  dailyTaskBeans.clear();
  DailyTaskTime = t;
  const auto& rows = data().GetAllDailys();
  std::vector<const DailyTasks*> usable;
  for (size_t n = 0; n + 1 < rows.size(); ++n)
    if (rows[n].DayofNum != -1 && rows[n].DayofNum <= Currency.PlayerLoginDay) usable.push_back(&rows[n]);
  random().shuffle(usable);
  if (usable.size() < 5) return;
  auto add = [&](const DailyTasks& row) {
    dailyTaskBeans.set(id(row.ID), DailyTaskBean{row.ID, 0, false, false, row.TargetType});
  };
  for (size_t n = 0; n < 5; ++n) add(*usable[n]);
  add(rows.back());
  SaveDailyTaskBean();
}

void BeanBaseManager::LoadAdvertiseBean() {
  advertise = AdvertiseBean();
  advertise.SetAdvertiseLv(readInt("Advertise", 0));
  const std::string cd = readText("AdvertiseCdTime", "");
  if (cd.empty()) {
    advertise.CDTime = {};
  } else if (auto t = LocalTime::parse(cd)) {
    advertise.CDTime = *t;
  } else {
    setAside("AdvertiseCdTime", cd, "not a date");
    advertise.CDTime = {};
    writeTime("AdvertiseCdTime", advertise.CDTime);
  }
  if (advertise.AdvertiseLv() <= 0)
    for (const Advertise& row : data().GetAllAdvertise())
      if (row.PrestigeClaim == 0) advertise.SetAdvertiseLv(row.Level);
}

void BeanBaseManager::LoadAdvertisingBean() {
  const auto text = readJson(beanName(Bean::ADLevel));
  loadJson(Bean::ADLevel, AdvertisingBeans);
  const LocalTime t = now();
  bool repaired = false;
  for (const auto& e : data().GetAllAdvertisings()) {
    if (auto* bean = AdvertisingBeans.find(e.key); bean && !e.value.empty()) {
      const int level = levelInTable(e.value, bean->Level, 1);
      repaired |= level != bean->Level || bean->Group != e.value.front().Group;
      bean->Level = level;
      bean->Group = e.value.front().Group;
      if (!(bean->TimeShow > t)) {
        bean->TimeShow = {};
        bean->AdvertisingShow = false;
      }
    } else if (!e.value.empty()) {
      AdvertisingBeans.set(e.key, AdvertisingBean{1, e.value.front().Group, 0, {}, false});
    }
  }
  if (repaired) setAside(beanName(Bean::ADLevel), *text, kNotInTables);
}

void BeanBaseManager::LoadAppointmentBean() {
  loadJson(Bean::AppointmentTask, appointmentTaskBeans);
  for (const auto& e : data().GetAllAppointmentTask()) {
    if (appointmentTaskBeans.contains(e.key)) continue;
    std::vector<AppointmentTaskBean> list;
    for (const AppointmentTask& row : e.value) list.push_back(AppointmentTaskBean{row.Group, row.ID, false, false, {}});
    appointmentTaskBeans.set(e.key, std::move(list));
  }
}

void BeanBaseManager::LoadBagBean() {
  loadJson(Bean::Bag, bagBeans);
  for (const Product& row : data().GetAllProducts()) {
    const bool held = std::any_of(bagBeans.begin(), bagBeans.end(),
                                  [&](const BagBean& b) { return b.ItemGroup == row.Group && b.ItemLv == row.Level; });
    if (!held) bagBeans.push_back(BagBean{row.Group, row.Level, 0, 9999, 1});
  }
}

void BeanBaseManager::LoadProductBean() {
  platformNum = readInt("PlatformNum", 0);
  loadJson(Bean::ProductBean, productBeans);
}

void BeanBaseManager::LoadSachetBean() {
  refreshTime = readTime("SachetTime");
  timesNum = readInt("SachetNumber", 0);
  const int64_t minutes = (refreshTime - now()).count() / (60 * Engine::LocalTime::kTicksPerSecond);
  // Plays come back only for time that has passed: a recovery time still ahead gives back nothing.
  const int64_t credit = minutes < 0 ? -(minutes / 5) : 0;
  const int64_t left = static_cast<int64_t>(timesNum) - credit;
  if (left < 0) {
    timesNum = 0;
    refreshTime = {};
  } else {
    timesNum = static_cast<int>(left);
  }
}

void BeanBaseManager::LoadPackageBean() { loadJson(Bean::ShopPackage, ShopPackage); }
void BeanBaseManager::LoadGrowingPackageBean() { loadJson(Bean::GrowingPackage, GrowingPackageBean); }

void BeanBaseManager::LoadNoAdsPackageBean() {
  // The offer window lasts one run.
  prefs().remove(key(Bean::NoAdsPackage));
  NoAdsPackageBean = Lumen::NoAdsPackageBean();
}

// ---------------------------------------------------------------------------------------------------------- save

void BeanBaseManager::SaveBean() {
  SaveSystemCfg();
  SavePlayerCurrency();
  SaveGuideBean();
  SaveAdornBean();
  SaveHairBean();
  SaveEmployeeBean();
  SaveCustomerBean();
  SaveMainTaskBean();
  SaveDailyTaskBean();
  SaveAdvertiseBean();
  SaveAdvertisingBean();
  SaveAppointmentBean();
  SaveBagBean();
  SaveProductBean();
  SaveSachetBean();
  SavePackageBean();
  SaveGrowingPackageBean();
  SaveNoAdsPackageBean();
  prefs().flush();
}

int LanguageValueOfCode(std::string_view code) {
  static constexpr std::pair<std::string_view, int> kValues[] = {
      {"fr", 14}, {"de", 15}, {"id", 20}, {"pt", 28},      {"ru", 30},     {"es", 34},
      {"th", 36}, {"tr", 37}, {"vi", 39}, {"zh-Hans", 40}, {"zh-Hant", 41}};
  for (const auto& [c, value] : kValues)
    if (c == code) return value;
  return 10;
}

namespace {
std::string_view languageName(int language) {
  switch (language) {
    case 6:
      return "Chinese";
    case 10:
      return "English";
    case 14:
      return "French";
    case 15:
      return "German";
    case 20:
      return "Indonesian";
    case 22:
      return "Japanese";
    case 28:
      return "Portuguese";
    case 30:
      return "Russian";
    case 34:
      return "Spanish";
    case 36:
      return "Thai";
    case 37:
      return "Turkish";
    case 39:
      return "Vietnamese";
    case 40:
      return "ChineseSimplified";
    case 41:
      return "ChineseTraditional";
    case 42:
      return "Unknown";
  }
  return "Unknown";
}
}  // namespace

void BeanBaseManager::SaveSystemCfg() {
  prefs().setInt("Language", language_);
  writeFlag("Sound", isMute_);
  writeFlag("RestoreBuy", IsRestoreBuy);
  writeDecimal("PlayerTotalAdNum", PlayerTotalAdNum);
  writeFlag("CanRemoveAd", isCanRemoveAd_);
  Engine::Log::info("当前语言为：{}", languageName(language_));
}

void BeanBaseManager::SavePlayerCurrency() {
  writeDecimal("PlayerGold", Currency.PlayerGold());
  writeDecimal("PlayerPrestige", Currency.PlayerPrestige());
  writeDecimal("PlayerSilver", Currency.PlayerSilver());
  writeDecimal("PlayerGems", Currency.PlayerGems());
  writeDecimal("PlayerAdRoll", Currency.PlayerAdRoll());
  prefs().setInt("PlayerLoginDay", Currency.PlayerLoginDay);
  writeTime("PlayerLoginTime", Currency.PlayerLoginTime);
}

void BeanBaseManager::SaveGuideBean() {
  prefs().setInt("Guide", GuideStep);
  prefs().setInt("Guidead009", FirstAD15);
}
void BeanBaseManager::SaveAdornBean() { prefs().setText("Adorn", StoredForm::json(AdornBeans)); }
void BeanBaseManager::SaveHairBean() { prefs().setText("Hair", StoredForm::json(HairBeans)); }
void BeanBaseManager::SaveEmployeeBean() { prefs().setText("Employee", StoredForm::json(employeeBeans)); }
void BeanBaseManager::SaveCustomerBean() { prefs().setText("Customer", StoredForm::json(Customers)); }
void BeanBaseManager::SaveMainTaskBean() {
  prefs().setText("MainTask", StoredForm::json(mainTaskBeans));
  prefs().setInt("CurrentMainTask", CurrentTask);
}
void BeanBaseManager::SaveDailyTaskBean() {
  prefs().setText("DailyTask", StoredForm::json(dailyTaskBeans));
  writeTime("DailyTaskTime", DailyTaskTime);
}
void BeanBaseManager::SaveAdvertiseBean() {
  prefs().setInt("Advertise", advertise.AdvertiseLv());
  writeTime("AdvertiseCdTime", advertise.CDTime);
}
void BeanBaseManager::SaveAdvertisingBean() { prefs().setText("ADLevel", StoredForm::json(AdvertisingBeans)); }
void BeanBaseManager::SaveAppointmentBean() {
  prefs().setText("AppointmentTask", StoredForm::json(appointmentTaskBeans));
}
void BeanBaseManager::SaveBagBean() { prefs().setText("Bag", StoredForm::json(bagBeans)); }
void BeanBaseManager::SaveProductBean() {
  prefs().setText("ProductBean", StoredForm::json(productBeans));
  prefs().setInt("PlatformNum", platformNum);
}
void BeanBaseManager::SaveSachetBean() {
  writeTime("SachetTime", refreshTime);
  prefs().setInt("SachetNumber", timesNum);
  prefs().flush();
}
void BeanBaseManager::SavePackageBean() {
  prefs().setText("ShopPackage", StoredForm::json(ShopPackage));
  prefs().flush();
}
void BeanBaseManager::SaveGrowingPackageBean() {
  prefs().setText("GrowingPackage", StoredForm::json(GrowingPackageBean));
  prefs().flush();
}
void BeanBaseManager::SaveNoAdsPackageBean() {
  prefs().setText("NoAdsPackage", StoredForm::json(NoAdsPackageBean));
  prefs().flush();
}

// ---------------------------------------------------------------------------------------------------------- wallet

bool BeanBaseManager::addBalance(Bean, int64_t _value, void (Lumen::Currency::*set)(int64_t), int64_t current) {
  // Compared exactly: a spend may take the whole balance and never more.
  if (_value < 0 && (_value == std::numeric_limits<int64_t>::min() || -_value > current)) return false;
  (Currency.*set)(saturatingAdd(current, _value));
  return true;
}

bool BeanBaseManager::AddPlayerSilver(int64_t _value) {
  if (!addBalance(Bean::PlayerSilver, _value, &Lumen::Currency::SetPlayerSilver, Currency.PlayerSilver())) return false;
  if (_value > 0) {
    feedAchieve("100", sat32(_value));
    AddDailyTaskFinishValue(5, sat32(_value), -1);
  }
  SavePlayerCurrency();
  return true;
}

bool BeanBaseManager::AddPlayerGold(int64_t _value) {
  if (!addBalance(Bean::PlayerGold, _value, &Lumen::Currency::SetPlayerGold, Currency.PlayerGold())) return false;
  SavePlayerCurrency();
  if (analytics_) {
    analytics_->UserSet("last_coin", low32(Currency.PlayerGold()));
    if (_value > 0) analytics_->UserAdd("total_get_coin", low32(_value));
  }
  if (_value < 0) {
    if (analytics_) analytics_->UserAdd("total_use_coin", low32(-_value));
    if (prefs().getInt("coinuseact", 0) == 0) {
      if (analytics_) analytics_->OnEvent("ADJUST_1_COIN_USE_ACT");
      prefs().setInt("coinuseact", 1);
      prefs().flush();
    }
  }
  return true;
}

bool BeanBaseManager::AddPlayerPrestige(int64_t _value) {
  if (!addBalance(Bean::PlayerPrestige, _value, &Lumen::Currency::SetPlayerPrestige, Currency.PlayerPrestige()))
    return false;
  if (_value > 0) feedAchieve("200", sat32(_value));
  SavePlayerCurrency();
  if (analytics_) analytics_->Event_starup();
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
  if (!addBalance(Bean::PlayerGems, _value, &Lumen::Currency::SetPlayerGems, Currency.PlayerGems())) return false;
  SavePlayerCurrency();
  if (analytics_) {
    analytics_->UserSet("last_gem", low32(Currency.PlayerGems()));
    if (_value > 0) analytics_->UserAdd("total_get_gem", low32(_value));
  }
  if (_value < 0) {
    if (analytics_) analytics_->UserAdd("total_use_gem", low32(-_value));
    if (prefs().getInt("gemuseact", 0) == 0) {
      if (analytics_) analytics_->OnEvent("ADJUST_1_GEM_USE_ACT");
      prefs().setInt("gemuseact", 1);
      prefs().flush();
    }
  }
  return true;
}

bool BeanBaseManager::AddPlayerAdRoll(int64_t _value) {
  if (!addBalance(Bean::PlayerAdRoll, _value, &Lumen::Currency::SetPlayerAdRoll, Currency.PlayerAdRoll())) return false;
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
  return false;
}

// ---------------------------------------------------------------------------------------------------------- levels

AdornBean::Adorn& BeanBaseManager::GetAdornBean(int _group) {
  if (auto* a = AdornBeans.find(id(_group))) return *a;
  throw NotFoundKeyException("group " + id(_group) + " not found on AdornBeans");
}
int BeanBaseManager::GetAdornLv(int _group) const {
  const auto* a = AdornBeans.find(id(_group));
  return a ? a->AdornLevel() : 0;
}
void BeanBaseManager::SetAdornLv(int _group, int _lv) {
  if (auto* a = AdornBeans.find(id(_group))) {
    a->SetAdornLevel(_lv);
    notify(_lv == 1 ? Notify::UnlockAdorn : Notify::UpgradeAdorn, NotifyBody("adorn", data().GetAdorn(_group, _lv)));
  }
  SaveAdornBean();
}
void BeanBaseManager::SetAdornProductTime(int _group, LocalTime _time) {
  auto* a = AdornBeans.find(id(_group));
  if (!a) throw NotFoundKeyException("Group " + id(_group) + " not found in Adorn.json");
  a->ProductTime = _time;
  SaveAdornBean();
}
LocalTime BeanBaseManager::GetAdornProductTime(int _group) {
  auto* a = AdornBeans.find(id(_group));
  if (!a) throw NotFoundKeyException("Group " + id(_group) + " not found in Adorn.json");
  return a->ProductTime;
}

int BeanBaseManager::GetHairLv(int _group) const {
  const auto* h = HairBeans.find(id(_group));
  return h ? h->HairLevel() : -1;
}
void BeanBaseManager::SetHairLv(int _group, int _lv) {
  if (auto* h = HairBeans.find(id(_group))) {
    h->SetHairLevel(_lv);
    notify(_lv == 1 ? Notify::UnlockHair : Notify::UpgradeHair, NotifyBody("Hair", data().GetHair(_group, _lv)));
  }
  SaveHairBean();
}
std::vector<HairBean::Hair*> BeanBaseManager::GetUnlockedHair() {
  std::vector<HairBean::Hair*> out;
  for (auto& [k, h] : HairBeans)
    if (h.HairLevel() > 0) out.push_back(&h);
  return out;
}
HairBean::Hair& BeanBaseManager::GetUnlockedHair(int group) {
  if (auto* h = HairBeans.find(id(group))) return *h;
  throw NotFoundKeyException("'" + id(group) + "' is not in HairBeans");
}

namespace {
template <class M>
auto& mustFind(M& map, int group, const char* what) {
  auto* v = map.find(std::to_string(group));
  if (!v) throw NotFoundKeyException("'" + std::to_string(group) + "' is not in " + what);
  return *v;
}
}  // namespace

int BeanBaseManager::GetEmployeeLv(int _group) const {
  return mustFind(employeeBeans, _group, "employee").EmployeeLevel();
}
void BeanBaseManager::SetEmployeeLv(int _group, int _lv) {
  if (auto* e = employeeBeans.find(id(_group))) {
    e->SetEmployeeLevel(_lv);
    notify(_lv == 1 ? Notify::UnlockEmpolyee : Notify::UpgradeEmpolyee,
           NotifyBody("employee", data().GetEmployee(_group, _lv)));
  }
  SaveEmployeeBean();
}
bool BeanBaseManager::GetEmployeeADLock(int _group) const {
  const auto* e = employeeBeans.find(id(_group));
  return e && e->ShowADLock();
}
void BeanBaseManager::SetEmployeeADLock(int _group, bool _showADLock) {
  if (auto* e = employeeBeans.find(id(_group))) e->SetShowADLock(_showADLock);
  SaveEmployeeBean();
}
LocalTime BeanBaseManager::GetEmployeeUnlockCD(int _group) {
  return mustFind(employeeBeans, _group, "employee").CDTime;
}
void BeanBaseManager::SetEmployeeUnlockCD(int _group, LocalTime _cdtime) {
  mustFind(employeeBeans, _group, "employee").CDTime = _cdtime;
  SaveEmployeeBean();
}
int BeanBaseManager::GetEmployeeState(int _group) { return mustFind(employeeBeans, _group, "employee").workState; }
void BeanBaseManager::SetEmployeeState(int _group, int workState) {
  mustFind(employeeBeans, _group, "employee").workState = workState;
  SaveEmployeeBean();
}
LocalTime BeanBaseManager::GetEmployeeDueTime(int _group) {
  return mustFind(employeeBeans, _group, "employee").dueTime;
}
void BeanBaseManager::SetEmployeeDueTime(int _group, LocalTime dueTime) {
  mustFind(employeeBeans, _group, "employee").dueTime = dueTime;
  SaveEmployeeBean();
}

void BeanBaseManager::SetCustomerUnlock(int _group, bool _unlock) {
  CustomerBean& c = mustFind(Customers, _group, "CustomerBean");
  c.Unlocked = _unlock;
  if (_unlock) notify(Notify::UnlockCustomer, NotifyBody("Customer", &c));
  SaveCustomerBean();
}
bool BeanBaseManager::GetCustomerUnlock(int _group) const {
  return mustFind(Customers, _group, "CustomerBean").Unlocked;
}
bool BeanBaseManager::GetCustomerAttended(int _group) const {
  return mustFind(Customers, _group, "CustomerBean").attended;
}
std::vector<int> BeanBaseManager::GetUnlockedCustomers() const {
  std::vector<int> out;
  for (const auto& [k, c] : Customers)
    if (c.Unlocked) out.push_back(c.Group);
  return out;
}
void BeanBaseManager::SetCustomerBeanProp(int _group, const std::function<void(CustomerBean&)>& setter) {
  if (auto* c = Customers.find(id(_group))) {
    setter(*c);
    SaveCustomerBean();
  }
}
void BeanBaseManager::SetCustomerGetedReward(int _group, bool _geted) {
  mustFind(Customers, _group, "CustomerBean").GetedReward = _geted;
  SaveCustomerBean();
}
bool BeanBaseManager::GetCustomerGetedReward(int _group) const {
  const auto* c = Customers.find(id(_group));
  return c && c->GetedReward;
}
void BeanBaseManager::SetCustomerGuideFirst(int _group, bool _first) {
  mustFind(Customers, _group, "CustomerBean").GUIDEFirst = _first;
  SaveCustomerBean();
}
bool BeanBaseManager::GetCustomerGuideFirst(int _group) const {
  const auto* c = Customers.find(id(_group));
  return c && c->GUIDEFirst;
}

int BeanBaseManager::GetAdornLevel(const std::string& group) const {
  if (const auto* a = AdornBeans.find(group)) return a->AdornLevel();
  throw NotFoundKeyException("group " + group + " not found on AdornBeans");
}
int BeanBaseManager::GetHairLevel(const std::string& group) const {
  if (const auto* h = HairBeans.find(group)) return h->HairLevel();
  throw NotFoundKeyException("'" + group + "' is not in HairBeans");
}
int BeanBaseManager::GetEmployeeLevel(const std::string& group) const {
  if (const auto* e = employeeBeans.find(group)) return e->EmployeeLevel();
  throw NotFoundKeyException("'" + group + "' is not in employee");
}
int64_t BeanBaseManager::GetBagNumber(int group, int level) const {
  for (const BagBean& b : bagBeans)
    if (b.ItemGroup == group && b.ItemLv == level) return b.Number;
  return 0;
}

// ---------------------------------------------------------------------------------------------------------- tasks

namespace {
DailyTaskBean& daily(DailyTaskMap& m, const std::string& _id) {
  if (auto* d = m.find(_id)) return *d;
  throw NotFoundKeyException("'" + _id + "' is not in dailyTaskBeans");
}
}  // namespace

int BeanBaseManager::GetDailyTaskFinishValue(const std::string& _id) { return daily(dailyTaskBeans, _id).CurrentValue; }
bool BeanBaseManager::GetDailyTaskFinish(const std::string& _id) { return daily(dailyTaskBeans, _id).Finished; }
bool BeanBaseManager::GetDailyTaskFinishGeted(const std::string& _id) { return daily(dailyTaskBeans, _id).Geted; }
void BeanBaseManager::SetDailyTaskFinishGeted(const std::string& _id, bool _isGet) {
  daily(dailyTaskBeans, _id).Geted = _isGet;
}

void BeanBaseManager::AddDailyTaskFinishValue(int _type, int _value, int _customerGroup) {
  if (Currency.PlayerPrestige() < 35) return;
  for (auto& [k, task] : dailyTaskBeans) {
    if (task.TaskType != _type) continue;
    const DailyTasks& row = data().GetDailyTasks(task.ID);
    if (row.Npc != -1 && row.Npc != _customerGroup) continue;
    task.CurrentValue = saturatingAdd(task.CurrentValue, _value);
    if (task.CurrentValue >= row.Target && !task.Finished) {
      task.Finished = true;
      if (analytics_) analytics_->Event_task(id(row.ID), row.Description, "daily_task", "finish");
      task.Geted = false;
    }
  }
  SaveDailyTaskBean();
}

void BeanBaseManager::SetCurrentMainTask(int _id) {
  CurrentTask = _id;
  SaveMainTaskBean();
}
MainTaskBean* BeanBaseManager::GetMainTaskBean(int _id) { return mainTaskBeans.find(id(_id)); }

namespace {
MainTaskBean& mainTask(MainTaskMap& m, int _id) {
  if (auto* t = m.find(std::to_string(_id))) return *t;
  throw NotFoundKeyException("'" + std::to_string(_id) + "' is not in mainTaskBeans");
}
}  // namespace

void BeanBaseManager::SetMainTaskFinish(int _id, bool _finished) {
  MainTaskBean& t = mainTask(mainTaskBeans, _id);
  t.Finised = _finished;
  const MainTask& row = data().GetMainTask(t.ID);
  if (analytics_) analytics_->Event_task(id(row.ID), row.Name, "mainline_task", "finish");
  SaveMainTaskBean();
}
bool BeanBaseManager::GetMainTaskFinish(int _id) {
  if (_id < 0 || _id >= static_cast<int>(mainTaskBeans.size())) return false;
  return mainTask(mainTaskBeans, _id).Finised;
}
void BeanBaseManager::SetMainTaskGetReward(int _id, bool _getReward) {
  mainTask(mainTaskBeans, _id).GetReward = _getReward;
  SaveMainTaskBean();
}
bool BeanBaseManager::GetMainTaskGetReward(int _id) { return mainTask(mainTaskBeans, _id).GetReward; }

bool BeanBaseManager::mainTaskReached(MainTaskBean& bean, int64_t val) {
  const MainTask& row = data().GetMainTask(bean.ID);
  const int type = static_cast<int>(StoredForm::parseDecimal(row.FinishedType).value_or(0));
  const auto [a, b] = pairOf(row.Finished);
  switch (type) {
    case 1:
      return GetAdornLv(static_cast<int>(a)) >= b;
    case 2:
      return GetHairLv(static_cast<int>(a)) >= b;
    case 4: {
      const auto* e = employeeBeans.find(id(static_cast<int>(a)));
      return e && e->EmployeeLevel() >= b;
    }
    case 3:
    case 5:
    case 6:
      bean.ProgressVal = saturatingAdd(bean.ProgressVal, val);
      return bean.ProgressVal >= a;
    case 7:
      if (!centreUnlocked(static_cast<int>(a))) return false;
      bean.ProgressVal = saturatingAdd(bean.ProgressVal, val);
      return bean.ProgressVal >= b;
    case 8:
      bean.ProgressVal = sat32(val);
      return val >= a;
  }
  return false;
}

void BeanBaseManager::AddMainTaskProgress(int64_t _val, int _taskType) {
  for (auto& [k, bean] : mainTaskBeans) {
    const MainTask& row = data().GetMainTask(bean.ID);
    if (StoredForm::parseDecimal(row.FinishedType) != _taskType) continue;
    if (mainTaskReached(bean, _val)) {
      bean.Finised = true;
      bean.GetReward = false;
    }
  }
  SaveMainTaskBean();
}

AppointmentTaskBean& BeanBaseManager::GetAppointmentTaskBean(int _id) {
  const AppointmentTask* row = data().GetAppointmentTask(_id);
  auto* list = row ? appointmentTaskBeans.find(id(row->Group)) : nullptr;
  if (!list) throw NotFoundKeyException("id: " + id(_id) + "not fond in AppointmentTask");
  for (auto& a : *list)
    if (a.ID == _id) return a;
  throw NotFoundKeyException("'" + id(_id) + "' is not in AppointmentTaskBean");
}
AppointmentTaskBean* BeanBaseManager::GetRunningAppointmentTaskBean(int _groud, int _id) {
  auto* list = appointmentTaskBeans.find(id(_groud));
  if (!list) throw NotFoundKeyException("groud " + id(_groud) + " is not in AppointmentTaskBean");
  for (auto& a : *list)
    if (a.ID == _id && a.TaskGeted) return &a;
  return nullptr;
}
std::vector<AppointmentTaskBean*> BeanBaseManager::GetRunningAppointmentTaskBeans() {
  std::vector<AppointmentTaskBean*> out;
  for (auto& [k, list] : appointmentTaskBeans)
    for (auto& a : list)
      if (a.TaskGeted) {
        if (auto* found = GetRunningAppointmentTaskBean(a.Group, a.ID)) out.push_back(found);
      }
  return out;
}
std::vector<AppointmentTaskBean*> BeanBaseManager::GetFinishedAppointmentTaskBeans() {
  std::vector<AppointmentTaskBean*> out;
  const LocalTime t = now();
  for (auto* a : GetRunningAppointmentTaskBeans())
    if (a->BeginTime <= t) out.push_back(a);
  return out;
}
void BeanBaseManager::ResetAppointment(int _id) {
  for (auto& [k, list] : appointmentTaskBeans)
    for (auto& a : list)
      if (a.ID == _id) {
        a.BeginTime = {};
        a.TaskGeted = false;
        a.AwardShow = false;
        break;
      }
  SaveAppointmentBean();
}

// ---------------------------------------------------------------------------------------------------------- billboards

namespace {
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
void BeanBaseManager::AddAdvertisingClick(int _group, int _clickNum) {
  AdvertisingBean& b = billboard(AdvertisingBeans, _group);
  const int lvUpdate = data().GetAdvertising(_group, b.Level).LvUpdate;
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
  if (text.empty()) return now().startOfDay();
  if (auto t = LocalTime::parse(text)) return *t;
  setAside("TipTimestamp", text, "not a date");
  return now().startOfDay();
}
void BeanBaseManager::SetTipTimestamp(LocalTime value) { writeTime("TipTimestamp", value); }

// ---------------------------------------------------------------------------------------------------------- bag

BagBean& BeanBaseManager::GetBagBean(int _group, int _lv) {
  for (BagBean& b : bagBeans)
    if (b.ItemGroup == _group && b.ItemLv == _lv) return b;
  throw NotFoundKeyException("gourp: " + id(_group) + " level " + id(_lv) + " not found in BagBean");
}
int BeanBaseManager::GetBagBeanNum(int _group, int _lv) { return GetBagBean(_group, _lv).Number; }

bool BeanBaseManager::AddBagBeanNum(int _group, int _lv, int _num, int _from) {
  BagBean& b = GetBagBean(_group, _lv);
  if (_num < 0 && static_cast<int64_t>(b.Number) < -static_cast<int64_t>(_num)) return false;
  b.ProducingArea = _from;
  b.Number = static_cast<int>(std::min<int64_t>(b.MaxNum, static_cast<int64_t>(b.Number) + _num));
  SaveBagBean();
  dataModify(Bean::Bag, id(b.Number));
  if (_group == 1005 && _lv == -1 && analytics_) {
    analytics_->UserSet("last_time_capsule", b.Number);
    if (_num > 0) analytics_->UserAdd("total_get_capsule", _num);
    if (_num < 0) analytics_->UserAdd("total_use_capsule", low32(-static_cast<int64_t>(_num)));
  }
  return true;
}

std::vector<BagBean*> BeanBaseManager::GetBagBeans() {
  std::vector<BagBean*> out;
  for (BagBean& b : bagBeans)
    if (b.Number > 0) out.push_back(&b);
  return out;
}

bool BeanBaseManager::AddProductToPlatform(int _pos, const Product& _product) {
  if (productBeans.size() >= 3) return false;
  for (const ProductBean& p : productBeans)
    if (p.posIdx == _pos) return false;
  productBeans.push_back(ProductBean{_pos, 0, std::make_shared<const Product>(_product)});
  SaveProductBean();
  return true;
}

bool BeanBaseManager::AddProductUsedNum(int _pos, int _num, int _maxUsedNum) {
  for (auto it = productBeans.begin(); it != productBeans.end(); ++it) {
    if (it->posIdx != _pos) continue;
    it->usedNum = saturatingAdd(it->usedNum, _num);
    if (it->usedNum < _maxUsedNum) return true;
    productBeans.erase(it);
    return false;
  }
  return false;
}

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
  if (!NoAdsPackageBean.LimitTime.isZero()) return;
  NoAdsPackageBean.LimitTime = now() + Engine::Ticks(static_cast<int64_t>(_hours * 3600.0 * 1e7));
  SaveNoAdsPackageBean();
}
LocalTime BeanBaseManager::GetNoAdsPackageLimitTime() const {
  return NoAdsPackageBean.LimitTime > now() ? NoAdsPackageBean.LimitTime : LocalTime{};
}

}  // namespace Lumen
