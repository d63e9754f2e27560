/*
 * Checks the game's data tables for values that the game's code could not use, and words each
 * fault as a message that names the table, row and field. checkAssets loads the tables, opens the
 * fonts if it can, runs a Checker over the lot and then passes the same list of problems on to the
 * media checks; runCheckAssets prints the result and turns it into an exit code. Inside the
 * Checker, the early passes look at the form of cells and at whether what they name exists. The
 * last pass plays the claims through from a new game and reports what can never be had. That pass
 * skips claims on missing rows, because the earlier passes have reported them.
 */
#include "check_assets.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "check_media.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/platform/clock.hpp"
#include "engine/platform/random.hpp"
#include "engine/text/line_breaks.hpp"
#include "engine/text/text_engine.hpp"

namespace Lumen::Drive {

// A problem with a file is placed by file and line, one with a table by table and row, and one
// with neither is its cause alone. Row 0 stands for "no single row" and is left out. For example
// table Hair, row 3, where "Group 200, Level 1", field Level reads "Hair.json row 3 (Group 200,
// Level 1) field Level: ...".
std::string AssetProblem::text() const {
  std::string s;
  if (!file.empty()) {
    s = file;
    if (row > 0) s += " line " + std::to_string(row);
  } else if (table.empty()) {
    return cause;
  } else {
    s = table + ".json";
    if (row > 0) s += " row " + std::to_string(row);
  }
  if (!where.empty()) s += " (" + where + ")";
  if (!field.empty()) s += " field " + field;
  return s + ": " + cause;
}

namespace {

namespace fs = std::filesystem;

// The language keys that the game formats, with the number of values its callers pass.
const std::vector<std::pair<std::string, int>> kFilledPlaceholders = {
#include "filled_placeholders.inc"
};

// Texts handed whole to the notice dialog, which shows the part before the first comma as its title.
const char* const kTitledTexts[] = {"key_unlockdailytask", "key_unlocktupfa2", "key_unlockxiangshui"};

// Gives nothing unless the text is made of whole numbers throughout, so callers need test only the
// result and its size. "600,3" gives 600 and 3. An empty text, "1,,2", "1,x" and a number too big
// for an int all give nothing. A single comma at the end is let through, since getline finds no
// further part after it.
std::optional<std::vector<int>> parseInts(const std::string& text) {
  std::vector<int> out;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    try {
      std::size_t used = 0;
      int v = std::stoi(part, &used);
      // stoi stops quietly at the first character that is no digit, so "12a" would pass as 12.
      // Comparing the length it used with the length of the part turns that away.
      if (used != part.size()) return std::nullopt;
      out.push_back(v);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  if (out.empty()) return std::nullopt;
  return out;
}

// Unlike parseInts this judges nothing: an empty part between two commas is kept as an empty
// string, and an empty text gives an empty list.
std::vector<std::string> splitCommas(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) out.push_back(part);
  return out;
}

// An empty cell and "-1" both mean that the column holds nothing, so text columns are tested with
// this before they are parsed or looked up.
bool none(const std::string& text) { return text.empty() || text == "-1"; }

std::string groupLevel(int group, int level) {
  return "Group " + std::to_string(group) + ", Level " + std::to_string(level);
}
std::string idOf(int id) { return "ID " + std::to_string(id); }
std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// A grouped row by its group and level, or by its id when the table has no levels.
template <class Row>
std::string whereOf(const Row& r) {
  // The choice is made at compile time from the row type itself, so a table without a Level column
  // compiles too, as long as it has an ID.
  if constexpr (requires { r.Level; })
    return groupLevel(r.Group, r.Level);
  else
    return "Group " + std::to_string(r.Group) + ", " + idOf(r.ID);
}

// Where the k-th row of each group sits in a grouped table's file; the loader keeps only the grouping.
class GroupPositions {
 public:
  // A file that cannot be read or parsed leaves the positions empty instead of throwing, as parse
  // is told not to throw and returns a value that is no array. Problems are then still reported,
  // only without a row number.
  explicit GroupPositions(const fs::path& file) {
    std::ifstream in(file);
    nlohmann::json rows = nlohmann::json::parse(in, nullptr, false);
    if (!rows.is_array()) return;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto& r = rows[i];
      // A row whose Group is absent or no number is filed under group 0, so that one odd row does
      // not stop the others from being placed.
      int group = r.is_object() && r.contains("Group") && r["Group"].is_number() ? r["Group"].get<int>() : 0;
      positions_[group].push_back(static_cast<int>(i) + 1);
    }
  }
  // k counts from 0 within the group, while the answer counts from 1 through the whole file. With
  // the file's groups 100, 100, 200, 100, the call row(100, 2) gives 4. The answer 0 means
  // unknown, and AssetProblem::text then leaves the row out.
  int row(int group, std::size_t k) const {
    auto it = positions_.find(group);
    return it != positions_.end() && k < it->second.size() ? it->second[k] : 0;
  }

 private:
  std::map<int, std::vector<int>> positions_;
};

// Whether a text shows nothing but blanks: spaces, tabs, line breaks and the wide and zero-width spaces.
bool blank(const std::string& text) {
  // decodeUtf8 moves i past the character it reads, so the loop has no step of its own. An empty
  // text never enters the loop and counts as blank.
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = Engine::decodeUtf8(text, i);
    bool space = cp == ' ' || (cp >= '\t' && cp <= '\r') || cp == 0xA0 || cp == 0x3000 || cp == 0xFEFF ||
                 (cp >= 0x2000 && cp <= 0x200B);
    if (!space) return false;
  }
  return true;
}

// The placeholders of a text as written ("{0}", "{1:N0}"), in order: only the bare form is filled, so the format
// is part of it.
std::vector<std::string> placeholdersOf(const std::string& text) {
  // The part after a comma or colon is optional in the pattern and kept in the result, so "{0}" in
  // one language and "{0:N0}" in another compare as different. The expression is static because
  // building a regex is slow and this runs for a great many cells.
  static const std::regex placeholder(R"(\{\d+(?:[,:][^}]*)?\})");
  std::vector<std::string> out;
  for (std::sregex_iterator m(text.begin(), text.end(), placeholder), end; m != end; ++m) out.push_back(m->str());
  return out;
}

// The markup tags that the text engine reads, in order and in lower case: <b>, </b>, <color=#rrggbb[aa]>, </color>.
std::vector<std::string> tagsOf(const std::string& text) {
  // The colour value belongs to the tag, so a translation that uses another colour than the
  // English differs from it. Tags outside this pattern are passed over and take no part in the
  // comparison.
  static const std::regex tag(R"(<(?:/?b|/color|color=#[0-9a-f]{6}(?:[0-9a-f]{2})?)>)", std::regex::icase);
  std::vector<std::string> out;
  for (std::sregex_iterator m(text.begin(), text.end(), tag), end; m != end; ++m) {
    std::string t = m->str();
    // tolower is undefined for negative values, which the bytes of non-ASCII text can have where
    // char is signed; hence the unsigned char.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    out.push_back(t);
  }
  return out;
}

// What `text` lacks of `wanted` and holds beyond it, each in its own order and counted as often as it is written
// ("misses {1}; has an extra {2}"); empty when both hold the same, in whatever order.
std::string difference(const std::vector<std::string>& wanted, const std::vector<std::string>& text) {
  // Counts what the other side has and uses one up for each item, so that repeats matter and order
  // does not. With wanted {0}, {0}, {1} and a text of {0}, {2}, the first {0} is used up, the
  // second {0} and {1} are missing and {2} is extra: "misses {0}, {1}; has an extra {2}".
  auto beyond = [](const std::vector<std::string>& items, const std::vector<std::string>& other) {
    std::map<std::string, int> left;
    for (const auto& item : other) ++left[item];
    std::string s;
    for (const auto& item : items)
      if (left[item]-- <= 0) s += (s.empty() ? "" : ", ") + item;
    return s;
  };
  std::string missing = beyond(wanted, text), extra = beyond(text, wanted);
  std::string out = missing.empty() ? "" : "misses " + missing;
  if (!extra.empty()) out += (out.empty() ? "has an extra " : "; has an extra ") + extra;
  return out;
}

// The longest result is "U+" with eight hex digits and the closing zero, eleven bytes, which fits
// the buffer.
std::string codePoint(char32_t cp) {
  char s[16];
  std::snprintf(s, sizeof s, "U+%04X", static_cast<unsigned>(cp));
  return s;
}

// The place a problem is reported at. The row counts from 1 as in the file, and 0 means that no
// single row is to blame, as when a row is missing altogether.
struct Loc {
  std::string table;
  int row = 0;
  std::string where;
};

// What a requirement asks for: a building, hairstyle or employee group at a level, a kept letter, a product
// group in hand, or one of the two paid-for areas open.
struct Step {
  // The letter decides how the other two members are read: 'A', 'H' and 'E' use group and level,
  // while 'L', 'P' and 'F' use the group alone and leave the level at 0. A new kind needs a case
  // in name(), have() and unmet().
  char kind;  // 'A' building, 'H' hairstyle, 'E' employee, 'L' letter, 'P' product, 'F' area
  int group;
  int level = 0;
  // The ordering is what lets steps be kept in a std::set, which explain() uses to know the steps
  // it has walked through and those it has reported.
  auto operator<=>(const Step&) const = default;
};

// These names are put into the middle of messages such as "building 600 level 1 needs hairstyle
// 300 level 1", so they are lower-case phrases with no full stop.
std::string name(const Step& s) {
  std::string g = std::to_string(s.group), l = std::to_string(s.level);
  switch (s.kind) {
    case 'A':
      return "building " + g + " level " + l;
    case 'H':
      return "hairstyle " + g + " level " + l;
    case 'E':
      return "employee " + g + " level " + l;
    case 'L':
      return "letter " + g;
    case 'P':
      return "product " + g;
    default:
      return s.group == 0 ? "the back yard" : "the perfume quarter";
  }
}

// One thing a step needs that is not met; `need` is set when it is another step, otherwise `cause` says why.
struct Unmet {
  Loc at;
  const char* field;
  // When this is set it is the step to follow next, with its level already lowered by next() to
  // the first one not reached. When it is empty the chain ends here and `cause` has the reason.
  std::optional<Step> need;
  std::string cause;
};

// Gathers problems for one loaded set of tables. It keeps references to the tables and a bare
// pointer to the fonts, so both must outlive it. Its checks report through add() and go on, so
// that one run shows as many faults as it can; helpers that check a run of numbers stop at the
// first gap, since one gap would make the rows after it look wrong too.
class Checker {
 public:
  // `fonts` may be null when the fonts do not open; the characters of the texts are then not checked.
  Checker(const DataManager& data, const fs::path& datas, const Engine::TextEngine* fonts)
      : data_(data), datas_(datas), fonts_(fonts) {
    // The keys are gathered before any check runs, because hasKey() and the media checks look
    // names up in this set.
    const auto& languages = data.Languages();
    for (std::size_t i = 0; i < languages.size(); ++i) keys_.insert(languages[i].Key);
  }

  // Meant to be called once: the problems are moved out at the end, and the levels reached by
  // reachAll() stay in the object. The order of the calls is the order of the report. The form and
  // references of the claims come before the requirements, which rely on those faults having been
  // named already.
  std::vector<AssetProblem> run() {
    checkLevels();
    checkIds();
    checkKeys();
    checkReferences();
    checkCurrencies();
    checkWeights();
    checkPerfumes();
    checkSachets();
    checkLanguage();
    checkFixedRoles();
    checkRequirements();
    return std::move(problems_);
  }

  // The set stays with the checker after run(), so the checker has to live as long as this
  // reference is used.
  const std::unordered_set<std::string>& keys() const { return keys_; }

 private:
  // The last member, the file, stays empty for a problem in a table, which makes
  // AssetProblem::text name the table's JSON file instead.
  void add(const Loc& at, std::string field, std::string cause) {
    problems_.push_back({at.table, at.row, at.where, std::move(field), std::move(cause), ""});
  }
  void add(std::string table, int row, std::string where, std::string field, std::string cause) {
    problems_.push_back({std::move(table), row, std::move(where), std::move(field), std::move(cause), ""});
  }

  // Reads a table's file a second time the first time its positions are asked for, and keeps them.
  // Adding to a std::map leaves references to its other entries valid, so the one eachGrouped()
  // holds survives a look-up of another table inside its callback.
  const GroupPositions& positions(const std::string& table) {
    auto it = positions_.find(table);
    if (it == positions_.end()) it = positions_.emplace(table, GroupPositions(datas_ / (table + ".json"))).first;
    return it->second;
  }

  // Calls fn with each row of a grouped table and its place. The place comes from matching the
  // k-th row of the loaded group with the k-th row of that group in the file, so it is right as
  // long as the loader keeps the rows of a group in file order.
  template <class Row, class Fn>
  void eachGrouped(const GroupedRows<Row>& groups, Fn fn) {
    const GroupPositions& pos = positions(Row::kTable);
    for (const auto& entry : groups)
      for (std::size_t k = 0; k < entry.value.size(); ++k) {
        const Row& r = entry.value[k];
        fn(r, Loc{Row::kTable, pos.row(r.Group, k), whereOf(r)});
      }
  }

  // For tables without groups the place in the list is the place in the file, so the row number is
  // simply the index plus one.
  template <class Row, class Fn>
  void eachListed(const std::vector<Row>& rows, Fn fn) {
    for (std::size_t i = 0; i < rows.size(); ++i)
      fn(rows[i], Loc{Row::kTable, static_cast<int>(i) + 1, idOf(rows[i].ID)});
  }

  // The position of a grouped row in its file.
  template <class Row>
  Loc locOf(const Row& r, std::size_t k) {
    // k is the position within the group and not the level. The two agree for groups that start at
    // level 0, but in the advertising table, whose levels start at 1, level 1 sits at k = 0.
    return Loc{Row::kTable, positions(Row::kTable).row(r.Group, k), whereOf(r)};
  }

  // --- Levels and ids

  // Levels run 0, 1, 2 ... within each group, so a row's position in its group is its level.
  template <class Row>
  void levelsFrom(const GroupedRows<Row>& groups, int first) {
    for (const auto& entry : groups)
      for (std::size_t k = 0; k < entry.value.size(); ++k) {
        const Row& r = entry.value[k];
        // With levels 0, 1, 3, 4 in a group and first = 0, the row at k = 2 is due to be level 2,
        // so the report is "level 3 where level 2 is due" and the rest of that group is skipped.
        // The next group is checked afresh.
        int due = first + static_cast<int>(k);
        if (r.Level != due) {
          add(locOf(r, k), "Level",
              "level " + std::to_string(r.Level) + " where level " + std::to_string(due) + " is due");
          break;  // one gap shifts every row after it
        }
      }
  }

  // Groups run first, first + 100, ... in table order.
  template <class Row>
  void groupsRun(const GroupedRows<Row>& groups, int first, const char* what) {
    // With groups 100, 200, 400 the third is reported as "group 400 where group 300 is due". The
    // walk then ends, since the groups after a gap would all be off by the same amount.
    int due = first;
    for (const auto& entry : groups) {
      const Row& r = entry.value.front();
      if (r.Group != due) {
        add(locOf(r, 0), "Group",
            std::string(what) + " " + std::to_string(r.Group) + " where " + what + " " + std::to_string(due) +
                " is due");
        return;
      }
      due += 100;
    }
  }

  // Other checks take a row by its level as an index, as unmet() does with rows[level - 1], and
  // topOf() takes the top level from the number of rows. A gap would make both speak of the wrong
  // level, so it is looked for first.
  void checkLevels() {
    levelsFrom(data_.GetAllAdorns(), 0);
    levelsFrom(data_.GetAllHairs(), 0);
    levelsFrom(data_.GetAllEmployees(), 0);
    levelsFrom(data_.GetAllAdvertisings(), 1);
    // Hairstyle groups are 100, 200, ... in order: the group indexes the hairstyle sprites.
    groupsRun(data_.GetAllHairs(), 100, "group");
  }

  // Values that run first, first + 1, ... down the table; `count` > 0 fixes the number of rows too.
  template <class Row, class Key>
  void runsFrom(const std::vector<Row>& rows, int first, const char* field, Key key, int count = 0) {
    // Compares the key of each row with the number its position calls for. The field name is used
    // both as the column to blame and in the wording, so it should be the name of the column that
    // `key` reads.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      int value = key(rows[i]), due = first + static_cast<int>(i);
      if (value != due) {
        add(Row::kTable, static_cast<int>(i) + 1, idOf(rows[i].ID), field,
            std::string(field) + " " + std::to_string(value) + " where " + std::to_string(due) + " is due");
        return;  // one gap shifts every row after it; naming the first is enough
      }
    }
    // Only reached when the run has no gap, so this catches rows missing from the end or too many
    // of them. Six sign-in days numbered 0 to 5 pass the loop, and are reported here as "6 rows
    // where ID 0 to 6 are due".
    if (count > 0 && static_cast<int>(rows.size()) != count)
      add(Row::kTable, 0, "", field,
          std::to_string(rows.size()) + " rows where " + field + " " + std::to_string(first) + " to " +
              std::to_string(first + count - 1) + " are due");
  }

  // An ID that equals the row's index lets code take a row straight from the list, as
  // checkFixedRoles() does with tasks[55]. A last argument fixes the size of a table as well: 49
  // perfumes means IDs 0 to 48, of which checkPerfumes() treats 48 as the failed blend.
  void checkIds() {
    auto id = [](const auto& r) { return r.ID; };
    auto level = [](const auto& r) { return r.Level; };
    runsFrom(data_.GetAllMainTasks(), 0, "ID", id);
    runsFrom(data_.GetAllSpices(), 0, "ID", id);
    runsFrom(data_.GetAllPerfumes(), 0, "ID", id, 49);
    runsFrom(data_.GetAllCats(), 0, "ID", id, 10);
    runsFrom(data_.Signins(), 0, "ID", id, 7);
    runsFrom(data_.unlockFuncs(), 0, "ID", id, 2);
    runsFrom(data_.GetAllGrowingPackages(), 0, "ID", id);
    runsFrom(data_.GetAllLetter(), 1, "ID", id);
    runsFrom(data_.GetAllAdvertise(), 1, "Level", level, 4);
    runsFrom(data_.GetAllSachets(), 1, "Level", level, 6);
    runsFrom(data_.GetAllGarden(), 1, "Level", level, 6);
    runsFrom(data_.GetEggBrokens(), 1, "Level", level, 10);
  }

  // --- Language keys

  bool hasKey(const std::string& key) const { return none(key) || keys_.contains(key); }

  // A cell that holds nothing passes, since hasKey() accepts what none() accepts. Only a key that
  // is written and not found is a fault.
  void key(const Loc& at, const char* field, const std::string& value) {
    if (!hasKey(value)) add(at, field, "language key " + quoted(value) + " is not in Language.json");
  }

  using Named = std::vector<std::pair<const char*, const std::string*>>;

  // `fields` returns column names with pointers to the row's own strings, so no text is copied.
  // The pointers are used up before the next row is visited.
  template <class Row, class Fields>
  void keysOfGroups(const GroupedRows<Row>& groups, Fields fields) {
    eachGrouped(groups, [&](const Row& r, const Loc& at) {
      for (const auto& [field, value] : fields(r)) key(at, field, *value);
    });
  }

  template <class Row, class Fields>
  void keysOfList(const std::vector<Row>& rows, Fields fields) {
    eachListed(rows, [&](const Row& r, const Loc& at) {
      for (const auto& [field, value] : fields(r)) key(at, field, *value);
    });
  }

  // Lists, table by table, the columns whose text is a language key. A new column of that sort has
  // to be added here by hand, or a mistyped key in it goes unnoticed. The shared nameDesc fits any
  // row type that has both Name and Description.
  void checkKeys() {
    auto nameDesc = [](const auto& r) { return Named{{"Name", &r.Name}, {"Description", &r.Description}}; };
    keysOfGroups(data_.GetAllAdorns(), nameDesc);
    keysOfGroups(data_.GetAllHairs(), nameDesc);
    keysOfGroups(data_.GetAllEmployees(), [](const Employee& r) {
      return Named{
          {"Name", &r.Name}, {"Description", &r.Description}, {"SkillDesc", &r.SkillDesc}, {"Dialog", &r.Dialog}};
    });
    keysOfList(data_.GetAllCustomer(), [](const Customer& r) {
      return Named{{"Name", &r.Name}, {"Description", &r.Description}, {"SkillDesc", &r.SkillDesc}};
    });
    keysOfList(data_.GetAllPerfumes(), nameDesc);
    keysOfList(data_.GetAllSpices(), [](const Spices& r) {
      return Named{{"Name", &r.Name}, {"Description", &r.Description}, {"SpicesShoot", &r.SpicesShoot}};
    });
    keysOfList(data_.GetAllMainTasks(), [](const MainTask& r) {
      return Named{{"Name", &r.Name}, {"Description", &r.Description}, {"Tag", &r.Tag}};
    });
    keysOfList(data_.GetAllLetter(), nameDesc);
    keysOfList(data_.GetAllProducts(), [](const Product& r) { return Named{{"Name", &r.Name}, {"Info", &r.Info}}; });
    eachListed(data_.GetAllProducts(), [&](const Product& r, const Loc& at) {
      // This column can hold several keys separated by commas, so it cannot go through
      // keysOfList(), which takes a cell as one key.
      if (none(r.GetMethod)) return;
      for (const std::string& k : splitCommas(r.GetMethod)) key(at, "GetMethod", k);
    });
    keysOfGroups(data_.GetAllAdvertisings(), [](const Advertising& r) {
      return Named{{"Name", &r.Name},
                   {"Description1", &r.Description1},
                   {"Description2", &r.Description2},
                   {"Description3", &r.Description3}};
    });
    keysOfGroups(data_.GetAllAppointmentTask(), [](const AppointmentTask& r) {
      return Named{
          {"Name", &r.Name}, {"InfoBegin", &r.InfoBegin}, {"InfoGet", &r.InfoGet}, {"InfoFinish", &r.InfoFinish}};
    });
    // Here a group has one row instead of a list of levels, so eachGrouped() does not fit, and the
    // place is that of the group's first row.
    for (const auto& entry : data_.GetAllNewYearAdorns()) {
      const Decorations& r = entry.value;
      Loc at{"Decorations", positions("Decorations").row(r.Group, 0), "Group " + std::to_string(r.Group)};
      key(at, "Name", r.Name);
      key(at, "Description", r.Description);
    }
    keysOfList(data_.GetAllPackages(), [](const Package& r) { return Named{{"Name", &r.Name}}; });
    keysOfList(data_.GetAllGrowingPackages(), [](const GrowingPackage& r) { return Named{{"Name", &r.Name}}; });
    keysOfList(data_.bulletBubbleList(), [](const BulletBubble& r) {
      return Named{{"Dailog1", &r.Dailog1}, {"Dailog2", &r.Dailog2}, {"Dailog3", &r.Dailog3}};
    });
    keysOfList(data_.GetAllDailys(), [](const DailyTasks& r) { return Named{{"Description", &r.Description}}; });
    keysOfList(data_.AchieveLists(), [](const Achieve& r) { return Named{{"Description", &r.Description}}; });
    keysOfList(data_.GetAllHelp(), [](const Help& r) {
      return Named{{"Name", &r.Name},
                   {"Description_1", &r.Description_1},
                   {"Description_2", &r.Description_2},
                   {"Description_3", &r.Description_3},
                   {"Description_4", &r.Description_4}};
    });
    keysOfList(data_.GetAllCats(), [](const Cats& r) {
      return Named{{"Name", &r.Name}, {"Food", &r.Food}, {"Info", &r.Info}};
    });
    keysOfList(data_.GetGuestBubbles(), [](const NPCBubble& r) { return Named{{"Dialog", &r.Dialog}}; });
    keysOfList(data_.GetEmployeeBubbles(), [](const EmployeeBubble& r) { return Named{{"Dialog", &r.Dialog}}; });
    keysOfList(data_.GetAllAdvertise(), [](const Advertise& r) {
      return Named{{"Name", &r.Name}, {"Describe", &r.Describe}, {"NpcRange", &r.NpcRange}};
    });
  }

  // --- References to rows of other tables

  bool letterExists(int id) const {
    return std::any_of(data_.GetAllLetter().begin(), data_.GetAllLetter().end(),
                       [&](const Letter& l) { return l.ID == id; });
  }
  bool customerExists(int group) const {
    return std::any_of(data_.GetAllCustomer().begin(), data_.GetAllCustomer().end(),
                       [&](const Customer& c) { return c.Group == group; });
  }
  bool productExists(int group) const {
    return std::any_of(data_.GetAllProducts().begin(), data_.GetAllProducts().end(),
                       [&](const Product& p) { return p.Group == group; });
  }
  bool advertiseExists(int level) const {
    return std::any_of(data_.GetAllAdvertise().begin(), data_.GetAllAdvertise().end(),
                       [&](const Advertise& a) { return a.Level == level; });
  }
  // Levels count from 0, so a group of four rows has top level 3. A null pointer, for a group that
  // does not exist, gives -1; comparisons such as "level < top" then fail by themselves and
  // callers need no test of their own.
  template <class Row>
  static int topOf(const std::vector<Row>* rows) {
    return rows ? static_cast<int>(rows->size()) - 1 : -1;
  }

  // "group,level" of a building, hairstyle or employee that must exist and reach that level.
  template <class Row>
  void levelClaim(const Loc& at, const char* field, const std::string& text, const GroupedRows<Row>& groups,
                  const char* what) {
    // Checks the form first, then the group, then the level, and reports the first that fails.
    // With "600,5" and four rows in building 600, the top level is 3 and the message is "building
    // group 600 never reaches level 5 (its top level is 3)". Level 0 is accepted.
    auto claim = parseInts(text);
    if (!claim || claim->size() != 2) {
      add(at, field, quoted(text) + " is not \"group,level\"");
      return;
    }
    const auto* rows = groups.find((*claim)[0]);
    if (!rows)
      add(at, field, std::string(what) + " group " + std::to_string((*claim)[0]) + " does not exist");
    else if ((*claim)[1] > topOf(rows) || (*claim)[1] < 0)
      add(at, field,
          std::string(what) + " group " + std::to_string((*claim)[0]) + " never reaches level " +
              std::to_string((*claim)[1]) + " (its top level is " + std::to_string(topOf(rows)) + ")");
  }

  void chance(const Loc& at, const char* field, int percent) {
    if (percent < 0 || percent > 100) add(at, field, "chance " + std::to_string(percent) + " is not 0-100");
  }

  // `found` is often given a pointer from a look-up, which becomes false when it is null.
  void exists(const Loc& at, const char* field, bool found, const std::string& what) {
    if (!found) add(at, field, what + " does not exist");
  }

  // Asks only whether what a cell names exists and whether the cell has the right form. Whether
  // the player can ever get it is left to checkRequirements(). In the columns tested against -1,
  // that value means there is no reference.
  void checkReferences() {
    eachGrouped(data_.GetAllAdorns(), [&](const Adorn& r, const Loc& at) {
      if (r.HairClaim != -1)
        exists(at, "HairClaim", data_.GetHairs(r.HairClaim), "hairstyle group " + std::to_string(r.HairClaim));
      if (r.LetterClaim != -1)
        exists(at, "LetterClaim", letterExists(r.LetterClaim), "letter " + std::to_string(r.LetterClaim));
      // Any value of 0 or below means that the building makes nothing, so the test is not against
      // -1 alone.
      if (r.ItemGroup > 0)
        exists(at, "ItemGroup", productExists(r.ItemGroup), "product group " + std::to_string(r.ItemGroup));
    });
    eachGrouped(data_.GetAllHairs(), [&](const Hair& r, const Loc& at) {
      if (r.LetterClaim != -1)
        exists(at, "LetterClaim", letterExists(r.LetterClaim), "letter " + std::to_string(r.LetterClaim));
      // The cell is text because it carries two numbers, a building group and the level it must
      // have reached.
      if (!none(r.AdornClaim)) levelClaim(at, "AdornClaim", r.AdornClaim, data_.GetAllAdorns(), "building");
    });
    eachListed(data_.GetAllCustomer(), [&](const Customer& c, const Loc& at) {
      if (c.UnlockHair != -1)
        exists(at, "UnlockHair", data_.GetHairs(c.UnlockHair), "hairstyle group " + std::to_string(c.UnlockHair));
      if (c.UnlockLetter != -1)
        exists(at, "UnlockLetter", letterExists(c.UnlockLetter), "letter " + std::to_string(c.UnlockLetter));
      if (c.UnlockAdvertise != -1)
        exists(at, "UnlockAdvertise", advertiseExists(c.UnlockAdvertise),
               "promotion level " + std::to_string(c.UnlockAdvertise));
      if (!none(c.UnlockAdorn)) levelClaim(at, "UnlockAdorn", c.UnlockAdorn, data_.GetAllAdorns(), "building");
      if (!none(c.HairChose)) {
        auto groups = parseInts(c.HairChose);
        if (!groups)
          add(at, "HairChose", quoted(c.HairChose) + " is not a list of hairstyle groups");
        else
          for (int g : *groups) exists(at, "HairChose", data_.GetHairs(g), "hairstyle group " + std::to_string(g));
      }
    });
    eachListed(data_.GetAllAdvertise(), [&](const Advertise& a, const Loc& at) {
      if (none(a.NPC)) return;
      auto groups = parseInts(a.NPC);
      if (!groups)
        add(at, "NPC", quoted(a.NPC) + " is not a list of customer groups");
      else
        for (int g : *groups) exists(at, "NPC", customerExists(g), "customer group " + std::to_string(g));
    });
    eachGrouped(data_.GetAllEmployees(), [&](const Employee& e, const Loc& at) {
      // Only the level 0 row is looked at, because the building an employee waits for matters at
      // hiring alone; unmet() likewise reads it from the first row.
      if (e.Unlock > 0 && e.Level == 0)
        exists(at, "Unlock", data_.GetAdorns(e.Unlock), "building group " + std::to_string(e.Unlock));
      // The form of the cost is reported here, and the kind of currency in checkCurrencies(),
      // which passes over a malformed cost so that it is not reported twice.
      auto cost = parseInts(e.UpdateCost);
      if (!cost || cost->size() != 2) add(at, "UpdateCost", quoted(e.UpdateCost) + " is not \"type,amount\"");
    });
    eachListed(data_.GetAllMainTasks(), [&](const MainTask& t, const Loc& at) { mainTaskTarget(t, at); });
    eachListed(data_.AchieveLists(), [&](const Achieve& a, const Loc& at) {
      // Task types 13, 14 and 19 ask for the level of a building, an employee and a hairstyle.
      // checkRequirements() holds the same mapping to judge whether that level can be reached, so
      // the two must change together.
      if (a.TaskType == 13) mirroredLevel(a, at, data_.GetAllAdorns(), "building");
      if (a.TaskType == 14) mirroredLevel(a, at, data_.GetAllEmployees(), "employee");
      if (a.TaskType == 19) mirroredLevel(a, at, data_.GetAllHairs(), "hairstyle");
    });
    eachListed(data_.GetAllDailys(), [&](const DailyTasks& d, const Loc& at) {
      if (d.Npc != -1) exists(at, "Npc", customerExists(d.Npc), "customer group " + std::to_string(d.Npc));
      if (d.TargetType < 0 || d.TargetType > 10)
        add(at, "TargetType", "kind " + std::to_string(d.TargetType) + " is not one of 0-10");
    });
    eachListed(data_.Signins(), [&](const Signin& s, const Loc& at) {
      if (!none(s.ItemAward)) {
        auto item = parseInts(s.ItemAward);
        if (!item || item->size() != 2)
          add(at, "ItemAward", quoted(s.ItemAward) + " is not \"group,count\"");
        else if ((*item)[0] < 1001 || (*item)[0] > 1999)
          add(at, "ItemAward", "group " + std::to_string((*item)[0]) + " is not a special item (1001-1999)");
        else
          exists(at, "ItemAward", productExists((*item)[0]), "product group " + std::to_string((*item)[0]));
      }
      if (s.DecorationsAward != -1)
        exists(at, "DecorationsAward", data_.GetNewYearAdorn(s.DecorationsAward),
               "decoration group " + std::to_string(s.DecorationsAward));
    });
    eachListed(data_.GetAllGrowingPackages(), [&](const GrowingPackage& p, const Loc& at) {
      auto reward = parseInts(p.Reward);
      if (!reward || reward->size() != 2) add(at, "Reward", quoted(p.Reward) + " is not \"silver,gems\"");
    });
    // A look earned by signing in needs a sign-in day that gives it.
    for (const auto& entry : data_.GetAllNewYearAdorns()) {
      const Decorations& d = entry.value;
      // Only looks with GetCondition 1 are earned by signing in. The search runs from the look to
      // the sign-in days; the check above runs the other way, from a sign-in day to its look.
      if (d.GetCondition != 1) continue;
      bool given = std::any_of(data_.Signins().begin(), data_.Signins().end(),
                               [&](const Signin& s) { return s.DecorationsAward == d.Group; });
      if (!given)
        add(Loc{"Decorations", positions("Decorations").row(d.Group, 0), "Group " + std::to_string(d.Group)},
            "GetCondition", "is earned by signing in (GetCondition 1), but no sign-in day gives it");
    }
    eachListed(data_.GetAllLetter(), [&](const Letter& l, const Loc& at) {
      for (auto [field, text] : {std::pair{"ProductClaim1", &l.ProductClaim1}, {"ProductClaim2", &l.ProductClaim2}}) {
        // A condition of "-1" asks for no products, so there is nothing to look up.
        if (none(*text)) continue;
        auto groups = parseInts(*text);
        if (!groups)
          add(at, field, quoted(*text) + " is not a list of product groups");
        else
          for (int g : *groups) exists(at, field, productExists(g), "product group " + std::to_string(g));
      }
    });
    eachGrouped(data_.GetAllAppointmentTask(), [&](const AppointmentTask& t, const Loc& at) {
      // The group of an appointment row is itself a reference: it is the customer group that makes
      // the appointment.
      exists(at, "Group", customerExists(t.Group), "customer group " + std::to_string(t.Group));
      chance(at, "Odd", t.Odd);
    });
    eachListed(data_.GetAllLetter(), [&](const Letter& l, const Loc& at) {
      chance(at, "Odd1", l.Odd1);
      chance(at, "Odd2", l.Odd2);
    });
    eachListed(data_.GetAllProducts(),
               [&](const Product& p, const Loc& at) { chance(at, "PrestigeOdd", p.PrestigeOdd); });
    eachListed(data_.GetGuestBubbles(),
               [&](const NPCBubble& b, const Loc& at) { chance(at, "Probability", b.Probability); });
    eachListed(data_.GetEmployeeBubbles(),
               [&](const EmployeeBubble& b, const Loc& at) { chance(at, "Probability", b.Probability); });
    eachListed(data_.bulletBubbleList(), [&](const BulletBubble& b, const Loc& at) {
      if (b.TargetGroup != -1)
        exists(at, "TargetGroup", data_.GetAdorns(b.TargetGroup), "building group " + std::to_string(b.TargetGroup));
    });
    eachListed(data_.GetGuestBubbles(), [&](const NPCBubble& b, const Loc& at) {
      if (b.Group != -1) exists(at, "Group", customerExists(b.Group), "customer group " + std::to_string(b.Group));
    });
    eachListed(data_.GetEmployeeBubbles(), [&](const EmployeeBubble& b, const Loc& at) {
      if (b.Group != -1) exists(at, "Group", data_.GetEmployees(b.Group), "employee group " + std::to_string(b.Group));
    });
    // The spice ids are put in a set once, since each perfume looks up several of them. That a
    // recipe has three different spices is the business of checkPerfumes().
    std::set<int> spices;
    for (const auto& s : data_.GetAllSpices()) spices.insert(s.ID);
    eachListed(data_.GetAllPerfumes(), [&](const Perfume& p, const Loc& at) {
      if (p.SpicesID == "-1") return;
      auto ids = parseInts(p.SpicesID);
      if (!ids) {
        add(at, "SpicesID", quoted(p.SpicesID) + " is not a list of ids");
        return;
      }
      for (int id : *ids) exists(at, "SpicesID", spices.contains(id), "spice " + std::to_string(id));
    });
  }

  // The same test as levelClaim(), for rows that keep the group and the level in two columns of
  // their own. That is why a missing group is blamed on OtherGroup and a level too high on Task.
  template <class Row>
  void mirroredLevel(const Achieve& a, const Loc& at, const GroupedRows<Row>& groups, const char* what) {
    const auto* rows = groups.find(a.OtherGroup);
    if (!rows)
      add(at, "OtherGroup", std::string(what) + " group " + std::to_string(a.OtherGroup) + " does not exist");
    else if (a.Task > topOf(rows))
      add(at, "Task",
          std::string(what) + " group " + std::to_string(a.OtherGroup) + " never reaches level " +
              std::to_string(a.Task) + " (its top level is " + std::to_string(topOf(rows)) + ")");
  }

  // The kind of a task decides how its Finished cell is read, so an unknown kind ends the check
  // before that cell is looked at. Kinds 1, 2 and 4 hold "group,level", kind 7 holds "area,count",
  // and the others that pass the test hold a single count.
  void mainTaskTarget(const MainTask& t, const Loc& at) {
    auto kind = parseInts(t.FinishedType);
    if (!kind || kind->size() != 1 || (*kind)[0] < 1 || (*kind)[0] > 8) {
      add(at, "FinishedType", quoted(t.FinishedType) + " is not a task kind (1-8)");
      return;
    }
    switch ((*kind)[0]) {
      case 1:
        return levelClaim(at, "Finished", t.Finished, data_.GetAllAdorns(), "building");
      case 2:
        return levelClaim(at, "Finished", t.Finished, data_.GetAllHairs(), "hairstyle");
      case 4:
        return levelClaim(at, "Finished", t.Finished, data_.GetAllEmployees(), "employee");
      case 7: {
        auto goal = parseInts(t.Finished);
        if (!goal || goal->size() != 2 || ((*goal)[0] != 0 && (*goal)[0] != 1) || (*goal)[1] <= 0)
          add(at, "Finished", quoted(t.Finished) + " is not \"area,count\" with area 0 or 1 and a count above 0");
        return;
      }
      // Reached by kinds 3, 5, 6 and 8, as the range test above has turned away anything outside 1
      // to 8.
      default: {
        auto goal = parseInts(t.Finished);
        if (!goal || goal->size() != 1 || (*goal)[0] <= 0)
          add(at, "Finished", quoted(t.Finished) + " is not a count above 0");
      }
    }
  }

  // --- Currencies: 0 silver, 1 gold, 2 prestige, 3 gems, 4 ad tickets. Prestige is never a price.

  void currency(const Loc& at, const char* field, int type, std::initializer_list<int> allowed, const char* what) {
    // -1 appears in an allowed list only where a row may do without a currency, so it must be
    // listed there and is not accepted by itself.
    if (std::find(allowed.begin(), allowed.end(), type) == allowed.end())
      add(at, field, "currency type " + std::to_string(type) + " is not " + what);
  }

  // The allowed lists differ by what a column does. Rewards take most currencies, while prices
  // leave out prestige (2), which is earned and never spent.
  void checkCurrencies() {
    static constexpr const char* kReward = "a currency (0-4)";
    eachGrouped(data_.GetAllHairs(), [&](const Hair& r, const Loc& at) {
      currency(at, "UnlockCostType", r.UnlockCostType, {-1, 0, 1, 3}, "a price in silver, gold or gems (or -1)");
      currency(at, "OutputType", r.OutputType, {0, 1, 2, 3, 4}, kReward);
    });
    eachGrouped(data_.GetAllEmployees(), [&](const Employee& e, const Loc& at) {
      auto cost = parseInts(e.UpdateCost);
      // A cost that is not two numbers has been reported by checkReferences(), so only well-formed
      // ones are judged here.
      if (cost && cost->size() == 2) currency(at, "UpdateCost", (*cost)[0], {-1, 0, 1}, "silver or gold (or -1)");
    });
    eachListed(data_.AchieveLists(), [&](const Achieve& a, const Loc& at) {
      currency(at, "RewardType", a.RewardType, {0, 1}, "silver or gold");
    });
    eachListed(data_.GetAllDailys(), [&](const DailyTasks& d, const Loc& at) {
      currency(at, "RewardType", d.RewardType, {0, 1, 2, 3, 4}, kReward);
    });
    eachListed(data_.GetAllMainTasks(), [&](const MainTask& t, const Loc& at) {
      currency(at, "RewardType", t.RewardType, {0, 1}, "silver or gold");
    });
    eachGrouped(data_.GetAllAppointmentTask(), [&](const AppointmentTask& t, const Loc& at) {
      currency(at, "CurrencyType", t.CurrencyType, {0, 1, 2, 3, 4}, kReward);
    });
    eachListed(data_.Signins(), [&](const Signin& s, const Loc& at) {
      currency(at, "CurrencyType", s.CurrencyType, {-1, 0, 1, 2, 3},
               "silver, gold, prestige or gems (or -1): the sign-in pays no ad tickets");
    });
    eachListed(data_.GetAllLetter(), [&](const Letter& l, const Loc& at) {
      currency(at, "CurrencyType", l.CurrencyType, {0, 1, 2, 3, 4}, kReward);
    });
    eachListed(data_.unlockFuncs(), [&](const UnlockFunc& f, const Loc& at) {
      currency(at, "UnlockCostType", f.UnlockCostType, {0, 1}, "silver or gold");
    });
    eachListed(data_.GetAllSpices(), [&](const Spices& s, const Loc& at) {
      currency(at, "CostType", s.CostType, {1, 3}, "gold or gems");
    });
    eachListed(data_.GetAllProducts(), [&](const Product& p, const Loc& at) {
      // The currency is checked for product groups from 2000 on; for lower groups the column is
      // not looked at.
      if (p.Group >= 2000) currency(at, "CurrencyType", p.CurrencyType, {0, 1, 2, 3, 4}, kReward);
    });
    eachListed(data_.GetEggBrokens(), [&](const EggBroken& e, const Loc& at) {
      for (auto [field, text] : {std::pair{"RewardA", &e.RewardA},
                                 {"RewardB", &e.RewardB},
                                 {"RewardC", &e.RewardC},
                                 {"RewardD", &e.RewardD}}) {
        // Both the form and the currency of these four cells are judged here, since no other pass
        // reads them.
        auto reward = parseInts(*text);
        if (!reward || reward->size() != 2)
          add(at, field, quoted(*text) + " is not \"type,value\"");
        else
          currency(at, field, (*reward)[0], {0, 3}, "silver or gems");
      }
    });
  }

  // --- Weights

  // The draws weigh each row by its percent times 100, truncated, out of 10000.
  template <class Row, class Weight>
  void weighs100(const std::vector<Row>& rows, const char* field, Weight weight) {
    // Each weight is truncated before it is added, as in the draws themselves, so the sum shows
    // what the draws would really share out. Three rows of 33.333 give 3333 each and 9999
    // together, which is reported as 99.99, not 100.
    std::int64_t total = 0;
    for (const auto& r : rows) total += static_cast<std::int64_t>(weight(r) * 100.0f);
    if (total != 10000) {
      std::ostringstream cause;
      cause << "weights add up to " << static_cast<double>(total) / 100.0 << ", not 100";
      add(Row::kTable, 0, "", field, cause.str());
    }
  }

  // For products and spices the weights add up down the whole table, so no single row is to blame.
  // In the garden each row has three chances of its own that must make 100.
  void checkWeights() {
    weighs100(data_.GetAllProducts(), "PrayOdd", [](const Product& p) { return p.PrayOdd; });
    weighs100(data_.GetAllSpices(), "Odd", [](const Spices& s) { return s.Odd; });
    eachListed(data_.GetAllGarden(), [&](const Garden& g, const Loc& at) {
      int total = g.RandomNum1 + g.RandomNum2 + g.RandomNum3;
      if (total != 100)
        add(at, "RandomNum1, RandomNum2, RandomNum3", "chances add up to " + std::to_string(total) + ", not 100");
    });
  }

  void checkPerfumes() {
    // Keeps, for each recipe as it is written, the ID of the first perfume that has it, so that a
    // later one with the same recipe can name it.
    std::map<std::string, int> seen;
    eachListed(data_.GetAllPerfumes(), [&](const Perfume& p, const Loc& at) {
      // The failed blend is what no recipe leads to, so it must have none. It returns here because
      // the rules for real recipes below would turn "-1" down.
      if (p.ID == 48) {
        if (p.SpicesID != "-1")
          add(at, "SpicesID", "the failed blend (48) has the recipe " + quoted(p.SpicesID) + ", not \"-1\"");
        return;
      }
      auto ids = parseInts(p.SpicesID);
      // A set drops repeats, so "4,4,7" has three numbers but a set of two, and is turned down
      // just like a recipe with two or four spices.
      if (!ids || ids->size() != 3 || std::set<int>(ids->begin(), ids->end()).size() != 3) {
        add(at, "SpicesID", "recipe " + quoted(p.SpicesID) + " is not three different spices");
        return;
      }
      // try_emplace leaves an entry that is already there untouched, so `it` points at the first
      // perfume with this recipe and `fresh` says whether it is this one.
      auto [it, fresh] = seen.try_emplace(p.SpicesID, p.ID);
      if (!fresh)
        add(at, "SpicesID",
            "recipe " + quoted(p.SpicesID) + " is already perfume " + std::to_string(it->second) + "'s");
    });
  }

  void checkSachets() {
    eachListed(data_.GetAllSachets(), [&](const Sachet& s, const Loc& at) {
      int fixed = s.NumSilver + s.NumGold + s.EmptyItem;
      // The sum must be 12 at the lowest and at the highest number of spice bags, which only works
      // out when the two are equal. 4 silver + 3 gold + 3 empty with 2 spice bags make 12. With 1
      // to 3 spice bags they would make 11 to 13 and be reported.
      if (fixed + s.NumSpicesMin != 12 || fixed + s.NumSpicesMax != 12) {
        std::string spices = std::to_string(s.NumSpicesMin);
        if (s.NumSpicesMax != s.NumSpicesMin) spices += "-" + std::to_string(s.NumSpicesMax);
        std::string made = std::to_string(fixed + s.NumSpicesMin);
        if (s.NumSpicesMax != s.NumSpicesMin) made += "-" + std::to_string(fixed + s.NumSpicesMax);
        add(at, "NumSilver, NumGold, EmptyItem, NumSpicesMin/Max",
            std::to_string(s.NumSilver) + " silver + " + std::to_string(s.NumGold) + " gold + " +
                std::to_string(s.EmptyItem) + " empty + " + spices + " spice bags make " + made + ", not 12");
      }
      // The spice bags of a sachet are filled with spices of its own level, so a level that deals
      // them needs at least one such spice.
      bool spices = std::any_of(data_.GetAllSpices().begin(), data_.GetAllSpices().end(),
                                [&](const Spices& sp) { return sp.Level == s.Level; });
      if (s.NumSpicesMax > 0 && !spices)
        add(at, "Level",
            "level " + std::to_string(s.Level) + " deals spice bags, but no spice has Level " +
                std::to_string(s.Level));
      if (s.NumSpicesMin > s.NumSpicesMax || s.NumSpicesMax > 3)
        add(at, "NumSpicesMax",
            "spice bags " + std::to_string(s.NumSpicesMin) + "-" + std::to_string(s.NumSpicesMax) +
                " are not at most three");
    });
  }

  // --- Language: one row per key, English for each, placeholders only where a caller fills them

  void placeholders(const Loc& at, const char* column, const std::string& text, int passed) {
    // The digits are captured so that the number can be compared; the format after a comma or
    // colon does not matter here.
    static const std::regex placeholder(R"(\{(\d+)(?:[,:][^}]*)?\})");
    // Starting from -1 lets a text with no placeholder pass even when no caller fills the key,
    // because -1 is less than 0.
    int highest = -1;
    for (std::sregex_iterator m(text.begin(), text.end(), placeholder), end; m != end; ++m)
      highest = std::max(highest, std::stoi((*m)[1].str()));
    // Placeholders count from 0, so with two values the highest that can be filled is {1}. "{0} of
    // {2}" with two values passed gives highest = 2 and is reported as "holds {2}, but its callers
    // pass only 2 values".
    if (highest < passed) return;
    std::string held = "holds {" + std::to_string(highest) + "}, but ";
    add(at, column,
        passed == 0 ? held + "no caller formats this key"
                    : held + "its callers pass only " + std::to_string(passed) + (passed == 1 ? " value" : " values"));
  }
  // The column macro in checkLanguage() calls this for number columns too. This overload takes
  // them and does nothing, so the macro need not tell the types apart.
  void placeholders(const Loc&, const char*, Tables::Int, int) {}

  // A language cell against its row's English: there is no fallback, so a blank cell is a blank label; the
  // placeholders and markup are the English's own (in any order), and every character is in some font.
  void cell(const Loc& at, const char* column, const std::string& text, const std::string& english) {
    // The key is a text column as well, so it comes through here, but it is a name and not
    // something the player reads. The string_view makes this a comparison of the text and not of
    // two pointers.
    if (std::string_view(column) == "Key") return;
    if (blank(text)) {
      add(at, column, "no " + std::string(column) + " text" + (text.empty() ? "" : ", only blanks"));
      return;
    }
    // A cell equal to the English, the English cell itself included, has nothing to differ in.
    // When the English is blank it has its own report, and comparing the others with it would only
    // blame them for the same fault.
    if (text != english && !blank(english)) {
      if (auto d = difference(placeholdersOf(english), placeholdersOf(text)); !d.empty())
        add(at, column, "placeholders differ from the English: " + d);
      if (auto d = difference(tagsOf(english), tagsOf(text)); !d.empty())
        add(at, column, "markup differs from the English: " + d);
    }
    // The whole text is asked about first, and only when it fails is it walked character by
    // character to find the one to name. The walk stops at the first, so a cell in a script the
    // fonts lack gives one line and not one per character.
    if (fonts_ && !fonts_->covers(text))
      for (std::size_t i = 0; i < text.size();) {
        std::size_t from = i;
        char32_t cp = Engine::decodeUtf8(text, i);
        if (fonts_->covers(std::string_view(text).substr(from, i - from))) continue;
        add(at, column, codePoint(cp) + " \"" + text.substr(from, i - from) + "\" is in none of the fonts");
        break;
      }
  }
  void cell(const Loc&, const char*, Tables::Int, const std::string&) {}

  // First works out how many values each key is formatted with, then goes through the rows of the
  // language table. The counts must be complete before the rows are read, because a key that is
  // not among them is taken to be shown as it stands, with no placeholders allowed.
  void checkLanguage() {
    std::map<std::string, int> filled;
    // A key may be listed more than once with different counts, and the largest is kept.
    for (const auto& [k, n] : kFilledPlaceholders) filled[k] = std::max(filled[k], n);
    // Table texts that the code formats itself.
    auto fills = [&](const std::string& key, int n) { filled[key] = std::max(filled[key], n); };
    for (const auto& entry : data_.GetAllAdvertisings())
      for (const Advertising& r : entry.value) {
        // The guest buffs and the tip buff say what they bring in their first line; the others get Rate and the
        // minutes.
        if (r.Group != 100 && r.Group != 200 && r.Group != 400) fills(r.Description1, 2);
        fills(r.Description2, 2);  // AddTime, WorkTime / 60
        fills(r.Description3, 1);  // adverts still needed
      }
    for (const Customer& c : data_.GetAllCustomer()) fills(c.SkillDesc, 2);  // the two numbers of SkillVal
    for (const auto& entry : data_.GetAllEmployees())
      for (const Employee& e : entry.value) fills(e.SkillDesc, 5);  // SkillVal1-3, WorkTime, RestTime
    // Keeps the row where each key first stands. It serves to name the earlier row of a duplicate,
    // and after the loop to find the notice texts.
    std::map<std::string, int> firstRow;
    eachListed(data_.Languages(), [&](const Language& l, const Loc& base) {
      Loc at{base.table, base.row, "Key " + l.Key};
      auto [it, fresh] = firstRow.try_emplace(l.Key, at.row);
      if (!fresh) add(at, "Key", "key " + quoted(l.Key) + " is already row " + std::to_string(it->second));
      // A key nobody formats has 0 values passed, so any placeholder in it would be shown to the
      // player as raw braces.
      auto found = filled.find(l.Key);
      int passed = found == filled.end() ? 0 : found->second;
// The row's field list applies this macro to each of its columns, so a language added to the table
// is checked without a change here. The type of the column picks the overload: text is checked,
// numbers are passed over.
#define LUMEN_TEXT_COLUMN(type, column)        \
  placeholders(at, #column, l.column, passed); \
  cell(at, #column, l.column, l.English);
      LUMEN_ROW_FIELDS_Language(LUMEN_TEXT_COLUMN)
#undef LUMEN_TEXT_COLUMN
    });
    // The count above says nothing about a key that has no row at all, so such keys are looked for
    // here, in the other direction.
    for (const auto& [k, n] : kFilledPlaceholders)
      if (!keys_.contains(k))
        add("Language", 0, "", "Key", "key " + quoted(k) + ", which the game formats, is not in the table");
    for (const char* k : kTitledTexts) {
      auto it = firstRow.find(k);
      if (it == firstRow.end()) {
        add("Language", 0, "", "Key", "key " + quoted(k) + ", which the game shows as a notice, is not in the table");
        continue;
      }
      // The stored row counts from 1, the list from 0; hence the minus one.
      const Language& l = data_.Languages()[static_cast<std::size_t>(it->second - 1)];
      if (l.English.find(',') == std::string::npos)
        add("Language", it->second, "Key " + l.Key, "English",
            "a notice text reads \"Title,Message\"; this one has no comma");
    }
  }

  // --- Rows the code names by number

  void fixed(const Loc& at, const char* field, bool ok, const std::string& cause) {
    // States a rule as something that must hold, with the message for when it does not, so the
    // calls below read as the list of what the code relies on.
    if (!ok) add(at, field, cause);
  }

  // Gives row 0 when the group does not exist, so a problem can still be reported without a place.
  template <class Row>
  Loc firstRowOf(const GroupedRows<Row>& groups, int group) {
    const auto* rows = groups.find(group);
    if (!rows) return Loc{Row::kTable, 0, ""};
    return locOf(rows->front(), 0);
  }

  // Checks the rows that code picks out by number and whose values it relies on. Where a row is
  // read, its existence is tested first, so that a missing row gives one message and not a crash
  // or a string of others.
  void checkFixedRoles() {
    const auto& hairs = data_.GetAllHairs();
    const auto& adorns = data_.GetAllAdorns();
    // The first hairstyle is owned from the start and has nothing to buy; it is the only one.
    if (const auto* h100 = data_.GetHairs(100)) {
      Loc at = firstRowOf(hairs, 100);
      fixed(at, "PrestigeClaim, OtherClaim", h100->front().PrestigeClaim == -1 && h100->front().OtherClaim == -1,
            "hairstyle 100 is owned from the start: both claims are -1");
      // Two rows are levels 0 and 1, the most this hairstyle may have; the size minus one in the
      // message is its top level.
      fixed(at, "Level", h100->size() <= 2,
            "hairstyle 100 has no level above 1, not " + std::to_string(h100->size() - 1));
    } else {
      add("Hair", 0, "", "Group", "hairstyle 100, owned from the start, does not exist");
    }
    // The reverse of the check above: with both claims at -1 a hairstyle counts as owned from the
    // start, in reachAll() as well, so no other may have them.
    for (const auto& entry : hairs) {
      const Hair& r = entry.value.front();
      if (r.Group != 100 && r.PrestigeClaim == -1 && r.OtherClaim == -1)
        add(locOf(r, 0), "PrestigeClaim, OtherClaim", "only hairstyle 100 has both claims -1 (owned from the start)");
    }
    // May be null when building 100 is missing, so each use below tests it first. The row of level
    // 0 carries the price and the claims of building the chair.
    const Adorn* chair = data_.GetAdorn(100, 0);
    if (adorns.empty() || adorns.begin()->value.front().Group != 100)
      add("Adorn", 1, "", "Group", "the tutorial's chair, building 100, is not the table's first group");
    const auto* h200 = data_.GetHairs(200);
    if (!h200) {
      add("Hair", 0, "", "Group", "hairstyle 200, the tutorial's, does not exist");
    } else {
      const Hair& r = h200->front();
      Loc at = firstRowOf(hairs, 200);
      fixed(at, "PrestigeClaim", r.PrestigeClaim == 0, "the tutorial's hairstyle 200 needs prestige 0");
      fixed(at, "Story", r.Story == 0, "the tutorial's hairstyle 200 shows no lock mark (Story 0)");
      fixed(at, "LetterClaim, AdornClaim, OtherClaim", r.LetterClaim == -1 && none(r.AdornClaim) && r.OtherClaim == -1,
            "the tutorial's hairstyle 200 has no other claim");
      fixed(at, "UnlockCost, UnlockCostType", r.UnlockCost > 0 && r.UnlockCostType == 0,
            "the tutorial's hairstyle 200 is bought with silver");
      // The two prices are added only when both are above 0, so that a wrong price reported by a
      // rule of its own does not distort the sum. A chair at 120 and a hairstyle at 100 make 220,
      // more than the 200 a new game starts with.
      if (chair && r.UnlockCost > 0 && chair->NormalUnlockCost > 0 && r.UnlockCost + chair->NormalUnlockCost > 200)
        add(at, "UnlockCost",
            "with chair 100's " + std::to_string(chair->NormalUnlockCost) + " silver the tutorial costs " +
                std::to_string(r.UnlockCost + chair->NormalUnlockCost) + ", more than the starting 200");
    }
    if (chair) {
      Loc at = firstRowOf(adorns, 100);
      fixed(at, "NormalUnlockCost, UnlockCost", chair->NormalUnlockCost > 0 && chair->UnlockCost == 0,
            "the tutorial's chair 100 is bought with silver alone");
      fixed(at, "PrestigeClaim, HairClaim, LetterClaim",
            chair->PrestigeClaim <= 0 && chair->HairClaim == -1 && chair->LetterClaim == -1,
            "the tutorial's chair 100 needs nothing");
    }
    eachGrouped(adorns, [&](const Adorn& r, const Loc& at) {
      fixed(at, "SpeedAddition", r.SpeedAddition == 0, "no code applies a speed bonus; SpeedAddition stays 0");
      fixed(at, "UseCount", r.UseCount == 0, "no code counts uses; UseCount stays 0");
    });

    // Customers: kind 100 comes with the owned hairstyle; 200-800 are the visitors.
    bool first = false;
    // A customer group can have several rows. The flag limits the rule for kind 100 to the first
    // of them, and tells afterwards whether there was one at all.
    eachListed(data_.GetAllCustomer(), [&](const Customer& c, const Loc& at) {
      if (c.Group == 100 && !first) {
        first = true;
        fixed(at, "UnlockHair", c.UnlockHair == 100, "kind 100 comes with hairstyle 100 (UnlockHair 100)");
      }
      if (c.Group >= 200 && c.Group <= 800) {
        fixed(at, "UnlockHair", c.UnlockHair == -1, "a visitor needs no hairstyle (UnlockHair -1)");
        auto wait = parseInts(c.SkillVal);
        // The shortest wait must be above 0 and no longer than the longest: "10,30" passes, while
        // "30,10" and "0,30" do not. The test of `wait` comes first because the numbers can be
        // read only if the parsing succeeded.
        fixed(at, "SkillVal", wait && wait->size() == 2 && (*wait)[0] > 0 && (*wait)[0] <= (*wait)[1],
              "a visitor's minutes between visits are \"min,max\", not " + quoted(c.SkillVal));
      }
    });
    if (!first) add("Customer", 0, "", "Group", "kind 100, the first customer of a new game, does not exist");
    for (int g = 200; g <= 800; g += 100)
      if (!customerExists(g)) add("Customer", 0, "", "Group", "visitor " + std::to_string(g) + " does not exist");

    for (int g : {100, 200, 300, 400, 500, 600, 700, 800, 1000})
      if (!data_.GetEmployees(g)) add("Employee", 0, "", "Group", "employee " + std::to_string(g) + " does not exist");
    if (const auto* director = data_.GetEmployees(1000))
      fixed(firstRowOf(data_.GetAllEmployees(), 1000), "Unlock", director->front().Unlock == 0,
            "the director needs no building (Unlock 0)");
    if (const auto* waiter = data_.GetEmployees(300))
      fixed(firstRowOf(data_.GetAllEmployees(), 300), "SkillVal1", waiter->front().SkillVal1 == 0,
            "the waiter not yet hired has SkillVal1 0");

    eachListed(data_.GetAllAdvertise(), [&](const Advertise& a, const Loc& at) {
      if (a.Level == 1)
        fixed(at, "PrestigeClaim", a.PrestigeClaim == 0, "promotion level 1 is open from the start (PrestigeClaim 0)");
      else
        fixed(at, "PrestigeClaim", a.PrestigeClaim > 0, "only promotion level 1 has PrestigeClaim 0");
    });

    for (int g = 100; g <= 700; g += 100)
      if (!data_.GetAdvertisingList(g))
        add("Advertising", 0, "", "Group", "buff group " + std::to_string(g) + " does not exist");
    for (const auto& entry : data_.GetAllAdvertisings()) {
      const auto& rows = entry.value;
      for (std::size_t k = 0; k < rows.size(); ++k) {
        const Advertising& r = rows[k];
        Loc at = locOf(r, k);
        // Taken from the position in the group and not from the Level column, so it holds even
        // when the levels have a gap, which checkLevels() reports.
        bool top = k + 1 == rows.size();
        if (top)
          fixed(at, "LvUpdate", r.LvUpdate <= 0, "the top level has LvUpdate 0, not " + std::to_string(r.LvUpdate));
        else
          fixed(at, "LvUpdate", r.LvUpdate > 0, "a level below the top needs adverts to go on (LvUpdate above 0)");
        if (r.Group == 100) {
          // splitCommas() counts the parts and parseInts() makes sure they are numbers. Each row
          // of this buff carries the whole list, so with three levels each of its rows needs three
          // percentages, such as "10,20,30".
          fixed(at, "Percent", splitCommas(r.Percent).size() == rows.size() && parseInts(r.Percent),
                "the tip buff has one percentage per level (" + std::to_string(rows.size()) + "), not " +
                    quoted(r.Percent));
          fixed(at, "Rate", parseInts(r.Rate).has_value(), quoted(r.Rate) + " is not a list of whole numbers");
        } else {
          auto rate = parseInts(r.Rate);
          fixed(at, "Rate", rate && rate->size() == 1, quoted(r.Rate) + " is not one whole number");
        }
        if (r.Group == 200 || r.Group == 400)
          fixed(at, "AddTime", r.AddTime > 0, "buff " + std::to_string(r.Group) + " brings guests: AddTime above 0");
      }
    }

    // The tutorial ends with chair 100 built; an appointment on offer by then would cut into it.
    if (const Adorn* built = data_.GetAdorn(100, 1)) {
      // Prestige right after the tutorial is what level 1 of the chair grants. The claim must be
      // strictly higher: if the chair grants 10, an appointment at 10 would already be on offer,
      // and one at 11 would not.
      int tutorial = built->PrestigeAddition;
      eachGrouped(data_.GetAllAppointmentTask(), [&](const AppointmentTask& t, const Loc& at) {
        fixed(at, "NeedPrestige", t.NeedPrestige > tutorial,
              "prestige " + std::to_string(t.NeedPrestige) + " offers it during the tutorial, which ends at prestige " +
                  std::to_string(tutorial));
      });
    }

    const auto& tasks = data_.GetAllMainTasks();
    // With 55 rows or fewer, index 55 would be past the end. The index stands for the ID because
    // checkIds() wants the IDs to run from 0, and so the row in the file is 56.
    if (tasks.size() <= 55) {
      add("MainTask", 0, "", "ID", "main task 55, which hires the director, does not exist");
    } else {
      auto goal = parseInts(tasks[55].Finished);
      fixed(Loc{"MainTask", 56, idOf(tasks[55].ID)}, "Finished, FinishedType",
            tasks[55].FinishedType == "4" && goal && !goal->empty() && (*goal)[0] == 1000,
            "main task 55 hires the director (kind 4, employee 1000)");
    }

    const auto& dailies = data_.GetAllDailys();
    if (!dailies.empty()) {
      eachListed(dailies, [&](const DailyTasks& d, const Loc& at) {
        // Compares addresses, which works because eachListed() hands on a reference to the element
        // in the list and not a copy.
        bool last = &d == &dailies.back();
        if (last)
          fixed(at, "TargetType", d.TargetType == 0, "the last daily task counts the other five (kind 0)");
        else
          fixed(at, "TargetType", d.TargetType != 0, "only the last daily task is of kind 0");
      });
      // Leaves out the last task, which counts the others and is not drawn. Taking one off the end
      // is valid only because the list was found not to be empty. A task whose DayofNum is -1 is
      // not counted.
      auto dayOne = std::count_if(dailies.begin(), dailies.end() - 1,
                                  [](const DailyTasks& d) { return d.DayofNum != -1 && d.DayofNum <= 1; });
      if (dayOne < 5)
        add("DailyTasks", 0, "", "DayofNum",
            std::to_string(dayOne) + " tasks are offered on day 1, where the day's five are drawn");
    }

    for (int g = 100; g <= 1700; g += 100)
      if (g != 1300 && !data_.GetAchieves(std::to_string(g)))
        add("Achieve", 0, "", "Group",
            "achievement group " + std::to_string(g) + ", which the game feeds, does not exist");

    // These groups need a row of level 1 or higher, so a group that has only a row of level 0
    // counts as missing.
    for (int g : {100, 200, 600})
      if (!std::any_of(data_.GetAllProducts().begin(), data_.GetAllProducts().end(),
                       [&](const Product& p) { return p.Group == g && p.Level >= 1; }))
        add("Product", 0, "", "Group", "goods group " + std::to_string(g) + " does not exist");
    for (int g = 1001; g <= 1005; ++g)
      if (!productExists(g)) add("Product", 0, "", "Group", "item " + std::to_string(g) + " does not exist");

    // The tutorial hands over the first recipe book in the order the book list shows them.
    const Letter* book = nullptr;
    std::size_t bookRow = 0;
    const auto& letters = data_.GetAllLetter();
    // The first pass takes the first recipe book whose ViewAd is not -1, and only if there is none
    // does the second take any recipe book. With books in row 3 (ViewAd -1) and row 5 (ViewAd 1),
    // the one in row 5 is chosen. The conditions on `book` end both loops once one is found.
    for (int pass = 0; pass < 2 && !book; ++pass)
      for (std::size_t i = 0; i < letters.size() && !book; ++i)
        if (letters[i].Type == 2 && (pass == 1 || letters[i].ViewAd != -1)) book = &letters[i], bookRow = i + 1;
    if (!book) {
      add("Letter", 0, "", "Type", "there is no recipe book (Type 2) for the tutorial");
    } else {
      Loc at{"Letter", static_cast<int>(bookRow), idOf(book->ID)};
      fixed(at, "ProductClaim1", book->ProductClaim1 == "200,1002,1004",
            "the tutorial's book, the first listed, asks for \"200,1002,1004\", not " + quoted(book->ProductClaim1));
      fixed(at, "Odd1", book->Odd1 == 100, "the tutorial's book comes for sure (Odd1 100)");
    }

    if (!data_.GetAllSpices().empty()) {
      const Spices& s = data_.GetAllSpices().front();
      fixed(Loc{"Spices", 1, idOf(s.ID)}, "SpicesType", s.SpicesType == 1,
            "spice 0 grows in the garden (SpicesType 1)");
    }

    // Both are found by ID and not by position, since this table's IDs need not run without gaps;
    // the first row with the ID is taken.
    const Package* noAds = nullptr;
    const Package* noAdsEntry = nullptr;
    for (const Package& p : data_.GetAllPackages()) {
      if (p.ID == 0 && !noAds) noAds = &p;
      if (p.ID == 11 && !noAdsEntry) noAdsEntry = &p;
    }
    for (int id : {0, 1, 2, 11})
      if (!std::any_of(data_.GetAllPackages().begin(), data_.GetAllPackages().end(),
                       [&](const Package& p) { return p.ID == id; }))
        add("Package", 0, "", "ID", "pack " + std::to_string(id) + ", which the store sells by number, does not exist");
    if (noAds && noAdsEntry) {
      bool same = noAds->GemsNum == noAdsEntry->GemsNum && noAds->ADRollNum == noAdsEntry->ADRollNum &&
                  noAds->CatNum == noAdsEntry->CatNum && noAds->CoinNum == noAdsEntry->CoinNum &&
                  noAds->TimeSpeedNum == noAdsEntry->TimeSpeedNum && noAds->SellingPrice == noAdsEntry->SellingPrice;
      const auto& packs = data_.GetAllPackages();
      // Subtracting the start of the list from the element's address gives its index, which works
      // because both pointers are into the same vector.
      int row = static_cast<int>(noAdsEntry - packs.data()) + 1;
      fixed(Loc{"Package", row, idOf(11)}, "GemsNum, ADRollNum, CatNum, CoinNum, TimeSpeedNum, SellingPrice", same,
            "pack 11 sells what pack 0 sells");
    }

    for (int g = 112; g <= 117; ++g)
      if (!data_.GetNewYearAdorn(g))
        add("Decorations", 0, "", "Group", "stylists' look " + std::to_string(g) + " does not exist");

    for (const char* k : {"key_help5", "key_help7"})
      if (!keys_.contains(k))
        add("Help", 0, "", "Name", "the game opens the help page " + quoted(k) + ", which is not in Language.json");

    // Comment sets the code shows by number, and one for every building from 600 to 3400 that exists.
    for (int odds : {1, 2, 3, 4, 5, 6, 7, 8, 10, 29})
      if (!data_.bulletBubbles().find(odds))
        add("BulletBubble", 0, "", "Odds",
            "comment set " + std::to_string(odds) + ", which the game shows, does not exist");
    // The range covers the buildings that get a comment set of their own. Only groups that are in
    // the table are asked about, so a number missing between 600 and 3400 is no fault here.
    for (const auto& entry : adorns) {
      int g = entry.value.front().Group;
      if (g < 600 || g > 3400) continue;
      int odds = data_.GetBulletBubbleOdds(g);
      if (!data_.bulletBubbles().find(odds))
        add("BulletBubble", 0, "", "TargetGroup",
            "building " + std::to_string(g) + " has no comment set (no row with TargetGroup or Odds " +
                std::to_string(g) + ")");
    }
    bubbleSituations();
  }

  // Speech lines are looked up by who speaks and by situation, the Odds column. This gathers the
  // situations each speaker has a line for and reports those the code needs and does not find;
  // lines for other situations are allowed.
  void bubbleSituations() {
    auto missing = [&](const char* table, const std::string& who, const std::set<int>& have,
                       std::initializer_list<int> due) {
      for (int odds : due)
        if (!have.contains(odds)) add(table, 0, "", "Odds", who + " has no line for situation " + std::to_string(odds));
    };
    std::set<int> guests, stylists;
    std::map<int, std::set<int>> staff;
    for (const NPCBubble& b : data_.GetGuestBubbles())
      if (b.Group == -1) guests.insert(b.Odds);
    // Lines of group -1 belong to the stylists as a whole, while the others are kept by the
    // employee group they name.
    for (const EmployeeBubble& b : data_.GetEmployeeBubbles())
      (b.Group == -1 ? stylists : staff[b.Group]).insert(b.Odds);
    missing("NPCBubble", "the guests' group (-1)", guests, {0, 1, 2, 7, 8, 9, 10});
    missing("EmployeeBubble", "the stylists' group (-1)", stylists, {0, 1, 2});
    for (const auto& entry : data_.GetAllEmployees()) {
      int g = entry.value.front().Group;
      // Indexing the map makes an empty set for an employee with no lines at all, so both
      // situations are then reported as missing.
      missing("EmployeeBubble", "employee " + std::to_string(g), staff[g], {1, 3});
    }
  }

  // --- Requirements: what the player can reach from a new game, and why the rest is out of reach

  // Levels reached so far, and what is in hand.
  std::map<int, int> adornAt_, hairAt_, employeeAt_;
  // These only grow while reachAll() runs and stay as they are afterwards, so what is not in them
  // by then can never be had.
  std::set<int> letters_, products_, areas_;
  // The sum of the prestige granted by what has been reached so far. It is 64 bits wide because it
  // adds up over several tables.
  std::int64_t prestige_ = 0;

  // Meant for buildings, hairstyles and employees, the three kinds that have levels. A group that
  // is not in the map counts as level 0, the state before anything is bought.
  int reached(const Step& s) const {
    const std::map<int, int>* at = s.kind == 'A' ? &adornAt_ : s.kind == 'H' ? &hairAt_ : &employeeAt_;
    auto it = at->find(s.group);
    return it == at->end() ? 0 : it->second;
  }
  bool have(const Step& s) const {
    switch (s.kind) {
      case 'L':
        return letters_.contains(s.group);
      case 'P':
        return products_.contains(s.group);
      case 'F':
        return areas_.contains(s.group);
      default:
        return reached(s) >= s.level;
    }
  }
  // A claim on a group at a level stands for the first level of that group not yet reached.
  Step next(Step s) const {
    // unmet() judges one level at a time, so a claim on a high level must be followed from where
    // the player is stuck. With building 600 at level 2, a claim on its level 5 becomes level 3.
    // The other kinds have no level and pass unchanged.
    if (s.kind == 'A' || s.kind == 'H' || s.kind == 'E') s.level = std::min(s.level, reached(s) + 1);
    return s;
  }

  // A price of 0 in both columns means that there is no price. A value of -1 counts as priced
  // here; reachAll() starts a building with that normal price as already built.
  static bool priced(const Adorn& r) { return r.NormalUnlockCost != 0 || r.UnlockCost != 0; }

  // What stands between the player and `s` now, in the order the windows name it; empty when it can be had.
  std::vector<Unmet> unmet(const Step& s) {
    std::vector<Unmet> out;
    // why() recognises this cause by its opening "prestige " and adds the total that can be
    // reached, so the wording here and the test there must change together.
    auto claimPrestige = [&](const Loc& at, const char* field, std::int64_t claim) {
      if (claim > prestige_) out.push_back({at, field, std::nullopt, "prestige " + std::to_string(claim)});
    };
    auto need = [&](const Loc& at, const char* field, Step step) {
      if (!have(step)) out.push_back({at, field, next(step), ""});
    };
    switch (s.kind) {
      case 'A': {
        const auto* rows = data_.GetAdorns(s.group);
        if (!rows || s.level > topOf(rows)) break;
        // A level is bought from the row below it: building level 1 uses row 0, and going from 2
        // to 3 uses row 2. The level asked for is therefore 1 or higher.
        const Adorn& r = (*rows)[static_cast<std::size_t>(s.level - 1)];
        Loc at = locOf(r, static_cast<std::size_t>(s.level - 1));
        if (!priced(r))
          out.push_back(
              {at, "NormalUnlockCost, UnlockCost", std::nullopt, "can never be bought: this level has no price"});
        claimPrestige(at, "PrestigeClaim", r.PrestigeClaim);
        // Building types 2 and 3 stand in areas 0 and 1, the back yard and the perfume quarter,
        // hence Type - 2. The area matters for the first level alone, since a building that stands
        // has its area open already.
        if (s.level == 1 && (r.Type == 2 || r.Type == 3) &&
            data_.unlockFuncs().size() > static_cast<std::size_t>(r.Type - 2))
          need(at, "Type", Step{'F', r.Type - 2});
        // A claim on a group that does not exist is passed over. checkReferences() has reported
        // it, and treating it as a need would report the same typing error again as something out
        // of reach.
        if (r.HairClaim != -1 && data_.GetHairs(r.HairClaim)) need(at, "HairClaim", Step{'H', r.HairClaim, 1});
        if (r.LetterClaim != -1 && letterExists(r.LetterClaim)) need(at, "LetterClaim", Step{'L', r.LetterClaim});
        break;
      }
      case 'H': {
        const auto* rows = data_.GetHairs(s.group);
        if (!rows || s.level > topOf(rows)) break;
        const Hair& r = (*rows)[static_cast<std::size_t>(s.level - 1)];
        Loc at = locOf(r, static_cast<std::size_t>(s.level - 1));
        // A level with no price and no other way in cannot be had.
        if (r.UnlockCostType == -1 && r.OtherClaim == -1)
          out.push_back({at, "UnlockCostType", std::nullopt, "can never be bought: this level has no price"});
        if (r.PrestigeClaim != -1) claimPrestige(at, "PrestigeClaim", r.PrestigeClaim);
        if (r.LetterClaim != -1 && letterExists(r.LetterClaim)) need(at, "LetterClaim", Step{'L', r.LetterClaim});
        auto claim = parseInts(r.AdornClaim);
        if (!none(r.AdornClaim) && claim && claim->size() == 2 && data_.GetAdorns((*claim)[0]) && (*claim)[1] > 0)
          need(at, "AdornClaim", Step{'A', (*claim)[0], (*claim)[1]});
        break;
      }
      case 'E': {
        const auto* rows = data_.GetEmployees(s.group);
        if (!rows || s.level > topOf(rows)) break;
        // The cost of a level stands in the row below it, so hiring, which is level 1, is paid by
        // the cost in row 0.
        const Employee& below = (*rows)[static_cast<std::size_t>(s.level - 1)];
        auto cost = parseInts(below.UpdateCost);
        if (cost && !cost->empty() && (*cost)[0] == -1)
          out.push_back({locOf(below, static_cast<std::size_t>(s.level - 1)), "UpdateCost", std::nullopt,
                         "can never be bought: this level has no price"});
        // The claims below are for hiring alone. Later levels are held back only by having no
        // price.
        if (s.level > 1) break;
        const Employee& r = rows->front();
        Loc at = locOf(r, 0);
        // Hiring opens with the staff button, which hairstyle 900 brings.
        if (data_.GetHairs(900)) need(at, "Group", Step{'H', 900, 1});
        if (r.Unlock > 0 && data_.GetAdorns(r.Unlock)) need(at, "Unlock", Step{'A', r.Unlock, 1});
        break;
      }
      case 'L': {
        const auto& all = data_.GetAllLetter();
        auto it = std::find_if(all.begin(), all.end(), [&](const Letter& l) { return l.ID == s.group; });
        if (it == all.end()) break;
        Loc at{"Letter", static_cast<int>(it - all.begin()) + 1, idOf(it->ID)};
        if (it->Type == 0) {
          out.push_back({at, "Type", std::nullopt, "is a plain letter (Type 0), which nobody keeps"});
          break;
        }
        if (it->GemUnlock > 0) break;  // a recipe book can be bought
        // Either product condition brings the letter; a condition of "-1" needs no products.
        std::vector<Unmet> routes[2];
        // Set as soon as one of the two conditions can be met, and then nothing stands in the way.
        // If it stays false, both routes have at least one entry, which is why the first entry of
        // each can be read below without a test.
        bool open = false;
        for (int k = 0; k < 2; ++k) {
          const std::string& claim = k == 0 ? it->ProductClaim1 : it->ProductClaim2;
          int odd = k == 0 ? it->Odd1 : it->Odd2;
          const char* field = k == 0 ? "ProductClaim1" : "ProductClaim2";
          if (odd <= 0) {
            routes[k].push_back({at, k == 0 ? "Odd1" : "Odd2", std::nullopt, "never comes: its chance is 0"});
            continue;
          }
          auto groups = parseInts(claim);
          // A condition that asks for nothing is open. One that cannot be parsed is taken as open
          // as well, since checkReferences() has reported it and it should not make the letter
          // look out of reach too.
          if (none(claim) || !groups) {
            open = true;
            continue;
          }
          for (int g : *groups)
            if (productExists(g) && !have(Step{'P', g})) routes[k].push_back({at, field, Step{'P', g}, ""});
          if (routes[k].empty()) open = true;
        }
        // Name the route that waits on products rather than the one that never comes.
        if (!open) out = routes[0].front().need || !routes[1].front().need ? routes[0] : routes[1];
        break;
      }
      case 'P': {
        if (s.group >= 1001 && s.group <= 1999) break;  // items come with sign-in, packs and games
        // True when any row of the group can be drawn from the wishing pool, so a single level
        // with a chance above 0 is enough.
        bool pool = false;
        for (const Product& p : data_.GetAllProducts())
          if (p.Group == s.group && p.PrayOdd > 0) pool = true;
        // The wishing pool draws it once the pool is built; a manufactory makes it once built.
        if (pool && (!data_.GetAdorns(2500) || have(Step{'A', 2500, 1}))) break;
        // The first building in table order that makes the product. One is enough, since it is
        // used only to say what the player would have to build.
        std::optional<Step> maker;
        for (const auto& entry : data_.GetAllAdorns())
          for (const Adorn& r : entry.value)
            if (r.ItemGroup == s.group && !maker) maker = Step{'A', r.Group, 1};
        if (maker && have(*maker)) break;
        const auto& products = data_.GetAllProducts();
        // The result is used without a test for the end, so the product group must exist. The
        // callers see to that: they either go through the product table or ask productExists()
        // first.
        auto row = std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.Group == s.group; });
        Loc at{"Product", static_cast<int>(row - products.begin()) + 1, idOf(row->ID)};
        // A building that makes the product is named before the wishing pool when both would do.
        // Only when there is neither is the product itself at fault.
        if (maker)
          out.push_back({at, "Group", next(*maker), ""});
        else if (pool)
          out.push_back({at, "PrayOdd", Step{'A', 2500, 1}, ""});
        else
          out.push_back({at, "Group", std::nullopt,
                         "is never had: no building makes it (ItemGroup) and the wishing pool never draws it"});
        break;
      }
      case 'F': {
        // The area number is the index into this table, so callers must ask only for areas that
        // have a row.
        const UnlockFunc& f = data_.unlockFuncs()[static_cast<std::size_t>(s.group)];
        Loc at{"UnlockFunc", s.group + 1, idOf(f.ID)};
        // Two lists that belong together by position: the amount and what it is an amount of. Kind
        // 0 is prestige and is the only one judged here. The loop stops at the end of the shorter
        // list.
        auto claims = parseInts(f.UnlockClaim);
        auto kinds = parseInts(f.UnlockClaimType);
        if (claims && kinds)
          for (std::size_t i = 0; i < claims->size() && i < kinds->size(); ++i)
            if ((*kinds)[i] == 0) claimPrestige(at, "UnlockClaim", (*claims)[i]);
        break;
      }
    }
    return out;
  }

  // Takes every step that can be taken until nothing more can; prestige counts what buildings, employees and kept
  // letters grant, once each.
  void reachAll() {
    // The starting state of a new game: a hairstyle with both claims at -1 is owned at level 1,
    // and so is a building with a normal price of -1. The test of the size keeps a group with only
    // a level 0 row at level 0.
    for (const auto& entry : data_.GetAllHairs()) {
      const Hair& r = entry.value.front();
      hairAt_[r.Group] = r.PrestigeClaim == -1 && r.OtherClaim == -1 && entry.value.size() > 1 ? 1 : 0;
    }
    for (const auto& entry : data_.GetAllAdorns())
      adornAt_[entry.value.front().Group] =
          entry.value.front().NormalUnlockCost == -1 && entry.value.size() > 1 ? 1 : 0;
    // Goes round until a pass changes nothing, because anything gained can open something checked
    // earlier in the same pass. Money is not counted, as it can always be earned with time. It
    // ends because levels have a top and the sets can hold only what the tables hold.
    for (bool moved = true; moved;) {
      moved = false;
      // Raises the level in the map itself, so unmet() sees it at once and a group can climb
      // several levels in one pass. Changing a value while going through the map is fine as long
      // as nothing is added to it, and unmet() adds nothing to these maps.
      auto climb = [&](char kind, std::map<int, int>& at, auto top) {
        for (auto& [group, level] : at)
          while (level < top(group) && unmet(Step{kind, group, level + 1}).empty()) ++level, moved = true;
      };
      climb('A', adornAt_, [&](int g) { return topOf(data_.GetAdorns(g)); });
      climb('H', hairAt_, [&](int g) { return topOf(data_.GetHairs(g)); });
      // Gives each employee a level of 0 on the first pass and changes nothing on later ones, so
      // levels already reached are kept.
      for (const auto& entry : data_.GetAllEmployees()) employeeAt_.try_emplace(entry.value.front().Group, 0);
      climb('E', employeeAt_, [&](int g) {
        const auto* rows = data_.GetEmployees(g);
        return topOf(rows);
      });
      for (const Letter& l : data_.GetAllLetter())
        if (!letters_.contains(l.ID) && unmet(Step{'L', l.ID}).empty()) letters_.insert(l.ID), moved = true;
      for (const Product& p : data_.GetAllProducts())
        if (!products_.contains(p.Group) && unmet(Step{'P', p.Group}).empty()) products_.insert(p.Group), moved = true;
      // There are only two areas, so further rows of the table are left alone.
      for (int f = 0; f < static_cast<int>(data_.unlockFuncs().size()) && f < 2; ++f)
        if (!areas_.contains(f) && unmet(Step{'F', f}).empty()) areas_.insert(f), moved = true;
      // Added up afresh in each pass, so nothing is counted twice. A building counts every level
      // it has reached: with 5 for level 1 and 10 for level 2 it grants 15 at level 2. An employee
      // counts only the row of the present level.
      std::int64_t total = 0;
      for (const auto& [g, level] : adornAt_)
        for (int l = 1; l <= level; ++l) total += (*data_.GetAdorns(g))[static_cast<std::size_t>(l)].PrestigeAddition;
      for (const auto& [g, level] : employeeAt_)
        total += (*data_.GetEmployees(g))[static_cast<std::size_t>(level)].PrestigeAddition;
      for (const Letter& l : data_.GetAllLetter())
        if (letters_.contains(l.ID)) total += l.AwardPrestige;
      // A new total alone is reason for another pass, even if nothing was gained since, because a
      // prestige claim that failed before may now be met.
      if (total != prestige_) prestige_ = total, moved = true;
    }
  }

  // For a prestige claim the reachable total is added, so that a designer sees how far off it is.
  // Other causes already read as the end of a sentence that starts with the step's name.
  std::string why(const Step& step, const Unmet& u) const {
    if (u.cause.rfind("prestige ", 0) == 0)
      return name(step) + " needs " + u.cause + ", but all that can be built, hired and received grants " +
             std::to_string(prestige_);
    return name(step) + " " + u.cause;
  }

  // Follows what blocks `s` until it ends at a cause of its own or comes back round. Reports each circle once, at
  // a building's or hairstyle's claim on it; everything else at the claim that blocks it.
  void explain(const Step& s, std::set<Step>& reported) {
    // A step that has been reported, alone or as part of a circle, is not reported again, which
    // also ends the recursion at the bottom of this function.
    if (reported.contains(s)) return;
    std::vector<std::pair<Step, Unmet>> path;
    std::set<Step> onPath;
    Step at = s;
    for (;;) {
      auto here = unmet(at);
      // Nothing stands in the way, so there is nothing to explain. The two areas are passed in
      // without a test, and an open one ends here.
      if (here.empty()) return;
      // A step blocked by a cause of its own shows that cause first.
      auto own = std::find_if(here.begin(), here.end(), [](const Unmet& u) { return !u.need; });
      const Unmet& u = own != here.end() ? *own : here.front();
      path.push_back({at, u});
      onPath.insert(at);
      if (!u.need || reported.contains(*u.need)) break;
      // Coming back to a step already on the path means that the steps wait for each other.
      // Building 600 needing hairstyle 300, which needs building 600, reads "building 600 level 1
      // needs hairstyle 300 level 1 needs building 600 level 1".
      if (onPath.contains(*u.need)) {
        // Cuts off the steps that only lead to the circle. If employee 100 waits for building 600
        // in such a circle, the circle is the building and the hairstyle, and the employee gets a
        // line of its own below.
        std::vector<std::pair<Step, Unmet>> circle(
            std::find_if(path.begin(), path.end(), [&](const auto& p) { return p.first == *u.need; }), path.end());
        // Named from the first building or hairstyle claim on it, where a designer would mend it.
        auto claim = std::find_if(circle.begin(), circle.end(), [](const auto& p) {
          return p.second.at.table == "Adorn" || p.second.at.table == "Hair";
        });
        if (claim == circle.end()) claim = circle.end() - 1;
        // Turns the circle so that it starts at the chosen claim, whatever step the walk came in
        // by. The order of the steps stays the same, so the chain still reads correctly.
        std::rotate(circle.begin(), claim, circle.end());
        std::string chain;
        for (const auto& p : circle) chain += name(p.first) + " needs ";
        chain += name(circle.front().first);
        add(circle.front().second.at, circle.front().second.field, "goes round in a circle: " + chain);
        // Marks the whole circle, so that a later start from another of its steps does not report
        // it a second time.
        for (const auto& p : circle) reported.insert(p.first);
        break;
      }
      // Copied before the turn of the loop ends, because u refers into `here`, which goes with it.
      // The path holds copies for the same reason.
      at = *u.need;
    }
    const auto& [step, u] = path.front();
    // When the start lies on the circle, the line about the circle covers it already. When it only
    // led there, it is not marked and goes on to its own line.
    if (reported.contains(step)) return;
    // Marked before the recursion, so that following the blocker cannot come back and report this
    // step again.
    reported.insert(step);
    if (!u.need)
      add(u.at, u.field, why(step, u));
    else
      add(u.at, u.field, name(step) + " needs " + name(*u.need) + ", which can never be had");
    // The blocker gets its own line.
    if (u.need) explain(*u.need, reported);
  }

  // Judges by the final state, so it is of use only after reachAll(). It names the step that is
  // out of reach but not the reason, which explain() gives in its own line.
  void outOfReach(const Loc& at, const char* field, const Step& s, const std::string& what) {
    if (!have(s)) add(at, field, what + " " + name(s) + ", which can never be had");
  }
  void prestigeOutOfReach(const Loc& at, const char* field, std::int64_t claim) {
    if (claim > prestige_)
      add(at, field,
          "prestige " + std::to_string(claim) + " is never reached: all that can be built, hired and received grants " +
              std::to_string(prestige_));
  }

  // Works out first what can be reached, because each test below compares with that final state.
  // Then it explains the steps that are stuck, and last it names the customers, tasks and other
  // rows that wait for them.
  void checkRequirements() {
    reachAll();
    // Shared by all calls of explain(), so that a step which blocks many others is explained once
    // in the whole report.
    std::set<Step> reported;
    // Only the first level that is out of reach is explained for each group, as the higher ones
    // wait for it and would add lines without news.
    for (const auto& [g, level] : adornAt_)
      if (level < topOf(data_.GetAdorns(g))) explain(Step{'A', g, level + 1}, reported);
    for (const auto& [g, level] : hairAt_)
      if (level < topOf(data_.GetHairs(g))) explain(Step{'H', g, level + 1}, reported);
    for (const auto& [g, level] : employeeAt_)
      if (level < topOf(data_.GetEmployees(g))) explain(Step{'E', g, level + 1}, reported);
    for (int f = 0; f < static_cast<int>(data_.unlockFuncs().size()) && f < 2; ++f) explain(Step{'F', f}, reported);

    // What else waits on those steps.
    eachListed(data_.GetAllCustomer(), [&](const Customer& c, const Loc& at) {
      prestigeOutOfReach(at, "UnlockPrestige", c.UnlockPrestige);
      if (c.UnlockHair != -1 && data_.GetHairs(c.UnlockHair))
        outOfReach(at, "UnlockHair", Step{'H', c.UnlockHair, 1}, "needs");
      if (c.UnlockLetter != -1 && letterExists(c.UnlockLetter)) {
        // The loops above start from buildings, hairstyles, employees and areas. A letter that
        // only a customer waits for would otherwise be named as out of reach with no reason given.
        if (!have(Step{'L', c.UnlockLetter})) explain(Step{'L', c.UnlockLetter}, reported);
        outOfReach(at, "UnlockLetter", Step{'L', c.UnlockLetter}, "needs");
      }
      auto claim = parseInts(c.UnlockAdorn);
      if (!none(c.UnlockAdorn) && claim && claim->size() == 2 && data_.GetAdorns((*claim)[0]))
        outOfReach(at, "UnlockAdorn", Step{'A', (*claim)[0], (*claim)[1]}, "needs");
    });
    eachListed(data_.GetAllMainTasks(), [&](const MainTask& t, const Loc& at) {
      auto goal = parseInts(t.Finished);
      // A goal that is not a list of numbers has been reported by mainTaskTarget(), and there is
      // nothing to look up here.
      if (!goal) return;
      const std::string& kind = t.FinishedType;
      if (goal->size() == 2 && (kind == "1" || kind == "2" || kind == "4")) {
        char k = kind == "1" ? 'A' : kind == "2" ? 'H' : 'E';
        // A group that does not exist gives -1 and so fails the comparison below. A level beyond
        // the top fails it too, as levelClaim() has reported that already.
        int top = k == 'A'   ? topOf(data_.GetAdorns((*goal)[0]))
                  : k == 'H' ? topOf(data_.GetHairs((*goal)[0]))
                             : topOf(data_.GetEmployees((*goal)[0]));
        if (top >= (*goal)[1]) outOfReach(at, "Finished", Step{k, (*goal)[0], (*goal)[1]}, "asks for");
      }
      if (goal->size() == 2 && kind == "7" && ((*goal)[0] == 0 || (*goal)[0] == 1) &&
          static_cast<std::size_t>((*goal)[0]) < data_.unlockFuncs().size())
        outOfReach(at, "Finished", Step{'F', (*goal)[0]}, "asks for");
      if (goal->size() == 1 && kind == "8") prestigeOutOfReach(at, "Finished", (*goal)[0]);
    });
    eachListed(data_.AchieveLists(), [&](const Achieve& a, const Loc& at) {
      // The value 0 marks the other task types, which ask for no level of a group.
      char k = a.TaskType == 13 ? 'A' : a.TaskType == 14 ? 'E' : a.TaskType == 19 ? 'H' : 0;
      if (!k) return;
      int top = k == 'A'   ? topOf(data_.GetAdorns(a.OtherGroup))
                : k == 'H' ? topOf(data_.GetHairs(a.OtherGroup))
                           : topOf(data_.GetEmployees(a.OtherGroup));
      if (top >= a.Task && a.Task > 0) outOfReach(at, "Task", Step{k, a.OtherGroup, a.Task}, "asks for");
    });
    eachListed(data_.GetAllAdvertise(),
               [&](const Advertise& a, const Loc& at) { prestigeOutOfReach(at, "PrestigeClaim", a.PrestigeClaim); });
    eachGrouped(data_.GetAllAppointmentTask(), [&](const AppointmentTask& t, const Loc& at) {
      prestigeOutOfReach(at, "NeedPrestige", t.NeedPrestige);
    });
    eachListed(data_.GetAllGrowingPackages(), [&](const GrowingPackage& p, const Loc& at) {
      prestigeOutOfReach(at, "PrestigeClaim", p.PrestigeClaim);
    });
  }

  // Only referred to, not owned, so the tables must stay loaded for as long as the checker is
  // used.
  const DataManager& data_;
  fs::path datas_;
  // Owned by the caller. When it is null, cell() skips the test of characters and still does the
  // others.
  const Engine::TextEngine* fonts_;
  std::unordered_set<std::string> keys_;
  std::vector<AssetProblem> problems_;
  // Filled by positions() on demand, so a file is read again only if a place in its table is asked
  // for.
  std::map<std::string, GroupPositions> positions_;
};

}  // namespace

const std::vector<std::pair<std::string, int>>& formattedKeys() { return kFilledPlaceholders; }

std::vector<AssetProblem> checkAssets(const fs::path& assets, std::vector<std::string>* unchecked) {
  // The tables cannot be loaded without a source of chance and a clock. A fixed seed and a
  // simulated clock make the check independent of when it is run. Both are declared before the
  // tables that are given them, so they are destroyed after them.
  Engine::Random random(1);
  Engine::SimulatedClock clock(Engine::LocalTime{});
  std::optional<DataManager> data;
  try {
    data.emplace(assets, random, clock);
  } catch (const std::exception& e) {
    // Nothing else can be checked without the tables, so this is the only problem returned. With
    // no table and no file set, text() prints the cause alone.
    return {AssetProblem{"", 0, "", "", (assets / "Datas").string() + " does not load: " + e.what(), ""}};
  }
  std::unique_ptr<Engine::TextEngine> fonts;
  std::string fontsFailed;
  try {
    fonts = std::make_unique<Engine::TextEngine>(nullptr, (assets / "fonts").string());
  } catch (const std::exception& e) {
    // Kept for the report after the checks. Fonts that do not open leave the pointer null and cost
    // only the test of characters, so the run goes on.
    fontsFailed = e.what();
  }
  // Named and kept to the end of the function, because the media checks below still use its set of
  // keys.
  Checker checker(*data, assets / "Datas", fonts.get());
  std::vector<AssetProblem> problems = checker.run();
  if (!fonts)
    problems.push_back(
        {"", 0, "", "", "the fonts do not open, so no text's characters were checked: " + fontsFailed, ""});
  std::vector<std::string> skipped;
  checkMedia(*data, assets, checker.keys(), problems, skipped);
  // The caller may pass null when it has no use for the list of what was left out.
  if (unchecked) *unchecked = std::move(skipped);
  return problems;
}

// Returns 0 only when there is no problem at all. What was left unchecked for want of art is
// printed but does not count as a problem, so it does not change the exit code.
int runCheckAssets(const fs::path& assets, std::ostream& out, std::ostream& err) {
  std::vector<std::string> unchecked;
  auto problems = checkAssets(assets, &unchecked);
  if (!unchecked.empty()) {
    out << "salon-drive: not checked yet, for want of art:";
    for (std::size_t i = 0; i < unchecked.size(); ++i) out << (i ? ", " : " ") << unchecked[i];
    out << '\n';
  }
  if (problems.empty()) {
    out << "salon-drive: the 30 tables in " << (assets / "Datas").string() << " and what they name are consistent\n";
    return 0;
  }
  // Problems go to the error stream, one per line with the total last, while the notes and the
  // good result go to the output stream.
  for (const auto& p : problems) err << p.text() << '\n';
  err << "salon-drive: " << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " in "
      << assets.string() << '\n';
  return 1;
}

}  // namespace Lumen::Drive
