#pragma once
// The failures of the configuration tables: a missing table file, a lookup that found no row, and a table that
// cannot be read. All three stop the boot when they come from loading; the boot shows the message and exits.
#include <stdexcept>
#include <string>

#include "engine/core/errors.hpp"

namespace Lumen {

// A table file is missing or empty; the message is the row class in single quotes followed by "not found".
class NotFoundFilesException : public Engine::NotFoundError {
 public:
  NotFoundFilesException() : Engine::NotFoundError("not found") {}
  using Engine::NotFoundError::NotFoundError;
};

// A lookup found no row for its key (the message names key and table); the player-state store raises it too for a
// missing saved record.
class NotFoundKeyException : public Engine::NotFoundError {
 public:
  NotFoundKeyException() : Engine::NotFoundError("key not found") {}
  using Engine::NotFoundError::NotFoundError;
};

// A table that is not valid JSON, or a row or cell that does not fit its row class. The message names the table
// file, the line, the row (by position, from 0) and the field; row and field are empty for a document-level fault.
class TableFormatError : public Engine::FileFormatError {
 public:
  TableFormatError(const std::string& file, int line, int row, const std::string& field, const std::string& cause);
  int row() const { return row_; }
  const std::string& field() const { return field_; }

 private:
  int row_;
  std::string field_;
};

namespace Tables {
// A cell that does not fit its field. While loading, the reader turns it into a TableFormatError; a composite cell
// ("1,500") that a lookup cannot split raises it directly, naming table, row and field.
class CellError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
}  // namespace Tables

}  // namespace Lumen
