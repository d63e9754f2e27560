#pragma once
// The content check behind `salon-drive --check-assets`: loads the tables of an assets folder through the game's
// own DataManager and lists every row that breaks a rule the code relies on (a reference to a missing row or
// language key, a gap in levels or ids, weights that miss 100, a repeated perfume recipe, a sachet deal that is not
// twelve bags, a requirement that can never be met or that needs itself).
//
//   auto problems = Lumen::Drive::checkAssets("assets");
//   for (const auto& p : problems) std::cerr << p.text() << '\n';
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace Lumen::Drive {

struct AssetProblem {
  std::string table;  // "Adorn"; empty when the tables could not be loaded
  int row = 0;        // position in the table file, from 1; 0 for the table as a whole
  std::string where;  // "Group 100, Level 2" or "ID 7"; may be empty
  std::string field;  // may be empty when the table could not be loaded
  std::string cause;
  // "Adorn.json row 3 (Group 100, Level 2) field HairClaim: hairstyle group 4500 does not exist"
  std::string text() const;
};

// Every problem of the tables in `assets`/Datas, in table order. A table that cannot be loaded is one problem.
std::vector<AssetProblem> checkAssets(const std::filesystem::path& assets);

// Prints a one-line summary to `out` and returns 0 when clean; otherwise every problem to `err` and returns 1.
int runCheckAssets(const std::filesystem::path& assets, std::ostream& out, std::ostream& err);

}  // namespace Lumen::Drive
