// The content check finds each kind of broken row in a copy of the shipped tables and names it.
#include "check_assets.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "../engine/screen_fixture.hpp"

using namespace Lumen::Drive;
namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A copy of the shipped assets' tables that a case may break.
class AssetsCopy {
 public:
  explicit AssetsCopy(const std::string& name)
      : root_(fs::temp_directory_path() / ("lumen-check-assets-" + name + "-" + std::to_string(getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(fs::path(Lumen::Engine::Testing::sourceDir()) / "assets/Datas", root_ / "Datas");
  }
  ~AssetsCopy() { fs::remove_all(root_); }
  const fs::path& root() const { return root_; }

  // Replaces the first `from` in the table at or after `after`; false when the table has no such text.
  bool replace(const std::string& table, const std::string& from, const std::string& to,
               const std::string& after = "") {
    fs::path file = root_ / "Datas" / (table + ".json");
    std::string text = read(file);
    auto at = text.find(after);
    if (at != std::string::npos) at = text.find(from, at);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    std::ofstream(file) << text;
    return true;
  }

 private:
  fs::path root_;
};

std::string joined(const std::vector<AssetProblem>& problems) {
  std::string s;
  for (const auto& p : problems) s += p.text() + "\n";
  return s;
}

}  // namespace

// The shipped perfume table holds a few perfumes and the failed blend (48), with the ids between missing; filled in,
// the tables are clean, so the check raises nothing on sound content.
TEST(CheckAssets, CleanTablesPassWithASummary) {
  AssetsCopy copy("clean");
  std::string rows;
  std::set<std::string> used{"0,1,2", "1,2,3", "2,4,5"};
  int id = 3;
  for (int a = 0; a < 6 && id < 48; ++a)
    for (int b = 0; b < 6 && id < 48; ++b)
      for (int c = 0; c < 6 && id < 48; ++c) {
        std::string recipe = std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c);
        if (a == b || b == c || a == c || !used.insert(recipe).second) continue;
        rows += "{\"ID\": " + std::to_string(id++) + ", \"Name\": \"key_perfume_dew\", \"SpicesID\": \"" + recipe +
                "\", \"Quality\": 1},\n";
      }
  ASSERT_TRUE(copy.replace("Perfume", "{\"ID\": 48,", rows + "{\"ID\": 48,"));
  std::ostringstream out, err;
  EXPECT_EQ(runCheckAssets(copy.root(), out, err), 0) << err.str();
  EXPECT_NE(out.str().find("are consistent"), std::string::npos);
  EXPECT_EQ(err.str(), "");

  // The shipped tables fail on that gap alone, until the perfumes are written.
  for (const auto& p : checkAssets(fs::path(Lumen::Engine::Testing::sourceDir()) / "assets"))
    EXPECT_EQ(p.text(), "Perfume.json row 4 (ID 48) field ID: ID 48 where 3 is due");
}

TEST(CheckAssets, NamesTableRowAndFieldOfEachBrokenRule) {
  struct Case {
    const char* table;
    const char* from;
    const char* to;
    const char* message;  // a problem line must contain this
  };
  // clang-format off
  for (const Case& c : {
    Case{"Adorn", "\"HairClaim\": -1", "\"HairClaim\": 4500",
         "Adorn.json row 1 (Group 100, Level 0) field HairClaim: hairstyle group 4500 does not exist"},
    Case{"Adorn", "\"LetterClaim\": -1", "\"LetterClaim\": 999",
         "Adorn.json row 1 (Group 100, Level 0) field LetterClaim: letter 999 does not exist"},
    Case{"Adorn", "\"Name\": \"key_chair1\"", "\"Name\": \"key_no_such_chair\"",
         "Adorn.json row 1 (Group 100, Level 0) field Name: language key \"key_no_such_chair\" is not in Language.json"},
    Case{"AppointmentTask", "\"InfoGet\": \"key_appt_wedding_get\"", "\"InfoGet\": \"key_gone\"",
         "AppointmentTask.json row 1 (Group 100, ID 1) field InfoGet: language key \"key_gone\" is not in"},
    Case{"Adorn", "\"Group\": 100, \"Level\": 1", "\"Group\": 100, \"Level\": 2",
         "Adorn.json row 2 (Group 100, Level 2) field Level: level 2 where level 1 is due"},
    Case{"Hair", "\"Group\": 200,", "\"Group\": 250,", "(Group 250, Level 0) field Group: group 250 where group 200 is due"},
    Case{"Hair", "\"AdornClaim\": \"-1\"", "\"AdornClaim\": \"100,40\"",
         "Hair.json row 1 (Group 100, Level 0) field AdornClaim: building group 100 never reaches level 40"},
    Case{"Customer", "\"UnlockHair\": 100", "\"UnlockHair\": 7700", "field UnlockHair: hairstyle group 7700 does not exist"},
    Case{"Spices", "\"ID\": 1,", "\"ID\": 2,", "Spices.json row 2 (ID 2) field ID: ID 2 where 1 is due"},
    Case{"Letter", "\"ID\": 1,", "\"ID\": 0,", "Letter.json row 1 (ID 0) field ID: ID 0 where 1 is due"},
    Case{"Sachet", "\"EmptyItem\": 2", "\"EmptyItem\": 1",
         "Sachet.json row 1 (ID 1) field NumSilver, NumGold, EmptyItem, NumSpicesMin/Max: 5 silver + 2 gold + 1 empty + 3 spice bags make 11, not 12"},
    Case{"Perfume", "\"SpicesID\": \"1,2,3\"", "\"SpicesID\": \"0,1,2\"",
         "Perfume.json row 2 (ID 1) field SpicesID: recipe \"0,1,2\" is already perfume 0's"},
    Case{"Perfume", "\"SpicesID\": \"1,2,3\"", "\"SpicesID\": \"1,2,99\"",
         "Perfume.json row 2 (ID 1) field SpicesID: spice 99 does not exist"},
    Case{"Product", "\"PrayOdd\": ", "\"PrayOdd\": 1", "Product.json field PrayOdd: weights add up to"},
    Case{"Spices", "\"Odd\": ", "\"Odd\": 1", "Spices.json field Odd: weights add up to"},
    Case{"Sachet", "[", "[{\"ID\": 0, \"Level\": 1 ", "Datas does not load: "},
  }) {
    // clang-format on
    AssetsCopy copy("case");
    ASSERT_TRUE(copy.replace(c.table, c.from, c.to)) << c.table << " has no " << c.from;
    std::string found = joined(checkAssets(copy.root()));
    EXPECT_NE(found.find(c.message), std::string::npos) << "wanted: " << c.message << "\nfound:\n" << found;
  }
}

TEST(CheckAssets, FindsARequirementThatNeedsItself) {
  AssetsCopy copy("circle");
  // Chair 100 at level 1 wants hairstyle 300 unlocked, and hairstyle 300 wants chair 100 at level 2.
  ASSERT_TRUE(copy.replace("Adorn", "\"HairClaim\": -1", "\"HairClaim\": 300", "\"Group\": 100, \"Level\": 1,"));
  ASSERT_TRUE(
      copy.replace("Hair", "\"AdornClaim\": \"-1\"", "\"AdornClaim\": \"100,2\"", "\"Group\": 300, \"Level\": 0,"));
  std::ostringstream out, err;
  EXPECT_EQ(runCheckAssets(copy.root(), out, err), 1);
  EXPECT_NE(err.str().find("goes round in a circle"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("building 100 level 2 needs"), std::string::npos) << err.str();
  EXPECT_EQ(out.str(), "");
}
