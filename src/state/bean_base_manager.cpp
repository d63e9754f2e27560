// The store's construction and its load: every key read with the defaults a new game has.
#include <algorithm>
#include <limits>

#include "core/game_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/random.hpp"
#include "engine/prefs/preferences.hpp"
#include "state/bean_manager.hpp"
#include "state/bean_store_detail.hpp"
#include "state/store_analytics.hpp"
#include "state/store_codec.hpp"

namespace Lumen {
using namespace bean_store;

namespace {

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

// A record at a level its table does not have is put back on the table and one of a group the tables lack is dropped
// (both told), the other records kept as they are.
void BeanBaseManager::LoadAdornBean() {
  const auto text = readJson(beanName(Bean::Adorn));
  loadKnown(Bean::Adorn, AdornBeans, [&](const std::string& g) { return data().GetAllAdorns().contains(g); });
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
  loadKnown(Bean::Hair, HairBeans, [&](const std::string& g) { return data().GetAllHairs().contains(g); });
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
  loadKnown(Bean::Employee, employeeBeans, [&](const std::string& g) { return data().GetAllEmployees().contains(g); });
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
  loadKnown(Bean::Customer, Customers, [&](const std::string& g) {
    const auto& rows = data().GetAllCustomer();
    return std::any_of(rows.begin(), rows.end(), [&](const Customer& row) { return id(row.Group) == g; });
  });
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
  // Records lost to damage are no sign of a grown table: they are seeded afresh like any the save lacks.
  const auto& rows = data().GetAllMainTasks();
  const auto ids = idsOf(rows);
  const bool salvaged =
      loadKnown(Bean::MainTask, mainTaskBeans, [&](const std::string& task) { return among(ids, task); });
  // A record answers for the task its place names.
  for (auto& [task, bean] : mainTaskBeans) bean.ID = static_cast<int>(*StoredForm::parseDecimal(task));
  if (!salvaged && !mainTaskBeans.empty() && rows.size() > mainTaskBeans.size()) {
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
  const auto ids = idsOf(data().GetAllDailys());
  loadKnown(Bean::DailyTask, dailyTaskBeans, [&](const std::string& task) { return among(ids, task); });
  for (auto& [task, bean] : dailyTaskBeans) bean.ID = static_cast<int>(*StoredForm::parseDecimal(task));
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
  loadKnown(Bean::ADLevel, AdvertisingBeans,
            [&](const std::string& g) { return data().GetAllAdvertisings().contains(g); });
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
  const auto text = readJson(beanName(Bean::AppointmentTask));
  loadKnown(Bean::AppointmentTask, appointmentTaskBeans,
            [&](const std::string& g) { return data().GetAllAppointmentTask().contains(g); });
  // Nor does a group keep an appointment that is not one of its rows.
  bool dropped = false;
  for (auto& [g, list] : appointmentTaskBeans) {
    const auto before = list.size();
    std::erase_if(list, [&, &group = g](const AppointmentTaskBean& a) {
      const AppointmentTask* row = data().GetAppointmentTask(a.ID);
      return !row || id(row->Group) != group;
    });
    dropped |= list.size() != before;
  }
  if (dropped) setAside(beanName(Bean::AppointmentTask), *text, "an id the tables do not have");
  // Every row of a group has its record, also in a group the save holds already (a row it lacks would fail the
  // look-up of that appointment when a customer brings it).
  for (const auto& e : data().GetAllAppointmentTask()) {
    std::vector<AppointmentTaskBean>* list = appointmentTaskBeans.find(e.key);
    if (!list) list = &appointmentTaskBeans.set(e.key, {});
    for (const AppointmentTask& row : e.value)
      if (std::none_of(list->begin(), list->end(), [&](const AppointmentTaskBean& a) { return a.ID == row.ID; }))
        list->push_back(AppointmentTaskBean{row.Group, row.ID, false, false, {}});
  }
}

void BeanBaseManager::LoadBagBean() {
  const auto text = readJson(beanName(Bean::Bag));
  loadJson(Bean::Bag, bagBeans);
  // No count the game writes is below nothing, nor a cap: such a record is set back to an empty stock under the cap
  // every item has (and told).
  bool repaired = false;
  for (BagBean& b : bagBeans) {
    repaired |= b.Number < 0 || b.MaxNum < 0;
    b.Number = std::max(b.Number, 0);
    if (b.MaxNum < 0) b.MaxNum = 9999;
  }
  if (repaired) setAside(beanName(Bean::Bag), *text, "a stock below nothing");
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

}  // namespace Lumen
