#pragma once
// The content check behind `salon-drive --check-assets`: loads the tables of an assets folder through the game's
// own DataManager and lists every row that breaks a rule the code relies on: a reference to a missing row or
// language key, a gap in levels or ids, weights that miss 100, a repeated perfume recipe, a sachet deal that is not
// twelve bags, a placeholder that no caller fills, a requirement that can never be met or that needs itself, a row
// that the code names by number and that does not play its part, a language cell that is blank, whose placeholders
// or markup are not its English's, or that holds a character none of the fonts has; then the sounds, drawings,
// skeletons and text keys that the tables, the resource list and the layouts name.
//
//   std::vector<std::string> unchecked;
//   auto problems = Lumen::Drive::checkAssets("assets", &unchecked);
//   for (const auto& p : problems) std::cerr << p.text() << '\n';
#include <filesystem>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace Lumen::Drive {

struct AssetProblem {
  std::string table;  // "Adorn"; empty for a problem outside the tables
  int row = 0;        // position in the table file, from 1 (a line for `file`); 0 for the file as a whole
  std::string where;  // "Group 100, Level 2" or "ID 7"; may be empty
  std::string field;  // may be empty when the tables could not be loaded
  std::string cause;
  std::string file;  // set instead of `table` for a layout or skeleton, relative to the assets folder
  // "Adorn.json row 3 (Group 100, Level 2) field HairClaim: hairstyle group 4500 does not exist"
  // "layouts/Prefabs/UI/DialogPanel.xml line 20 (Multilingual) field key: language key ..."
  std::string text() const;
};

// Every problem of the assets in `assets`, tables first (in table order). Tables that cannot be loaded are one
// problem and nothing else is checked; fonts (from assets/fonts, then the system's) that do not open are one problem
// and the texts' characters are not checked. Sprite families whose art does not exist yet are not checked; their names
// go to `unchecked` when given.
std::vector<AssetProblem> checkAssets(const std::filesystem::path& assets,
                                      std::vector<std::string>* unchecked = nullptr);

// The language keys that the game formats, each with the number of values its callers pass ({0} to {n-1}).
const std::vector<std::pair<std::string, int>>& formattedKeys();

// Prints a one-line summary to `out` and returns 0 when clean; otherwise every problem to `err` and returns 1.
// Either way a line names the sprite families that were not checked, when there are any.
int runCheckAssets(const std::filesystem::path& assets, std::ostream& out, std::ostream& err);

}  // namespace Lumen::Drive
