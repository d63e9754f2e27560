/*
 * Turns the JSON text of a configuration table into typed rows. ReadTable loads the file and hands
 * its text to ParseTable, which drives a RowReader through the JSON library's streaming parser.
 * Each value travels as a Scalar to the readCell overload picked by the field's C++ type, through
 * function tables generated from the row field lists. A misfit starts as a CellError and leaves
 * the reader as a TableFormatError with its place added. The table keeps its source text, because
 * line numbers are worked out by rescanning it when a fault is reported.
 */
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

// Joins whichever parts of the place are known: row 3 and field Cost give "row 3, field 'Cost':
// cause", while row -1 with an empty field leaves the bare cause.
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

// One cell as the reader met it; a string cell may be moved out into a text field.
struct Scalar {
  // The kind decides which member below holds the value. The text pointer is borrowed from the
  // parser or from a caller's buffer, so a Scalar must not outlive that string.
  enum class Kind { Null, Boolean, Integer, Unsigned, Decimal, String, Object, List } kind = Kind::Null;
  std::int64_t integer = 0;
  std::uint64_t natural = 0;
  double decimal = 0;
  bool boolean = false;
  std::string* text = nullptr;
};

// What a cell held, short enough for a message.
std::string shown(const Scalar& cell) {
  std::string text;
  switch (cell.kind) {
    case Scalar::Kind::Null:
      return "null";
    case Scalar::Kind::Boolean:
      return cell.boolean ? "true" : "false";
    case Scalar::Kind::Integer:
      return std::to_string(cell.integer);
    case Scalar::Kind::Unsigned:
      return std::to_string(cell.natural);
    case Scalar::Kind::Decimal:
      return fmt::format("{}", cell.decimal);
    case Scalar::Kind::Object:
      return "an object";
    case Scalar::Kind::List:
      return "a list";
    case Scalar::Kind::String:
      text = "\"" + *cell.text + "\"";
      break;
  }
  // Counted in bytes with the quotes included: 37 bytes plus three dots make exactly 40.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

Scalar scalarOf(const Json& cell, std::string& buffer) {
  Scalar s;
  switch (cell.type()) {
    case Json::value_t::null:
      break;
    case Json::value_t::boolean:
      s.kind = Scalar::Kind::Boolean;
      s.boolean = cell.get<bool>();
      break;
    case Json::value_t::number_integer:
      s.kind = Scalar::Kind::Integer;
      s.integer = cell.get<std::int64_t>();
      break;
    case Json::value_t::number_unsigned:
      s.kind = Scalar::Kind::Unsigned;
      s.natural = cell.get<std::uint64_t>();
      break;
    case Json::value_t::number_float:
      s.kind = Scalar::Kind::Decimal;
      s.decimal = cell.get<double>();
      break;
    case Json::value_t::string:
      s.kind = Scalar::Kind::String;
      // The JSON cell is const, while reading a text field moves the string out, so the reader
      // works on a copy in the caller's buffer.
      buffer = cell.get_ref<const std::string&>();
      s.text = &buffer;
      break;
    case Json::value_t::object:
      s.kind = Scalar::Kind::Object;
      break;
    default:
      s.kind = Scalar::Kind::List;
      break;
  }
  return s;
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
  // std::from_chars accepts a minus sign but no plus, so the plus is taken off first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Overflow shows up in the error code, trailing characters in the end pointer: "12a" stops at
  // the "a" and is refused.
  return ec == std::errc{} && end == text.data() + text.size();
}

// A finite decimal number with a point as separator, whatever the locale.
template <class T>
bool parseDecimal(std::string_view text, T& out) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // from_chars also understands "inf" and "nan", hence the finiteness test. The caller's value is
  // written after all checks, so a refused text leaves it unchanged.
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

template <class T>
void readInteger(const Scalar& cell, T& out) {
  using Limits = std::numeric_limits<T>;
  // Throws in every case, so the assignments after a failed check below are not reached.
  const auto fail = [&]() -> void {
    throw CellError(
        fmt::format("expected a whole number from {} to {}, found {}", Limits::min(), Limits::max(), shown(cell)));
  };
  switch (cell.kind) {
    // A null cell behaves like a missing one: the field keeps the value it already has.
    case Scalar::Kind::Null:
      return;
    case Scalar::Kind::Integer:
      if (cell.integer < Limits::min() || cell.integer > Limits::max()) fail();
      out = static_cast<T>(cell.integer);
      return;
    case Scalar::Kind::Unsigned:
      // The limit is cast to unsigned so that both sides of the comparison have the same
      // signedness.
      if (cell.natural > static_cast<std::uint64_t>(Limits::max())) fail();
      out = static_cast<T>(cell.natural);
      return;
    case Scalar::Kind::Decimal: {
      // 3.0 is taken as 3, and 3.5 is refused. For Long, the maximum rounds up to 2^63 when
      // converted to double, so comparing with it alone would let 2^63 through to an overflowing
      // cast; for Int, the last comparison is exact and stops anything above 2147483647. NaN fails
      // the first test, being unequal to itself.
      const double v = cell.decimal;
      // -2^63 is exact in a double; its negation is the first value that no 64-bit integer holds.
      if (std::trunc(v) != v || v < static_cast<double>(Limits::min()) || v >= -static_cast<double>(Limits::min()) ||
          v > static_cast<double>(Limits::max()))
        fail();
      out = static_cast<T>(v);
      return;
    }
    // Numbers written as text are accepted with blanks around them, such as " 12 ". An empty text
    // is an error here, unlike null.
    case Scalar::Kind::String: {
      T v{};
      if (!parseInteger(trimmed(*cell.text), v)) fail();
      out = v;
      return;
    }
    default:
      fail();
  }
}

template <class T>
void readDecimal(const Scalar& cell, T& out) {
  const auto fail = [&]() -> void { throw CellError("expected a number, found " + shown(cell)); };
  switch (cell.kind) {
    case Scalar::Kind::Null:
      return;
    case Scalar::Kind::Integer:
      // Integers beyond the type's precision are rounded without an error: 16777217 becomes
      // 16777216 in a Float.
      out = static_cast<T>(cell.integer);
      return;
    case Scalar::Kind::Unsigned:
      out = static_cast<T>(cell.natural);
      return;
    case Scalar::Kind::Decimal:
      // The check comes after narrowing to the field's type: 1e300 is a valid Double but becomes
      // infinite as a Float, so it is refused there.
      if (!std::isfinite(static_cast<T>(cell.decimal))) fail();
      out = static_cast<T>(cell.decimal);
      return;
    case Scalar::Kind::String:
      if (!parseDecimal(trimmed(*cell.text), out)) fail();
      return;
    default:
      fail();
  }
}

// The generated field readers choose among these overloads by member type. The cell is passed as
// non-const because the text overload empties its string.
void readCell(Scalar& cell, Int& out) { readInteger(cell, out); }
void readCell(Scalar& cell, Long& out) { readInteger(cell, out); }
void readCell(Scalar& cell, Float& out) { readDecimal(cell, out); }
void readCell(Scalar& cell, Double& out) { readDecimal(cell, out); }
void readCell(Scalar& cell, Text& out) {
  switch (cell.kind) {
    case Scalar::Kind::Null:
      return;
    case Scalar::Kind::String:
      out = std::move(*cell.text);
      return;
    case Scalar::Kind::Integer:
      out = std::to_string(cell.integer);
      return;
    case Scalar::Kind::Unsigned:
      out = std::to_string(cell.natural);
      return;
    case Scalar::Kind::Decimal:
      // Formats with the shortest digits that read back as the same double, so 0.1 stays "0.1".
      out = fmt::format("{}", cell.decimal);
      return;
    default:
      throw CellError("expected a text or a number, found " + shown(cell));
  }
}

// Where the n-th element of the top-level array starts, as a line number from 1.
int lineOfElement(std::string_view text, int n) {
  int line = 1, depth = 0, seen = -1;
  bool inString = false, escaped = false, expect = false;
  for (char c : text) {
    if (c == '\n') ++line;
    // Brackets, commas and escaped quotes inside a string must not affect the depth or the element
    // count.
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    // Runs before the depth is updated below, so the opening brace of a row is itself seen as the
    // start of the element.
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

// The offset counts from 0, and a newline at that very offset is not counted. An offset past the
// end gives the last line.
int lineOfByte(std::string_view text, std::size_t byte) {
  int line = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

// One field of a row class: its key and how to fill it from a cell.
template <class Row>
struct Field {
  std::string_view key;
  void (*read)(Row&, Scalar&);
};

// Specialised below for each row class; the specialisations must come before RowReader is
// instantiated.
template <class Row>
std::span<const Field<Row>> fieldsOf();

// The stringised name is the JSON key, so it matches the member's spelling exactly. The lambda
// captures nothing and therefore converts to the plain function pointer in Field.
#define LUMEN_FIELD_ENTRY(type, name) Field<RowType>{#name, [](RowType& r, Scalar& cell) { readCell(cell, r.name); }},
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
    // With 5 fields and the cursor at 4, the order tried is 4, 0, 1, 2, 3. The modulo also brings
    // a cursor just past the last field back to 0. An unknown key costs a full pass and leaves the
    // cursor where it was.
    const std::size_t i = (cursor + n) % fields.size();
    if (fields[i].key == key) {
      cursor = i + 1;
      return &fields[i];
    }
  }
  return nullptr;
}

}  // namespace

// Gives an already parsed JSON cell the same conversions as the streaming reader. Here a CellError
// reaches the caller without file, line or row.
#define LUMEN_READ_CELL(Type)                  \
  void ReadCell(const Json& cell, Type& out) { \
    std::string buffer;                        \
    Scalar scalar = scalarOf(cell, buffer);    \
    readCell(scalar, out);                     \
  }
LUMEN_READ_CELL(Int)
LUMEN_READ_CELL(Long)
LUMEN_READ_CELL(Float)
LUMEN_READ_CELL(Double)
LUMEN_READ_CELL(Text)
#undef LUMEN_READ_CELL

std::vector<int> SplitInts(std::string_view text) {
  // "1,500" gives 1 and 500. Blanks are not trimmed and empty parts are refused, so "1, 500", "1,"
  // and an empty text all throw; a returned list has at least one number.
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

namespace {

// Fills rows straight from the parser's events, with no document tree in between: the top level must be a list,
// each element an object; values under keys that name no field are skipped, nested values included.
template <class Row>
class RowReader {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  // Keeps a reference to the table, which must stay in place while parsing runs.
  explicit RowReader(Table<Row>& table) : table_(table), fields_(fieldsOf<Row>()) {}

  // The handlers return true to continue parsing; faults leave by exception instead.
  bool null() { return value(Scalar{}); }
  bool boolean(bool v) {
    Scalar s{Scalar::Kind::Boolean};
    s.boolean = v;
    return value(s);
  }
  bool number_integer(number_integer_t v) {
    Scalar s{Scalar::Kind::Integer};
    s.integer = v;
    return value(s);
  }
  bool number_unsigned(number_unsigned_t v) {
    Scalar s{Scalar::Kind::Unsigned};
    s.natural = v;
    return value(s);
  }
  bool number_float(number_float_t v, const string_t&) {
    Scalar s{Scalar::Kind::Decimal};
    s.decimal = v;
    return value(s);
  }
  bool string(string_t& v) {
    Scalar s{Scalar::Kind::String};
    // Points at the parser's own string, which a text field may move from during this event.
    s.text = &v;
    return value(s);
  }
  bool binary(binary_t&) { return value(Scalar{Scalar::Kind::List}); }
  bool start_object(std::size_t) { return open(Scalar::Kind::Object); }
  bool start_array(std::size_t) { return open(Scalar::Kind::List); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(string_t& k) {
    // Depth 2 means directly inside a row object. Keys nested deeper leave the current field
    // alone. A repeated key is read again, so its later non-null value replaces the earlier one.
    if (depth_ == 2) {
      field_ = findField(fields_, k, cursor_);
      key_ = field_ ? std::string_view(field_->key) : std::string_view();
    }
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    std::string cause = e.what();
    // Drop the library's "[json.exception.parse_error.101] " tag; the rest says what and where.
    if (auto end = cause.find("] "); cause.starts_with("[json.") && end != std::string::npos) cause.erase(0, end + 2);
    const auto* parse = dynamic_cast<const nlohmann::detail::parse_error*>(&e);
    const std::size_t byte = parse && parse->byte > 0 ? parse->byte - 1 : 0;
    throw TableFormatError(table_.file, lineOfByte(table_.text, byte), -1, "", cause);
  }

 private:
  // Depth decides the meaning: 0 is the document itself, 1 an element of the list, 2 a cell of the
  // current row. Deeper values belong to a nested list or object and are dropped.
  bool value(Scalar cell) {
    if (depth_ == 0) table_.fail(-1, "", "expected a list of rows, found " + shown(cell));
    if (depth_ == 1) table_.fail(row(), "", "expected a row object, found " + shown(cell));
    if (depth_ == 2 && field_) {
      try {
        field_->read(table_.rows.back(), cell);
      } catch (const CellError& e) {
        table_.fail(row(), std::string(key_), e.what());
      }
    }
    return true;
  }
  bool open(Scalar::Kind kind) {
    if (depth_ == 0 && kind != Scalar::Kind::List) table_.fail(-1, "", "expected a list of rows, found an object");
    if (depth_ == 1) {
      if (kind != Scalar::Kind::Object) table_.fail(row(), "", "expected a row object, found a list");
      // The row is added before its cells arrive, since value() fills the last row; the key search
      // restarts with it.
      table_.rows.emplace_back();
      cursor_ = 0;
    }
    // No field type accepts a list or object, so under a known key this call throws. Under an
    // unknown key, the depth simply rises and the contents are skipped.
    if (depth_ == 2 && field_) value(Scalar{kind});
    ++depth_;
    return true;
  }
  bool close() {
    --depth_;
    return true;
  }
  // Inside a row, that row is already in the list, so its index is the size minus one. At depth 1
  // the faulty element was not added, so the size is its index: after three good rows, a stray
  // number is row 3.
  int row() const { return static_cast<int>(table_.rows.size()) - (depth_ >= 2 ? 1 : 0); }

  Table<Row>& table_;
  std::span<const Field<Row>> fields_;
  const Field<Row>* field_ = nullptr;
  std::string_view key_;
  std::size_t cursor_ = 0;
  int depth_ = 0;
};

}  // namespace

template <class Row>
Table<Row> ParseTable(std::string text, std::string file) {
  // The text moves into the table before parsing, so that a failure can look up its line there.
  Table<Row> table{{}, std::move(file), std::move(text)};
  RowReader<Row> reader(table);
  // The result needs no check: the handlers either return true or throw.
  Json::sax_parse(table.text, &reader);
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

// The templates are defined in this source file, so other sources link against these
// instantiations. A new row class gets them by joining LUMEN_ALL_ROWS.
#define LUMEN_TABLE_INSTANCES(Class)                                 \
  template struct Table<Class>;                                      \
  template Table<Class> ParseTable<Class>(std::string, std::string); \
  template Table<Class> ReadTable<Class>(const std::filesystem::path&);
LUMEN_ALL_ROWS(LUMEN_TABLE_INSTANCES)
#undef LUMEN_TABLE_INSTANCES

}  // namespace Tables
}  // namespace Lumen
