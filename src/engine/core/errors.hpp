#pragma once
// The engine's failures: every missing object, asset or malformed file is one of these named exceptions.
#include <stdexcept>
#include <string>

namespace Lumen::Engine {

// A lookup that found nothing: a child path, an asset, a registered name.
class NotFoundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A data file (layout, skeleton, drawing) that cannot be used; the message names file, line and cause.
class FileFormatError : public std::runtime_error {
 public:
  FileFormatError(const std::string& file, int line, const std::string& cause)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + cause), file_(file), line_(line) {}
  const std::string& file() const { return file_; }
  int line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

// A handle or pointer used after its object was destroyed, or a required reference left empty.
class NullReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Lumen::Engine
