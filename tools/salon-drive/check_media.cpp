/*
 * Checks that the names and paths used by the data tables, layouts and skeletons lead to something
 * that exists under the assets folder. The resource list is read first, and what it yields (the
 * Res node and the ordered clips) is what the sound and sprite family checks compare the tables
 * with. Later passes walk the layout and skeleton XML and look up drawings, language keys,
 * templates, skins and clips. Findings do not stop the run: they are appended to one list of
 * problems, while families that cannot be judged yet go to a second list. A missing or unreadable
 * resource list is reported once, and the checks that need it then stand aside.
 */
#include "check_media.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "core/tables/data_manager.hpp"

namespace Lumen::Drive {

namespace {

namespace fs = std::filesystem;

// Sounds and named resources that the code asks for by name.
const char* const kPlayedSounds[] = {"BGM",   "NewYearBGM",       "BtnClick", "Silver",     "Gold",
                                     "Cut",   "Haircutcompleted", "Rubbish",  "Attack",     "Clown",
                                     "putup", "Yanhua",           "Awheel",   "AwheelAward"};
const char* const kLoadedResources[] = {"Silver", "Gold", "Prestige", "Gems", "TimeSpeed"};

// Relative to the assets folder, and also the file name shown in problems.
const char* const kResourceList = "layouts/Prefabs/Resources.xml";

// Binary mode keeps the bytes as they are on disk, so parser offsets can be matched against this
// text. A file that cannot be opened gives an empty string, not an exception.
std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Splits on whitespace of any kind and length, line breaks included, so an empty or blank list
// gives no words.
std::vector<std::string> words(const std::string& list) {
  std::vector<std::string> out;
  std::istringstream in(list);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The part after the last slash: "a/b/Icon_1" gives "Icon_1", and a path without a slash is
// returned whole.
std::string assetName(const std::string& path) {
  auto cut = path.rfind('/');
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Works on its own copy. Table paths may be written with backslashes, while the drawings are
// looked up with forward ones.
std::string slashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// Both an empty field and "-1" mean that a row names nothing, so such a value is not a broken
// reference.
bool none(const std::string& text) { return text.empty() || text == "-1"; }

// An XML file with its text kept, so that a node's offset gives its line.
struct XmlFile {
  std::string text;
  pugi::xml_document doc;
  pugi::xml_parse_result result;

  explicit XmlFile(const fs::path& path) : text(read(path)) {
    // load_buffer parses a copy and leaves `text` untouched; naming UTF-8 outright avoids a
    // conversion, after which offsets would no longer fit `text`.
    result = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  }
  int line(const pugi::xml_node& node) const {
    auto at = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, node.offset_debug()));
    return 1 + static_cast<int>(std::count(
                   text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(at, text.size())), '\n'));
  }
  // The same count, taken from the place where parsing stopped. It has a use only when `result` is
  // a failure.
  int errorLine() const {
    auto at = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, result.offset));
    return 1 + static_cast<int>(std::count(
                   text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(at, text.size())), '\n'));
  }
};

// Holds references to the tables, the keys and both output lists, so these must outlive it; the
// assets path is its own copy. Meant for a single run, since the clips read from the resource list
// pile up in a member.
class MediaChecker {
 public:
  MediaChecker(const DataManager& data, const fs::path& assets, const std::unordered_set<std::string>& keys,
               std::vector<AssetProblem>& problems, std::vector<std::string>& unchecked)
      : data_(data), assets_(assets), keys_(keys), problems_(problems), unchecked_(unchecked) {}

  // resourceList() has to come first: sounds() and families() read the node and clips it fills in.
  // The other passes do not depend on each other, and their order sets the order of the report.
  void run() {
    resourceList();
    sounds();
    resources();
    families();
    resourcePaths();
    layouts();
    skeletons();
  }

 private:
  // Rows count from 1; row 0 stands for the table as a whole, as when a required key is in no row.
  // The file stays empty, which is how the two kinds of problem differ.
  void inTable(const std::string& table, int row, const std::string& where, const std::string& field,
               std::string cause) {
    problems_.push_back({table, row, where, field, std::move(cause), ""});
  }
  // The counterpart for files: the table stays empty and the number is a line, or 0 when no line
  // applies.
  void inFile(const std::string& file, int line, const std::string& where, const std::string& field,
              std::string cause) {
    problems_.push_back({"", line, where, field, std::move(cause), file});
  }

  // Takes a path below art/ without its extension, so "a/b" means art/a/b.svg.
  bool drawing(const std::string& path) const { return fs::is_regular_file(assets_ / "art" / (path + ".svg")); }

  // --- The resource holder's lists

  void resourceList() {
    fs::path file = assets_ / kResourceList;
    if (!fs::is_regular_file(file)) {
      inFile(kResourceList, 0, "", "", "the resource list does not exist");
      return;
    }
    // Built in place because an XML document cannot be copied. It stays in the member because res_
    // points into it.
    list_.emplace(file);
    if (!list_->result) {
      inFile(kResourceList, list_->errorLine(), "", "", std::string("does not parse: ") + list_->result.description());
      // With the document gone, res_ stays an empty node, which the later checks take as "no
      // resource list".
      list_.reset();
      return;
    }
    res_ = list_->doc.find_node([](const pugi::xml_node& n) { return std::string(n.name()) == "Res"; });
    if (!res_) {
      inFile(kResourceList, 0, "", "", "holds no Res component");
      return;
    }
    resLine_ = list_->line(res_);
    for (const std::string& entry : words(res_.attribute("audioClips").value())) {
      // Splits at the first "=", so "Cut=cut.ogg" gives the name "Cut" and the file "cut.ogg". A
      // word with no "=", or with nothing on one side of it, is reported and gets no place among
      // the clips.
      auto eq = entry.find('=');
      if (eq == std::string::npos || eq == 0 || eq + 1 == entry.size()) {
        inFile(kResourceList, resLine_, "Res", "audioClips", "\"" + entry + "\" is not NAME=FILE");
        continue;
      }
      // The clip is kept even when its file turns out to be missing, so the clips after it keep
      // their numbers and sounds() does not report them as well.
      clips_.push_back({entry.substr(0, eq), entry.substr(eq + 1)});
      if (!fs::is_regular_file(assets_ / "sounds" / clips_.back().second))
        inFile(kResourceList, resLine_, "Res", "audioClips",
               "clip " + clips_.back().first + ": sounds/" + clips_.back().second + " does not exist");
    }
    // Treats each attribute of Res other than audioClips as a list of drawings. A new attribute
    // holding anything else would be reported word by word unless it is skipped here too.
    for (const pugi::xml_attribute& a : res_.attributes()) {
      std::string attr = a.name();
      if (attr == "audioClips") continue;
      for (const std::string& path : words(a.value()))
        if (!drawing(path)) inFile(kResourceList, resLine_, "Res", attr, "drawing art/" + path + ".svg does not exist");
    }
  }

  // The sound table's ID is the clip's place in the resource list; its key must be that clip's name.
  void sounds() {
    // The missing list has already been reported; going on would add a false problem for each row.
    if (!res_) return;
    const auto& rows = data_.Sounds();
    std::set<std::string> keys;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Sound& s = rows[i];
      int row = static_cast<int>(i) + 1;
      std::string where = "ID " + std::to_string(s.ID);
      // Noted before the ID is judged, so a sound with a bad ID is not also reported as absent
      // from the table.
      keys.insert(s.Key);
      // IDs count from 0: with 3 clips, 0 to 2 are valid and 3 is reported. The key is compared
      // only once the ID is known to be in range.
      if (s.ID < 0 || static_cast<std::size_t>(s.ID) >= clips_.size())
        inTable("Sound", row, where, "ID",
                "the resource list has " + std::to_string(clips_.size()) + " clips; there is no clip " +
                    std::to_string(s.ID));
      else if (clips_[static_cast<std::size_t>(s.ID)].first != s.Key)
        inTable("Sound", row, where, "Key",
                "clip " + std::to_string(s.ID) + " of the resource list is \"" +
                    clips_[static_cast<std::size_t>(s.ID)].first + "\", not \"" + s.Key + "\"");
    }
    for (const char* k : kPlayedSounds)
      if (!keys.contains(k))
        inTable("Sound", 0, "", "Key", std::string("sound \"") + k + "\", which the game plays, is not in the table");
  }

  // Needs no resource list: each row's path is looked up directly under art/, then the keys the
  // game asks for are sought among the rows.
  void resources() {
    const auto& rows = data_.Resources();
    std::set<std::string> keys;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Resource& r = rows[i];
      keys.insert(r.Key);
      if (!drawing(slashes(r.Path)))
        inTable("Resource", static_cast<int>(i) + 1, "ID " + std::to_string(r.ID), "Path",
                "drawing art/" + slashes(r.Path) + ".svg does not exist");
    }
    for (const char* k : kLoadedResources)
      if (!keys.contains(k))
        inTable("Resource", 0, "", "Key",
                std::string("resource \"") + k + "\", which the game loads, is not in the table");
  }

  // --- Sprite families named by the tables

  std::optional<std::vector<std::string>> family(const char* attr, const char* what) {
    // An absent attribute and an empty one differ. Absent means that the family cannot be checked
    // yet, so its label goes to the unchecked list and the caller skips it. Empty gives an empty
    // family, against which each name or index is then reported.
    if (!res_ || !res_.attribute(attr)) {
      unchecked_.push_back(what);
      return std::nullopt;
    }
    return words(res_.attribute(attr).value());
  }

  // Names that must be the asset name of a sprite of the family.
  template <class Row, class Name>
  void byName(const std::vector<Row>& rows, const std::vector<std::string>& family, const char* attr, const char* field,
              Name nameOf) {
    // Only the last part of each sprite's path counts, so a table may say "Icon_1" for
    // "a/b/Icon_1". Rows that name nothing are passed over, and the reported row is the position
    // in `rows` plus one, so callers must pass the rows in table order.
    std::set<std::string> names;
    for (const std::string& path : family) names.insert(assetName(path));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      std::string n = nameOf(rows[i]);
      if (!none(n) && !names.contains(n))
        inTable(Row::kTable, static_cast<int>(i) + 1, "ID " + std::to_string(rows[i].ID), field,
                "sprite \"" + n + "\" is not in the resource list's " + attr);
    }
  }

  void indexed(const char* table, int row, const std::string& where, const char* field, int index,
               const std::vector<std::string>& family, const char* attr) {
    // `index` is a place in the family counted from 0: a family of 5 takes 0 to 4. Callers turn
    // their table's own numbering into this first.
    if (index < 0 || static_cast<std::size_t>(index) >= family.size())
      inTable(table, row, where, field,
              std::string("the resource list's ") + attr + " has no sprite " + std::to_string(index) + " (it holds " +
                  std::to_string(family.size()) + ")");
  }

  void families() {
    if (auto hairs = family("hairs", "hairstyle icons (Hair groups)")) {
      // Follows the table row at which each group starts: groups of 3 and 4 levels start at rows 1
      // and 4, and the next at 8. One check per group is enough here, as the icon depends on the
      // group alone.
      int row = 1;
      for (const auto& entry : data_.GetAllHairs()) {
        // Takes the group's first level, so a group must hold at least one.
        const Hair& h = entry.value.front();
        indexed("Hair", row, "Group " + std::to_string(h.Group) + ", Level " + std::to_string(h.Level), "Group",
                h.Group / 100, *hairs, "hairs");
        row += static_cast<int>(entry.value.size());
      }
    }
    if (auto frames = family("hairQuality", "quality frames (Hair.Quality)")) {
      int row = 1;
      for (const auto& entry : data_.GetAllHairs()) {
        // Quality starts at 1 and the frames at 0, hence the minus one below. Only the first level
        // of each group is looked at.
        const Hair& h = entry.value.front();
        indexed("Hair", row, "Group " + std::to_string(h.Group) + ", Level " + std::to_string(h.Level), "Quality",
                h.Quality - 1, *frames, "hairQuality");
        row += static_cast<int>(entry.value.size());
      }
    }
    if (auto products = family("products", "product icons (Product.Icon)")) {
      // The special items' pictures are listed apart and belong to the same family.
      if (res_.attribute("items"))
        for (std::string& item : words(res_.attribute("items").value())) products->push_back(std::move(item));
      // "Soap" at level 2 is looked up as "Soap_2", and at level 0 as plain "Soap". An icon that
      // names nothing is left as it is: with a suffix, "-1" would become "-1_2" and be reported as
      // a missing sprite.
      byName(data_.GetAllProducts(), *products, "products and items", "Icon", [](const Product& p) {
        // A levelled product shows its level's picture.
        return p.Level >= 1 && !none(p.Icon) ? p.Icon + "_" + std::to_string(p.Level) : p.Icon;
      });
    }
    if (auto heads = family("employeeHeads", "employee heads (Employee.DialogHead)")) {
      // The employees come grouped, while byName() wants one flat list; joining the groups in
      // order lets the row numbers run on across them.
      std::vector<Employee> rows;
      for (const auto& entry : data_.GetAllEmployees()) rows.insert(rows.end(), entry.value.begin(), entry.value.end());
      byName(rows, *heads, "employeeHeads", "DialogHead", [](const Employee& e) { return e.DialogHead; });
    }
    if (auto custom = family("custom", "customer icons (Customer.Icon)"))
      byName(data_.GetAllCustomer(), *custom, "custom", "Icon", [](const Customer& c) { return c.Icon; });
    if (auto looks = family("newYearAdorn", "decoration icons (Decorations.Icon)")) {
      std::vector<Decorations> rows;
      for (const auto& entry : data_.GetAllNewYearAdorns()) rows.push_back(entry.value);
      byName(rows, *looks, "newYearAdorn", "Icon", [](const Decorations& d) { return d.Icon; });
    }
    if (auto help = family("help", "help pictures (Help.Icon)"))
      byName(data_.GetAllHelp(), *help, "help", "Icon", [](const Help& h) { return h.Icon; });
    if (auto perfume = family("perfume", "perfume icons (Perfume.ID)")) {
      const auto& rows = data_.GetAllPerfumes();
      // The ID itself is the place in the family, so ID 0 is the first sprite.
      for (std::size_t i = 0; i < rows.size(); ++i)
        indexed("Perfume", static_cast<int>(i) + 1, "ID " + std::to_string(rows[i].ID), "ID", rows[i].ID, *perfume,
                "perfume");
    }
    if (auto spices = family("spices", "spice icons (Spices.ID)")) {
      const auto& rows = data_.GetAllSpices();
      for (std::size_t i = 0; i < rows.size(); ++i)
        indexed("Spices", static_cast<int>(i) + 1, "ID " + std::to_string(rows[i].ID), "ID", rows[i].ID, *spices,
                "spices");
    }
  }

  // Fields that hold a drawing's path: checked where their folder exists.
  void resourcePaths() {
    // Keyed by family so that many rows with a missing folder give one entry in the unchecked
    // list, not one each.
    std::map<std::string, bool> waiting;  // family -> some path's folder is missing
    auto path = [&](const char* family, const std::string& table, int row, const std::string& where, const char* field,
                    const std::string& value) {
      if (none(value)) return;
      std::string p = slashes(value);
      // The folder decides the outcome: for "icons/a", no art/icons means the family is still
      // waiting, while a present folder without a.svg is a problem.
      fs::path dir = (assets_ / "art" / p).parent_path();
      if (!fs::is_directory(dir)) {
        waiting[family] = true;
        return;
      }
      if (!drawing(p)) inTable(table, row, where, field, "drawing art/" + p + ".svg does not exist");
    };
    const auto& customers = data_.GetAllCustomer();
    for (std::size_t i = 0; i < customers.size(); ++i)
      path("appointment pictures (Customer.AppointmentTask)", "Customer", static_cast<int>(i) + 1,
           "ID " + std::to_string(customers[i].ID), "AppointmentTask", customers[i].AppointmentTask);
    // Counts across the groups. It moves on for each row, blank icons included, so the numbers
    // stay in step with the table.
    int row = 1;
    for (const auto& entry : data_.GetAllAdorns())
      for (const Adorn& a : entry.value)
        path("building icons (Adorn.Icon)", "Adorn", row++,
             "Group " + std::to_string(a.Group) + ", Level " + std::to_string(a.Level), "Icon", a.Icon);
    row = 1;
    for (const auto& entry : data_.GetAllEmployees())
      for (const Employee& e : entry.value)
        path("employee portraits (Employee.Icon)", "Employee", row++,
             "Group " + std::to_string(e.Group) + ", Level " + std::to_string(e.Level), "Icon", e.Icon);
    for (const auto& [family, missing] : waiting)
      if (missing) unchecked_.push_back(family);
  }

  // --- Layouts and skeletons

  static std::vector<fs::path> xmlFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    if (!fs::is_directory(dir)) return out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
      if (e.is_regular_file() && e.path().extension() == ".xml") out.push_back(e.path());
    // Directory iteration has no set order; sorting keeps the report the same from run to run and
    // machine to machine.
    std::sort(out.begin(), out.end());
    return out;
  }

  // What a layout may ask of one skeleton. `found` stays false both when the file is missing and
  // when it does not parse.
  struct SkeletonNames {
    bool found = false;
    std::set<std::string> skins, clips;
  };

  // Reads a skeleton at its first use and remembers the outcome, failures included, so many
  // layouts can name it at the cost of one parse. The reference stays valid while more are added,
  // because a std::map does not move its entries.
  const SkeletonNames& skeleton(const std::string& name) {
    auto it = skeletons_.find(name);
    if (it != skeletons_.end()) return it->second;
    SkeletonNames names;
    fs::path file = assets_ / "skeletons" / (name + ".xml");
    if (fs::is_regular_file(file)) {
      XmlFile xml(file);
      names.found = static_cast<bool>(xml.result);
      for (const auto& n : xml.doc.child("skeleton").children("skin")) names.skins.insert(n.attribute("name").value());
      for (const auto& n : xml.doc.child("skeleton").children("clip")) names.clips.insert(n.attribute("name").value());
    }
    return skeletons_.emplace(name, std::move(names)).first->second;
  }

  void layouts() {
    for (const fs::path& path : xmlFiles(assets_ / "layouts")) {
      // Relative to the assets folder and with forward slashes, so reports read alike on each
      // platform.
      std::string rel = fs::relative(path, assets_).generic_string();
      XmlFile xml(path);
      if (!xml.result) {
        inFile(rel, xml.errorLine(), "", "", std::string("does not parse: ") + xml.result.description());
        continue;
      }
      walk(xml, rel, xml.doc);
    }
  }

  // Goes through the tree depth first, starting from the document itself, and checks each
  // element's attributes before its children.
  void walk(const XmlFile& xml, const std::string& rel, const pugi::xml_node& node) {
    for (const pugi::xml_node& n : node.children()) {
      if (n.type() != pugi::node_element) continue;
      std::string element = n.name();
      int line = xml.line(n);
      for (const pugi::xml_attribute& a : n.attributes()) {
        std::string attr = a.name(), value = a.value();
        // A text component's key is a language key whatever it looks like; elsewhere any key_ word is one.
        bool textKey = element == "Multilingual" && attr == "key";
        for (const std::string& word : words(value)) {
          // Keeps what follows the last "=", so both "key_ok" and "Text=key_ok" give "key_ok".
          std::string k = word.substr(word.rfind('=') == std::string::npos ? 0 : word.rfind('=') + 1);
          if ((textKey || k.rfind("key_", 0) == 0) && !keys_.contains(k))
            inFile(rel, line, element, attr, "language key \"" + k + "\" is not in Language.json");
        }
        // The length test asks for something before "Sprite": "pressedSprite" counts, a bare
        // "Sprite" does not. Such attributes may hold several paths, each checked on its own.
        bool sprites = attr == "sprite" || attr == "sprites" || (attr.size() > 6 && attr.ends_with("Sprite")) ||
                       (element == "MultilingualImage" && (attr == "en" || attr == "cn"));
        if (sprites)
          for (const std::string& path : words(value))
            if (!drawing(path)) inFile(rel, line, element, attr, "drawing art/" + path + ".svg does not exist");
        if ((attr == "template" || attr == "itemTemplate") && !value.empty() &&
            !fs::is_regular_file(assets_ / "layouts" / (value + ".xml")))
          inFile(rel, line, element, attr, "layout layouts/" + value + ".xml does not exist");
      }
      // An element without a data attribute is not checked at all; once its skeleton fails to
      // load, its skin and animation are not judged.
      if ((element == "Skeleton" || element == "SkeletonGraphic") && n.attribute("data")) {
        std::string data = n.attribute("data").value();
        const SkeletonNames& names = skeleton(data);
        if (!names.found) {
          inFile(rel, line, element, "data", "skeleton skeletons/" + data + ".xml does not exist or does not parse");
        } else {
          // Both may be left out, and an empty value is not looked up.
          std::string skin = n.attribute("skin").value(), clip = n.attribute("animation").value();
          if (!skin.empty() && !names.skins.contains(skin))
            inFile(rel, line, element, "skin", "skeleton " + data + " has no skin \"" + skin + "\"");
          if (!clip.empty() && !names.clips.contains(clip))
            inFile(rel, line, element, "animation", "skeleton " + data + " has no clip \"" + clip + "\"");
        }
      }
      walk(xml, rel, n);
    }
  }

  // Checks the skeleton files themselves, used by a layout or not. One that does not parse is
  // reported here with its line, besides the report at each layout element that names it.
  void skeletons() {
    for (const fs::path& path : xmlFiles(assets_ / "skeletons")) {
      std::string rel = fs::relative(path, assets_).generic_string();
      XmlFile xml(path);
      if (!xml.result) {
        inFile(rel, xml.errorLine(), "", "", std::string("does not parse: ") + xml.result.description());
        continue;
      }
      // Finds attachments at any depth that carry a sprite. The value is one path, not a list of
      // words as in the layouts.
      for (const pugi::xpath_node& x : xml.doc.select_nodes("//attachment[@sprite]")) {
        std::string sprite = x.node().attribute("sprite").value();
        if (!drawing(sprite))
          inFile(rel, xml.line(x.node()), "attachment", "sprite", "drawing art/" + sprite + ".svg does not exist");
      }
    }
  }

  const DataManager& data_;
  fs::path assets_;
  const std::unordered_set<std::string>& keys_;
  std::vector<AssetProblem>& problems_;
  std::vector<std::string>& unchecked_;
  std::optional<XmlFile> list_;
  // A handle into the document in list_, valid only while that is kept. Empty means there is no
  // usable resource list.
  pugi::xml_node res_;
  // Shared by the problems of the whole node, so they point at its start and not at the single
  // attribute.
  int resLine_ = 0;
  // Name and file of each clip; the position is the ID that the Sound table refers to.
  std::vector<std::pair<std::string, std::string>> clips_;
  std::map<std::string, SkeletonNames> skeletons_;
};

}  // namespace

void checkMedia(const DataManager& data, const fs::path& assets, const std::unordered_set<std::string>& languageKeys,
                std::vector<AssetProblem>& problems, std::vector<std::string>& unchecked) {
  MediaChecker(data, assets, languageKeys, problems, unchecked).run();
}

}  // namespace Lumen::Drive
