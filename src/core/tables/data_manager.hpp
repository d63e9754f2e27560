#pragma once
// The configuration manager: reads the 30 tables from the assets folder once, when it is built, and answers every
// lookup the game makes of them. Rows and lists handed out are the loaded objects themselves, shared read-only for
// the whole run; rows that may be missing come back as pointers (null when missing), rows that must exist as
// references (a NotFoundKeyException when missing).
//
//   DataManager data(setup.assets, game.random(), game.clock());
//   DataManager::Instance = &data;
//   const Adorn* chair = data.GetAdorn(100, 1);   // the first chair at level 1, or null
//   std::string text = data.GetLanguageTxt("key_yuyanok");
//   DataManager::Instance = nullptr;
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/tables/ordered_map.hpp"
#include "core/tables/rows.hpp"
#include "core/tables/table_errors.hpp"
#include "engine/platform/clock.hpp"

namespace Lumen {

namespace Engine {
class Random;
}

class DataManager {
 public:
  // Set and cleared by the owner (the boot), never by the manager itself.
  static DataManager* Instance;
  // The instance, for code that cannot run without the tables: a NullReferenceError while none is loaded.
  static DataManager& Require();

  // Values of Hair.Quality.
  enum class HairQuality : int { MIN = 0, GREEN = 1, BLUE = 2, PURPLE = 3, GOLD = 4 };

  // A currency type code and an amount.
  struct RewardStruct {
    int Type = 0;
    int Value = 0;
    friend bool operator==(const RewardStruct&, const RewardStruct&) = default;
  };

  // What the lookups need to know of the player. The player-state store fills these in once it exists; until then
  // the defaults describe a fresh game in English.
  struct PlayerFacts {
    std::function<int()> language = [] { return 10; };  // platform language code
    std::function<int()> loginDays = [] { return 1; };  // calendar days since the first start, from 1
    std::function<std::int64_t()> prestige = [] { return std::int64_t{0}; };
    std::function<bool(int taskId)> appointmentTaken = [](int) { return false; };
    std::function<int(int group)> adornLevel = [](int) { return 0; };
  };

  // Loads every table from `assets`/Datas/<Class>.json, in a fixed order. A missing table is a
  // NotFoundFilesException, a malformed one a TableFormatError (naming table, line, row and field); so are a
  // repeated BulletBubble Odds, an empty MainTask table, a composite cell ("1,500") that the windows and lookups
  // split and that is not whole numbers joined by commas or lacks the two numbers they take, and a draw weight
  // outside 0 to 100 percent. Any of them ends the construction. (The cells that the floor reads with a fallback of
  // its own, a customer's SkillVal and a buff's Rate, are left to it.)
  DataManager(const std::filesystem::path& assets, Engine::Random& random, const Engine::Clock& clock);
  DataManager(const DataManager&) = delete;
  DataManager& operator=(const DataManager&) = delete;

  void SetPlayer(PlayerFacts facts) { player_ = std::move(facts); }
  const PlayerFacts& Player() const { return player_; }

  // --- Whole tables, in document order (grouped ones by group, groups in order of their first row).
  const GroupedRows<Adorn>& GetAllAdorns() const { return adorns_; }
  const GroupedRows<Hair>& GetAllHairs() const { return hairs_; }
  const GroupedRows<Employee>& GetAllEmployees() const { return employees_; }
  const GroupedRows<Achieve>& GetAllAchieve() const { return achieves_; }
  const GroupedRows<Advertising>& GetAllAdvertisings() const { return advertisings_; }
  const GroupedRows<AppointmentTask>& GetAllAppointmentTask() const { return appointment_; }
  const OrderedMap<Decorations>& GetAllNewYearAdorns() const { return newYearAdorns_; }
  const std::vector<Customer>& GetAllCustomer() const { return customers_; }
  const std::vector<Advertise>& GetAllAdvertise() const { return advertises_; }
  const std::vector<DailyTasks>& GetAllDailys() const { return dailyTasks_; }
  const std::vector<MainTask>& GetAllMainTasks() const { return mainTasks_; }
  const std::vector<Product>& GetAllProducts() const { return products_; }
  const std::vector<Letter>& GetAllLetter() const { return letters_; }
  const std::vector<Perfume>& GetAllPerfumes() const { return perfumes_; }
  const std::vector<Spices>& GetAllSpices() const { return spices_; }
  const std::vector<Sachet>& GetAllSachets() const { return sachets_; }
  const std::vector<Help>& GetAllHelp() const { return helps_; }
  const std::vector<EggBroken>& GetEggBrokens() const { return eggBrokens_; }
  const std::vector<NPCBubble>& GetGuestBubbles() const { return npcBubbles_; }
  const std::vector<EmployeeBubble>& GetEmployeeBubbles() const { return employeeBubbles_; }
  const std::vector<Garden>& GetAllGarden() const { return gardens_; }
  const std::vector<Cats>& GetAllCats() const { return cats_; }
  const std::vector<GrowingPackage>& GetAllGrowingPackages() const { return growingPackages_; }
  const std::vector<Package>& GetAllPackages() const { return packages_; }
  const std::vector<Signin>& Signins() const { return signins_; }
  const std::vector<Language>& Languages() const { return languages_; }
  const std::vector<Sound>& Sounds() const { return sounds_; }
  const std::vector<Resource>& Resources() const { return resources_; }
  const std::vector<Achieve>& AchieveLists() const { return achieveList_; }
  const std::vector<BulletBubble>& bulletBubbleList() const { return bulletBubbleList_; }
  const std::vector<UnlockFunc>& unlockFuncs() const { return unlockFuncs_; }
  // The decimal text of each Odds to its three comment texts.
  const OrderedMap<std::vector<std::string>>& bulletBubbles() const { return bulletBubbles_; }
  // The newest content version: MaxPatchVersion of the first main task.
  int LastVersion() const { return lastVersion_; }

  // The same tables under the names the windows use.
  const GroupedRows<Adorn>& Adorns() const { return adorns_; }
  const GroupedRows<Hair>& Hairs() const { return hairs_; }
  const GroupedRows<Employee>& Employees() const { return employees_; }
  const GroupedRows<Achieve>& Achieves() const { return achieves_; }
  const std::vector<Customer>& Customers() const { return customers_; }
  const std::vector<Advertise>& Advertises() const { return advertises_; }
  const std::vector<MainTask>& MainTasks() const { return mainTasks_; }
  const std::vector<Cats>& CatsList() const { return cats_; }
  const std::vector<Letter>& letters() const { return letters_; }
  const std::vector<Perfume>& perfumeDatas() const { return perfumes_; }
  const std::vector<Spices>& spicesDatas() const { return spices_; }
  const std::vector<Product>& productDatas() const { return products_; }
  const std::vector<GrowingPackage>& GrowingPackages() const { return growingPackages_; }
  const std::vector<Help>& helps() const { return helps_; }
  const OrderedMap<Decorations>& newYearAdornBeans() const { return newYearAdorns_; }

  // --- A group's rows, index = level; null for a group without rows.
  const std::vector<Adorn>* GetAdorns(int group) const { return adorns_.find(group); }
  const std::vector<Hair>* GetHairs(int group) const { return hairs_.find(group); }
  const std::vector<Employee>* GetEmployees(int group) const { return employees_.find(group); }
  const std::vector<Achieve>* GetAchieves(const std::string& group) const { return achieves_.find(group); }
  const std::vector<Advertising>* GetAdvertisingList(int group) const { return advertisings_.find(group); }
  const Decorations* GetNewYearAdorn(int group) const { return newYearAdorns_.find(group); }

  // The row at position `lv` of the group; null when the group has no rows or `lv` is out of its range.
  const Adorn* GetAdorn(int group, int lv) const;
  const Hair* GetHair(int group, int lv) const;
  const Employee* GetEmployee(int group, int lv) const;
  // The first row of the group with that Level.
  const Advertising& GetAdvertising(int group, int lv) const;

  // --- The first row with the key; NotFoundKeyException when none.
  const Customer& GetCustomer(int group) const;
  const Advertise& GetAdvertise(int lv) const;
  const DailyTasks& GetDailyTasks(int id) const;
  const MainTask& GetMainTask(int id) const;
  const UnlockFunc& GetUnlockFunc(int id) const;
  const Letter& GetLetter(int id) const;
  const Perfume& GetPerfume(int id) const;
  const Spices& GetSpices(int id) const;
  const Sachet& GetSachetBy(int lv) const;
  int GetSoundID(const std::string& key) const;
  const std::string& GetResPath(const std::string& key) const;

  // --- The first row with the key; null when none.
  const AppointmentTask* GetAppointmentTask(int id) const;
  const Signin* GetSignin(int id) const;
  const Cats* GetCat(int id) const;
  const Garden* GetGarden(int level) const;
  const GrowingPackage* GetGrowingPackage(int id) const;

  // --- Fields of those rows. Those that split a composite cell ("1,500") raise Tables::CellError, naming table,
  // row and field, when it holds fewer than two numbers.
  std::string GetCatName(int id) const;  // empty when the cat is missing, as are the two below
  std::string GetCatFood(int id) const;
  std::string GetCatInfo(int id) const;
  double RandomNum1(int level) const;  // 0 when the level is missing, as are the two below
  double RandomNum2(int level) const;
  double RandomNum3(int level) const;
  int GetGrowingPackagePrestigeClaim(int id) const;
  std::pair<int, int> GetGrowingPackageReward(int id) const;  // (silver, gems)
  int GetGemsNum(int id) const;
  int GetAdRollNum(int id) const;
  int GetCatNum(int id) const;
  int GetCoinNum(int id) const;
  int GetTimeSpeedNum(int id) const;
  int GetLimitTime(int id) const;
  int GetDiscount(int id) const;
  double GetGemsPirce(int id) const;
  double GetSellingPrice(int id) const;
  std::pair<int, int> GetEmployeeUpdateCost(int group, int lv) const;  // (currency type, amount)
  int GetSpecialUnlockPrestige(int group) const;
  bool GetHasBoom(int level) const;
  // The four rewards A to D; a level without a row is a NullReferenceError.
  std::vector<RewardStruct> GetRewardByLevel(int level) const;

  // --- Filters.
  // Hairstyle groups, in order of first appearance, whose level-0 row has that quality.
  std::vector<int> GetHairGroupBy(HairQuality quality) const;
  // Daily tasks offered today: all but the table's last row, DayofNum not -1 and not past the login day count.
  std::vector<const DailyTasks*> GetAllCanUseDailysExLast() const;
  std::vector<const MainTask*> GetAllPreviousTask(int lastVersion) const;
  std::vector<const Spices*> GetSpicesBySachetLv(int lv) const;
  // The group's tasks the player has not taken and has the prestige for; a group without tasks throws.
  std::vector<const AppointmentTask*> GetIdleAppointmentTasks(int group) const;
  const std::vector<std::string>& GetBulletBubble(int odds) const;
  // The first perfume with exactly this recipe text; perfume 48 (the failed blend) when none.
  const Perfume& GetPerfumeFromSpices(const std::string& spicesArr) const;

  // --- Rules.
  // Special items (groups 1001-1999) are searched at level -1 whatever `lv` is.
  const Product& GetProduct(int group, int lv) const;
  // Weighted draws by PrayOdd / Odd in percent; `odd` is drawn from [0, 10000). Null past the last product; the
  // first spice past the last spice.
  const Product* GetProduct(int odd) const;
  const Spices& GetSpicesOdd(int odd) const;
  // At most one task per customer group every ten minutes; null when none is picked. Never throws.
  const AppointmentTask* PickAppointmentTask(int group);
  // Auction bids for perfume (`type` 0) or spice (`type` 1) `id`: the sorted distinct prices and the highest.
  std::pair<std::vector<int>, int> GetRandomPrice(int id, int type);
  // The postman's trip in hours for employee groups 701-800; -1 for any other group.
  float GetSalesmanTime(int group, int lv);
  // Minutes until the special visitor of that group comes again.
  int SpecialCustomerShowTime(int group);
  int GetBulletBubbleOdds(int group) const;
  std::string GetBulletBubbleStr(int odds);
  // When each customer group last received an appointment task; memory only.
  const std::map<int, Engine::LocalTime>& AppointmentTaskRecords() const { return appointmentRecords_; }

  // --- Localisation: the text of `key` in the current (or a given) language; the key itself when the table has
  // no such key. A blank cell gives the empty text.
  std::string GetLanguageTxt(const std::string& key) const;
  std::string GetLanguageTxt(const std::string& key, int language) const;

 private:
  void index();

  Engine::Random& random_;
  const Engine::Clock& clock_;
  PlayerFacts player_;

  std::vector<Language> languages_;
  std::vector<Sound> sounds_;
  std::vector<Resource> resources_;
  GroupedRows<Adorn> adorns_;
  GroupedRows<Hair> hairs_;
  std::vector<Customer> customers_;
  GroupedRows<Employee> employees_;
  std::vector<Advertise> advertises_;
  std::vector<Achieve> achieveList_;
  GroupedRows<Achieve> achieves_;
  std::vector<DailyTasks> dailyTasks_;
  std::vector<MainTask> mainTasks_;
  int lastVersion_ = 0;
  std::vector<BulletBubble> bulletBubbleList_;
  OrderedMap<std::vector<std::string>> bulletBubbles_;
  std::vector<NPCBubble> npcBubbles_;
  std::vector<EmployeeBubble> employeeBubbles_;
  GroupedRows<Advertising> advertisings_;
  GroupedRows<AppointmentTask> appointment_;
  std::vector<Product> products_;
  std::vector<UnlockFunc> unlockFuncs_;
  std::vector<Letter> letters_;
  std::vector<Perfume> perfumes_;
  std::vector<Spices> spices_;
  std::vector<Sachet> sachets_;
  std::vector<Signin> signins_;
  OrderedMap<Decorations> newYearAdorns_;
  std::vector<Help> helps_;
  std::vector<Package> packages_;
  std::vector<GrowingPackage> growingPackages_;
  std::vector<Cats> cats_;
  std::vector<Garden> gardens_;
  std::vector<EggBroken> eggBrokens_;

  std::map<int, Engine::LocalTime> appointmentRecords_;

  // First-match indexes into the tables above, built once after loading.
  template <class Row>
  using ByInt = std::unordered_map<int, const Row*>;
  template <class Row>
  using ByText = std::unordered_map<std::string, const Row*>;
  ByText<Language> languageByKey_;
  ByText<Sound> soundByKey_;
  ByText<Resource> resourceByKey_;
  ByInt<Customer> customerByGroup_;
  ByInt<Advertise> advertiseByLevel_;
  ByInt<DailyTasks> dailyById_;
  ByInt<MainTask> mainTaskById_;
  ByInt<UnlockFunc> unlockFuncById_;
  ByInt<Letter> letterById_;
  ByInt<Perfume> perfumeById_;
  ByText<Perfume> perfumeByRecipe_;
  ByInt<Spices> spicesById_;
  ByInt<Sachet> sachetByLevel_;
  ByInt<Signin> signinById_;
  ByInt<Cats> catById_;
  ByInt<Garden> gardenByLevel_;
  ByInt<GrowingPackage> growingById_;
  ByInt<Package> packageById_;
  ByInt<EggBroken> eggByLevel_;
  ByInt<AppointmentTask> appointmentById_;
  std::unordered_map<int, int> bubbleOddsByTarget_;
};

}  // namespace Lumen
