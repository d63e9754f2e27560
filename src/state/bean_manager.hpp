#pragma once
// The player-state store: everything the player has won, built, hired and unlocked, held in memory, read from the
// preferences when the game starts (with the configuration tables filling in what is missing) and written back one
// key at a time as it changes, and all together when the app pauses, quits or is destroyed. Every other part of the
// game reads and changes the player only through it, as `BeanManager::Instance`.
//
// Stored values that cannot be read are set aside under "<key>.unreadable", logged, and read as their default, so
// one damaged value never loses the rest of the save.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bean.hpp"
#include "core/player_view.hpp"
#include "state/saved_records.hpp"
#include "state/spice_garden.hpp"
#include "state/store_codec.hpp"

namespace Lumen {

namespace Engine {
class Preferences;
class Clock;
class Random;
}  // namespace Engine

class DataManager;
struct Letter;
struct Spices;
class StoreAnalytics;

// The platform's language value of a language code ("de", "zh-Hant" ...: Engine::systemLanguage()); English for a
// code the game has no texts for.
int LanguageValueOfCode(std::string_view code);

// What the store is handed by its owner, the game's boot.
struct StoreSetup {
  Engine::Preferences* prefs = nullptr;
  const Engine::Clock* clock = nullptr;
  const DataManager* data = nullptr;
  Engine::Random* random = nullptr;
  int systemLanguage = 10;              // the device's language, the platform's language value (10 English)
  StoreAnalytics* analytics = nullptr;  // none: analytics reports are dropped
};

class BeanBaseManager : public PlayerView {
 public:
  static constexpr int kFinishedGuideStep = 22;
  static constexpr const char* kUnreadableSuffix = ".unreadable";

  ~BeanBaseManager() override;
  BeanBaseManager(const BeanBaseManager&) = delete;
  BeanBaseManager& operator=(const BeanBaseManager&) = delete;

  // The full save: every stored key but the tip box and the custom hairstyles, then a flush.
  virtual void SaveBean();
  // Loads again over whatever the preferences hold now (after the tutorial restart wiped them).
  void ReLoadBean() { LoadBean(); }

  // --- system settings ---
  int Language() const override { return language_; }
  // Stores and raises the language event; saved by SaveSystemCfg.
  void SetLanguage(int language);
  bool IsMute() const override { return isMute_; }
  void SetIsMute(bool mute) { isMute_ = mute; }
  bool IsCanRemoveAd() const override { return isCanRemoveAd_; }
  bool IsRestoreBuy = false;
  int64_t PlayerTotalAdNum = 0;
  LocalTime DailyTaskTime;
  void SetIsRestoreBuy(bool isOrNot) { IsRestoreBuy = isOrNot; }

  // --- wallet ---
  Lumen::Currency Currency;
  int64_t GetPlayerSilver() const override { return Currency.PlayerSilver(); }
  int64_t GetPlayerGold() const override { return Currency.PlayerGold(); }
  int64_t GetPlayerPrestige() const override { return Currency.PlayerPrestige(); }
  int64_t GetPlayerGems() const override { return Currency.PlayerGems(); }
  int64_t GetPlayerAdRoll() const override { return Currency.PlayerAdRoll(); }
  int GetPlayerLoginDays() const override { return Currency.PlayerLoginDay; }
  bool GetplayerNewDay() const { return Currency.PlayerNewDay; }
  // A negative amount spends; a spend larger than the balance is refused with false and changes nothing. A gain
  // stops at the largest balance rather than wrapping.
  bool AddPlayerSilver(int64_t _value);
  bool AddPlayerGold(int64_t _value);
  bool AddPlayerPrestige(int64_t _value);
  bool AddPlayerGems(int64_t _value);
  bool AddPlayerAdRoll(int64_t _value);
  // Type 0 silver, 1 gold, 2 prestige, 3 gems, 4 ad tickets; any other type is false.
  bool AddPlayerCurrency(int _type, int64_t _value);

  // --- tutorial ---
  int GuideStep = 0;
  int FirstAD15 = 0;

  // --- buildings ---
  AdornMap AdornBeans;
  AdornBean::Adorn& GetAdornBean(int _group);
  int GetAdornLv(int _group) const;
  void SetAdornLv(int _group, int _lv);
  // Writes "Adorn" too, so the paid run and its end are stored together.
  void SetAdornProductTime(int _group, LocalTime _time);
  LocalTime GetAdornProductTime(int _group);

  // --- hairstyles ---
  HairMap HairBeans;
  int GetHairLv(int _group) const;
  void SetHairLv(int _group, int _lv);
  std::vector<HairBean::Hair*> GetUnlockedHair();
  HairBean::Hair& GetUnlockedHair(int group);

  // --- employees ---
  EmployeeMap employeeBeans;
  int GetEmployeeLv(int _group) const;
  void SetEmployeeLv(int _group, int _lv);
  bool GetEmployeeADLock(int _group) const;
  void SetEmployeeADLock(int _group, bool _showADLock);
  LocalTime GetEmployeeUnlockCD(int _group);
  void SetEmployeeUnlockCD(int _group, LocalTime _cdtime);
  int GetEmployeeState(int _group);
  void SetEmployeeState(int _group, int workState);
  LocalTime GetEmployeeDueTime(int _group);
  void SetEmployeeDueTime(int _group, LocalTime dueTime);

  // --- customer kinds ---
  CustomerMap Customers;
  void SetCustomerUnlock(int _group, bool _unlock);
  bool GetCustomerUnlock(int _group) const;
  bool GetCustomerAttended(int _group) const;
  std::vector<int> GetUnlockedCustomers() const;
  void SetCustomerBeanProp(int _group, const std::function<void(CustomerBean&)>& setter);
  template <class T>
  T GetCustomerProp(int _group, const std::function<T(const CustomerBean&)>& selector) const {
    const CustomerBean* c = Customers.find(std::to_string(_group));
    return c ? selector(*c) : T{};
  }
  void SetCustomerGetedReward(int _group, bool _geted);
  bool GetCustomerGetedReward(int _group) const;
  void SetCustomerGuideFirst(int _group, bool _first);
  bool GetCustomerGuideFirst(int _group) const;

  // --- daily tasks ---
  DailyTaskMap dailyTaskBeans;
  DailyTaskMap& GetToadyDailyTaskBeans() { return dailyTaskBeans; }
  int GetDailyTaskFinishValue(const std::string& _id);
  bool GetDailyTaskFinish(const std::string& _id);
  bool GetDailyTaskFinishGeted(const std::string& _id);
  void SetDailyTaskFinishGeted(const std::string& _id, bool _isGet);
  void AddDailyTaskFinishValue(int _type, int _value, int _customerGroup);

  // --- main tasks ---
  MainTaskMap mainTaskBeans;
  int CurrentTask = 0;
  int GetCurrentMainTask() const { return CurrentTask; }
  void SetCurrentMainTask(int _id);
  MainTaskBean* GetMainTaskBean(int _id);
  void SetMainTaskFinish(int _id, bool _finished);
  bool GetMainTaskFinish(int _id);
  void SetMainTaskGetReward(int _id, bool _getReward);
  bool GetMainTaskGetReward(int _id);
  void AddMainTaskProgress(int64_t _val, int _taskType);

  // --- appointments ---
  AppointmentMap appointmentTaskBeans;
  AppointmentTaskBean& GetAppointmentTaskBean(int _id);
  AppointmentTaskBean* GetRunningAppointmentTaskBean(int _groud, int _id);
  std::vector<AppointmentTaskBean*> GetRunningAppointmentTaskBeans();
  std::vector<AppointmentTaskBean*> GetFinishedAppointmentTaskBeans();
  void ResetAppointment(int _id);

  // --- promotion and billboards ---
  AdvertiseBean advertise;
  int GetAdvertiseLV() const { return advertise.AdvertiseLv(); }
  void SetAdvertiseLV(int _lv) { advertise.SetAdvertiseLv(_lv); }
  LocalTime GetAdvertiseCDTime() const { return advertise.CDTime; }
  void SetAdvertiseCDTime(LocalTime _time) { advertise.CDTime = _time; }
  AdvertisingMap AdvertisingBeans;
  LocalTime GetShowTime(int _group) const;
  void SetShowTime(int _group, LocalTime _time);
  void SetAdvertisingLV(int _group, int _lv);
  int GetAdvertisingLV(int _group) const;
  int GetAdvertisingClick(int _group) const;
  bool GetAdvertisingShow(int _group);
  void SetAdvertisingShow(int _group, bool _on);
  void AddAdvertisingClick(int _group, int _clickNum);

  // --- tip box: straight from and to the preferences ---
  int64_t TipBalance();
  void SetTipBalance(int64_t value);
  LocalTime TipTimestamp();
  void SetTipTimestamp(LocalTime value);

  // --- bag, shelf, sachets ---
  BagList bagBeans;
  BagBean& GetBagBean(int _group, int _lv);
  int GetBagBeanNum(int _group, int _lv);
  bool AddBagBeanNum(int _group, int _lv, int _num, int _from);
  bool AddBagBeanNumByProduct(int _group, int _lv, int _num) { return AddBagBeanNum(_group, _lv, _num, 1); }
  std::vector<BagBean*> GetBagBeans();
  ProductList productBeans;
  int platformNum = 0;
  ProductList& GetAllProductBeans() { return productBeans; }
  bool AddProductToPlatform(int _pos, const Product& _product);
  bool AddProductUsedNum(int _pos, int _num, int _maxUsedNum);
  LocalTime refreshTime;
  int timesNum = 0;
  void AddSachetTimesNum();
  void SubSachetTimesNum();

  // --- packages ---
  ShopPackageList ShopPackage;
  GrowingPackageList GrowingPackageBean;
  Lumen::NoAdsPackageBean NoAdsPackageBean;
  void SetPackageIsBuy(int _id, bool _isBuy);
  bool GetPackageIsBuy(int _id) const;
  void SetGrowingPackageIsFinish(int _id, bool _isFinish);
  bool GetGrowingPackageIsFinish(int _id) const;
  void SetGrowingPackageIsGetReward(int _id, bool _isGetReward);
  bool GetGrowingPackageIsGetReward(int _id) const;
  void SetNoAdsPackageLimitTime(double _hours);
  LocalTime GetNoAdsPackageLimitTime() const;

  // --- savers: each writes its own keys; the ones marked flush also flush ---
  void SaveSystemCfg();
  void SavePlayerCurrency();
  void SaveGuideBean();
  void SaveAdornBean();
  void SaveHairBean();
  void SaveEmployeeBean();
  void SaveCustomerBean();
  void SaveMainTaskBean();
  void SaveDailyTaskBean();
  void SaveAdvertiseBean();
  void SaveAdvertisingBean();
  void SaveAppointmentBean();
  void SaveBagBean();
  void SaveProductBean();
  void SaveSachetBean();          // flush
  void SavePackageBean();         // flush
  void SaveGrowingPackageBean();  // flush
  void SaveNoAdsPackageBean();    // flush

  // The read-only view of the lower layers.
  int GetAdornLevel(const std::string& group) const override;
  int GetHairLevel(const std::string& group) const override;
  int GetEmployeeLevel(const std::string& group) const override;
  int64_t GetBagNumber(int group, int level) const override;
  void Save() override { SaveBean(); }

  // The keys whose stored text could not be read at the last load, in load order.
  const std::vector<std::string>& UnreadableKeys() const { return unreadable_; }
  // Another keeper of stored values (the achievements) set one aside: it is told to the player with the rest.
  void NoteUnreadable(std::string_view key) { unreadable_.emplace_back(key); }
  // The wall-clock time the store reads its due times against; the floor stamps its spawn and tip times with it.
  LocalTime Now() const { return now(); }

 protected:
  explicit BeanBaseManager(const StoreSetup& setup);
  virtual void LoadBean();

  Engine::Preferences& prefs() const { return *prefs_; }
  const Engine::Clock& clock() const { return *clock_; }
  const DataManager& data() const { return *data_; }
  Engine::Random& random() const { return *random_; }
  StoreAnalytics* analytics() const { return analytics_; }
  LocalTime now() const;

  // Typed reads of one stored key; a present value that does not parse is set aside and reads as the default.
  int readInt(std::string_view key, int fallback);
  int64_t readDecimal(std::string_view key, int64_t fallback);
  bool readFlag(std::string_view key, bool fallback);
  LocalTime readTime(std::string_view key);
  std::string readText(std::string_view key, std::string_view fallback);
  // The stored JSON text, or none when absent or empty.
  std::optional<std::string> readJson(std::string_view key);
  // Keeps the unreadable text under the side key, logs it and removes the key, whose default then reads in its place.
  void setAside(std::string_view key, const std::string& text, std::string_view why);
  void writeFlag(std::string_view key, bool value);
  void writeTime(std::string_view key, LocalTime value);
  void writeDecimal(std::string_view key, int64_t value);
  // Reads a JSON key into `out`: absent or empty gives `fresh`, and so does a text that does not fit (set aside). A
  // map or list of which only some records read keeps those (the text is set aside all the same); the answer says so.
  template <class T, class Fresh>
  bool loadJson(Bean key, T& out, Fresh fresh) {
    out = fresh();
    auto text = readJson(beanName(key));
    if (!text) return false;
    try {
      StoredForm::read(*text, out);
    } catch (const PartlyReadError& e) {
      setAside(beanName(key), *text, e.what());
      return true;
    } catch (const std::exception& e) {
      setAside(beanName(key), *text, e.what());
      out = fresh();
    }
    return false;
  }
  template <class T>
  bool loadJson(Bean key, T& out) {
    return loadJson(key, out, [] { return T{}; });
  }
  // Reads a JSON map as loadJson does and then drops the records of ids the tables do not have (`known(id text)`),
  // which nothing could show or look up; a drop is told like a text that does not read. Answers whether records
  // were lost to damage either way.
  template <class V, class Known>
  bool loadKnown(Bean key, SavedMap<V>& out, Known known) {
    const auto text = readJson(beanName(key));
    const bool salvaged = loadJson(key, out);
    const bool dropped = out.keepIf(known);
    if (dropped) setAside(beanName(key), *text, "an id the tables do not have");
    return salvaged || dropped;
  }
  // Whether a production centre is open: 0 the treatment centre, 1 the perfume centre.
  virtual bool centreUnlocked(int centre) const;

 private:
  bool addBalance(int64_t _value, void (Lumen::Currency::*set)(int64_t), int64_t current);
  // The analytics names of one paid balance (gold or gems).
  struct PaidBalanceReport {
    const char* last;
    const char* gained;
    const char* spent;
    const char* firstSpendMarker;
    const char* firstSpendEvent;
  };
  void reportPaidBalance(int64_t change, int64_t balance, const PaidBalanceReport& report);
  void prestigeThresholds();
  void dayChange();
  void LoadSystemCfg();
  void LoadPlayerCurrency();
  void LoadGuideBean();
  void LoadAdornBean();
  void LoadHairBean();
  void LoadEmployeeBean();
  void LoadCustomerBean();
  void LoadMainTaskBean();
  void migrateMainTasks();
  void LoadDailyTaskBean();
  void LoadAdvertiseBean();
  void LoadAdvertisingBean();
  void LoadAppointmentBean();
  void LoadBagBean();
  void LoadProductBean();
  void LoadSachetBean();
  void LoadPackageBean();
  void LoadGrowingPackageBean();
  void LoadNoAdsPackageBean();
  bool mainTaskReached(MainTaskBean& bean, int64_t val);

  Engine::Preferences* prefs_;
  const Engine::Clock* clock_;
  const DataManager* data_;
  Engine::Random* random_;
  int systemLanguage_;
  StoreAnalytics* analytics_;
  int language_ = 10;
  bool isMute_ = false;
  bool isCanRemoveAd_ = false;
  std::vector<std::string> unreadable_;
};

// The one store, with the later features' state on top of the core: centres, letters and the postman, perfumes and
// spices, the rating prompt, advert allowances, mail-box flags, sign-in, seasonal decorations, cats, the lucky wheel,
// the egg game and the custom hairstyles.
class BeanManager final : public BeanBaseManager {
 public:
  // Set while the store exists.
  static BeanManager* Instance;
  // The instance, for code that cannot run without the player state: a NullReferenceError while there is none.
  static BeanManager& Require();
  static constexpr int PARYGROUP = 2500;

  // Sets Instance and loads.
  explicit BeanManager(const StoreSetup& setup);
  ~BeanManager() override;

  void SaveBean() override;

  // --- seasonal decorations ---
  NewYearAdornMap newYearAdornBeans;
  NewYearAdornBean& GetNewYearAdornBean(int group);
  bool GetNewYearAdornUnlocked(int group);
  void SetNewYearAdornUnlocked(int group, bool unlocked);
  LocalTime GetNewYearAdornUnlockTime(int group);
  void SetNewYearAdornUnlockTime(int group, LocalTime time);
  bool GetNewYearAdornSelected(int group);
  void SetNewYearAdornSelected(int group, bool selected);

  // --- flags ---
  bool finishMailBoxGuid = false;
  bool firstOpenBox = false;
  bool UnlockTherapeuticCentre = false;
  bool UnlockPerfumeResearchCentre = false;
  bool finishCreateJunk = false;
  bool showedMarket = false;
  bool settingReddotShow = false;
  bool GetUnlockTherapeuticCentre() const { return UnlockTherapeuticCentre; }
  void SetUnlockTherapeuticCentre(bool unlock);
  bool GetUnlockPerfumeResearchCentre() const { return UnlockPerfumeResearchCentre; }
  void SetUnlockPerfumeResearchCentre(bool unlock);
  bool GetFinishJunkGuide() const { return finishCreateJunk; }
  void SetFinishJunkGuide();
  bool GetGotoedMarket() const { return showedMarket; }
  void SetGotoedMarket();
  bool GetSettingRedDot() const { return settingReddotShow; }
  void SetSettingRedDot(bool on);
  bool GetFirstOpenMailBox() const { return firstOpenBox; }
  void SetFirstOpenMailBox();
  bool GetMailBoxGuid() const { return finishMailBoxGuid; }
  void SetMailBoxGuid(bool finish);
  bool GetFirstLogin();
  void SetFirstLogin();

  // --- letters and the postman ---
  LetterMap letterBeans;
  LocalTime postManWork;
  std::string postManPocket = "empty";
  LetterBean& GetAllLetterBean(int id);
  std::vector<int> GetHadLetterID() const;
  std::vector<int> GetNotHadLetterID() const;
  void SetHadLetter(int id);
  void SetUnlockLetter(int id);
  bool GetHadLetter(int id) const;
  // A letter the postman brings back for what he carries, or none.
  const Letter* RandomLetter(const std::string& takeItem);
  LocalTime GetPostManWorkTime() const { return postManWork; }
  void SetPostManWorkTime(LocalTime time);
  const std::string& GetPostManPocket() const { return postManPocket; }
  void SetPostManPocket(const std::string& info);
  void ClearPostManPocket();

  // --- perfumes, spices, spice shop ---
  PerfumeMap perfumeBean;
  SpicesMap spicesBean;
  LocalTime resetTime;
  SpicesShopList spicesShopBeans;
  PerfumeMap& GetAllPerfumeBean() { return perfumeBean; }
  PerfumeBean& GetPerfumeBean(int id);
  bool GetPerfumeGetted(int id);
  void SetPerfumeGetted(int id);
  bool AddPerfumeNum(int id, int num);
  bool AddOnePerfume(int id) { return AddPerfumeNum(id, 1); }
  bool SubOnePerfume(int id) { return AddPerfumeNum(id, -1); }
  SpicesMap& GetAllSpicesBean() { return spicesBean; }
  SpicesBean& GetSpicesBean(int id);
  int GetSpicesNum(int id);
  bool GetSpiceHasGetted(int id);
  bool AddSpicesNum(int id, int num);
  bool AddOneSpices(int id) { return AddSpicesNum(id, 1); }
  bool SubOneSpices(int id) { return AddSpicesNum(id, -1); }
  void CheckIn();
  SpicesShopList& GetSpicesShopList() { return spicesShopBeans; }
  LocalTime GetSpicesShopResetTime() const { return resetTime; }
  void SetSpicesShopResetTime();
  void ReSetSpicesShop();
  bool GetBuySpices(int id);
  void SetBuySpices(int idx);

  // --- the spice garden (src/state/spice_garden.cpp): literal keys, every change flushed at once ---
  int GetSpiceGardenState() const;  // SpiceGarden::State
  void SetSpiceGardenState(int state);
  double GetSpiceGrowthNeedSecond() const;
  LocalTime GetSpiceGardenGrowthTime() const;
  // A capsule finish writes the end through too, so a finish paid for survives a quit before the next tick.
  void SetSpiceGardenGrowthTime(LocalTime end);
  SpicesRewardes GetSpicesRewardes() const;
  // Plants the open slots' spices (in slot order, already taken from stock): the growth time is the sum of their
  // Cost in minutes, each slot rolls its yield at the garden's level, and the garden grows.
  SpicesRewardes PlantSpiceGarden(const std::vector<const Spices*>& planted);
  // A growing garden whose end has passed turns ripe; true when it did.
  bool RipenSpiceGarden();
  // A ripe garden pays every slot's yield into stock and is idle again; the yields paid (none unless ripe).
  SpicesRewardes HarvestSpiceGarden();

  // --- advert counters and allowances ---
  int usedCount = 0;
  int mailManADNum = 1;
  int productADNum = 5;
  int mailManBackADNum = 5;
  int GetAdUsedCount() const { return usedCount; }
  void AddAdusedCount();
  int GetMailManADNum() const { return mailManADNum; }
  void SetMailManADNum(int num);
  int GetProductADNum() const { return productADNum; }
  void SetProductADNum(int num);
  int GetMailManBackADNum() const { return mailManBackADNum; }
  void SetMailManBackADNum(int num);

  // --- sign-in ---
  int signinDay = 0;
  bool signinToday = false;
  int GetSigninDay() const { return signinDay; }
  bool GetSigninToday() const { return signinToday; }
  void SetSigninDay(int signinDay, bool signinToDay);

  // --- cats, wheel, egg game, wishing pool ---
  CatsList CatsBeans;
  Lumen::WhellBean WhellBean;
  Lumen::EggBrokenBean EggBrokenBean;
  CatsBean* GetCatBean(int idx);
  bool GetCatsIsHave(int idx);
  void SetCatsIsHave(int idx, bool isHave);
  int GetCatNum();
  double GetCatInComeAdd();
  LocalTime GetWhellFreeTime() const;
  void SetWhellFreeTime(double hours);
  int GetGuaranteesNumber(int type) const;
  void SetGuaranteesNumber(int type, int number);
  int GetEggBrokenCount() const { return EggBrokenBean.PlayCount; }
  void SetEggBrokenCount(int value);
  LocalTime GetEggBrokenCDTime() const { return EggBrokenBean.CDTime; }
  void SetEggBrokenCDTime(LocalTime time);
  std::optional<ParyContext> GetPrayContext();
  void SetParyContext(const ParyContext& context);
  void SetFreeTime();
  bool GetFreeTime();
  void SetParyTime();
  LocalTime GetParyTime();
  void ResetParyBean();

  // --- custom hairstyles ---
  Lumen::CustomHairBean CustomHairBean;
  std::vector<int>& GetCustomHairBean() { return CustomHairBean.CustomHairGroup; }
  void SetCustomHairBean(const std::vector<int>& hairGroup);
  LocalTime GetCustomHairRefreshTimeBean() const { return CustomHairBean.RefreshTime; }
  void SetCustomHairRefreshTimeBean(LocalTime time);
  int GetCustomHairManualChange() const { return CustomHairBean.ManualChange; }
  void SetCustomHairManualChange(int manualChange) { CustomHairBean.ManualChange = manualChange; }

  // --- savers ---
  void SaveUnlockTherapeuticCentre();
  void SaveUnlockPerfumeResearchCentre();
  void SaveLetterBean();
  void SavePostManBean();
  void SaveJunkGuide();
  void SavePerfumeBean();
  void SaveSpicesBean();
  void SaveSpicesShopBean();
  void SaveGotoMarketBean();
  void SaveAdUsedCount();
  void SaveSettingRedDot();
  void SaveFirstOpenMailBox();  // flush
  void SaveMailBoxGuid();       // flush
  void SaveSigninDay();
  void SaveNewYearAdorn();
  void SaveDailyADLimit();      // flush
  void SaveCatBean();           // flush
  void SaveWhellBean();         // flush
  void SaveEggBroken();         // flush
  void SaveCustomHairBroken();  // flush

 protected:
  void LoadBean() override;
  bool centreUnlocked(int centre) const override;

 private:
  AdornBean::Adorn& pool();
  void LoadLetterBean();
  void LoadPerfumeBean();
  void LoadSpicesBean();
  template <class M>
  void noStockBelowNothing(Bean key, M& map);
  void LoadSpicesShopBean();
  void LoadSigninDay();
  void LoadNewYearAdorn();
  void LoadWhellBean();
  void LoadCatBean();
  void LoadEggBrokenBean();
  void LoadCustomHairBean();
};

}  // namespace Lumen
