#pragma once
// Reads one configuration table: the file Datas/<Class>.json under the assets folder, a JSON array with one object a
// row. Keys that name no field are skipped, missing keys keep the field's default, and numbers and texts stand in
// for each other: "1500" fills a whole-number field, "0.25" a decimal one (always with a point), 2700 a text field.
// The player-state store reads its saved records with the same leniency (state/store_codec.cpp).
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/rows.hpp"
#include "core/tables/table_errors.hpp"

namespace Lumen::Tables {

// Cell readers: each replaces `out` with the cell's value; a null cell leaves it as it is.
void ReadCell(const nlohmann::ordered_json& cell, Int& out);
void ReadCell(const nlohmann::ordered_json& cell, Long& out);
void ReadCell(const nlohmann::ordered_json& cell, Float& out);
void ReadCell(const nlohmann::ordered_json& cell, Double& out);
void ReadCell(const nlohmann::ordered_json& cell, Text& out);

// A table's rows in document order, with what is needed to point at a row in an error message.
template <class Row>
struct Table {
  std::vector<Row> rows;
  std::string file;  // "Datas/<Class>.json"
  std::string text;  // the document, kept while the table loads

  // The line on which row `row` starts (from 1), for messages.
  int lineOf(int row) const;
  // A TableFormatError naming this table, a row, a field and the cause.
  [[noreturn]] void fail(int row, const std::string& field, const std::string& cause) const;
};

// Parses a document already read; `file` names it in messages. Malformed text, a row that is not an object or a
// cell that does not fit raises TableFormatError.
template <class Row>
Table<Row> ParseTable(std::string text, std::string file);

// Reads `assets`/Datas/<Class>.json. A missing or blank file raises NotFoundFilesException "'<Class>'not found".
template <class Row>
Table<Row> ReadTable(const std::filesystem::path& assets);

// Decimal integers joined by commas ("200,1002,1004"); a part that is no integer raises CellError.
std::vector<int> SplitInts(std::string_view text);

}  // namespace Lumen::Tables
