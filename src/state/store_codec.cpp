/*
 * Turns the store's saved records into compact JSON text and back. Writing goes from a json
 * overload through mapJson, listJson or toJson to put for each member, and dump makes the text.
 * Reading runs the other way: parse, then readMap, readList or readOne, then fromJson, which hands
 * each member to the get overload for its type. A value that does not fit ends in fail, whose
 * StoredFormError discards the record being read. The map and list readers catch it record by
 * record, store what did read and then throw PartlyReadError.
 */
#include "state/store_codec.hpp"

#include <cctype>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/tables/rows.hpp"

namespace Lumen::StoredForm {
namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void fail(const std::string& why) { throw StoredFormError(why); }

// --- values ---

Json put(int v) { return v; }
Json put(int64_t v) { return v; }
Json put(bool v) { return v; }
// A single float is written with its own shortest digits (0.1, not the 0.100000001 of its double).
Json put(float v) {
  // The digits are read back as a double because the JSON type stores doubles: a float 0.1 gives
  // the text "0.1", which becomes the double 0.1 and is written as 0.1.
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  double d = 0;
  std::from_chars(buf, r.ptr, d);
  return d;
}
Json put(const std::string& v) { return v; }
Json put(LocalTime t) { return t.text(); }
Json put(const std::vector<int>& v) { return v; }

// Numbers may also be stored as text holding the number, as the configuration tables allow.
int64_t wholeNumber(const Json& j, std::string_view name) {
  if (j.is_number_integer()) {
    // The parser keeps large positive numbers as unsigned, and get<int64_t> would wrap one above
    // the signed maximum into a negative, so it is refused first.
    if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
      fail(std::string(name) + " is out of range");
    return j.get<int64_t>();
  }
  // Text must be a whole number from end to end: "12" reads as 12, while "12.5" and "" fall
  // through to the failure below, as does an unquoted 12.0.
  if (j.is_string()) {
    if (auto v = parseDecimal(j.get<std::string>())) return *v;
  }
  fail(std::string(name) + " is not a whole number");
}
void get(const Json& j, std::string_view name, int64_t& out) { out = wholeNumber(j, name); }
// Reads through 64 bits so that the range can be checked before narrowing: 3000000000 is refused
// instead of turning into a negative int.
void get(const Json& j, std::string_view name, int& out) {
  int64_t v = wholeNumber(j, name);
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    fail(std::string(name) + " is out of range");
  out = static_cast<int>(v);
}
// Takes a JSON boolean or the texts parseFlag knows. A number is refused, so 0 and 1 do not count
// as flags.
void get(const Json& j, std::string_view name, bool& out) {
  if (j.is_boolean()) {
    out = j.get<bool>();
    return;
  }
  if (j.is_string())
    if (auto v = parseFlag(j.get<std::string>())) {
      out = *v;
      return;
    }
  fail(std::string(name) + " is not true or false");
}
void get(const Json& j, std::string_view name, double& out) {
  if (j.is_number()) {
    out = j.get<double>();
    return;
  }
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    // The end pointer must reach the end of the text, otherwise "1.5x" would pass as 1.5.
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    if (r.ec == std::errc() && r.ptr == s.data() + s.size()) return;
  }
  fail(std::string(name) + " is not a number");
}
void get(const Json& j, std::string_view name, float& out) {
  double d = 0;
  get(j, name, d);
  out = static_cast<float>(d);
}
// The most lenient of the readers: null becomes an empty text and numbers become their digits, so
// only booleans, lists and objects are refused.
void get(const Json& j, std::string_view name, std::string& out) {
  if (j.is_string())
    out = j.get<std::string>();
  else if (j.is_null())
    out.clear();
  else if (j.is_number_integer())
    out = std::to_string(j.get<int64_t>());
  else if (j.is_number())
    out = j.dump();
  else
    fail(std::string(name) + " is not a text");
}
void get(const Json& j, std::string_view name, LocalTime& out) {
  if (!j.is_string()) fail(std::string(name) + " is not a date");
  auto t = LocalTime::parse(j.get<std::string>());
  if (!t) fail(std::string(name) + " is not a date: " + j.get<std::string>());
  out = *t;
}
// One element that is no int fails the whole list, and with it the record that holds it. The error
// carries the list's name, not the element's position.
void get(const Json& j, std::string_view name, std::vector<int>& out) {
  if (!j.is_array()) fail(std::string(name) + " is not a list");
  out.clear();
  for (const auto& e : j) {
    int v = 0;
    get(e, name, v);
    out.push_back(v);
  }
}

// --- records through their field lists ---

template <class R>
Json toJson(const R& r) {
  // Fields() lists a record's members as descriptors of a name and a member pointer, and the fold
  // writes them in that order, which ordered_json keeps. A member left out of Fields() is not
  // saved.
  Json o = Json::object();
  std::apply([&](const auto&... f) { ((o[std::string(f.name)] = put(r.*(f.member))), ...); }, R::Fields());
  return o;
}

// Members are taken in the order they stand in the text, and an announcing member announces as it is read.
template <class R>
R fromJson(const Json& j) {
  // A key that no field bears is skipped, and a field missing from the text keeps the default of a
  // fresh R, so texts with fewer or more members still read.
  if (!j.is_object()) fail("a record is not an object");
  R r{};
  for (auto it = j.begin(); it != j.end(); ++it) {
    std::apply(
        [&](const auto&... f) {
          (
              [&] {
                // Leaves only this field's lambda; the fold goes on to compare the key with the
                // remaining fields.
                if (f.name != it.key()) return;
                get(it.value(), f.name, r.*(f.member));
                // Runs on the half-read record: members standing later in the text still hold
                // their defaults at this moment.
                if (f.announce) (r.*(f.announce))();
              }(),
              ...);
        },
        R::Fields());
  }
  return r;
}

// The configuration row a shelf product keeps, written whole with the table's own column names.
Json productRow(const Product& p) {
  Json o = Json::object();
// The row's field list expands this macro once per column, so a column added to the list is
// written and read without a change here.
#define LUMEN_PUT_COLUMN(type, name) o[#name] = put(p.name);
  LUMEN_ROW_FIELDS_Product(LUMEN_PUT_COLUMN)
#undef LUMEN_PUT_COLUMN
      return o;
}
Product productRow(const Json& j) {
  if (!j.is_object()) fail("a product is not an object");
  Product p{};
// A column missing from the text keeps the default of an empty Product. Here the order of reading
// follows the column list, not the text.
#define LUMEN_GET_COLUMN(type, name) \
  if (auto it = j.find(#name); it != j.end()) get(*it, #name, p.name);
  LUMEN_ROW_FIELDS_Product(LUMEN_GET_COLUMN)
#undef LUMEN_GET_COLUMN
      return p;
}

// ProductBean has its own pair of conversions because its product is a shared pointer to a
// configuration row, which no put or get overload takes. An empty pointer is written as null.
template <>
Json toJson(const ProductBean& r) {
  Json o = Json::object();
  o["posIdx"] = r.posIdx;
  o["usedNum"] = r.usedNum;
  o["product"] = r.product ? productRow(*r.product) : Json(nullptr);
  return o;
}
template <>
ProductBean fromJson(const Json& j) {
  if (!j.is_object()) fail("a record is not an object");
  ProductBean r;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "posIdx") get(it.value(), "posIdx", r.posIdx);
    if (it.key() == "usedNum") get(it.value(), "usedNum", r.usedNum);
    // A null or missing product leaves the pointer empty. Otherwise the record gets a row of its
    // own, built from the text and not looked up in the table.
    if (it.key() == "product" && !it.value().is_null())
      r.product = std::make_shared<const Product>(productRow(it.value()));
  }
  return r;
}

// What one map entry holds: a single record by default, or a list of tasks through the
// specialisation for the appointments.
template <class V>
V value(const Json& j) {
  return fromJson<V>(j);
}
// A task that fails to read throws out of the loop, so readMap drops the whole group under that
// key and not just the one task.
template <>
std::vector<AppointmentTaskBean> value(const Json& j) {
  if (!j.is_array()) fail("an appointment group is not a list");
  std::vector<AppointmentTaskBean> out;
  for (const auto& e : j) out.push_back(fromJson<AppointmentTaskBean>(e));
  return out;
}
template <class V>
Json valueJson(const V& v) {
  return toJson(v);
}
template <>
Json valueJson(const std::vector<AppointmentTaskBean>& v) {
  Json a = Json::array();
  for (const auto& e : v) a.push_back(toJson(e));
  return a;
}

// An indent of -1 gives one line without blanks. Bytes that are not valid UTF-8 are replaced; the
// library's default would throw and the whole text would be lost.
std::string dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Parses with exceptions off and turns a discarded result into StoredFormError, so callers have
// one error type to catch. An empty text is not valid JSON and fails too.
Json parse(const std::string& text) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) fail("not valid JSON");
  return j;
}

template <class V>
std::string mapJson(const SavedMap<V>& m) {
  Json o = Json::object();
  for (const auto& [key, v] : m) o[key] = valueJson(v);
  return dump(o);
}
// Builds the map aside, so a text that is no JSON object throws before `out` is touched. The text
// null empties the map.
template <class V>
void readMap(const std::string& text, SavedMap<V>& out) {
  Json j = parse(text);
  if (j.is_null()) {
    out.clear();
    return;
  }
  if (!j.is_object()) fail("not a JSON object");
  SavedMap<V> m;
  std::string damaged;
  for (auto it = j.begin(); it != j.end(); ++it) {
    try {
      m.set(it.key(), value<V>(it.value()));
    } catch (const StoredFormError& e) {
      // The reasons are joined into one message: {"7":5} gives record "7": a record is not an
      // object.
      damaged += (damaged.empty() ? "" : "; ") + ("record \"" + it.key() + "\": ") + e.what();
    }
  }
  // Must come before the throw: whoever catches PartlyReadError expects the readable records in
  // `out`.
  out = std::move(m);
  if (!damaged.empty()) throw PartlyReadError(damaged);
}
template <class R>
std::string listJson(const std::deque<R>& l) {
  Json a = Json::array();
  for (const auto& r : l) a.push_back(toJson(r));
  return dump(a);
}
template <class R>
void readList(const std::string& text, std::deque<R>& out) {
  Json j = parse(text);
  if (j.is_null()) {
    out.clear();
    return;
  }
  if (!j.is_array()) fail("not a JSON list");
  std::deque<R> l;
  std::string damaged;
  size_t n = 0;
  for (const auto& e : j) {
    try {
      l.push_back(fromJson<R>(e));
    } catch (const StoredFormError& err) {
      damaged += (damaged.empty() ? "" : "; ") + ("record " + std::to_string(n) + ": ") + err.what();
    }
    // Counts damaged records as well, so the number in the message is the position in the stored
    // list, from 0. If the second of three is damaged, the message says record 1 and `out` holds
    // two.
    ++n;
  }
  out = std::move(l);
  if (!damaged.empty()) throw PartlyReadError(damaged);
}
// Unlike the maps and lists, null leaves `out` as it was, and a single record is taken whole or
// not at all.
template <class R>
void readOne(const std::string& text, R& out) {
  Json j = parse(text);
  if (j.is_null()) return;
  out = fromJson<R>(j);
}

}  // namespace

std::string decimal(int64_t v) { return std::to_string(v); }

std::optional<int64_t> parseDecimal(std::string_view text) {
  // from_chars takes a minus but no plus, so a leading plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // Refuses an empty text, a lone "+", a value beyond 64 bits and anything left after the digits,
  // such as the blank in "5 ".
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<bool> parseFlag(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // Lowers only the text, so `word` has to be given in small letters. " TRUE " matches once
  // trimmed; "yes" matches neither word and gives none.
  auto same = [&](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
  };
  if (same("true")) return true;
  if (same("false")) return false;
  return std::nullopt;
}

// The templates above are private to this file, so each saved type needs its own overload here and
// in the read group below, both declared in the header.
std::string json(const AdornMap& m) { return mapJson(m); }
std::string json(const HairMap& m) { return mapJson(m); }
std::string json(const EmployeeMap& m) { return mapJson(m); }
std::string json(const CustomerMap& m) { return mapJson(m); }
std::string json(const AdvertisingMap& m) { return mapJson(m); }
std::string json(const DailyTaskMap& m) { return mapJson(m); }
std::string json(const MainTaskMap& m) { return mapJson(m); }
std::string json(const AppointmentMap& m) { return mapJson(m); }
std::string json(const LetterMap& m) { return mapJson(m); }
std::string json(const NewYearAdornMap& m) { return mapJson(m); }
std::string json(const PerfumeMap& m) { return mapJson(m); }
std::string json(const SpicesMap& m) { return mapJson(m); }
std::string json(const AchieveMap& m) { return mapJson(m); }
std::string json(const BagList& l) { return listJson(l); }
std::string json(const ProductList& l) { return listJson(l); }
std::string json(const SpicesShopList& l) { return listJson(l); }
std::string json(const ShopPackageList& l) { return listJson(l); }
std::string json(const GrowingPackageList& l) { return listJson(l); }
std::string json(const CatsList& l) { return listJson(l); }
std::string json(const NoAdsPackageBean& r) { return dump(toJson(r)); }
std::string json(const WhellBean& r) { return dump(toJson(r)); }
std::string json(const EggBrokenBean& r) { return dump(toJson(r)); }
std::string json(const CustomHairBean& r) { return dump(toJson(r)); }

void read(const std::string& text, AdornMap& out) { readMap(text, out); }
void read(const std::string& text, HairMap& out) { readMap(text, out); }
void read(const std::string& text, EmployeeMap& out) { readMap(text, out); }
void read(const std::string& text, CustomerMap& out) { readMap(text, out); }
void read(const std::string& text, AdvertisingMap& out) { readMap(text, out); }
void read(const std::string& text, DailyTaskMap& out) { readMap(text, out); }
void read(const std::string& text, MainTaskMap& out) { readMap(text, out); }
void read(const std::string& text, AppointmentMap& out) { readMap(text, out); }
void read(const std::string& text, LetterMap& out) { readMap(text, out); }
void read(const std::string& text, NewYearAdornMap& out) { readMap(text, out); }
void read(const std::string& text, PerfumeMap& out) { readMap(text, out); }
void read(const std::string& text, SpicesMap& out) { readMap(text, out); }
void read(const std::string& text, AchieveMap& out) { readMap(text, out); }
void read(const std::string& text, BagList& out) { readList(text, out); }
void read(const std::string& text, ProductList& out) { readList(text, out); }
void read(const std::string& text, SpicesShopList& out) { readList(text, out); }
void read(const std::string& text, ShopPackageList& out) { readList(text, out); }
void read(const std::string& text, GrowingPackageList& out) { readList(text, out); }
void read(const std::string& text, CatsList& out) { readList(text, out); }
// Single records have no neighbours to save, so damage here gives a plain StoredFormError and
// never PartlyReadError.
void read(const std::string& text, NoAdsPackageBean& out) { readOne(text, out); }
void read(const std::string& text, WhellBean& out) { readOne(text, out); }
void read(const std::string& text, EggBrokenBean& out) { readOne(text, out); }
void read(const std::string& text, CustomHairBean& out) { readOne(text, out); }

}  // namespace Lumen::StoredForm
