/*
 * Hands over to other programs with fork and exec. openWebPage checks the address, starts xdg-open
 * from a grandchild and learns through a pipe whether the exec worked; relaunch replaces the
 * current process and so returns only on failure. Both take their argument array from argvOf.
 */
#include "engine/platform/launch.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/log.hpp"

namespace Lumen::Engine {
namespace {

// The pointers refer into the strings of args, which must stay alive and unchanged until the exec.
// The closing null is how exec finds the end.
std::vector<char*> argvOf(std::vector<std::string>& args) {
  std::vector<char*> out;
  for (auto& a : args) out.push_back(a.data());
  out.push_back(nullptr);
  return out;
}

// Only s is lowered, so prefix must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool isWebAddress(std::string_view url) {
  size_t rest = 0;
  if (startsWithNoCase(url, "https://"))
    rest = 8;
  else if (startsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
  // Read as unsigned, so bytes of 0x80 and above do not turn negative and count as control
  // characters.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

bool openWebPage(std::string_view url) {
  if (!isWebAddress(url)) {
    Log::error("Refused to open \"{}\": only http:// and https:// addresses are opened", url);
    return false;
  }
  std::vector<std::string> args{"xdg-open", std::string(url)};
  // Built before the fork, so the grandchild has nothing to allocate before its exec.
  auto argv = argvOf(args);

  // The browser is started by a grandchild, so nothing is left to reap; the pipe closes on a successful exec and
  // carries errno when the exec fails.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    Log::error("Could not open {}: pipe failed: {}", url, std::strerror(errno));
    return false;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      execvp(argv[0], argv.data());
      int err = errno;
      [[maybe_unused]] ssize_t written = write(report[1], &err, sizeof err);
      // _exit leaves out the exit handlers and the flushing of stdio buffers copied from the game.
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  // While the parent held this end open, the read below would never see the pipe close.
  close(report[1]);
  if (child < 0) {
    close(report[0]);
    Log::error("Could not open {}: fork failed: {}", url, std::strerror(errno));
    return false;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t n;
  while ((n = read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  // Checked before n: if the second fork fails, the pipe closes empty, just as it does after a
  // successful exec.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Log::error("Could not open {}: the helper process failed", url);
    return false;
  }
  if (n > 0) {
    Log::error("Could not open {}: xdg-open cannot be started: {}", url, std::strerror(err));
    return false;
  }
  return true;
}

bool relaunch(const std::vector<std::string>& arguments) {
  std::vector<std::string> args = arguments;
  if (args.empty()) args.emplace_back("lumen-salon");
  auto argv = argvOf(args);
  // exec discards whatever is still in the stdio buffers.
  std::fflush(nullptr);
  // This path names the running executable whatever argv[0] or the working directory says.
  execv("/proc/self/exe", argv.data());
  Log::error("Could not restart the game: {}", std::strerror(errno));
  return false;
}

}  // namespace Lumen::Engine
