/*
 * Sends each line to standard error, if echo is on, and then to every attached sink. All state
 * sits in one mutex-guarded object created on first use, so any thread may log. Errors are counted
 * even with echo off.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <map>
#include <mutex>

namespace Lumen::Engine {
namespace {
// The log is the one process-wide facility: it holds no game state, only where lines go.
struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  bool echo = true;
  int errors = 0;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

void Log::write(LogLevel level, const std::string& line) {
  auto& s = state();
  std::map<int, Sink> sinks;
  {
    std::lock_guard lock(s.mutex);
    if (level == LogLevel::Error) ++s.errors;
    if (s.echo) {
      const char* tag = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
      std::fprintf(stderr, "[%s] %s\n", tag, line.c_str());
    }
    // The sinks are copied and called after the lock is released, so a sink may itself log or
    // remove a sink without deadlocking on the mutex. One removed meanwhile can still get this
    // line.
    sinks = s.sinks;
  }
  for (auto& [id, sink] : sinks) sink(level, line);
}

int Log::addSink(Sink sink) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.sinks[s.nextId] = std::move(sink);
  return s.nextId++;
}

void Log::removeSink(int id) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.sinks.erase(id);
}

void Log::setEcho(bool toStderr) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.echo = toStderr;
}

int Log::errorCount() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  return s.errors;
}

}  // namespace Lumen::Engine
