/*
 * Turns the JSON tables into typed rows held in memory and answers lookups, filters, weighted
 * draws and price rolls from them. The constructor reads and checks the tables one after another
 * and calls index() last, because the indexes hold raw pointers into the row vectors and those
 * vectors must not change afterwards. Queries then go either through a grouped table, where a
 * row's position is its level, or through a first-match index. Shared helpers turn the outcome
 * into a null pointer or an exception. Player-dependent answers ask the callbacks in player_ at
 * the moment of the call, so the same query can give different results later. Apart from
 * SetPlayer, what changes after loading is the random generator's state and the appointment
 * records.
 */
#include "core/tables/data_manager.hpp"

#include <fmt/format.h>

#include <initializer_list>
#include <set>
#include <unordered_map>

#include "core/tables/table_reader.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/random.hpp"

namespace Lumen {

// Null until the owner assigns it; the constructor does not set it, so building a manager alone
// does not make Require() work.
DataManager* DataManager::Instance = nullptr;

// Tests the pointer on every call, so the reference should not be kept beyond the owner's clearing
// of Instance.
DataManager& DataManager::Require() {
  if (!Instance) throw Engine::NullReferenceError("DataManager is NUll");
  return *Instance;
}

namespace {

// Files rows under the decimal text of their Group, keeping table order inside each group. That
// order matters because atLevel() reads the position as the level.
template <class Row>
void group(GroupedRows<Row>& grouped, const std::vector<Row>& rows) {
  // push_back copies the row, so a grouped row is a different object from the one in the source
  // list. This lets the caller's table go out of scope, and achieveList_ and achieves_ each hold
  // their own rows.
  for (const Row& row : rows) grouped.slot(std::to_string(row.Group)).push_back(row);
}

// The first row of each key wins.
template <class Row, class Key, class KeyOf>
void indexFirst(std::unordered_map<Key, const Row*>& index, const std::vector<Row>& rows, KeyOf keyOf) {
  // Reserving up front spares rehashing while the index is filled.
  index.reserve(rows.size());
  // try_emplace leaves an existing entry alone, which is what keeps the first row. The stored
  // address points into `rows`, so that vector must outlive the index and must not grow or be
  // reassigned.
  for (const Row& row : rows) index.try_emplace(keyOf(row), &row);
}

// Looks a key up without inserting it. The return type is the map's value type and a miss returns
// nullptr, so it fits only maps that hold pointers.
template <class Map, class Key>
auto found(const Map& index, const Key& key) -> decltype(index.begin()->second) {
  auto it = index.find(key);
  return it == index.end() ? nullptr : it->second;
}

// Turns the null of found(), atLevel() or a pointer-returning getter into a NotFoundKeyException.
// The message is an argument, so it is built even when the row exists.
template <class Row>
const Row& required(const Row* row, const std::string& message) {
  if (!row) throw NotFoundKeyException(message);
  return *row;
}

// Treats `lv` as a position and does not look at a row's own Level field: in a group of 3 rows,
// levels 0 to 2 give a row and 3 gives null. A table must therefore list each group's rows in
// level order.
template <class Row>
const Row* atLevel(const std::vector<Row>* rows, int lv) {
  // The sign is tested before the cast, since a negative level would become a huge unsigned index.
  if (!rows || lv < 0 || static_cast<std::size_t>(lv) >= rows->size()) return nullptr;
  return &(*rows)[static_cast<std::size_t>(lv)];
}

std::string quoted(int key) { return "'" + std::to_string(key) + "'"; }

// The two numbers of a composite cell ("1,500"); further parts are ignored. A cell that holds fewer is a fault of
// the table, named with `where` (table, row and field).
std::pair<int, int> pairOf(const std::string& text, const std::string& where) {
  std::vector<int> parts;
  try {
    parts = Tables::SplitInts(text);
  } catch (const Tables::CellError& e) {
    // SplitInts knows only the text, so the error is raised again with the table, row and field in
    // front.
    throw Tables::CellError(where + ": " + e.what());
  }
  if (parts.size() < 2)
    throw Tables::CellError(where + ": expected two numbers joined by a comma, found '" + text + "'");
  return {parts[0], parts[1]};
}

// Picks the text column for a platform language code. A code without a case gives English; that
// includes 10, the default in PlayerFacts. The reference points into the loaded row.
const std::string& column(const Language& row, int language) {
  switch (language) {
    case 14:
      return row.French;
    case 15:
      return row.German;
    case 20:
      return row.Indonesian;
    case 28:
      return row.Portuguese;
    case 30:
      return row.Russian;
    case 34:
      return row.Spanish;
    case 36:
      return row.Thai;
    case 37:
      return row.Turkish;
    case 39:
      return row.Vietnamese;
    case 40:
      return row.ChineseSimplified;
    case 41:
      return row.ChineseTraditional;
    default:
      return row.English;
  }
}

// The weighted walk of the wishing pool and the spice shop: a row wins when what is left of the draw is at most its
// weight, the percentage times 100 in single precision, truncated.
template <class Row>
const Row* weighted(const std::vector<Row>& rows, int odd, float Row::*percent) {
  for (const Row& row : rows) {
    // Scales percent to the 0 to 10000 range of the draw: 12.5 percent becomes 1250.
    const int weight = static_cast<int>(row.*percent * 100.0f);
    // With weights 2500 and 7500, a draw of 2500 stops at the first row, while 2501 leaves 1 and
    // stops at the second. A draw of 0 takes the first row whatever its weight.
    if (weight < odd) {
      odd -= weight;
      continue;
    }
    return &row;
  }
  // Reached when the weights add up to less than the draw: weights 2500 and 5000 with a draw of
  // 8000 leave 500 and no row.
  return nullptr;
}

// How a composite cell is read: a list of any length, two numbers, or two numbers unless it is "-1" (none).
enum class Composite { List, Pair, PairOrNone };

// Names one cell to check: `field` is used in the error message and `text` is the member pointer
// it is read through, so the two must refer to the same column.
template <class Row>
struct CompositeCell {
  const char* field;
  std::string Row::*text;
  Composite form;
};

// The composite cells of one table, checked as the table loads so that a malformed one stops the start with the
// table, line, row and field named, instead of failing in a window or on the floor later on. An empty cell (the key
// left out) is not checked here: its readers take it as none or name it when they need a value.
template <class Row>
void checkComposites(const Tables::Table<Row>& table, std::initializer_list<CompositeCell<Row>> cells) {
  for (std::size_t i = 0; i < table.rows.size(); ++i)
    for (const CompositeCell<Row>& cell : cells) {
      const std::string& text = table.rows[i].*cell.text;
      if (text.empty()) continue;
      std::size_t parts = 0;
      try {
        // Only the count is kept, because the getters split the text again when they need the
        // numbers. For a List, splitting without an error is the whole check.
        parts = Tables::SplitInts(text).size();
      } catch (const Tables::CellError&) {
        table.fail(static_cast<int>(i), cell.field, "expected whole numbers joined by commas, found '" + text + "'");
      }
      // "-1" splits into a single number and would fail the two-number test below, so it is
      // recognised by its exact text first.
      const bool none = cell.form == Composite::PairOrNone && text == "-1";
      if (cell.form != Composite::List && !none && parts < 2)
        table.fail(static_cast<int>(i), cell.field,
                   "expected two numbers joined by a comma" +
                       std::string(cell.form == Composite::PairOrNone ? " (or -1 for none)" : "") + ", found '" + text +
                       "'");
    }
}

// A weight in percent of a weighted draw.
template <class Row>
void checkPercent(const Tables::Table<Row>& table, const char* field, float Row::*percent) {
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const float value = table.rows[i].*percent;
    // Written as a negated range test so that a NaN, for which both comparisons are false, is
    // rejected too.
    if (!(value >= 0.0f && value <= 100.0f))
      table.fail(static_cast<int>(i), field, fmt::format("expected a percentage from 0 to 100, found {}", value));
  }
}

// The platform the tables are read on, for the log.
constexpr const char* kPlatform =
#if defined(__ANDROID__)
    "Android";
#elif defined(__APPLE__)
    "Apple";
#elif defined(_WIN32)
    "Windows";
#elif defined(__linux__)
    "Linux";
#else
    "desktop";
#endif

}  // namespace

DataManager::DataManager(const std::filesystem::path& assets, Engine::Random& random, const Engine::Clock& clock)
    : random_(random), clock_(clock) {
  Engine::Log::info("Reading the tables from {} on {}", assets.string(), kPlatform);
  using Tables::ReadTable;
  using C = Composite;
  languages_ = ReadTable<Language>(assets).rows;
  sounds_ = ReadTable<Sound>(assets).rows;
  resources_ = ReadTable<Resource>(assets).rows;
  group(adorns_, ReadTable<Adorn>(assets).rows);
  {
    auto table = ReadTable<Hair>(assets);
    checkComposites(table, {{"AdornClaim", &Hair::AdornClaim, C::PairOrNone}});
    group(hairs_, table.rows);
  }
  {
    auto table = ReadTable<Customer>(assets);
    checkComposites(
        table, {{"UnlockAdorn", &Customer::UnlockAdorn, C::PairOrNone}, {"HairChose", &Customer::HairChose, C::List}});
    customers_ = std::move(table.rows);
  }
  {
    auto table = ReadTable<Employee>(assets);
    checkComposites(table, {{"UpdateCost", &Employee::UpdateCost, C::Pair}});
    group(employees_, table.rows);
  }
  {
    auto table = ReadTable<Advertise>(assets);
    checkComposites(table, {{"NPC", &Advertise::NPC, C::List}});
    advertises_ = std::move(table.rows);
  }
  achieveList_ = ReadTable<Achieve>(assets).rows;
  // Groups the member list instead of a temporary, since the flat list is handed out as well.
  group(achieves_, achieveList_);
  dailyTasks_ = ReadTable<DailyTasks>(assets).rows;
  {
    auto table = ReadTable<MainTask>(assets);
    // Must come before front() below, which is undefined on an empty vector. The -1 stands in
    // place of a row index, as there is no row to point at.
    if (table.rows.empty()) table.fail(-1, "", "the table has no rows; the first row gives MaxPatchVersion");
    checkComposites(table,
                    {{"Finished", &MainTask::Finished, C::List}, {"FinishedType", &MainTask::FinishedType, C::List}});
    mainTasks_ = std::move(table.rows);
    // Read from mainTasks_ because table.rows has just been moved from.
    lastVersion_ = mainTasks_.front().MaxPatchVersion;
  }
  {
    auto table = ReadTable<BulletBubble>(assets);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      const BulletBubble& row = table.rows[i];
      // A repeated Odds stops the load here, unlike repeated keys in the indexes, where the first
      // row quietly wins. The three texts are copied, so the rows can still be moved into the list
      // after the loop.
      if (!bulletBubbles_.insert(std::to_string(row.Odds), {row.Dailog1, row.Dailog2, row.Dailog3}))
        table.fail(static_cast<int>(i), "Odds", "Odds " + std::to_string(row.Odds) + " is used by an earlier row");
    }
    bulletBubbleList_ = std::move(table.rows);
  }
  npcBubbles_ = ReadTable<NPCBubble>(assets).rows;
  employeeBubbles_ = ReadTable<EmployeeBubble>(assets).rows;
  {
    auto table = ReadTable<Advertising>(assets);
    checkComposites(table, {{"Percent", &Advertising::Percent, C::List}});
    group(advertisings_, table.rows);
  }
  group(appointment_, ReadTable<AppointmentTask>(assets).rows);
  {
    auto table = ReadTable<Product>(assets);
    checkPercent(table, "PrayOdd", &Product::PrayOdd);
    products_ = std::move(table.rows);
  }
  {
    auto table = ReadTable<UnlockFunc>(assets);
    checkComposites(table, {{"UnlockClaim", &UnlockFunc::UnlockClaim, C::List},
                            {"UnlockClaimType", &UnlockFunc::UnlockClaimType, C::List}});
    unlockFuncs_ = std::move(table.rows);
  }
  {
    auto table = ReadTable<Letter>(assets);
    checkComposites(table, {{"ProductClaim1", &Letter::ProductClaim1, C::List},
                            {"ProductClaim2", &Letter::ProductClaim2, C::List}});
    letters_ = std::move(table.rows);
  }
  {
    auto table = ReadTable<Perfume>(assets);
    checkComposites(table, {{"SpicesID", &Perfume::SpicesID, C::List}});
    perfumes_ = std::move(table.rows);
  }
  {
    auto table = ReadTable<Spices>(assets);
    checkPercent(table, "Odd", &Spices::Odd);
    spices_ = std::move(table.rows);
  }
  sachets_ = ReadTable<Sachet>(assets).rows;
  {
    auto table = ReadTable<Signin>(assets);
    checkComposites(table, {{"ItemAward", &Signin::ItemAward, C::PairOrNone}});
    signins_ = std::move(table.rows);
  }
  // The temporary table lives until the loop ends, because the range binds to its member.
  for (Decorations& row : ReadTable<Decorations>(assets).rows) newYearAdorns_.insert(std::to_string(row.Group), row);
  helps_ = ReadTable<Help>(assets).rows;
  packages_ = ReadTable<Package>(assets).rows;
  {
    auto table = ReadTable<GrowingPackage>(assets);
    checkComposites(table, {{"Reward", &GrowingPackage::Reward, C::Pair}});
    growingPackages_ = std::move(table.rows);
  }
  cats_ = ReadTable<Cats>(assets).rows;
  gardens_ = ReadTable<Garden>(assets).rows;
  {
    auto table = ReadTable<EggBroken>(assets);
    checkComposites(table, {{"RewardA", &EggBroken::RewardA, C::Pair},
                            {"RewardB", &EggBroken::RewardB, C::Pair},
                            {"RewardC", &EggBroken::RewardC, C::Pair},
                            {"RewardD", &EggBroken::RewardD, C::Pair}});
    eggBrokens_ = std::move(table.rows);
  }
  // Has to stay last: a vector assigned after this call would leave its index pointing at rows
  // that no longer exist.
  index();
}

// Builds the first-match indexes. A new keyed table needs its line here as well as its load in the
// constructor, or its lookups find nothing.
void DataManager::index() {
  indexFirst(languageByKey_, languages_, [](const Language& r) { return r.Key; });
  indexFirst(soundByKey_, sounds_, [](const Sound& r) { return r.Key; });
  indexFirst(resourceByKey_, resources_, [](const Resource& r) { return r.Key; });
  indexFirst(customerByGroup_, customers_, [](const Customer& r) { return r.Group; });
  indexFirst(advertiseByLevel_, advertises_, [](const Advertise& r) { return r.Level; });
  indexFirst(dailyById_, dailyTasks_, [](const DailyTasks& r) { return r.ID; });
  indexFirst(mainTaskById_, mainTasks_, [](const MainTask& r) { return r.ID; });
  indexFirst(unlockFuncById_, unlockFuncs_, [](const UnlockFunc& r) { return r.ID; });
  indexFirst(letterById_, letters_, [](const Letter& r) { return r.ID; });
  indexFirst(perfumeById_, perfumes_, [](const Perfume& r) { return r.ID; });
  // The key is the recipe text exactly as written in the table, so "1,2" and "2,1" are different
  // recipes.
  indexFirst(perfumeByRecipe_, perfumes_, [](const Perfume& r) { return r.SpicesID; });
  indexFirst(spicesById_, spices_, [](const Spices& r) { return r.ID; });
  indexFirst(sachetByLevel_, sachets_, [](const Sachet& r) { return r.Level; });
  indexFirst(signinById_, signins_, [](const Signin& r) { return r.ID; });
  indexFirst(catById_, cats_, [](const Cats& r) { return r.ID; });
  indexFirst(gardenByLevel_, gardens_, [](const Garden& r) { return r.Level; });
  indexFirst(growingById_, growingPackages_, [](const GrowingPackage& r) { return r.ID; });
  indexFirst(packageById_, packages_, [](const Package& r) { return r.ID; });
  indexFirst(eggByLevel_, eggBrokens_, [](const EggBroken& r) { return r.Level; });
  // Fills one index from all groups, since an appointment task is looked up by ID without its
  // group. If two groups share an ID, the group that comes first in the table keeps it.
  for (const auto& entry : appointment_)
    indexFirst(appointmentById_, entry.value, [](const AppointmentTask& r) { return r.ID; });
  // Stores the Odds number itself, not a row; the first row for a TargetGroup decides.
  for (const BulletBubble& row : bulletBubbleList_) bubbleOddsByTarget_.try_emplace(row.TargetGroup, row.Odds);
}

// --- Grouped tables

const Adorn* DataManager::GetAdorn(int group, int lv) const { return atLevel(adorns_.find(group), lv); }
const Hair* DataManager::GetHair(int group, int lv) const { return atLevel(hairs_.find(group), lv); }
const Employee* DataManager::GetEmployee(int group, int lv) const { return atLevel(employees_.find(group), lv); }

// Compares the Level field, unlike GetAdorn and its neighbours, which go by position. A missing
// group and a missing level end in the same exception, which names only the level.
const Advertising& DataManager::GetAdvertising(int group, int lv) const {
  if (const auto* rows = advertisings_.find(group))
    for (const Advertising& row : *rows)
      if (row.Level == lv) return row;
  throw NotFoundKeyException(quoted(lv) + " not find in advertising.json");
}

// --- Keyed lookups

const Customer& DataManager::GetCustomer(int group) const {
  return required(found(customerByGroup_, group), quoted(group) + " not find in Customer.json");
}
const Advertise& DataManager::GetAdvertise(int lv) const {
  return required(found(advertiseByLevel_, lv), quoted(lv) + " not find in Advertise.json");
}
const DailyTasks& DataManager::GetDailyTasks(int id) const {
  return required(found(dailyById_, id), quoted(id) + " not find in DailyTasks.json");
}
const MainTask& DataManager::GetMainTask(int id) const {
  return required(found(mainTaskById_, id), quoted(id) + " not find in MainTask.json");
}
const UnlockFunc& DataManager::GetUnlockFunc(int id) const {
  return required(found(unlockFuncById_, id), "ID " + std::to_string(id) + " not found in UnLockFunc.json");
}
const Letter& DataManager::GetLetter(int id) const {
  return required(found(letterById_, id), "ID:" + std::to_string(id) + " not found in Letter.json");
}
const Perfume& DataManager::GetPerfume(int id) const {
  return required(found(perfumeById_, id), "ID:" + std::to_string(id) + " not found in Prefume.json");
}
const Spices& DataManager::GetSpices(int id) const {
  return required(found(spicesById_, id), "ID: " + std::to_string(id) + "not found in Spices.json");
}
const Sachet& DataManager::GetSachetBy(int lv) const {
  return required(found(sachetByLevel_, lv), "The Sachet has not lv: " + std::to_string(lv));
}
int DataManager::GetSoundID(const std::string& key) const {
  return required(found(soundByKey_, key), "'" + key + "' not find in Sound.json").ID;
}
const std::string& DataManager::GetResPath(const std::string& key) const {
  return required(found(resourceByKey_, key), "'" + key + "' not find in Resource.json").Path;
}

const AppointmentTask* DataManager::GetAppointmentTask(int id) const { return found(appointmentById_, id); }
const Signin* DataManager::GetSignin(int id) const { return found(signinById_, id); }
const Cats* DataManager::GetCat(int id) const { return found(catById_, id); }
const Garden* DataManager::GetGarden(int level) const { return found(gardenByLevel_, level); }
const GrowingPackage* DataManager::GetGrowingPackage(int id) const { return found(growingById_, id); }

// --- Fields

std::string DataManager::GetCatName(int id) const {
  const Cats* cat = GetCat(id);
  return cat ? cat->Name : std::string();
}
std::string DataManager::GetCatFood(int id) const {
  const Cats* cat = GetCat(id);
  return cat ? cat->Food : std::string();
}
std::string DataManager::GetCatInfo(int id) const {
  const Cats* cat = GetCat(id);
  return cat ? cat->Info : std::string();
}

// A missing level and a stored 0 look the same to the caller; GetGarden tells them apart.
double DataManager::RandomNum1(int level) const {
  const Garden* row = GetGarden(level);
  return row ? row->RandomNum1 : 0.0;
}
double DataManager::RandomNum2(int level) const {
  const Garden* row = GetGarden(level);
  return row ? row->RandomNum2 : 0.0;
}
double DataManager::RandomNum3(int level) const {
  const Garden* row = GetGarden(level);
  return row ? row->RandomNum3 : 0.0;
}

// GetGrowingPackage reports a missing ID with null; here the same miss becomes an exception, as a
// number could not express it.
int DataManager::GetGrowingPackagePrestigeClaim(int id) const {
  return required(GetGrowingPackage(id), "ID " + std::to_string(id) + " not found in GrowingPackage.json")
      .PrestigeClaim;
}
std::pair<int, int> DataManager::GetGrowingPackageReward(int id) const {
  const auto& row = required(GetGrowingPackage(id), "ID " + std::to_string(id) + " not found in GrowingPackage.json");
  return pairOf(row.Reward, fmt::format("Datas/GrowingPackage.json, ID {}, field 'Reward'", id));
}

namespace {
// Shared by the package getters below, so that a missing ID reads the same whichever field was
// asked for.
std::string packageMissing(int id) { return "ID " + std::to_string(id) + " not found in Package.json"; }
}  // namespace

int DataManager::GetGemsNum(int id) const { return required(found(packageById_, id), packageMissing(id)).GemsNum; }
int DataManager::GetAdRollNum(int id) const { return required(found(packageById_, id), packageMissing(id)).ADRollNum; }
int DataManager::GetCatNum(int id) const { return required(found(packageById_, id), packageMissing(id)).CatNum; }
int DataManager::GetCoinNum(int id) const { return required(found(packageById_, id), packageMissing(id)).CoinNum; }
int DataManager::GetTimeSpeedNum(int id) const {
  return required(found(packageById_, id), packageMissing(id)).TimeSpeedNum;
}
int DataManager::GetLimitTime(int id) const { return required(found(packageById_, id), packageMissing(id)).LimitTime; }
int DataManager::GetDiscount(int id) const { return required(found(packageById_, id), packageMissing(id)).Discount; }
double DataManager::GetGemsPirce(int id) const {
  return required(found(packageById_, id), packageMissing(id)).GemsPirce;
}
double DataManager::GetSellingPrice(int id) const {
  return required(found(packageById_, id), packageMissing(id)).SellingPrice;
}

// Finds the row by position in the group, then splits its cell: "1,500" gives 1 and 500. An empty
// cell passes the check at load and raises its error here.
std::pair<int, int> DataManager::GetEmployeeUpdateCost(int group, int lv) const {
  const auto& row =
      required(GetEmployee(group, lv), fmt::format("group {} lv {} not found in Employee.json", group, lv));
  return pairOf(row.UpdateCost, fmt::format("Datas/Employee.json, group {} level {}, field 'UpdateCost'", group, lv));
}

// Throws for an unknown group, through GetCustomer.
int DataManager::GetSpecialUnlockPrestige(int group) const { return GetCustomer(group).UnlockPrestige; }

// Only the value 1 counts as true; any other number in the cell gives false.
bool DataManager::GetHasBoom(int level) const {
  return required(found(eggByLevel_, level), "Level " + std::to_string(level) + " not found in EggBroken.json")
             .HasBoom == 1;
}

// Splits the four cells in the order A to D, so a reward's position in the result tells which cell
// it came from. One cell that cannot be read as two numbers fails the whole call.
std::vector<DataManager::RewardStruct> DataManager::GetRewardByLevel(int level) const {
  const EggBroken* row = found(eggByLevel_, level);
  // The exception type differs from that of GetHasBoom, which raises NotFoundKeyException for the
  // same missing level; a handler for one does not cover the other.
  if (!row) throw Engine::NullReferenceError(fmt::format("not found the information in eggbroken.json on {}", level));
  std::vector<RewardStruct> rewards;
  const std::pair<const std::string*, const char*> cells[] = {
      {&row->RewardA, "RewardA"}, {&row->RewardB, "RewardB"}, {&row->RewardC, "RewardC"}, {&row->RewardD, "RewardD"}};
  for (auto [cell, field] : cells) {
    auto [type, value] = pairOf(*cell, fmt::format("Datas/EggBroken.json, level {}, field '{}'", level, field));
    rewards.push_back({type, value});
  }
  return rewards;
}

// --- Filters

std::vector<int> DataManager::GetHairGroupBy(HairQuality quality) const {
  // The first row of a group decides for the whole group; the quality of later levels is not
  // looked at.
  std::vector<int> groups;
  for (const auto& entry : hairs_)
    if (!entry.value.empty() && entry.value.front().Quality == static_cast<int>(quality))
      groups.push_back(entry.value.front().Group);
  return groups;
}

std::vector<const DailyTasks*> DataManager::GetAllCanUseDailysExLast() const {
  std::vector<const DailyTasks*> tasks;
  const int days = player_.loginDays();
  // Writing `i + 1 < size()` skips the last row and also copes with an empty table, where `size()
  // - 1` would wrap round to a huge number.
  for (std::size_t i = 0; i + 1 < dailyTasks_.size(); ++i) {
    const DailyTasks& row = dailyTasks_[i];
    // -1 needs its own test because it is also below any day count. On login day 3, rows with 1 or
    // 3 are offered and rows with 4 or -1 are not.
    if (row.DayofNum != -1 && row.DayofNum <= days) tasks.push_back(&row);
  }
  return tasks;
}

// The comparison is strict: for version 3, tasks with PatchV 1 and 2 are returned and those with 3
// are not.
std::vector<const MainTask*> DataManager::GetAllPreviousTask(int lastVersion) const {
  std::vector<const MainTask*> tasks;
  for (const MainTask& row : mainTasks_)
    if (row.PatchV < lastVersion) tasks.push_back(&row);
  return tasks;
}

// Takes the rows of exactly this level, not those of lower levels as well.
std::vector<const Spices*> DataManager::GetSpicesBySachetLv(int lv) const {
  std::vector<const Spices*> spices;
  for (const Spices& row : spices_)
    if (row.Level == lv) spices.push_back(&row);
  return spices;
}

// An existing group whose tasks are all taken or too dear gives an empty list, so callers must
// expect both that and the exception. Prestige equal to NeedPrestige is enough.
std::vector<const AppointmentTask*> DataManager::GetIdleAppointmentTasks(int group) const {
  const auto* rows = appointment_.find(group);
  if (!rows)
    throw NotFoundKeyException(quoted(group) + " not find in <b><color=#d42517>AppointmentTask.json</color></b>");
  std::vector<const AppointmentTask*> tasks;
  const std::int64_t prestige = player_.prestige();
  for (const AppointmentTask& row : *rows)
    if (!player_.appointmentTaken(row.ID) && row.NeedPrestige <= prestige) tasks.push_back(&row);
  return tasks;
}

const std::vector<std::string>& DataManager::GetBulletBubble(int odds) const {
  return required(bulletBubbles_.find(odds), quoted(odds) + " not find in BulletBubble.json");
}

// The match is on the exact text, so the caller must join the spice IDs in the same order and form
// as the table. The fallback row must exist too, or GetPerfume throws.
const Perfume& DataManager::GetPerfumeFromSpices(const std::string& spicesArr) const {
  if (const Perfume* perfume = found(perfumeByRecipe_, spicesArr)) return *perfume;
  return GetPerfume(48);
}

// --- Rules

const Product& DataManager::GetProduct(int group, int lv) const {
  // For group 1500 at level 3 the search runs with level -1, and the error message below reports
  // -1 as well. Other groups keep the level they were given.
  const int level = group >= 1001 && group <= 1999 ? -1 : lv;
  for (const Product& row : products_)
    if (row.Group == group && row.Level == level) return row;
  throw NotFoundKeyException(fmt::format("group {} lv {} not find in Product.json", group, level));
}

const Product* DataManager::GetProduct(int odd) const { return weighted(products_, odd, &Product::PrayOdd); }

// Gives a row for every draw as long as the table has one; the empty case is tested first because
// front() needs a row.
const Spices& DataManager::GetSpicesOdd(int odd) const {
  if (const Spices* spice = weighted(spices_, odd, &Spices::Odd)) return *spice;
  if (spices_.empty()) throw NotFoundKeyException("the Spices table has no rows");
  return spices_.front();
}

// Walks the idle tasks in table order and gives each its own roll, stopping at the first success,
// so earlier rows have the better chance. The ten-minute wait is tested only after a task has won,
// so random numbers are used up even while the group is waiting.
const AppointmentTask* DataManager::PickAppointmentTask(int group) {
  const AppointmentTask* picked = nullptr;
  try {
    for (const AppointmentTask* task : GetIdleAppointmentTasks(group)) {
      // The roll runs from 0 to 99, so an Odd of 30 wins on 0 to 29, which is 30 percent; 0 never
      // wins and 100 always does.
      if (task->Odd > random_.range(0, 100)) {
        picked = task;
        break;
      }
    }
  } catch (const std::exception&) {
    // GetIdleAppointmentTasks throws for a group without tasks; to the caller that is simply no
    // task.
    return nullptr;
  }
  if (!picked) return nullptr;
  const Engine::LocalTime now = clock_.now();
  if (auto it = appointmentRecords_.find(group); it != appointmentRecords_.end()) {
    // A clock set back since the last task does not hold the group's tasks back until it has caught up.
    const auto since = now - it->second;
    if (since >= std::chrono::seconds(0) && since < std::chrono::seconds(600)) return nullptr;
  }
  // The time is noted only when a task is really handed out, so failed rolls do not start or
  // extend the wait.
  appointmentRecords_[group] = now;
  return picked;
}

// Takes the price span of the item, raises both ends by the auction bonus of the player's adorn in
// group 3800, then draws a few different prices from it. Throws when the item or that adorn's
// level has no row.
std::pair<std::vector<int>, int> DataManager::GetRandomPrice(int id, int type) {
  int low = -1, high = -1;
  if (type == 0) {
    const Perfume& perfume = GetPerfume(id);
    low = perfume.PriceMin;
    high = perfume.PriceMax;
  } else if (type == 1) {
    const Spices& spice = GetSpices(id);
    low = spice.PriceMin;
    high = spice.PriceMax;
  }
  const int standLevel = player_.adornLevel(3800);
  const Adorn& stand =
      required(GetAdorn(3800, standLevel), fmt::format("group 3800 lv {} not found in Adorn.json", standLevel));
  const float rate = static_cast<float>(stand.AuctiontPer) / 100.0f;
  // The bonus is cut to whole numbers at each end separately: with 25 percent, 100 becomes 125 and
  // 201 becomes 251, as 50.25 is cut to 50.
  low += static_cast<int>(static_cast<float>(low) * rate);
  high += static_cast<int>(static_cast<float>(high) * rate);
  int count = 3;
  // The number of prices is drawn from 3 up to the width of the span and capped at 5: a width of 4
  // gives 3 or 4, a width of 10 usually gives 5.
  if (high - low > 3) count = std::min(static_cast<int>(random_.range(3, std::int64_t{high} - low + 1)), 5);
  std::set<int> prices;
  // The set drops repeats, so a narrow span may not hold enough different prices; the limit of 50
  // draws ends the loop then, and fewer than `count` come back.
  for (int draw = 0; draw < 50 && static_cast<int>(prices.size()) < count; ++draw)
    prices.insert(static_cast<int>(random_.range(low, high)));
  // The set is sorted, so its last element is the highest price. `count` is at least 3, so at
  // least one draw has been made and the set is not empty.
  return {std::vector<int>(prices.begin(), prices.end()), *prices.rbegin()};
}

float DataManager::GetSalesmanTime(int group, int lv) {
  if (group < 701 || group > 800) return -1.0f;
  const Employee& row =
      required(GetEmployee(group, lv), fmt::format("group {} lv {} not found in Employee.json", group, lv));
  // Both ends can come out: 2^24 + 1 evenly spaced steps from 0 to 1.
  constexpr std::int64_t steps = std::int64_t{1} << 24;
  // A float holds every whole number up to 2^24 exactly, so the division gives exactly 0 and
  // exactly 1 at the ends. With values 2 and 4, a t of 0.5 gives 3.
  const float t = static_cast<float>(random_.range(0, steps + 1)) / static_cast<float>(steps);
  return row.SkillVal1 + (row.SkillVal2 - row.SkillVal1) * t;
}

// Splits SkillVal at each call, as that cell is not checked at load; a malformed one raises a
// CellError here.
int DataManager::SpecialCustomerShowTime(int group) {
  const Customer& customer = GetCustomer(group);
  auto [low, high] = pairOf(customer.SkillVal, fmt::format("Datas/Customer.json, group {}, field 'SkillVal'", group));
  // The upper bound of range is exclusive, so 1 is added to let `high` come out: "30,60" gives 30
  // to 60. Widening first keeps the addition from overflowing an int.
  return static_cast<int>(random_.range(low, std::int64_t{high} + 1));
}

// Translates a target group into the Odds key of its bubble texts. -1 passes through unchanged,
// and a group that no row targets is returned as it is, so the result need not be a key that
// GetBulletBubble knows.
int DataManager::GetBulletBubbleOdds(int group) const {
  if (group == -1) return -1;
  auto it = bubbleOddsByTarget_.find(group);
  return it == bubbleOddsByTarget_.end() ? group : it->second;
}

// Shuffles a copy, because the loaded list is shared and read-only. front() has an element, since
// each list is stored with three texts. An unknown `odds` throws in GetBulletBubble.
std::string DataManager::GetBulletBubbleStr(int odds) {
  std::vector<std::string> texts = GetBulletBubble(odds);
  random_.shuffle(texts);
  return texts.front();
}

// --- Localisation

std::string DataManager::GetLanguageTxt(const std::string& key) const {
  return GetLanguageTxt(key, player_.language());
}

// Only a missing key falls back to the key; an empty cell in the chosen language does not fall
// back to English.
std::string DataManager::GetLanguageTxt(const std::string& key, int language) const {
  const Language* row = found(languageByKey_, key);
  return row ? column(*row, language) : key;
}

}  // namespace Lumen
