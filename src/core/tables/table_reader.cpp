#include "core/tables/table_reader.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>
#include <system_error>

#include "core/tables/table_errors.hpp"

namespace Lumen {

namespace {

std::string describe(int row, const std::string& field, const std::string& cause) {
  std::string where;
  if (row >= 0) where = "row " + std::to_string(row);
  if (!field.empty()) where += (where.empty() ? "" : ", ") + std::string("field '") + field + "'";
  return where.empty() ? cause : where + ": " + cause;
}

}  // namespace

TableFormatError::TableFormatError(const std::string& file, int line, int row, const std::string& field,
                                   const std::string& cause)
    : Engine::FileFormatError(file, line, describe(row, field, cause)), row_(row), field_(field) {}

namespace Tables {

using Json = nlohmann::ordered_json;

namespace {

// What a cell held, short enough for a message.
std::string shown(const Json& cell) {
  std::string text = cell.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// A decimal integer filling the whole text; a leading plus sign is allowed.
template <class T>
bool parseInteger(std::string_view text, T& out) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && end == text.data() + text.size();
}

// A finite decimal number with a point as separator, whatever the locale.
template <class T>
bool parseDecimal(std::string_view text, T& out) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

template <class T>
void readInteger(const Json& cell, T& out) {
  using Limits = std::numeric_limits<T>;
  const auto fail = [&]() -> void {
    throw CellError(
        fmt::format("expected a whole number from {} to {}, found {}", Limits::min(), Limits::max(), shown(cell)));
  };
  switch (cell.type()) {
    case Json::value_t::null:
      return;
    case Json::value_t::number_integer: {
      const auto v = cell.get<std::int64_t>();
      if (v < Limits::min() || v > Limits::max()) fail();
      out = static_cast<T>(v);
      return;
    }
    case Json::value_t::number_unsigned: {
      const auto v = cell.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(Limits::max())) fail();
      out = static_cast<T>(v);
      return;
    }
    case Json::value_t::number_float: {
      const double v = cell.get<double>();
      // 2^63 is exactly representable; anything at or past it does not fit a 64-bit integer.
      if (std::trunc(v) != v || v < static_cast<double>(Limits::min()) || v >= -static_cast<double>(Limits::min()) ||
          v > static_cast<double>(Limits::max()))
        fail();
      out = static_cast<T>(v);
      return;
    }
    case Json::value_t::string: {
      T v{};
      if (!parseInteger(trimmed(cell.get_ref<const std::string&>()), v)) fail();
      out = v;
      return;
    }
    default:
      fail();
  }
}

template <class T>
void readDecimal(const Json& cell, T& out) {
  const auto fail = [&]() -> void { throw CellError("expected a number, found " + shown(cell)); };
  switch (cell.type()) {
    case Json::value_t::null:
      return;
    case Json::value_t::number_integer:
      out = static_cast<T>(cell.get<std::int64_t>());
      return;
    case Json::value_t::number_unsigned:
      out = static_cast<T>(cell.get<std::uint64_t>());
      return;
    case Json::value_t::number_float:
      out = static_cast<T>(cell.get<double>());
      if (!std::isfinite(out)) fail();
      return;
    case Json::value_t::string:
      if (!parseDecimal(trimmed(cell.get_ref<const std::string&>()), out)) fail();
      return;
    default:
      fail();
  }
}

// Where the n-th element of the top-level array starts, as a line number from 1.
int lineOfElement(std::string_view text, int n) {
  int line = 1, depth = 0, seen = -1;
  bool inString = false, escaped = false, expect = false;
  for (char c : text) {
    if (c == '\n') ++line;
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (depth == 1 && expect && c != ' ' && c != '\t' && c != '\n' && c != '\r') {
      expect = false;
      if (++seen == n) return line;
    }
    if (c == '"')
      inString = true;
    else if (c == '[' || c == '{') {
      if (++depth == 1) expect = true;
    } else if (c == ']' || c == '}')
      --depth;
    else if (c == ',' && depth == 1)
      expect = true;
  }
  return line;
}

int lineOfByte(std::string_view text, std::size_t byte) {
  int line = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

// One field of a row class: its key and how to fill it from a cell.
template <class Row>
struct Field {
  std::string_view key;
  void (*read)(Row&, const Json&);
};

template <class Row>
std::span<const Field<Row>> fieldsOf();

#define LUMEN_FIELD_ENTRY(type, name) \
  Field<RowType>{#name, [](RowType& r, const Json& cell) { ReadCell(cell, r.name); }},
#define LUMEN_FIELD_TABLE(Class)                                                            \
  template <>                                                                               \
  std::span<const Field<Class>> fieldsOf<Class>() {                                         \
    using RowType = Class;                                                                  \
    static constexpr Field<Class> fields[] = {LUMEN_ROW_FIELDS_##Class(LUMEN_FIELD_ENTRY)}; \
    return fields;                                                                          \
  }
LUMEN_ALL_ROWS(LUMEN_FIELD_TABLE)
#undef LUMEN_FIELD_TABLE
#undef LUMEN_FIELD_ENTRY

// Keys usually come in field order, so the search starts after the field found last.
template <class Row>
const Field<Row>* findField(std::span<const Field<Row>> fields, std::string_view key, std::size_t& cursor) {
  for (std::size_t n = 0; n < fields.size(); ++n) {
    const std::size_t i = (cursor + n) % fields.size();
    if (fields[i].key == key) {
      cursor = i + 1;
      return &fields[i];
    }
  }
  return nullptr;
}

}  // namespace

void ReadCell(const Json& cell, Int& out) { readInteger(cell, out); }
void ReadCell(const Json& cell, Long& out) { readInteger(cell, out); }
void ReadCell(const Json& cell, Float& out) { readDecimal(cell, out); }
void ReadCell(const Json& cell, Double& out) { readDecimal(cell, out); }

void ReadCell(const Json& cell, Text& out) {
  switch (cell.type()) {
    case Json::value_t::null:
      return;
    case Json::value_t::string:
      out = cell.get_ref<const std::string&>();
      return;
    case Json::value_t::number_integer:
      out = std::to_string(cell.get<std::int64_t>());
      return;
    case Json::value_t::number_unsigned:
      out = std::to_string(cell.get<std::uint64_t>());
      return;
    case Json::value_t::number_float:
      out = fmt::format("{}", cell.get<double>());
      return;
    default:
      throw CellError("expected a text or a number, found " + shown(cell));
  }
}

std::vector<int> SplitInts(std::string_view text) {
  std::vector<int> parts;
  while (true) {
    const auto comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    int value = 0;
    if (!parseInteger(part, value)) throw CellError("'" + std::string(part) + "' is not a whole number");
    parts.push_back(value);
    if (comma == std::string_view::npos) return parts;
    text.remove_prefix(comma + 1);
  }
}

template <class Row>
int Table<Row>::lineOf(int row) const {
  return row < 0 ? 1 : lineOfElement(text, row);
}

template <class Row>
void Table<Row>::fail(int row, const std::string& field, const std::string& cause) const {
  throw TableFormatError(file, lineOf(row), row, field, cause);
}

template <class Row>
Table<Row> ParseTable(std::string text, std::string file) {
  Table<Row> table{{}, std::move(file), std::move(text)};
  Json doc;
  try {
    doc = Json::parse(table.text);
  } catch (const Json::parse_error& e) {
    std::string cause = e.what();
    // Drop the library's "[json.exception.parse_error.101] " tag; the rest says what and where.
    if (auto close = cause.find("] "); cause.starts_with("[json.") && close != std::string::npos)
      cause.erase(0, close + 2);
    throw TableFormatError(table.file, lineOfByte(table.text, e.byte == 0 ? 0 : e.byte - 1), -1, "", cause);
  }
  if (!doc.is_array()) table.fail(-1, "", "expected a list of rows, found " + shown(doc));
  const auto fields = fieldsOf<Row>();
  table.rows.reserve(doc.size());
  int index = 0;
  for (const Json& object : doc) {
    if (!object.is_object()) table.fail(index, "", "expected a row object, found " + shown(object));
    Row& row = table.rows.emplace_back();
    std::size_t cursor = 0;
    for (auto it = object.begin(); it != object.end(); ++it) {
      const Field<Row>* field = findField(fields, it.key(), cursor);
      if (!field) continue;
      try {
        field->read(row, it.value());
      } catch (const CellError& e) {
        table.fail(index, it.key(), e.what());
      }
    }
    ++index;
  }
  return table;
}

template <class Row>
Table<Row> ReadTable(const std::filesystem::path& assets) {
  const std::string name = Row::kTable;
  const std::string file = "Datas/" + name + ".json";
  std::ifstream in(assets / "Datas" / (name + ".json"), std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // An empty file counts as missing: there is no second copy of the tables to fall back on.
  if (!in || trimmed(text.view()).empty()) throw NotFoundFilesException("'" + name + "'not found");
  return ParseTable<Row>(std::move(text).str(), file);
}

#define LUMEN_TABLE_INSTANCES(Class)                                 \
  template struct Table<Class>;                                      \
  template Table<Class> ParseTable<Class>(std::string, std::string); \
  template Table<Class> ReadTable<Class>(const std::filesystem::path&);
LUMEN_ALL_ROWS(LUMEN_TABLE_INSTANCES)
#undef LUMEN_TABLE_INSTANCES

}  // namespace Tables
}  // namespace Lumen
