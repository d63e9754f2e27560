#include "check_assets.hpp"

#include <cstdint>
#include <exception>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <tuple>
#include <unordered_set>

#include "core/tables/data_manager.hpp"
#include "engine/platform/clock.hpp"
#include "engine/platform/random.hpp"

namespace Lumen::Drive {

std::string AssetProblem::text() const {
  if (table.empty()) return cause;
  std::string s = table + ".json";
  if (row > 0) s += " row " + std::to_string(row);
  if (!where.empty()) s += " (" + where + ")";
  if (!field.empty()) s += " field " + field;
  return s + ": " + cause;
}

namespace {

namespace fs = std::filesystem;

std::optional<std::vector<int>> parseInts(const std::string& text) {
  std::vector<int> out;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    try {
      std::size_t used = 0;
      int v = std::stoi(part, &used);
      if (used != part.size()) return std::nullopt;
      out.push_back(v);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  if (out.empty()) return std::nullopt;
  return out;
}

std::string groupLevel(int group, int level) {
  return "Group " + std::to_string(group) + ", Level " + std::to_string(level);
}
std::string idOf(int id) { return "ID " + std::to_string(id); }

// A grouped row by its group and level, or by its id when the table has no levels.
template <class Row>
std::string whereOf(const Row& r) {
  if constexpr (requires { r.Level; })
    return groupLevel(r.Group, r.Level);
  else
    return "Group " + std::to_string(r.Group) + ", " + idOf(r.ID);
}

// Where the k-th row of each group sits in a grouped table's file; the loader keeps only the grouping.
class GroupPositions {
 public:
  GroupPositions(const fs::path& file) {
    std::ifstream in(file);
    nlohmann::json rows = nlohmann::json::parse(in, nullptr, false);
    if (!rows.is_array()) return;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto& r = rows[i];
      int group = r.is_object() && r.contains("Group") && r["Group"].is_number() ? r["Group"].get<int>() : 0;
      positions_[group].push_back(static_cast<int>(i) + 1);
    }
  }
  int row(int group, std::size_t k) const {
    auto it = positions_.find(group);
    return it != positions_.end() && k < it->second.size() ? it->second[k] : 0;
  }

 private:
  std::map<int, std::vector<int>> positions_;
};

class Checker {
 public:
  Checker(const DataManager& data, const fs::path& datas) : data_(data), datas_(datas) {
    for (const auto& l : data.Languages()) keys_.insert(l.Key);
  }

  std::vector<AssetProblem> run() {
    checkLevels();
    checkIds();
    checkKeys();
    checkReferences();
    checkWeights();
    checkPerfumes();
    checkSachets();
    checkRequirements();
    return std::move(problems_);
  }

 private:
  void add(std::string table, int row, std::string where, std::string field, std::string cause) {
    problems_.push_back({std::move(table), row, std::move(where), std::move(field), std::move(cause)});
  }

  // Levels run 0, 1, 2 ... within each group, so a row's position in its group is its level.
  template <class Row>
  void levelsOf(const GroupedRows<Row>& groups) {
    GroupPositions pos(datas_ / (std::string(Row::kTable) + ".json"));
    for (const auto& entry : groups) {
      for (std::size_t k = 0; k < entry.value.size(); ++k) {
        const Row& r = entry.value[k];
        if (r.Level != static_cast<int>(k))
          add(Row::kTable, pos.row(r.Group, k), groupLevel(r.Group, r.Level), "Level",
              "level " + std::to_string(r.Level) + " where level " + std::to_string(k) + " is due");
      }
    }
  }

  void checkLevels() {
    levelsOf(data_.GetAllAdorns());
    levelsOf(data_.GetAllHairs());
    levelsOf(data_.GetAllEmployees());
    // Hairstyle groups are 100, 200, ... in order: the group indexes the hairstyle sprites.
    GroupPositions pos(datas_ / "Hair.json");
    int due = 100;
    for (const auto& entry : data_.GetAllHairs()) {
      int group = entry.value.front().Group;
      if (group != due)
        add("Hair", pos.row(group, 0), groupLevel(group, entry.value.front().Level), "Group",
            "group " + std::to_string(group) + " where group " + std::to_string(due) + " is due");
      due = group + 100;
    }
  }

  template <class Row, class Key>
  void runsFrom(const std::vector<Row>& rows, int first, const char* field, Key key) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      int value = key(rows[i]), due = first + static_cast<int>(i);
      if (value != due) {
        add(Row::kTable, static_cast<int>(i) + 1, idOf(rows[i].ID), field,
            std::string(field) + " " + std::to_string(value) + " where " + std::to_string(due) + " is due");
        return;  // one gap shifts every row after it; naming the first is enough
      }
    }
  }

  void checkIds() {
    auto id = [](const auto& r) { return r.ID; };
    auto level = [](const auto& r) { return r.Level; };
    runsFrom(data_.GetAllMainTasks(), 0, "ID", id);
    runsFrom(data_.GetAllSpices(), 0, "ID", id);
    runsFrom(data_.GetAllPerfumes(), 0, "ID", id);
    runsFrom(data_.GetAllCats(), 0, "ID", id);
    runsFrom(data_.Signins(), 0, "ID", id);
    runsFrom(data_.unlockFuncs(), 0, "ID", id);
    runsFrom(data_.GetAllGrowingPackages(), 0, "ID", id);
    runsFrom(data_.GetAllLetter(), 1, "ID", id);
    runsFrom(data_.GetAllAdvertise(), 1, "Level", level);
    runsFrom(data_.GetAllSachets(), 1, "Level", level);
    runsFrom(data_.GetAllGarden(), 1, "Level", level);
    runsFrom(data_.GetEggBrokens(), 1, "Level", level);
  }

  bool hasKey(const std::string& key) const { return key.empty() || key == "-1" || keys_.contains(key); }

  void key(const char* table, int row, const std::string& where, const char* field, const std::string& value) {
    if (!hasKey(value)) add(table, row, where, field, "language key \"" + value + "\" is not in Language.json");
  }

  template <class Row, class Fields>
  void keysOfGroups(const GroupedRows<Row>& groups, Fields fields) {
    GroupPositions pos(datas_ / (std::string(Row::kTable) + ".json"));
    for (const auto& entry : groups)
      for (std::size_t k = 0; k < entry.value.size(); ++k) {
        const Row& r = entry.value[k];
        for (const auto& [field, value] : fields(r)) key(Row::kTable, pos.row(r.Group, k), whereOf(r), field, *value);
      }
  }

  template <class Row, class Fields>
  void keysOfList(const std::vector<Row>& rows, Fields fields) {
    for (std::size_t i = 0; i < rows.size(); ++i)
      for (const auto& [field, value] : fields(rows[i]))
        key(Row::kTable, static_cast<int>(i) + 1, idOf(rows[i].ID), field, *value);
  }

  using Named = std::vector<std::pair<const char*, const std::string*>>;

  void checkKeys() {
    auto nameDesc = [](const auto& r) { return Named{{"Name", &r.Name}, {"Description", &r.Description}}; };
    keysOfGroups(data_.GetAllAdorns(), nameDesc);
    keysOfGroups(data_.GetAllHairs(), nameDesc);
    keysOfGroups(data_.GetAllEmployees(), nameDesc);
    keysOfList(data_.GetAllCustomer(), nameDesc);
    keysOfList(data_.GetAllPerfumes(), nameDesc);
    keysOfList(data_.GetAllSpices(), nameDesc);
    keysOfList(data_.GetAllMainTasks(), nameDesc);
    keysOfList(data_.GetAllLetter(), nameDesc);
    keysOfList(data_.GetAllProducts(), [](const Product& r) { return Named{{"Name", &r.Name}, {"Info", &r.Info}}; });
    keysOfGroups(data_.GetAllEmployees(), [](const Employee& r) { return Named{{"SkillDesc", &r.SkillDesc}}; });
    keysOfList(data_.GetAllCustomer(), [](const Customer& r) { return Named{{"SkillDesc", &r.SkillDesc}}; });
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
      return Named{{"Name", &r.Name}, {"Describe", &r.Describe}};
    });
  }

  bool letterExists(int id) const {
    for (const auto& l : data_.GetAllLetter())
      if (l.ID == id) return true;
    return false;
  }
  int topLevel(int adornGroup) const {
    const auto* rows = data_.GetAdorns(adornGroup);
    return rows ? static_cast<int>(rows->size()) - 1 : -1;
  }

  void checkReferences() {
    GroupPositions adornPos(datas_ / "Adorn.json"), hairPos(datas_ / "Hair.json");
    for (const auto& entry : data_.GetAllAdorns())
      for (std::size_t k = 0; k < entry.value.size(); ++k) {
        const Adorn& r = entry.value[k];
        int row = adornPos.row(r.Group, k);
        if (r.HairClaim != -1 && !data_.GetHairs(r.HairClaim))
          add("Adorn", row, groupLevel(r.Group, r.Level), "HairClaim",
              "hairstyle group " + std::to_string(r.HairClaim) + " does not exist");
        if (r.LetterClaim != -1 && !letterExists(r.LetterClaim))
          add("Adorn", row, groupLevel(r.Group, r.Level), "LetterClaim",
              "letter " + std::to_string(r.LetterClaim) + " does not exist");
      }
    for (const auto& entry : data_.GetAllHairs())
      for (std::size_t k = 0; k < entry.value.size(); ++k) {
        const Hair& r = entry.value[k];
        int row = hairPos.row(r.Group, k);
        if (r.LetterClaim != -1 && !letterExists(r.LetterClaim))
          add("Hair", row, groupLevel(r.Group, r.Level), "LetterClaim",
              "letter " + std::to_string(r.LetterClaim) + " does not exist");
        if (r.AdornClaim.empty() || r.AdornClaim == "-1") continue;
        auto claim = parseInts(r.AdornClaim);
        if (!claim || claim->size() != 2) {
          add("Hair", row, groupLevel(r.Group, r.Level), "AdornClaim",
              "\"" + r.AdornClaim + "\" is not \"group,level\"");
        } else if (!data_.GetAdorns((*claim)[0])) {
          add("Hair", row, groupLevel(r.Group, r.Level), "AdornClaim",
              "building group " + std::to_string((*claim)[0]) + " does not exist");
        } else if ((*claim)[1] > topLevel((*claim)[0])) {
          add("Hair", row, groupLevel(r.Group, r.Level), "AdornClaim",
              "building group " + std::to_string((*claim)[0]) + " never reaches level " + std::to_string((*claim)[1]) +
                  " (its top level is " + std::to_string(topLevel((*claim)[0])) + ")");
        }
      }
    const auto& customers = data_.GetAllCustomer();
    for (std::size_t i = 0; i < customers.size(); ++i) {
      const Customer& c = customers[i];
      if (c.UnlockHair != -1 && !data_.GetHairs(c.UnlockHair))
        add("Customer", static_cast<int>(i) + 1, idOf(c.ID), "UnlockHair",
            "hairstyle group " + std::to_string(c.UnlockHair) + " does not exist");
    }
    const auto& perfumes = data_.GetAllPerfumes();
    std::set<int> spices;
    for (const auto& s : data_.GetAllSpices()) spices.insert(s.ID);
    for (std::size_t i = 0; i < perfumes.size(); ++i) {
      const Perfume& p = perfumes[i];
      if (p.SpicesID == "-1") continue;
      auto ids = parseInts(p.SpicesID);
      if (!ids) {
        add("Perfume", static_cast<int>(i) + 1, idOf(p.ID), "SpicesID", "\"" + p.SpicesID + "\" is not a list of ids");
        continue;
      }
      for (int id : *ids)
        if (!spices.contains(id))
          add("Perfume", static_cast<int>(i) + 1, idOf(p.ID), "SpicesID",
              "spice " + std::to_string(id) + " does not exist");
    }
  }

  // The draws weigh each row by its percent times 100, truncated, out of 10000.
  template <class Row, class Weight>
  void weighs100(const std::vector<Row>& rows, const char* field, Weight weight) {
    std::int64_t total = 0;
    for (const auto& r : rows) total += static_cast<std::int64_t>(weight(r) * 100.0f);
    if (total != 10000) {
      std::ostringstream cause;
      cause << "weights add up to " << static_cast<double>(total) / 100.0 << ", not 100";
      add(Row::kTable, 0, "", field, cause.str());
    }
  }

  void checkWeights() {
    weighs100(data_.GetAllProducts(), "PrayOdd", [](const Product& p) { return p.PrayOdd; });
    weighs100(data_.GetAllSpices(), "Odd", [](const Spices& s) { return s.Odd; });
  }

  void checkPerfumes() {
    std::map<std::string, int> seen;
    const auto& perfumes = data_.GetAllPerfumes();
    for (std::size_t i = 0; i < perfumes.size(); ++i) {
      const Perfume& p = perfumes[i];
      if (p.SpicesID == "-1") continue;
      auto [it, fresh] = seen.try_emplace(p.SpicesID, p.ID);
      if (!fresh)
        add("Perfume", static_cast<int>(i) + 1, idOf(p.ID), "SpicesID",
            "recipe \"" + p.SpicesID + "\" is already perfume " + std::to_string(it->second) + "'s");
    }
  }

  void checkSachets() {
    const auto& sachets = data_.GetAllSachets();
    for (std::size_t i = 0; i < sachets.size(); ++i) {
      const Sachet& s = sachets[i];
      int fixed = s.NumSilver + s.NumGold + s.EmptyItem;
      if (fixed + s.NumSpicesMin != 12 || fixed + s.NumSpicesMax != 12) {
        std::string spices = std::to_string(s.NumSpicesMin);
        if (s.NumSpicesMax != s.NumSpicesMin) spices += "-" + std::to_string(s.NumSpicesMax);
        std::string made = std::to_string(fixed + s.NumSpicesMin);
        if (s.NumSpicesMax != s.NumSpicesMin) made += "-" + std::to_string(fixed + s.NumSpicesMax);
        add("Sachet", static_cast<int>(i) + 1, idOf(s.ID), "NumSilver, NumGold, EmptyItem, NumSpicesMin/Max",
            std::to_string(s.NumSilver) + " silver + " + std::to_string(s.NumGold) + " gold + " +
                std::to_string(s.EmptyItem) + " empty + " + spices + " spice bags make " + made + ", not 12");
      }
      if (s.NumSpicesMin > s.NumSpicesMax || s.NumSpicesMax > 3)
        add("Sachet", static_cast<int>(i) + 1, idOf(s.ID), "NumSpicesMax",
            "spice bags " + std::to_string(s.NumSpicesMin) + "-" + std::to_string(s.NumSpicesMax) +
                " are not at most three");
    }
  }

  // A step is "building G reaches level L" or "hairstyle G reaches level L"; each needs the level below and what
  // the row below claims. A step that needs itself, through any chain, can never be taken.
  struct Step {
    char kind;  // 'A' building, 'H' hairstyle
    int group;
    int level;
    auto operator<=>(const Step&) const = default;
  };
  struct Edge {
    Step to;
    std::string table;
    int row;
    std::string where;
    const char* field;
  };

  static std::string name(const Step& s) {
    return std::string(s.kind == 'A' ? "building " : "hairstyle ") + std::to_string(s.group) + " level " +
           std::to_string(s.level);
  }

  std::vector<Edge> needs(const Step& s) const {
    std::vector<Edge> out;
    if (s.level <= 0) return out;
    out.push_back({{s.kind, s.group, s.level - 1}, "", 0, "", ""});
    if (s.kind == 'A') {
      const auto* rows = data_.GetAdorns(s.group);
      if (!rows || s.level - 1 >= static_cast<int>(rows->size())) return out;
      const Adorn& r = (*rows)[s.level - 1];
      if (r.HairClaim != -1 && data_.GetHairs(r.HairClaim))
        out.push_back({{'H', r.HairClaim, 1},
                       "Adorn",
                       adornPos_->row(s.group, s.level - 1),
                       groupLevel(r.Group, r.Level),
                       "HairClaim"});
    } else {
      const auto* rows = data_.GetHairs(s.group);
      if (!rows || s.level - 1 >= static_cast<int>(rows->size())) return out;
      const Hair& r = (*rows)[s.level - 1];
      // A hairstyle that starts unlocked needs nothing for its first level.
      if (s.level == 1 && r.PrestigeClaim == -1 && r.OtherClaim == -1) return out;
      auto claim = parseInts(r.AdornClaim);
      if (r.AdornClaim != "-1" && claim && claim->size() == 2 && data_.GetAdorns((*claim)[0]))
        out.push_back({{'A', (*claim)[0], (*claim)[1]},
                       "Hair",
                       hairPos_->row(s.group, s.level - 1),
                       groupLevel(r.Group, r.Level),
                       "AdornClaim"});
    }
    return out;
  }

  void visit(const Step& s, std::vector<std::pair<Step, const Edge*>>& path, std::map<Step, int>& state) {
    state[s] = 1;
    auto edges = needs(s);
    for (const Edge& e : edges) {
      auto it = state.find(e.to);
      if (it != state.end() && it->second == 1) {
        // Report the circle at the claim that closes it, naming every step on the way.
        std::string chain;
        bool on = false;
        for (const auto& [step, via] : path) {
          if (step == e.to) on = true;
          if (on) chain += name(step) + " needs ";
        }
        chain += name(s) + " needs " + name(e.to);
        const Edge* claim = e.field[0] ? &e : nullptr;
        for (auto p = path.rbegin(); !claim && p != path.rend(); ++p)
          if (p->second && p->second->field[0]) claim = p->second;
        if (claim) add(claim->table, claim->row, claim->where, claim->field, "goes round in a circle: " + chain);
        continue;
      }
      if (it != state.end()) continue;
      path.push_back({s, &e});
      visit(e.to, path, state);
      path.pop_back();
    }
    state[s] = 2;
  }

  void checkRequirements() {
    GroupPositions adornPos(datas_ / "Adorn.json"), hairPos(datas_ / "Hair.json");
    adornPos_ = &adornPos;
    hairPos_ = &hairPos;
    std::map<Step, int> state;
    std::vector<std::pair<Step, const Edge*>> path;
    for (const auto& entry : data_.GetAllAdorns()) {
      Step top{'A', entry.value.front().Group, static_cast<int>(entry.value.size()) - 1};
      if (!state.contains(top)) visit(top, path, state);
    }
    for (const auto& entry : data_.GetAllHairs()) {
      Step top{'H', entry.value.front().Group, static_cast<int>(entry.value.size()) - 1};
      if (!state.contains(top)) visit(top, path, state);
    }
    adornPos_ = hairPos_ = nullptr;
  }

  const DataManager& data_;
  fs::path datas_;
  std::unordered_set<std::string> keys_;
  std::vector<AssetProblem> problems_;
  const GroupPositions* adornPos_ = nullptr;
  const GroupPositions* hairPos_ = nullptr;
};

}  // namespace

std::vector<AssetProblem> checkAssets(const fs::path& assets) {
  Engine::Random random(1);
  Engine::SimulatedClock clock(Engine::LocalTime{});
  std::optional<DataManager> data;
  try {
    data.emplace(assets, random, clock);
  } catch (const std::exception& e) {
    return {AssetProblem{"", 0, "", "", (assets / "Datas").string() + " does not load: " + e.what()}};
  }
  return Checker(*data, assets / "Datas").run();
}

int runCheckAssets(const fs::path& assets, std::ostream& out, std::ostream& err) {
  auto problems = checkAssets(assets);
  if (problems.empty()) {
    out << "salon-drive: the 30 tables in " << (assets / "Datas").string() << " are consistent\n";
    return 0;
  }
  for (const auto& p : problems) err << p.text() << '\n';
  err << "salon-drive: " << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " in "
      << (assets / "Datas").string() << '\n';
  return 1;
}

}  // namespace Lumen::Drive
