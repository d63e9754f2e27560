/*
 * Turns a script's text into checked commands. Each line is split into words, its command is
 * looked up in a table of argument counts, and arguments that must be numbers, times or picture
 * names are tried out at once. The first mistake throws a ScriptError with its line number, so the
 * caller gets either the whole script or none of it.
 */
#include "script.hpp"

#include <cstdlib>
#include <map>
#include <sstream>
#include <utility>

namespace Lumen::Drive {

namespace {
// Each command's smallest and largest number of arguments.
const std::map<std::string, std::pair<size_t, size_t>>& arity() {
  // A new command needs an entry here, or the parser refuses it as unknown.
  static const std::map<std::string, std::pair<size_t, size_t>> table = {
      {"wait", {1, 1}},  {"until", {1, 2}},  {"gone", {1, 2}}, {"tap", {1, 1}},  {"tap-at", {2, 2}},
      {"drag", {4, 4}},  {"type", {1, 1}},   {"away", {1, 1}}, {"set", {2, 2}},  {"get", {1, 1}},
      {"saved", {2, 2}}, {"expect", {2, 2}}, {"tree", {0, 1}}, {"shot", {1, 1}}, {"sample", {1, 1}},
  };
  return table;
}

std::vector<std::string> split(const std::string& line, int number) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    // A quote opens a quoted word only at the word's start; inside a bare word it is an ordinary
    // character. The pair "" gives an empty argument.
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        // Tested before the closing quote, so that \" puts a quote into the word instead of ending
        // it.
        if (line[i] == '\\' && i + 1 < line.size()) {
          word += line[i + 1];
          i += 2;
          continue;
        }
        if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        }
        word += line[i++];
      }
      if (!closed) throw ScriptError(number, "a quote is not closed");
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
    }
    out.push_back(word);
  }
  return out;
}
}  // namespace

std::vector<ScriptLine> parseScript(const std::string& text) {
  std::vector<ScriptLine> lines;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Counted before blank lines and remarks are skipped, so that messages name the line as an
    // editor shows it.
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    size_t first = raw.find_first_not_of(" \t");
    if (first == std::string::npos || raw[first] == '#') continue;
    auto words = split(raw, number);
    ScriptLine line{number, words.front(), {words.begin() + 1, words.end()}, raw.substr(first)};
    auto it = arity().find(line.command);
    if (it == arity().end()) throw ScriptError(number, "unknown command \"" + line.command + "\"");
    auto [lo, hi] = it->second;
    if (line.args.size() < lo || line.args.size() > hi)
      throw ScriptError(number, line.command + " takes " +
                                    (lo == hi ? std::to_string(lo) : std::to_string(lo) + " or " + std::to_string(hi)) +
                                    " argument" + (hi == 1 ? "" : "s"));
    // These calls are made for their exceptions and the values are dropped. The local variable
    // number hides the function of that name, hence the Drive:: prefix.
    if (line.command == "wait" || line.command == "away") Drive::seconds(line, 0);
    if ((line.command == "until" || line.command == "gone") && line.args.size() == 2) Drive::seconds(line, 1);
    if (line.command == "tap-at") Drive::number(line, 0), Drive::number(line, 1);
    if (line.command == "drag")
      for (size_t k = 0; k < 4; ++k) Drive::number(line, k);
    // Five characters at least, so a bare ".png" is refused and "a.png" passes.
    if (line.command == "shot" && (line.args[0].size() < 5 || line.args[0].substr(line.args[0].size() - 4) != ".png"))
      throw ScriptError(number, "shot writes a .png file");
    lines.push_back(std::move(line));
  }
  return lines;
}

float number(const ScriptLine& line, size_t index) {
  const std::string& s = line.args.at(index);
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  // The whole argument must be used up: "2.5s" stops at the s and is refused. An empty one stops
  // at its end at once, so it needs its own test.
  if (s.empty() || *end) throw ScriptError(line.number, "\"" + s + "\" is not a number");
  return v;
}

float seconds(const ScriptLine& line, size_t index) {
  float v = number(line, index);
  // Only away may take a negative time.
  if (v < 0 && line.command != "away") throw ScriptError(line.number, "a time cannot be negative");
  return v;
}

}  // namespace Lumen::Drive
