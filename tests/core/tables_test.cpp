// The configuration tables: reading and its faults, the lookups with their first-match rules and misses, the draws,
// and the localised texts. Most cases run on the shipped tables with one table replaced by a small fixture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/tables/data_manager.hpp"
#include "core/tables/table_reader.hpp"
#include "engine/platform/random.hpp"

using namespace Lumen;
namespace fs = std::filesystem;

namespace {

// The shipped tables copied to a folder of their own, where a test may replace or remove some.
class TablesData : public ::testing::Test {
 protected:
  // The process id and a running number give each fixture a folder of its own, so test processes
  // running side by side do not share files. A folder left under the same name is cleared first,
  // since copy_file refuses to overwrite an existing file.
  TablesData() {
    static int serial = 0;
    assets_ =
        fs::temp_directory_path() / ("lumen-tables-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    fs::remove_all(assets_);
    fs::create_directories(assets_ / "Datas");
    for (const auto& entry : fs::directory_iterator(fs::path(LUMEN_SOURCE_DIR) / "assets" / "Datas"))
      fs::copy_file(entry.path(), assets_ / "Datas" / entry.path().filename());
  }
  ~TablesData() override { fs::remove_all(assets_); }

  // Replaces the whole table. The temporary stream is closed at the end of the statement, so a
  // load() that follows reads the complete text.
  void put(const std::string& table, const std::string& text) {
    std::ofstream(assets_ / "Datas" / (table + ".json"), std::ios::binary) << text;
  }
  void remove(const std::string& table) { fs::remove(assets_ / "Datas" / (table + ".json")); }

  // Builds a new manager from the folder as it stands now, so put() and remove() must come before
  // it. If the constructor throws, data_ keeps its former value; if it succeeds, the former
  // manager is destroyed and references taken from it dangle.
  DataManager& load() {
    data_ = std::make_unique<DataManager>(assets_, random_, clock_);
    return *data_;
  }

  fs::path assets_;
  // The fixed seed makes the random draws repeat from run to run. This and the clock are declared
  // before data_, so the manager that was given them is destroyed first.
  Engine::Random random_{7};
  Engine::SimulatedClock clock_{*Engine::LocalTime::make(2026, 3, 1, 9, 0, 0)};
  std::unique_ptr<DataManager> data_;
};

// Turns a thrown standard exception into its message, so that a test can compare texts. The fixed
// answer at the end marks a call that did not throw, which lets a case also demand success.
template <class F>
std::string failure(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no failure)";
}

TEST_F(TablesData, ShippedTablesLoadAndHoldTheNumbersTheGameRelies) {
  DataManager& data = load();
  // Grouped tables: groups in order of their first row, a row's position is its level.
  ASSERT_NE(data.GetAdorns(100), nullptr);
  EXPECT_EQ(data.GetAllAdorns().begin()->key, "100");
  const auto& chairs = *data.GetAdorns(100);
  // The level is used as an index into the group's rows: size - 1 is the last valid one, while
  // size itself and -1 give null rather than reading outside the group.
  EXPECT_EQ(data.GetAdorn(100, static_cast<int>(chairs.size()) - 1), &chairs.back());
  EXPECT_EQ(data.GetAdorn(100, static_cast<int>(chairs.size())), nullptr);
  EXPECT_EQ(data.GetAdorn(100, -1), nullptr);
  EXPECT_EQ(data.GetAdorn(150, 0), nullptr);
  EXPECT_EQ(data.GetAdorns(150), nullptr);
  for (const auto& group : data.GetAllAdorns())
    for (std::size_t lv = 0; lv < group.value.size(); ++lv) EXPECT_EQ(group.value[lv].Level, static_cast<int>(lv));

  // The first task row carries the newest version for the whole table, so that row must stay
  // first.
  EXPECT_EQ(data.LastVersion(), data.GetAllMainTasks().front().MaxPatchVersion);
  // Achievements are kept whole and by group: the same rows both ways.
  std::size_t tiers = 0;
  // Adding up the group sizes shows that grouping neither drops a row nor holds one twice.
  for (const auto& group : data.GetAllAchieve()) tiers += group.value.size();
  EXPECT_EQ(data.AchieveLists().size(), tiers);
  ASSERT_NE(data.GetAchieves("200"), nullptr);
  EXPECT_EQ(data.GetAchieves("200")->front().Group, 200);

  // The fixed numbers of a new game: hairstyle 100 is owned, 200 and chair 100 fit the starting 200 silver.
  const Hair& owned = *data.GetHair(100, 0);
  EXPECT_EQ(owned.PrestigeClaim, -1);
  EXPECT_EQ(owned.OtherClaim, -1);
  EXPECT_EQ(data.GetHairs(100)->size(), 2u);
  // Both purchases are added together, because a new player must afford the two of them, not just
  // either one.
  EXPECT_LE(data.GetHair(200, 0)->UnlockCost + data.GetAdorn(100, 0)->NormalUnlockCost, 200);
  EXPECT_EQ(data.GetCustomer(100).UnlockHair, 100);
  EXPECT_EQ(data.GetAdvertise(1).PrestigeClaim, 0);
  EXPECT_EQ(data.GetAllAdvertise().size(), 4u);
  // Odds are percentages, and the sums count hundredths of a percent: 0.25 becomes 25, and the
  // full table must reach 10000. The cast drops a third decimal, so a cell of 0.255 would also
  // count as 25 and leave the sum short.
  int pray = 0, spiceOdds = 0;
  for (const Product& p : data.GetAllProducts()) pray += static_cast<int>(p.PrayOdd * 100.0f);
  for (const Spices& s : data.GetAllSpices()) spiceOdds += static_cast<int>(s.Odd * 100.0f);
  EXPECT_EQ(pray, 10000);
  EXPECT_EQ(spiceOdds, 10000);
  // This row has no recipe of its own; the lookup by spices falls back to it when no recipe
  // matches.
  EXPECT_EQ(data.GetPerfume(48).SpicesID, "-1");
  EXPECT_EQ(data.GetLetter(1).ProductClaim1, "200,1002,1004");
  // The four counts of a level must fill exactly twelve places, so raising one of them means
  // lowering another.
  for (const Sachet& s : data.GetAllSachets())
    EXPECT_EQ(s.NumSilver + s.NumGold + s.EmptyItem + s.NumSpicesMax, 12) << "level " << s.Level;

  // Every name key the rows show has an English text.
  std::vector<std::string> keys;
  // Only the first row of a group is sampled here, so a wrong name key on a higher level would not
  // show up in this test.
  for (const auto& g : data.GetAllAdorns()) keys.push_back(g.value.front().Name);
  for (const auto& g : data.GetAllHairs()) keys.push_back(g.value.front().Description);
  for (const Customer& c : data.GetAllCustomer()) keys.insert(keys.end(), {c.Name, c.SkillDesc});
  for (const auto& g : data.GetAllEmployees()) keys.insert(keys.end(), {g.value.front().Name, g.value.front().Dialog});
  for (const Language& l : data.Languages()) EXPECT_FALSE(l.English.empty()) << l.Key;
  for (const auto& b : data.bulletBubbles())
    for (const std::string& t : b.value) keys.push_back(t);
  // An unknown key comes back unchanged, so an answer that differs from the key proves that a text
  // was found.
  for (const std::string& key : keys) EXPECT_NE(data.GetLanguageTxt(key), key);
}

TEST_F(TablesData, CellsTakeNumbersAndTextsForEachOther) {
  // Each row bends the types in another way: a number held as text, a text held as a number,
  // blanks around a number, a null cell, a whole number written as 12.0 and a field the row type
  // does not know. The last row returns to group 100 after 200 has begun.
  put("Adorn",
      "[\n"
      R"({"Group": "100", "Level": 0, "NormalUnlockCost": "9000000000", "Name": 2700, "Unknown": [1, 2]},)"
      "\n"
      R"({"Group": 100, "Level": " 1 ", "Icon": null, "TipMax": 12.0},)"
      "\n"
      R"({"Group": 200, "Level": 0},)"
      "\n"
      R"({"Group": 100, "Level": 2})"
      "\n]");
  put("Product", R"([{"Group": 1005, "Level": -1, "PrayOdd": "0.25"}, {"Group": 100, "Level": 1, "PrayOdd": 99.75}])");
  put("Package", R"([{"ID": 0, "SellingPrice": "2.99", "GemsPirce": "15"}])");
  put("Language", R"([{"Key": "key_a", "English": 1.5}])");
  DataManager& data = load();
  const Adorn& first = *data.GetAdorn(100, 0);
  // The cost exceeds 2147483647, so this field has to be wider than 32 bits.
  EXPECT_EQ(first.NormalUnlockCost, 9000000000);
  EXPECT_EQ(first.Name, "2700");
  EXPECT_EQ(first.Icon, "");  // absent
  EXPECT_EQ(data.GetAdorn(100, 1)->Level, 1);
  EXPECT_EQ(data.GetAdorn(100, 1)->TipMax, 12);
  EXPECT_EQ(data.GetAdorn(100, 2)->Level, 2);  // the third row of 100 comes after 200 in the file
  std::vector<std::string> order;
  for (const auto& g : data.GetAllAdorns()) order.push_back(g.key + ":" + std::to_string(g.value.size()));
  // A group keeps the place of its first row and collects later ones: the late third row makes 100
  // three rows long without moving it behind 200.
  EXPECT_EQ(order, (std::vector<std::string>{"100:3", "200:1"}));
  EXPECT_FLOAT_EQ(data.GetAllProducts()[0].PrayOdd, 0.25f);
  EXPECT_DOUBLE_EQ(data.GetSellingPrice(0), 2.99);
  EXPECT_DOUBLE_EQ(data.GetGemsPirce(0), 15.0);
  EXPECT_EQ(data.GetLanguageTxt("key_a"), "1.5");
}

TEST(TablesFormat, AMalformedTableNamesTableLineRowAndField) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"[\n{\"ID\": 1},\n{\"ID\": 2, \"NormalUnlockCost\": \"12k\"}\n]",
       "Datas/Adorn.json:3: row 1, field 'NormalUnlockCost': expected a whole number"},
      {"[\n{\"ID\": 3000000000}\n]", "Datas/Adorn.json:2: row 0, field 'ID': expected a whole number from -2147483648"},
      {"[{\"ID\": 1}, {\"Level\": 1.5}]", "Datas/Adorn.json:1: row 1, field 'Level'"},
      {"[\n{\"ID\": 1},\n\n  {\"Icon\": {\"path\": \"a\"}}]",
       "Datas/Adorn.json:4: row 1, field 'Icon': expected a text"},
      {"[\n{\"ID\": 1},\n7\n]", "Datas/Adorn.json:3: row 1: expected a row object, found 7"},
      {"[\n{\"ID\": 1},\n{\"ID\": 2,}\n]", "Datas/Adorn.json:3: parse error at line 3, column 10: syntax error"},
      {"{\"ID\": 1}", "Datas/Adorn.json:1: expected a list of rows"},
      {"[{\"Group\": true}]", "Datas/Adorn.json:1: row 0, field 'Group'"},
  };
  for (const Case& c : cases) {
    const std::string what = failure([&] { Lumen::Tables::ParseTable<Adorn>(c.text, "Datas/Adorn.json"); });
    // The expected text only has to occur in the message, so a case may give just the place and
    // leave the wording after it free.
    EXPECT_NE(what.find(c.message), std::string::npos) << c.text << "\n  gave: " << what;
  }
  // The place is also available as separate values on the exception, so callers need not take the
  // message apart.
  try {
    Lumen::Tables::ParseTable<Adorn>("[{\"ID\": 1}, {\"ID\": \"x\"}]", "Datas/Adorn.json");
    FAIL();
  } catch (const TableFormatError& e) {
    EXPECT_EQ(e.file(), "Datas/Adorn.json");
    EXPECT_EQ(e.row(), 1);
    EXPECT_EQ(e.field(), "ID");
  }
}

TEST_F(TablesData, LoadingStopsAtAMissingOrBrokenTable) {
  // A table that is absent raises another exception type than one that is malformed, and the
  // message carries the bare table name without folder or extension.
  remove("Hair");
  try {
    load();
    FAIL();
  } catch (const NotFoundFilesException& e) {
    EXPECT_STREQ(e.what(), "'Hair'not found");
  }
  // A file holding nothing but white space counts as missing, not as a syntax error.
  put("Hair", "  \n ");
  EXPECT_EQ(failure([&] { load(); }), "'Hair'not found");

  // An empty list is acceptable for this table, so the next failure comes from the bubbles alone.
  put("Hair", "[]");
  put("BulletBubble", R"([{"Odds": 5, "Dailog1": "a"},
{"Odds": 5, "Dailog1": "b"}])");
  EXPECT_EQ(failure([&] { load(); }),
            "Datas/BulletBubble.json:2: row 1, field 'Odds': Odds 5 is used by an earlier row");
  put("BulletBubble", "[]");
  // This table may not be empty, unlike the two above: the last version is taken from its first
  // row.
  put("MainTask", "[]");
  EXPECT_NE(failure([&] { load(); }).find("Datas/MainTask.json:1: the table has no rows"), std::string::npos);
}

// What the readers later split or index by must hold its form when the table loads: the start stops there, naming
// the place, rather than a window failing on the cell later on.
TEST_F(TablesData, CompositeCellsAndWeightsAreCheckedAsTheTablesLoad) {
  struct Case {
    const char* table;
    const char* text;
    const char* message;  // empty: the table loads
  };
  // The cells fall into kinds: lists of whole numbers, exact pairs, and percentages. An empty
  // piece is refused both in the middle, as in 1,,2, and at the end, as in 200,1002, with its
  // trailing comma. The odds are bounded because they are later multiplied by 100 and turned into
  // an int, which 1e12 would overflow.
  const Case cases[] = {
      {"Employee", R"([{"Group": 100, "Level": 0, "UpdateCost": "0,2000"},
{"Group": 100, "Level": 1, "UpdateCost": "0;2000"}])",
       "Datas/Employee.json:2: row 1, field 'UpdateCost': expected whole numbers joined by commas, found '0;2000'"},
      {"EggBroken", R"([{"Level": 1, "RewardA": "0,5", "RewardB": "3"}])",
       "Datas/EggBroken.json:1: row 0, field 'RewardB': expected two numbers joined by a comma, found '3'"},
      {"Hair", R"([{"Group": 100, "Level": 0, "AdornClaim": "-1"}, {"Group": 100, "Level": 1, "AdornClaim": "abc"}])",
       "row 1, field 'AdornClaim': expected whole numbers joined by commas, found 'abc'"},
      {"Customer", R"([{"Group": 100, "UnlockAdorn": "900"}])",
       "row 0, field 'UnlockAdorn': expected two numbers joined by a comma (or -1 for none), found '900'"},
      {"Perfume", R"([{"ID": 48, "SpicesID": "1,,2"}])", "row 0, field 'SpicesID'"},
      {"Letter", R"([{"ID": 1, "ProductClaim2": "200,1002,"}])", "row 0, field 'ProductClaim2'"},
      {"GrowingPackage", R"([{"ID": 0, "Reward": "5000"}])", "row 0, field 'Reward'"},
      {"Signin", R"([{"ID": 1, "ItemAward": "1005"}])", "row 0, field 'ItemAward'"},
      {"MainTask", R"([{"ID": 0, "FinishedType": "one"}])", "row 0, field 'FinishedType'"},
      {"Product", R"([{"ID": 1, "PrayOdd": 1e12}])", "row 0, field 'PrayOdd': expected a percentage from 0 to 100"},
      {"Spices", R"([{"ID": 0, "Odd": -5}])", "row 0, field 'Odd': expected a percentage from 0 to 100, found -5"},
      // None, a left-out cell and a longer list than two are all fine.
      {"Customer", R"([{"Group": 100, "UnlockAdorn": "-1", "SkillVal": "x"}, {"Group": 300}])", ""},
      {"Employee", R"([{"Group": 100, "Level": 0, "UpdateCost": "0,2000,7"}, {"Group": 100, "Level": 1}])", ""},
  };
  for (const Case& c : cases) {
    put(c.table, c.text);
    const std::string what = failure([&] { load(); });
    // An empty expected message means the load has to succeed, so any failure text is itself the
    // fault.
    if (*c.message == 0)
      EXPECT_EQ(what, "(no failure)") << c.table << " " << c.text;
    else
      EXPECT_NE(what.find(c.message), std::string::npos) << c.table << " " << c.text << "\n  gave: " << what;
    // Puts the shipped table back, so that the next case has one altered table and its message
    // cannot come from this one. Overwriting must be asked for, since put() left a file of that
    // name.
    fs::copy_file(fs::path(LUMEN_SOURCE_DIR) / "assets" / "Datas" / (std::string(c.table) + ".json"),
                  assets_ / "Datas" / (std::string(c.table) + ".json"), fs::copy_options::overwrite_existing);
  }
}

TEST_F(TablesData, MissingRowsRaiseNotFoundKeyWithTheirMessages) {
  DataManager& data = load();
  // The messages are compared whole, so their uneven wording and spelling are part of what is
  // fixed here. For group 1999 the message says level -1 although 3 was asked: such special items
  // have a single row at level -1, and the level is replaced before the search. Group 100 keeps
  // the level it was given.
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] { data.GetSoundID("Bzzz"); }, "'Bzzz' not find in Sound.json"},
      {[&] { data.GetCustomer(77); }, "'77' not find in Customer.json"},
      {[&] { data.SpecialCustomerShowTime(77); }, "'77' not find in Customer.json"},
      {[&] { data.GetSpecialUnlockPrestige(77); }, "'77' not find in Customer.json"},
      {[&] { data.GetAdvertise(9); }, "'9' not find in Advertise.json"},
      {[&] { data.GetDailyTasks(99); }, "'99' not find in DailyTasks.json"},
      {[&] { data.GetMainTask(999); }, "'999' not find in MainTask.json"},
      {[&] { data.GetBulletBubble(4321); }, "'4321' not find in BulletBubble.json"},
      {[&] { data.GetAdvertising(100, 9); }, "'9' not find in advertising.json"},
      {[&] { data.GetIdleAppointmentTasks(555); },
       "'555' not find in <b><color=#d42517>AppointmentTask.json</color></b>"},
      {[&] { data.GetProduct(1999, 3); }, "group 1999 lv -1 not find in Product.json"},
      {[&] { data.GetProduct(100, 9); }, "group 100 lv 9 not find in Product.json"},
      {[&] { data.GetUnlockFunc(5); }, "ID 5 not found in UnLockFunc.json"},
      {[&] { data.GetLetter(0); }, "ID:0 not found in Letter.json"},
      {[&] { data.GetPerfume(49); }, "ID:49 not found in Prefume.json"},
      {[&] { data.GetSpices(99); }, "ID: 99not found in Spices.json"},
      {[&] { data.GetSachetBy(0); }, "The Sachet has not lv: 0"},
      {[&] { data.GetResPath("Moon"); }, "'Moon' not find in Resource.json"},
  };
  for (const auto& [call, message] : cases) {
    try {
      call();
      // Records the miss and carries on, so one silent lookup does not hide the cases after it. An
      // exception of another type is not caught here and ends the test as failed.
      ADD_FAILURE() << "no failure for " << message;
    } catch (const NotFoundKeyException& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
  // This lookup fails with a different exception type from those in the list, so a handler for
  // missing keys does not catch it.
  EXPECT_THROW(data.GetRewardByLevel(99), Engine::NullReferenceError);
  EXPECT_EQ(failure([&] { data.GetRewardByLevel(99); }), "not found the information in eggbroken.json on 99");
  // Lookups that may miss answer nothing instead.
  EXPECT_EQ(data.GetAppointmentTask(999), nullptr);
  // What stands for a miss depends on the return type: null for rows, an empty text for the name,
  // 0 for the number and -1 for the hours. A caller has to test for the value of the lookup it
  // uses.
  EXPECT_EQ(data.GetSignin(99), nullptr);
  EXPECT_EQ(data.GetCat(99), nullptr);
  EXPECT_EQ(data.GetCatName(99), "");
  EXPECT_EQ(data.GetGarden(99), nullptr);
  EXPECT_EQ(data.RandomNum2(99), 0.0);
  EXPECT_EQ(data.GetGrowingPackage(99), nullptr);
  EXPECT_EQ(data.GetNewYearAdorn(9999), nullptr);
  EXPECT_EQ(data.GetSalesmanTime(100, 1), -1.0f);
}

TEST_F(TablesData, KeyedLookupsFindTheFirstMatchingRow) {
  // The fixtures repeat a key on purpose, with rows that differ in another field, so the answer
  // shows which of the two was taken.
  put("Customer",
      R"([{"ID": 1, "Group": 100, "SkillVal": "-1"}, {"ID": 2, "Group": 100}, {"ID": 3, "Group": 300, "SkillVal": "20,40", "UnlockPrestige": 30}])");
  put("Decorations",
      R"([{"ID": 1, "Group": 112, "Name": "first"}, {"ID": 2, "Group": 112, "Name": "second"}, {"ID": 3, "Group": 5}])");
  put("Perfume", R"([{"ID": 3, "SpicesID": "1,2,3"}, {"ID": 4, "SpicesID": "1,2,3"}, {"ID": 48, "SpicesID": "-1"}])");
  put("BulletBubble",
      R"([{"Odds": 1, "TargetGroup": 600, "Dailog1": "a", "Dailog2": "b", "Dailog3": "c"}, {"Odds": 2, "TargetGroup": 600}])");
  put("AppointmentTask",
      R"([{"ID": 1, "Group": 900}, {"ID": 5, "Group": 100, "Name": "first"}, {"ID": 5, "Group": 900, "Name": "second"}])");
  DataManager& data = load();
  EXPECT_EQ(data.GetCustomer(100).ID, 1);
  EXPECT_EQ(data.GetSpecialUnlockPrestige(300), 30);
  EXPECT_EQ(data.GetNewYearAdorn(112)->Name, "first");
  EXPECT_EQ(data.newYearAdornBeans().size(), 2u);
  EXPECT_EQ(data.GetPerfumeFromSpices("1,2,3").ID, 3);
  EXPECT_EQ(data.GetPerfumeFromSpices("3,2,1").ID, 48);  // another order is another recipe
  EXPECT_EQ(data.GetBulletBubbleOdds(600), 1);
  // With no bubble aimed at the group, the argument itself comes back, so 7 and -1 pass through
  // unchanged.
  EXPECT_EQ(data.GetBulletBubbleOdds(7), 7);
  EXPECT_EQ(data.GetBulletBubbleOdds(-1), -1);
  // Groups in order of first appearance: group 900 comes first, so its task 5 is not the one found.
  EXPECT_EQ(data.GetAppointmentTask(5)->Name, "second");

  std::set<std::string> seen;
  // Sixty draws are ample for three lines to turn up, and the fixed seed keeps the outcome the
  // same on each run.
  for (int i = 0; i < 60; ++i) seen.insert(data.GetBulletBubbleStr(1));
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
  std::set<int> waits;
  // Both ends of the pair belong to the range: 20 to 40 gives 21 different waits. The set is
  // sorted, so its first and last elements are the extremes.
  for (int i = 0; i < 400; ++i) waits.insert(data.SpecialCustomerShowTime(300));
  EXPECT_EQ(*waits.begin(), 20);
  EXPECT_EQ(*waits.rbegin(), 40);
  EXPECT_EQ(waits.size(), 21u);
  // The value -1 passes when the table loads and fails only when a wait is asked for, so callers
  // must not ask for a customer without a pair.
  EXPECT_EQ(failure([&] { data.SpecialCustomerShowTime(100); }),
            "Datas/Customer.json, group 100, field 'SkillVal': expected two numbers joined by a comma, found '-1'");
}

TEST_F(TablesData, WeightedDrawsWalkTheTableInOrder) {
  // The draw is compared with a running sum of hundredths of a percent. The first product covers 0
  // to 25 and the second 26 to 25 + 9975 = 10000, so a draw equal to the sum still belongs to the
  // row.
  put("Product", R"([{"ID": 1, "PrayOdd": 0.25}, {"ID": 2, "PrayOdd": 99.75}])");
  put("Spices", R"([{"ID": 0, "Odd": 30}, {"ID": 1, "Odd": 40}])");
  DataManager& data = load();
  // With a single argument GetProduct takes a draw, not an ID; the form with two arguments looks
  // up group and level.
  for (int odd : {0, 25}) EXPECT_EQ(data.GetProduct(odd)->ID, 1) << odd;
  for (int odd : {26, 5000, 10000}) EXPECT_EQ(data.GetProduct(odd)->ID, 2) << odd;
  EXPECT_EQ(data.GetProduct(10001), nullptr);
  // The sums here are 3000 and 7000. A draw beyond them falls back to the first spice, where the
  // product draw gives null instead.
  EXPECT_EQ(data.GetSpicesOdd(3000).ID, 0);
  EXPECT_EQ(data.GetSpicesOdd(3001).ID, 1);
  EXPECT_EQ(data.GetSpicesOdd(9999).ID, 0);  // past the weights: the first spice
}

TEST_F(TablesData, ProductsSpecialItemsAndFilters) {
  // Small tables for the filters, so each answer is plain to see.
  put("Hair", R"([{"Group": 100, "Level": 0, "Quality": 1}, {"Group": 100, "Level": 1, "Quality": 4},
                  {"Group": 200, "Level": 0, "Quality": 4}, {"Group": 300, "Level": 0, "Quality": 1}])");
  put("Spices", R"([{"ID": 0, "Level": 1, "Odd": 50}, {"ID": 1, "Level": 2, "Odd": 25},
                    {"ID": 2, "Level": 1, "Odd": 25}])");
  put("MainTask", R"([{"ID": 0, "PatchV": 1, "MaxPatchVersion": 3}, {"ID": 1, "PatchV": 2}, {"ID": 2, "PatchV": 2},
                      {"ID": 3, "PatchV": 3}])");
  put("EggBroken",
      R"([{"Level": 1, "HasBoom": 0, "RewardA": "0,5", "RewardB": "0,8", "RewardC": "3,1", "RewardD": "3,2"},
                       {"Level": 2, "HasBoom": 1, "RewardA": "0,10", "RewardB": "0,16", "RewardC": "3,2", "RewardD": "3,4"}])");
  DataManager& data = load();
  // A special item answers with its one row at level -1 whatever level is asked, while group 100
  // is matched by level.
  EXPECT_EQ(data.GetProduct(1005, 3).Level, -1);
  EXPECT_EQ(data.GetProduct(100, 2).Level, 2);
  EXPECT_EQ(data.GetHairGroupBy(DataManager::HairQuality::GREEN), (std::vector<int>{100, 300}));
  EXPECT_EQ(data.GetHairGroupBy(DataManager::HairQuality::GOLD), std::vector<int>{200});
  EXPECT_EQ(data.GetHairGroupBy(DataManager::HairQuality::BLUE), std::vector<int>{});
  std::vector<int> level1;
  for (const Spices* s : data.GetSpicesBySachetLv(1)) level1.push_back(s->ID);
  EXPECT_EQ(level1, (std::vector<int>{0, 2}));
  // Only tasks of versions strictly below the argument count: for 2 that is the single task of
  // version 1, for 3 it adds the two of version 2 but not the task of version 3 itself.
  EXPECT_EQ(data.GetAllPreviousTask(2).size(), 1u);
  EXPECT_EQ(data.GetAllPreviousTask(3).size(), 3u);
  // The four reward cells come back in the order A to D, each split into a pair, so 3,2 becomes
  // {3, 2}.
  EXPECT_EQ(data.GetRewardByLevel(2), (std::vector<DataManager::RewardStruct>{{0, 10}, {0, 16}, {3, 2}, {3, 4}}));
  EXPECT_FALSE(data.GetHasBoom(1));
  EXPECT_TRUE(data.GetHasBoom(2));
  // From here on most lookups read shipped tables that this test did not replace, so a change to
  // the game's numbers has to be repeated here.
  EXPECT_EQ(data.GetEmployeeUpdateCost(100, 1), (std::pair<int, int>{0, 2000}));
  EXPECT_EQ(data.GetGrowingPackageReward(0), (std::pair<int, int>{5000, 50}));
  EXPECT_EQ(data.GetSoundID("BtnClick"), 1);
  EXPECT_EQ(data.GetResPath("Gold"), "ui/icon_gold");
  EXPECT_EQ(data.GetLimitTime(0), 48);
  EXPECT_EQ(data.RandomNum1(1), 70.0);
  for (int i = 0; i < 50; ++i) {
    // The time is drawn anew on each call, so only its bounds can be checked.
    const float hours = data.GetSalesmanTime(800, 0);
    EXPECT_GE(hours, 4.0f);
    EXPECT_LE(hours, 6.0f);
  }
}

TEST_F(TablesData, DailyTasksOfferedByLoginDay) {
  // On login day 3 the rows for days 1 to 3 qualify and the one for day 4 does not. The row with
  // -1 is left out as well, and so is the last row, although its day 1 would fit.
  put("DailyTasks", R"([{"ID": 1, "DayofNum": 1}, {"ID": 2, "DayofNum": 2}, {"ID": 3, "DayofNum": -1},
{"ID": 4, "DayofNum": 3}, {"ID": 5, "DayofNum": 4}, {"ID": 6, "DayofNum": 1}])");
  DataManager& data = load();
  DataManager::PlayerFacts facts;
  facts.loginDays = [] { return 3; };
  data.SetPlayer(facts);
  std::vector<int> ids;
  for (const DailyTasks* t : data.GetAllCanUseDailysExLast()) ids.push_back(t->ID);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 4}));
}

TEST_F(TablesData, AppointmentTasksComeOncePerGroupEveryTenMinutes) {
  // The odds of 100 and 0 make the roll certain either way, so the outcome depends only on
  // prestige, taken tasks and time.
  put("AppointmentTask",
      R"([{"ID": 1, "Group": 300, "Odd": 100, "NeedPrestige": 50}, {"ID": 2, "Group": 300, "Odd": 100, "NeedPrestige": 10},
{"ID": 3, "Group": 400, "Odd": 0}])");
  DataManager& data = load();
  std::set<int> taken;
  DataManager::PlayerFacts facts;
  facts.prestige = [] { return std::int64_t{20}; };
  // The set is captured by reference, so an ID inserted later is seen by the manager without
  // another SetPlayer call.
  facts.appointmentTaken = [&](int id) { return taken.contains(id); };
  data.SetPlayer(facts);

  EXPECT_EQ(data.GetIdleAppointmentTasks(300).size(), 1u);  // task 1 needs more prestige
  const AppointmentTask* first = data.PickAppointmentTask(300);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ID, 2);
  clock_.advance(std::chrono::minutes(5));
  EXPECT_EQ(data.PickAppointmentTask(300), nullptr);
  // Two steps of five minutes make exactly ten since the first pick, and that is already enough
  // for the group to offer its task again.
  clock_.advance(std::chrono::minutes(5));
  EXPECT_EQ(data.PickAppointmentTask(300), first);
  // The clock set back an hour: the memory of the last task does not stop the group for that hour.
  clock_.advance(-std::chrono::hours(1));
  EXPECT_EQ(data.PickAppointmentTask(300), first);
  // The pick after the clock went back stored the new, earlier time, so the ten minutes now run
  // from there and one minute later the group is silent.
  clock_.advance(std::chrono::minutes(1));
  EXPECT_EQ(data.PickAppointmentTask(300), nullptr);
  taken.insert(2);
  // Twenty minutes clear the waiting time, which leaves the taken task as the only reason for the
  // null.
  clock_.advance(std::chrono::minutes(20));
  EXPECT_EQ(data.PickAppointmentTask(300), nullptr);  // nothing idle
  EXPECT_EQ(data.PickAppointmentTask(400), nullptr);  // its roll never passes
  EXPECT_EQ(data.PickAppointmentTask(555), nullptr);  // no tasks: no failure either
  // Three successful picks from group 300 leave one record, which is renewed rather than added to.
  // The groups that gave nothing leave none.
  EXPECT_EQ(data.AppointmentTaskRecords().size(), 1u);
}

TEST_F(TablesData, AuctionPricesAreDistinctAndRaisedByTheStand) {
  put("Perfume",
      R"([{"ID": 1, "PriceMin": 100, "PriceMax": 102}, {"ID": 2, "PriceMin": 100, "PriceMax": 200}, {"ID": 48}])");
  DataManager& data = load();
  // The lower price can be drawn and the upper one cannot, so 100 to 102 offers just 100 and 101.
  // A draw for distinct prices must therefore stop when the range is used up. No player facts are
  // set yet, so nothing is raised.
  auto [narrow, top] = data.GetRandomPrice(1, 0);
  EXPECT_EQ(narrow, (std::vector<int>{100, 101}));  // three asked, only two exist
  EXPECT_EQ(top, 101);

  DataManager::PlayerFacts facts;
  // Ten percent on top moves the range of 100 to 200 up to 110 to 220. The upper end stays
  // excluded: the highest base price of 199 gives about 218.9.
  facts.adornLevel = [](int group) { return group == 3800 ? 2 : 0; };  // AuctiontPer 10
  data.SetPlayer(facts);
  for (int i = 0; i < 20; ++i) {
    auto [prices, highest] = data.GetRandomPrice(2, 0);
    ASSERT_GE(prices.size(), 3u);
    ASSERT_LE(prices.size(), 5u);
    EXPECT_GE(prices.front(), 110);
    EXPECT_LT(highest, 220);
    EXPECT_EQ(highest, prices.back());
    EXPECT_TRUE(std::is_sorted(prices.begin(), prices.end()));
  }
  // When the second argument has no prices to offer, the answer is a list holding only -1, not an
  // empty list, so its front and back can still be read.
  auto [none, noneTop] = data.GetRandomPrice(1, 7);
  EXPECT_EQ(none, std::vector<int>{-1});
  EXPECT_EQ(noneTop, -1);
}

TEST_F(TablesData, TextsComeInTheCurrentLanguageOrPassThrough) {
  // The key appears twice with different English texts, and the first row must win, so Second may
  // not appear in any answer.
  put("Language",
      R"([{"Key": "key_hi", "English": "Hello", "French": "Bonjour", "German": "Hallo", "Indonesian": "Halo",
"Portuguese": "Olá", "Russian": "Привет", "Spanish": "Hola", "Thai": "สวัสดี", "Turkish": "Merhaba", "Vietnamese": "Xin chào",
"ChineseSimplified": "你好", "ChineseTraditional": "你好呀"},
{"Key": "key_hi", "English": "Second"}, {"Key": "key_blank", "English": "Blank"}])");
  DataManager& data = load();
  // The last four codes have no column of their own and fall back to English.
  const std::pair<int, const char*> cases[] = {{14, "Bonjour"},  {15, "Hallo"}, {20, "Halo"},   {28, "Olá"},
                                               {30, "Привет"},   {34, "Hola"},  {36, "สวัสดี"},   {37, "Merhaba"},
                                               {39, "Xin chào"}, {40, "你好"},  {41, "你好呀"}, {10, "Hello"},
                                               {6, "Hello"},     {22, "Hello"}, {42, "Hello"}};
  for (auto [language, text] : cases) EXPECT_EQ(data.GetLanguageTxt("key_hi", language), text) << language;
  EXPECT_EQ(data.GetLanguageTxt("key_blank", 14), "");  // a blank cell is not filled from English
  // Keys are matched exactly, without trimming, and whatever is not found is returned as it came.
  // That lets plain text such as 1500 go through the same call.
  EXPECT_EQ(data.GetLanguageTxt("key_hi "), "key_hi ");
  EXPECT_EQ(data.GetLanguageTxt("1500"), "1500");

  // Without a language argument the manager asks the player callback on each call, so changing the
  // variable takes effect at once, with no reload and no second SetPlayer.
  int language = 10;
  DataManager::PlayerFacts facts;
  facts.language = [&] { return language; };
  data.SetPlayer(facts);
  EXPECT_EQ(data.GetLanguageTxt("key_hi"), "Hello");
  language = 15;
  EXPECT_EQ(data.GetLanguageTxt("key_hi"), "Hallo");
}

}  // namespace
