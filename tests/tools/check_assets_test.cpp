// The content check on a small consistent fixture (tests/tools/check_assets_fixture): clean it passes; each case
// breaks it in one place and the check names that table, row and field.
#include "check_assets.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../engine/screen_fixture.hpp"

using namespace Lumen::Drive;
namespace fs = std::filesystem;

namespace {

// Returns the whole file as one string. A file that cannot be opened gives an empty string rather
// than an error, and replace() below turns that into false, because the wanted text is not found
// in it.
std::string read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  // Streaming the buffer copies the bytes as they are, line breaks and spacing included, which the
  // exact text searches below depend on.
  s << in.rdbuf();
  return s.str();
}

// The language columns of Language.json, spelled as the table's field names. The AssetsCopy
// constructor writes one cell per name into each row it adds, so a language missing here would be
// missing from those rows.
const char* const kLanguages[] = {
    "ChineseSimplified", "English", "ChineseTraditional", "Indonesian", "Thai", "Vietnamese", "French", "German",
    "Spanish",           "Turkish", "Portuguese",         "Russian"};

// The fixture in the source tree. It serves as the source of the copies, and the edits are made in
// the copies, so one case cannot disturb another.
fs::path fixture() { return fs::path(Lumen::Engine::Testing::sourceDir()) / "tests/tools/check_assets_fixture/assets"; }

// A copy of the fixture that a case may break. The keys the game formats are added to its language table (in every
// language), so the fixture stays whole as that list grows.
class AssetsCopy {
 public:
  // Builds the copy in a folder named after the test and the process id, so test processes running
  // side by side do not share one. Inside one process the name alone tells copies apart: two that
  // live at the same time need different names, as "circle" and "circle-mail" have.
  explicit AssetsCopy(const std::string& name)
      : root_(fs::temp_directory_path() / ("lumen-check-assets-" + name + "-" + std::to_string(getpid()))) {
    // Clears what a killed run with the same process id may have left behind. The copy below does
    // not overwrite, so a leftover file would make it throw. Removing a folder that does not exist
    // does nothing.
    fs::remove_all(root_);
    // Recursive, because the tables, layouts and skeletons sit in subfolders that a plain copy
    // would leave out.
    fs::copy(fixture(), root_, fs::copy_options::recursive);
    fs::path language = root_ / "Datas/Language.json";
    // The text stays as it was read while the loop gathers the new rows separately, so each search
    // looks at the fixture's own rows.
    std::string text = read(language), rows;
    // Counts up with each added row, so the added rows do not share an ID among themselves.
    int id = 10000;
    // Each entry pairs a language key with the number of values its callers pass, which is the
    // number of placeholders the added text needs.
    for (const auto& [key, count] : formattedKeys()) {
      // Skips a key the fixture already has, since a second row with the same key is itself a
      // problem the check reports. The closing quote keeps a short key from matching a longer one
      // that starts the same way. The match relies on the fixture writing one space after the
      // colon.
      if (text.find("\"Key\": \"" + key + "\"") != std::string::npos) continue;
      std::string english;
      // Builds one placeholder per value: a count of 2 gives "{0} {1} ", and the "x" added below
      // makes the cell "{0} {1} x". With a count of 0 the cell is still "x", so it is not blank.
      for (int i = 0; i < count; ++i) english += "{" + std::to_string(i) + "} ";
      // The comma comes first because the new row follows one that is already in the array.
      rows += ",\n{\"ID\": " + std::to_string(id++) + ", \"Key\": \"" + key + "\"";
      // The same text goes into all the columns, so placeholders and markup cannot differ from the
      // English.
      for (const char* column : kLanguages) rows += std::string(", \"") + column + "\": \"" + english + "x\"";
      rows += "}";
    }
    // The last closing brace ends the table's last row, so the new rows land after it and before
    // the closing bracket. Putting them at the end keeps the row numbers of the fixture's own
    // rows, which the expected messages quote, for example row 121 for key_goto. When no key was
    // missing, the inserted text is empty.
    text.insert(text.rfind("}") + 1, rows);
    // The unnamed stream closes at the end of this statement, so the table is fully written before
    // a check reads it.
    std::ofstream(language) << text;
  }
  // Deletes the folder when the copy goes out of scope, which also happens when a failed ASSERT
  // leaves the test early.
  ~AssetsCopy() { fs::remove_all(root_); }
  // The reference is good for as long as the copy lives; the folder behind it goes at the same
  // moment.
  const fs::path& root() const { return root_; }

  // Replaces the first `from` in the file at or after `after`; false when the file has no such text.
  bool replace(const std::string& file, const std::string& from, const std::string& to, const std::string& after = "") {
    // The file is given relative to the assets folder, as in "Datas/Hair.json".
    fs::path path = root_ / file;
    std::string text = read(path);
    // An empty `after` is found at position 0, so the search then covers the whole file.
    auto at = text.find(after);
    // The second search starts where `after` begins, not where it ends. It is skipped when `after`
    // was not found, so a missing anchor returns false instead of changing some other row.
    if (at != std::string::npos) at = text.find(from, at);
    if (at == std::string::npos) return false;
    // Changes this one occurrence and leaves later ones alone. Replacements add up: a second call
    // on the same copy works on the text the first one left.
    text.replace(at, from.size(), to);
    std::ofstream(path) << text;
    return true;
  }

 private:
  // The folder this object made. Both the constructor and the destructor delete it with all it
  // holds, so it must stay a path that belongs to this object alone.
  fs::path root_;
};

// Puts the problems one to a line in the order the check returned them, each line ending in a line
// break. A test that compares this whole string therefore holds the check to its order as well. No
// problems give an empty string.
std::string joined(const std::vector<AssetProblem>& problems) {
  std::string s;
  for (const auto& p : problems) s += p.text() + "\n";
  return s;
}

}  // namespace

// The baseline for the other tests: if the untouched copy had a problem of its own, a message
// found after an edit would prove less about that edit.
TEST(CheckAssets, TheFixturePassesWithASummaryAndTheFamiliesItCouldNotCheck) {
  AssetsCopy copy("clean");
  std::ostringstream out, err;
  // On failure the error stream is printed too, because it lists the problems behind the exit
  // code.
  EXPECT_EQ(runCheckAssets(copy.root(), out, err), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_NE(out.str().find("are consistent"), std::string::npos) << out.str();
  // The fixture's resource list holds quality frames and no hairstyle icons: the first are checked, the second not.
  EXPECT_NE(out.str().find("not checked yet, for want of art: hairstyle icons (Hair groups), product icons"),
            std::string::npos)
      << out.str();
  EXPECT_EQ(out.str().find("quality frames"), std::string::npos) << out.str();
}

// Table-driven: each entry makes one text edit in a new copy and names one message that must come
// out of it. An edit may break several rules at once, so two entries can share the same edit and
// expect different messages, as renaming the sound "Gold" to "Golden" does. To cover a new rule,
// add an entry whose `from` occurs in the fixture.
TEST(CheckAssets, NamesTableRowAndFieldOfEachBrokenRule) {
  struct Case {
    const char* file;  // under the assets folder
    // Raw file text, matched character for character, so quotes and spacing must be as the fixture
    // has them.
    const char* from;
    const char* to;
    // Needed where the same cell text stands in several rows. With "Group": 300 as the anchor, the
    // change to "LetterClaim": -1 in Hair.json lands in row 5 and not in the first row that has
    // such a cell.
    const char* after;    // the replacement starts looking here
    // Rows are counted from 1, whatever their ID: the MainTask.json row with ID 1 is row 2. For
    // buildings, hairstyles and employees the level in brackets is the cell's value, while the
    // wording names the level that row leads to. The Adorn.json row with Level 1 is thus reported
    // as "building 100 level 2".
    const char* message;  // one of the problems reads exactly this
  };
  // clang-format off
  const Case cases[] = {
    // References to missing rows and keys.
    {"Datas/Adorn.json", "\"Name\": \"key_adorn_100\"", "\"Name\": \"key_gone\"", "",
     "Adorn.json row 1 (Group 100, Level 0) field Name: language key \"key_gone\" is not in Language.json"},
    {"Datas/Product.json", "\"GetMethod\": \"key_get_pool\"", "\"GetMethod\": \"key_get_pool,key_nowhere\"", "",
     "Product.json row 1 (ID 1) field GetMethod: language key \"key_nowhere\" is not in Language.json"},
    {"Datas/Spices.json", "\"SpicesShoot\": \"key_spice_shoot\"", "\"SpicesShoot\": \"key_sprout\"", "",
     "Spices.json row 1 (ID 0) field SpicesShoot: language key \"key_sprout\" is not in Language.json"},
    {"Datas/Adorn.json", "\"HairClaim\": -1", "\"HairClaim\": 4500", "",
     "Adorn.json row 1 (Group 100, Level 0) field HairClaim: hairstyle group 4500 does not exist"},
    {"Datas/Adorn.json", "\"ItemGroup\": 100", "\"ItemGroup\": 700", "",
     "Adorn.json row 6 (Group 2700, Level 0) field ItemGroup: product group 700 does not exist"},
    {"Datas/Customer.json", "\"UnlockAdorn\": \"200,1\"", "\"UnlockAdorn\": \"200,5\"", "",
     "Customer.json row 9 (ID 9) field UnlockAdorn: building group 200 never reaches level 5 (its top level is 1)"},
    {"Datas/Customer.json", "\"UnlockAdvertise\": 2", "\"UnlockAdvertise\": 7", "",
     "Customer.json row 9 (ID 9) field UnlockAdvertise: promotion level 7 does not exist"},
    {"Datas/Advertise.json", "\"NPC\": \"100,900\"", "\"NPC\": \"100,950\"", "",
     "Advertise.json row 2 (ID 2) field NPC: customer group 950 does not exist"},
    {"Datas/Employee.json", "\"Unlock\": 200", "\"Unlock\": 4500", "",
     "Employee.json row 15 (Group 800, Level 0) field Unlock: building group 4500 does not exist"},
    {"Datas/MainTask.json", "\"Finished\": \"200,1\"", "\"Finished\": \"250,1\"", "",
     "MainTask.json row 2 (ID 1) field Finished: hairstyle group 250 does not exist"},
    {"Datas/MainTask.json", "\"FinishedType\": \"3\"", "\"FinishedType\": \"9\"", "",
     "MainTask.json row 5 (ID 4) field FinishedType: \"9\" is not a task kind (1-8)"},
    {"Datas/Achieve.json", "\"OtherGroup\": 100", "\"OtherGroup\": 150", "",
     "Achieve.json row 13 (ID 1401) field OtherGroup: building group 150 does not exist"},
    {"Datas/DailyTasks.json", "\"Npc\": 100", "\"Npc\": 150", "",
     "DailyTasks.json row 2 (ID 2) field Npc: customer group 150 does not exist"},
    {"Datas/Signin.json", "\"ItemAward\": \"1005,1\"", "\"ItemAward\": \"1006,1\"", "",
     "Signin.json row 4 (ID 3) field ItemAward: product group 1006 does not exist"},
    {"Datas/Signin.json", "\"DecorationsAward\": 112", "\"DecorationsAward\": 120", "",
     "Signin.json row 7 (ID 6) field DecorationsAward: decoration group 120 does not exist"},
    {"Datas/Signin.json", "\"DecorationsAward\": 112", "\"DecorationsAward\": 113", "",
     "Decorations.json row 1 (Group 112) field GetCondition: is earned by signing in (GetCondition 1), but no sign-in day gives it"},
    {"Datas/Letter.json", "\"ProductClaim2\": \"-1\"", "\"ProductClaim2\": \"1009\"", "\"ID\": 2,",
     "Letter.json row 2 (ID 2) field ProductClaim2: product group 1009 does not exist"},
    {"Datas/AppointmentTask.json", "\"Group\": 100", "\"Group\": 150", "",
     "AppointmentTask.json row 1 (Group 150, ID 1) field Group: customer group 150 does not exist"},
    {"Datas/BulletBubble.json", "\"TargetGroup\": 2700", "\"TargetGroup\": 2800", "",
     "BulletBubble.json row 11 (ID 11) field TargetGroup: building group 2800 does not exist"},
    {"Datas/NPCBubble.json", "\"Group\": -1", "\"Group\": 950", "",
     "NPCBubble.json row 1 (ID 1) field Group: customer group 950 does not exist"},
    // Gaps in levels and ids, and tables of a fixed size. (A composite cell short of its numbers already stops the
    // tables from loading.)
    {"Datas/Adorn.json", "\"Group\": 100, \"Level\": 1", "\"Group\": 100, \"Level\": 2", "",
     "Adorn.json row 2 (Group 100, Level 2) field Level: level 2 where level 1 is due"},
    {"Datas/Hair.json", "\"Group\": 200,", "\"Group\": 250,", "",
     "Hair.json row 3 (Group 250, Level 0) field Group: group 250 where group 200 is due"},
    {"Datas/Advertising.json", "\"Level\": 1", "\"Level\": 0", "\"Group\": 300",
     "Advertising.json row 4 (Group 300, Level 0) field Level: level 0 where level 1 is due"},
    {"Datas/Spices.json", "\"ID\": 1,", "\"ID\": 2,", "",
     "Spices.json row 2 (ID 2) field ID: ID 2 where 1 is due"},
    {"Datas/Cats.json", ",\n{\"ID\": 9, \"Name\": \"key_cat_9\", \"Food\": \"key_cat_food\", \"Info\": \"key_cat_info\"}", "", "",
     "Cats.json field ID: 9 rows where ID 0 to 9 are due"},
    // Weights, recipes and sachet deals.
    {"Datas/Spices.json", "\"Odd\": 10", "\"Odd\": 15", "",
     "Spices.json field Odd: weights add up to 105, not 100"},
    {"Datas/Garden.json", "\"RandomNum3\": 10", "\"RandomNum3\": 5", "",
     "Garden.json row 1 (ID 1) field RandomNum1, RandomNum2, RandomNum3: chances add up to 95, not 100"},
    {"Datas/Perfume.json", "\"SpicesID\": \"0,1,3\"", "\"SpicesID\": \"0,1,2\"", "",
     "Perfume.json row 2 (ID 1) field SpicesID: recipe \"0,1,2\" is already perfume 0's"},
    {"Datas/Perfume.json", "\"SpicesID\": \"0,1,3\"", "\"SpicesID\": \"0,1,1\"", "",
     "Perfume.json row 2 (ID 1) field SpicesID: recipe \"0,1,1\" is not three different spices"},
    {"Datas/Sachet.json", "\"EmptyItem\": 2", "\"EmptyItem\": 1", "",
     "Sachet.json row 1 (ID 1) field NumSilver, NumGold, EmptyItem, NumSpicesMin/Max: 5 silver + 2 gold + 1 empty + 3 spice bags make 11, not 12"},
    {"Datas/Spices.json", "\"Level\": 6", "\"Level\": 5", "",
     "Sachet.json row 6 (ID 6) field Level: level 6 deals spice bags, but no spice has Level 6"},
    {"Datas/NPCBubble.json", "\"Probability\": 50", "\"Probability\": 150", "",
     "NPCBubble.json row 1 (ID 1) field Probability: chance 150 is not 0-100"},
    // Placeholders that no caller fills.
    {"Datas/Language.json", "\"English\": \"Goto\"", "\"English\": \"Go to {0}\"", "",
     "Language.json row 121 (Key key_goto) field English: holds {0}, but no caller formats this key"},
    {"Datas/Language.json", "\"English\": \"{0} more adverts\"", "\"English\": \"{0} of {1:N0} adverts\"", "",
     "Language.json row 90 (Key key_buff_d3) field English: holds {1}, but its callers pass only 1 value"},
    {"Datas/Language.json", "\"Key\": \"key_goto\"", "\"Key\": \"key_buff_d1\"", "",
     "Language.json row 121 (Key key_buff_d1) field Key: key \"key_buff_d1\" is already row 88"},
    // Language cells: blank ones, placeholders and markup that are not the English's, characters no font has.
    {"Datas/Language.json", "\"Thai\": \"Goto\"", "\"Thai\": \"\"", "\"key_goto\"",
     "Language.json row 121 (Key key_goto) field Thai: no Thai text"},
    {"Datas/Language.json", "\"Russian\": \"Goto\"", "\"Russian\": \" \\u3000\\t\"", "\"key_goto\"",
     "Language.json row 121 (Key key_goto) field Russian: no Russian text, only blanks"},
    {"Datas/Language.json", "\"English\": \"Goto\"", "\"English\": \"\"", "\"key_goto\"",
     "Language.json row 121 (Key key_goto) field English: no English text"},
    {"Datas/Language.json", "\"French\": \"Every <color=#3A8F3A>{0} s</color> a guest, for {1} minutes\"",
     "\"French\": \"Toutes les <color=#3A8F3A>{0} s</color>, un client\"", "\"key_buff_d2\"",
     "Language.json row 89 (Key key_buff_d2) field French: placeholders differ from the English: misses {1}"},
    {"Datas/Language.json", "\"Spanish\": \"Every <color=#3A8F3A>{0} s</color> a guest, for {1} minutes\"",
     "\"Spanish\": \"Cada <color=#3A8F3A>{0} s</color> un cliente, durante {1} min ({1}, {2})\"", "\"key_buff_d2\"",
     "Language.json row 89 (Key key_buff_d2) field Spanish: placeholders differ from the English: has an extra {1}, {2}"},
    {"Datas/Language.json", "\"Turkish\": \"Every <color=#3A8F3A>{0} s</color> a guest, for {1} minutes\"",
     "\"Turkish\": \"Her <color=#3A8F3A>{0} sn</color> bir misafir, {1:N0} dakika\"", "\"key_buff_d2\"",
     "Language.json row 89 (Key key_buff_d2) field Turkish: placeholders differ from the English: misses {1}; has an extra {1:N0}"},
    {"Datas/Language.json", "\"Indonesian\": \"Every <color=#3A8F3A>{0} s</color> a guest, for {1} minutes\"",
     "\"Indonesian\": \"Setiap {0} dtk satu tamu, selama {1} menit\"", "\"key_buff_d2\"",
     "Language.json row 89 (Key key_buff_d2) field Indonesian: markup differs from the English: misses <color=#3a8f3a>, </color>"},
    {"Datas/Language.json", "\"Vietnamese\": \"Every <color=#3A8F3A>{0} s</color> a guest, for {1} minutes\"",
     "\"Vietnamese\": \"Mỗi <color=#3A8F3A>{0} giây</color> một khách, trong <b>{1}</b> phút\"", "\"key_buff_d2\"",
     "Language.json row 89 (Key key_buff_d2) field Vietnamese: markup differs from the English: has an extra <b>, </b>"},
    {"Datas/Language.json", "\"Portuguese\": \"Every <color=#3A8F3A>{0} s</color> a guest, for {1} minutes\"",
     "\"Portuguese\": \"A cada <color=#ff0000>{0} s</color> um cliente, por {1} minutos\"", "\"key_buff_d2\"",
     "Language.json row 89 (Key key_buff_d2) field Portuguese: markup differs from the English: misses <color=#3a8f3a>; has an extra <color=#ff0000>"},
    {"Datas/Language.json", "\"French\": \"Goto\"", "\"French\": \"Aller \\ud83d\\ude00 \\udbff\\udfff\"", "\"key_goto\"",
     "Language.json row 121 (Key key_goto) field French: U+1F600 \"\U0001F600\" is in none of the fonts"},
    {"Datas/Language.json", "\"German\": \"Goto\"", "\"German\": \"Gehe \\udbff\\udfff\"", "\"key_goto\"",
     "Language.json row 121 (Key key_goto) field German: U+10FFFF \"\U0010FFFF\" is in none of the fonts"},
    // Requirements that can never be met.
    {"Datas/Hair.json", "\"AdornClaim\": \"100,1\"", "\"AdornClaim\": \"100,40\"", "",
     "Hair.json row 5 (Group 300, Level 0) field AdornClaim: building group 100 never reaches level 40 (its top level is 2)"},
    {"Datas/GrowingPackage.json", "\"PrestigeClaim\": 10", "\"PrestigeClaim\": 9999", "",
     "GrowingPackage.json row 2 (ID 1) field PrestigeClaim: prestige 9999 is never reached: all that can be built, hired and received grants 36"},
    {"Datas/Adorn.json", "\"PrestigeClaim\": 10", "\"PrestigeClaim\": 60", "",
     "Adorn.json row 8 (Group 3600, Level 0) field PrestigeClaim: building 3600 level 1 needs prestige 60, but all that can be built, hired and received grants 31"},
    {"Datas/Adorn.json", "\"NormalUnlockCost\": 200", "\"NormalUnlockCost\": 0", "",
     "Adorn.json row 2 (Group 100, Level 1) field NormalUnlockCost, UnlockCost: building 100 level 2 can never be bought: this level has no price"},
    {"Datas/Hair.json", "\"UnlockCostType\": 0", "\"UnlockCostType\": -1", "\"Group\": 300",
     "Hair.json row 5 (Group 300, Level 0) field UnlockCostType: hairstyle 300 level 1 can never be bought: this level has no price"},
    {"Datas/Employee.json", "\"UpdateCost\": \"0,500\"", "\"UpdateCost\": \"-1,-1\"", "\"Group\": 400",
     "Employee.json row 7 (Group 400, Level 0) field UpdateCost: employee 400 level 1 can never be bought: this level has no price"},
    {"Datas/Hair.json", "\"LetterClaim\": -1", "\"LetterClaim\": 2", "\"Group\": 300",
     "Hair.json row 5 (Group 300, Level 0) field LetterClaim: hairstyle 300 level 1 needs letter 2, which can never be had"},
    {"Datas/Hair.json", "\"LetterClaim\": -1", "\"LetterClaim\": 2", "\"Group\": 300",
     "Letter.json row 2 (ID 2) field Type: letter 2 is a plain letter (Type 0), which nobody keeps"},
    {"Datas/Product.json", "\"PrayOdd\": 30", "\"PrayOdd\": 0", "\"Group\": 200",
     "Product.json row 2 (ID 2) field Group: product 200 is never had: no building makes it (ItemGroup) and the wishing pool never draws it"},
    {"Datas/MainTask.json", "\"Finished\": \"15\"", "\"Finished\": \"500\"", "",
     "MainTask.json row 3 (ID 2) field Finished: prestige 500 is never reached: all that can be built, hired and received grants 36"},
    // Rows the code names by number.
    {"Datas/Hair.json", "\"PrestigeClaim\": -1", "\"PrestigeClaim\": 0", "",
     "Hair.json row 1 (Group 100, Level 0) field PrestigeClaim, OtherClaim: hairstyle 100 is owned from the start: both claims are -1"},
    {"Datas/Hair.json", "\"UnlockCost\": 50", "\"UnlockCost\": 150", "",
     "Hair.json row 3 (Group 200, Level 0) field UnlockCost: with chair 100's 100 silver the tutorial costs 250, more than the starting 200"},
    {"Datas/Hair.json", "\"UnlockCostType\": 0", "\"UnlockCostType\": 2", "\"Group\": 300",
     "Hair.json row 5 (Group 300, Level 0) field UnlockCostType: currency type 2 is not a price in silver, gold or gems (or -1)"},
    {"Datas/Customer.json", "\"UnlockHair\": 100", "\"UnlockHair\": 200", "",
     "Customer.json row 1 (ID 1) field UnlockHair: kind 100 comes with hairstyle 100 (UnlockHair 100)"},
    {"Datas/Advertise.json", "\"PrestigeClaim\": 0", "\"PrestigeClaim\": 3", "",
     "Advertise.json row 1 (ID 1) field PrestigeClaim: promotion level 1 is open from the start (PrestigeClaim 0)"},
    {"Datas/Advertising.json", "\"LvUpdate\": 0", "\"LvUpdate\": 8", "",
     "Advertising.json row 2 (Group 100, Level 2) field LvUpdate: the top level has LvUpdate 0, not 8"},
    {"Datas/MainTask.json", "\"Finished\": \"1000,1\"", "\"Finished\": \"800,1\"", "",
     "MainTask.json row 56 (ID 55) field Finished, FinishedType: main task 55 hires the director (kind 4, employee 1000)"},
    {"Datas/DailyTasks.json", "\"TargetType\": 0", "\"TargetType\": 6", "",
     "DailyTasks.json row 6 (ID 6) field TargetType: the last daily task counts the other five (kind 0)"},
    {"Datas/AppointmentTask.json", "\"NeedPrestige\": 10", "\"NeedPrestige\": 2", "",
     "AppointmentTask.json row 1 (Group 100, ID 1) field NeedPrestige: prestige 2 offers it during the tutorial, which ends at prestige 2"},
    {"Datas/Letter.json", "\"Odd1\": 100", "\"Odd1\": 50", "",
     "Letter.json row 1 (ID 1) field Odd1: the tutorial's book comes for sure (Odd1 100)"},
    {"Datas/Perfume.json", "\"SpicesID\": \"-1\"", "\"SpicesID\": \"5,4,3\"", "",
     "Perfume.json row 49 (ID 48) field SpicesID: the failed blend (48) has the recipe \"5,4,3\", not \"-1\""},
    {"Datas/Package.json", "\"SellingPrice\": 2.99, \"Discount\": 0}\n]", "\"SellingPrice\": 1.99, \"Discount\": 0}\n]", "",
     "Package.json row 4 (ID 11) field GemsNum, ADRollNum, CatNum, CoinNum, TimeSpeedNum, SellingPrice: pack 11 sells what pack 0 sells"},
    {"Datas/Signin.json", "\"CurrencyType\": 0", "\"CurrencyType\": 4", "",
     "Signin.json row 1 (ID 0) field CurrencyType: currency type 4 is not silver, gold, prestige or gems (or -1): the sign-in pays no ad tickets"},
    {"Datas/Adorn.json", "\"SpeedAddition\": 0", "\"SpeedAddition\": 5", "",
     "Adorn.json row 1 (Group 100, Level 0) field SpeedAddition: no code applies a speed bonus; SpeedAddition stays 0"},
    {"Datas/Language.json", "\"Key\": \"key_help7\"", "\"Key\": \"key_help_seven\"", "",
     "Help.json field Name: the game opens the help page \"key_help7\", which is not in Language.json"},
    {"Datas/BulletBubble.json", "\"Odds\": 29", "\"Odds\": 30", "",
     "BulletBubble.json field Odds: comment set 29, which the game shows, does not exist"},
    {"Datas/BulletBubble.json", "\"TargetGroup\": 2700", "\"TargetGroup\": -1", "",
     "BulletBubble.json field TargetGroup: building 2700 has no comment set (no row with TargetGroup or Odds 2700)"},
    {"Datas/EmployeeBubble.json", "\"Odds\": 3", "\"Odds\": 2", "",
     "EmployeeBubble.json field Odds: employee 100 has no line for situation 3"},
    {"Datas/Language.json", "\"English\": \"Daily tasks,Come", "\"English\": \"Daily tasks: come", "",
     "Language.json row 205 (Key key_unlockdailytask) field English: a notice text reads \"Title,Message\"; this one has no comma"},
    // Sounds, drawings and layouts.
    {"Datas/Sound.json", "\"Key\": \"Gold\"", "\"Key\": \"Golden\"", "",
     "Sound.json row 6 (ID 5) field Key: clip 5 of the resource list is \"Gold\", not \"Golden\""},
    {"Datas/Sound.json", "\"Key\": \"Gold\"", "\"Key\": \"Golden\"", "",
     "Sound.json field Key: sound \"Gold\", which the game plays, is not in the table"},
    {"Datas/Sound.json", "\"ID\": 13", "\"ID\": 14", "",
     "Sound.json row 14 (ID 14) field ID: the resource list has 14 clips; there is no clip 14"},
    {"layouts/Prefabs/Resources.xml", "effects/cut.wav", "effects/snip.wav", "",
     "layouts/Prefabs/Resources.xml line 3 (Res) field audioClips: clip Cut: sounds/effects/snip.wav does not exist"},
    {"Datas/Resource.json", "\"ui/icon_gold\"", "\"ui/icon_golden\"", "",
     "Resource.json row 2 (ID 2) field Path: drawing art/ui/icon_golden.svg does not exist"},
    {"Datas/Hair.json", "\"Quality\": 3", "\"Quality\": 5", "",
     "Hair.json row 5 (Group 300, Level 0) field Quality: the resource list's hairQuality has no sprite 4 (it holds 4)"},
    {"layouts/Prefabs/UI/Notice.xml", "key_confirm", "key_okay", "",
     "layouts/Prefabs/UI/Notice.xml line 5 (Multilingual) field key: language key \"key_okay\" is not in Language.json"},
    {"layouts/Prefabs/UI/Notice.xml", "ui/frame", "ui/frames", "",
     "layouts/Prefabs/UI/Notice.xml line 3 (Image) field sprite: drawing art/ui/frames.svg does not exist"},
    {"layouts/Prefabs/UI/Notice.xml", "Prefabs/UI/Label", "Prefabs/UI/Lable", "",
     "layouts/Prefabs/UI/Notice.xml line 4 (Object) field template: layout layouts/Prefabs/UI/Lable.xml does not exist"},
    {"layouts/Prefabs/UI/Notice.xml", "key=\"key_confirm\"", "key=\"Confirm\"", "",
     "layouts/Prefabs/UI/Notice.xml line 5 (Multilingual) field key: language key \"Confirm\" is not in Language.json"},
    {"layouts/Prefabs/UI/Notice.xml", "animation=\"daiji\"", "animation=\"zoulu\"", "",
     "layouts/Prefabs/UI/Notice.xml line 7 (Skeleton) field animation: skeleton people/tiny has no clip \"zoulu\""},
    {"layouts/Prefabs/UI/Notice.xml", "skin=\"default\"", "skin=\"bun\"", "",
     "layouts/Prefabs/UI/Notice.xml line 7 (Skeleton) field skin: skeleton people/tiny has no skin \"bun\""},
    {"skeletons/people/tiny.xml", "sprite=\"ui/frame\"", "sprite=\"people/body\"", "",
     "skeletons/people/tiny.xml line 5 (attachment) field sprite: drawing art/people/body.svg does not exist"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Made inside the loop so each case starts from a whole fixture. The folder is deleted at the
    // end of the pass, which lets the next pass use the same name.
    AssetsCopy copy("case");
    // Without this, an edit that matched nothing would leave the fixture whole, and the failure
    // would wrongly point at the check. ASSERT ends the whole test here, so the entries after a
    // stale one are not run.
    ASSERT_TRUE(copy.replace(c.file, c.from, c.to, c.after)) << c.file << " has no " << c.from;
    auto problems = checkAssets(copy.root());
    // The full text must be equal, row number and field included, but other problems may stand
    // beside it, since one changed cell can upset several rules.
    bool found =
        std::any_of(problems.begin(), problems.end(), [&](const AssetProblem& p) { return p.text() == c.message; });
    // EXPECT lets the remaining cases run after a failure. The list of what was found shows
    // whether the message is missing or just worded differently.
    EXPECT_TRUE(found) << "wanted: " << c.message << "\nfound:\n" << joined(problems);
  }
}

// Two circles: a short one between a building and a hairstyle, and a longer one that passes
// through a letter and a product. In both, each single requirement names something that exists,
// and only following the chain shows that it cannot be met.
TEST(CheckAssets, FindsARequirementThatNeedsItself) {
  AssetsCopy copy("circle");
  // Chair 100 on its way to level 2 wants hairstyle 300, and hairstyle 300 wants chair 100 at level 2.
  ASSERT_TRUE(
      copy.replace("Datas/Adorn.json", "\"HairClaim\": -1", "\"HairClaim\": 300", "\"Group\": 100, \"Level\": 1,"));
  // Closes the circle. Asking for level 1 of the chair, as the fixture does, would not, because
  // the edit above puts the hairstyle claim on the step from level 1 to level 2.
  ASSERT_TRUE(copy.replace("Datas/Hair.json", "\"AdornClaim\": \"100,1\"", "\"AdornClaim\": \"100,2\""));
  // Compares the complete output, so the circle must be reported once, from the building's side,
  // and not again from the hairstyle's. The rows that depend on it follow with the plainer "can
  // never be had".
  EXPECT_EQ(joined(checkAssets(copy.root())),
            "Adorn.json row 2 (Group 100, Level 1) field HairClaim: goes round in a circle: building 100 level 2 needs "
            "hairstyle 300 level 1 needs building 100 level 2\n"
            // and what waits on either of them
            "Customer.json row 9 (ID 9) field UnlockHair: needs hairstyle 300 level 1, which can never be had\n"
            "Achieve.json row 13 (ID 1401) field Task: asks for building 100 level 2, which can never be had\n");

  // Through a letter and a product: the lotion works wants the book, the book wants lotion, and only the works
  // makes lotion once the wishing pool no longer draws it.
  AssetsCopy mail("circle-mail");
  // The anchor picks the row of building 2700; the same cell text in an earlier row would
  // otherwise be changed.
  ASSERT_TRUE(mail.replace("Datas/Adorn.json", "\"LetterClaim\": -1", "\"LetterClaim\": 1", "\"Group\": 2700"));
  // Puts product 100 into the letter's list, which gives the link from letter 1 to product 100 in
  // the expected message.
  ASSERT_TRUE(mail.replace("Datas/Letter.json", "\"200,1002,1004\"", "\"100,1002\""));
  // A chance of 0 takes the product out of the wishing pool. Left in, it could be had without the
  // building, and there would be no circle.
  ASSERT_TRUE(mail.replace("Datas/Product.json", "\"PrayOdd\": 40", "\"PrayOdd\": 0"));
  // Gives the 40 taken away above to another product, 30 + 40 = 70, so the sum of the pool's
  // chances stays the same.
  ASSERT_TRUE(mail.replace("Datas/Product.json", "\"PrayOdd\": 30", "\"PrayOdd\": 70"));
  std::string found = joined(checkAssets(mail.root()));
  // Looks for the circle's line within the output instead of comparing it all, so other problems
  // these four edits cause do not matter here. The chain starts and ends at building 2700 level 1.
  EXPECT_NE(
      found.find("Adorn.json row 6 (Group 2700, Level 0) field LetterClaim: goes round in a circle: building 2700 "
                 "level 1 needs letter 1 needs product 100 needs building 2700 level 1\n"),
      std::string::npos)
      << found;
}

// Checks the command's outer behaviour: exit code, which stream gets what, and the closing count.
// The second half then breaks the same copy further.
TEST(CheckAssets, ABrokenFixtureFailsWithEveryProblemAndExitOne) {
  AssetsCopy copy("broken");
  ASSERT_TRUE(copy.replace("Datas/Customer.json", "\"UnlockAdvertise\": 2", "\"UnlockAdvertise\": 7"));
  // Separate streams, because the problems and their count must go to the error stream and the
  // success summary to the other.
  std::ostringstream out, err;
  EXPECT_EQ(runCheckAssets(copy.root(), out, err), 1);
  // The whole error text is fixed: one line per problem, then the count and the folder. With one
  // problem the wording is the singular "1 problem".
  EXPECT_EQ(err.str(),
            "Customer.json row 9 (ID 9) field UnlockAdvertise: promotion level 7 does not exist\n"
            "salon-drive: 1 problem in " +
                copy.root().string() + "\n");
  EXPECT_EQ(out.str().find("consistent"), std::string::npos) << out.str();

  // Tables that do not load are one problem, and nothing else is looked at.
  ASSERT_TRUE(copy.replace("Datas/Sachet.json", "[", "[{\"ID\": 0, \"Level\": 1 "));
  // The copy still holds the bad UnlockAdvertise from above. Getting a single problem back
  // therefore shows that the rules were not run on tables that failed to load.
  auto problems = checkAssets(copy.root());
  // ASSERT, because the next statement reads problems[0], which must not happen on an empty list.
  ASSERT_EQ(problems.size(), 1u) << joined(problems);
  // rfind with position 0 tests whether the text starts with the given words. The loader's own
  // explanation after the colon is left open, so its wording may change.
  EXPECT_EQ(problems[0].text().rfind((copy.root() / "Datas").string() + " does not load: ", 0), 0u)
      << problems[0].text();
}

// Font files that cannot be opened must give one problem in all, not one for each text whose
// characters could not be looked up.
TEST(CheckAssets, FontsThatDoNotOpenAreOneProblem) {
  AssetsCopy copy("fonts");
  // Makes the folder in the copy, and does nothing if it is already there.
  fs::create_directories(copy.root() / "fonts");
  // A file with a font's name but plain text inside, so it is present and readable yet cannot be
  // opened as a font. The unnamed stream closes at once, so the content is on disk before the
  // check runs.
  std::ofstream(copy.root() / "fonts/NotoSansThai-Bold.ttf") << "not a font";
  auto problems = checkAssets(copy.root());
  ASSERT_EQ(problems.size(), 1u) << joined(problems);
  EXPECT_EQ(problems[0].text().rfind("the fonts do not open, so no text's characters were checked: ", 0), 0u)
      << problems[0].text();
  // The file's name is looked for anywhere in the message, since where it stands in the
  // explanation is not fixed.
  EXPECT_NE(problems[0].text().find("NotoSansThai-Bold.ttf"), std::string::npos) << problems[0].text();
}

// The shipped tables are being written; once they are whole, drop DISABLED_ here (or run the tests with
// --gtest_also_run_disabled_tests) so that the tests hold them to every rule too.
TEST(CheckAssets, ShippedAssetsPass) {
  std::ostringstream out, err;
  // Runs on the assets folder of the source tree itself, not on a copy, as this test edits
  // nothing. Only the exit code is compared; the error text is printed on failure to name the rows
  // to mend.
  EXPECT_EQ(runCheckAssets(fs::path(Lumen::Engine::Testing::sourceDir()) / "assets", out, err), 0) << err.str();
}
