#pragma once
// The engine log: plain lines to standard error and to any attached sink (the developer console, tests).
#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace Lumen::Engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void write(LogLevel level, const std::string& line);
  template <class... A>
  static void info(fmt::format_string<A...> f, A&&... a) {
    write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void warning(fmt::format_string<A...> f, A&&... a) {
    write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void error(fmt::format_string<A...> f, A&&... a) {
    write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
  }

  // Sinks are owned by whoever adds them; the returned id removes one again.
  static int addSink(Sink sink);
  static void removeSink(int id);
  static void setEcho(bool toStderr);
  static int errorCount();
};

}  // namespace Lumen::Engine
