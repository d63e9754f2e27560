#pragma once
// A seeded mutation fuzzer for the readers of outside input (the tables, the saved records, the host's messages):
// each round takes a valid input and damages it a few times over, as a cut-off file, a flipped byte, a stray quote,
// an extreme number or a piece of another input would. The seed and the number of rounds come from
// LUMEN_FUZZ_SEED and LUMEN_FUZZ_ROUNDS, so a long run is the same test with a larger count, and a failure names
// the round's seed to repeat it.
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Lumen::Testing {

inline uint64_t fuzzSeed() {
  const char* s = std::getenv("LUMEN_FUZZ_SEED");
  return s ? std::strtoull(s, nullptr, 10) : 1;
}

// The rounds to run: LUMEN_FUZZ_ROUNDS, else `fallback`.
inline int fuzzRounds(int fallback) {
  const char* s = std::getenv("LUMEN_FUZZ_ROUNDS");
  return s ? std::atoi(s) : fallback;
}

class Mutator {
 public:
  explicit Mutator(uint64_t seed) : rng_(seed) {}

  // One to four damages of `in`; `others` may lend a piece.
  std::string mutate(std::string in, const std::vector<std::string>& others = {}) {
    const int n = 1 + pick(4);
    for (int i = 0; i < n; ++i) once(in, others);
    return in;
  }

  size_t pick(size_t below) { return below == 0 ? 0 : std::uniform_int_distribution<size_t>(0, below - 1)(rng_); }

 private:
  // What readers of JSON and of plain texts trip on.
  static constexpr std::string_view kTokens[] = {"\"",
                                                 "{",
                                                 "}",
                                                 "[",
                                                 "]",
                                                 ",",
                                                 ":",
                                                 "null",
                                                 "true",
                                                 "false",
                                                 "-1",
                                                 "0",
                                                 "1e999",
                                                 "-1e999",
                                                 "99999999999999999999",
                                                 "-9223372036854775808",
                                                 "9223372036854775807",
                                                 "2147483648",
                                                 "0.5",
                                                 "\"\"",
                                                 "\"x\"",
                                                 "\\u0000",
                                                 "\\ud800",
                                                 "|",
                                                 "||||||",
                                                 "\n",
                                                 "NaN",
                                                 "{}",
                                                 "[]",
                                                 "\xff\xfe",
                                                 "\xc3",
                                                 "\"key_\"",
                                                 "-0",
                                                 "1,2,3",
                                                 ".",
                                                 "e",
                                                 "+5",
                                                 "   "};

  void once(std::string& s, const std::vector<std::string>& others) {
    const size_t at = pick(s.size() + 1);
    switch (pick(9)) {
      case 0:  // flip a byte
        if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1u << pick(8));
        break;
      case 1:  // a random byte in
        s.insert(at, 1, static_cast<char>(pick(256)));
        break;
      case 2:  // a piece out
        if (!s.empty()) s.erase(pick(s.size()), 1 + pick(std::min<size_t>(s.size(), 64)));
        break;
      case 3:  // a piece twice
        if (!s.empty()) {
          const size_t from = pick(s.size());
          s.insert(at, s.substr(from, 1 + pick(64)));
        }
        break;
      case 4:  // a token in
        s.insert(at, kTokens[pick(std::size(kTokens))]);
        break;
      case 5:  // a token over what is there
        if (!s.empty()) {
          const std::string_view t = kTokens[pick(std::size(kTokens))];
          s.replace(pick(s.size()), std::min<size_t>(t.size(), 1 + pick(8)), t);
        }
        break;
      case 6:  // cut off
        s.resize(pick(s.size() + 1));
        break;
      case 7: {  // a number made extreme
        size_t d = s.find_first_of("0123456789", at);
        if (d == std::string::npos) d = s.find_first_of("0123456789");
        if (d == std::string::npos) break;
        size_t end = s.find_first_not_of("0123456789", d);
        if (end == std::string::npos) end = s.size();
        static constexpr std::string_view kNumbers[] = {
            "0",     "-1", "2147483647", "-2147483648", "99999999999", "9223372036854775807", "18446744073709551616",
            "1e308", "7.5"};
        s.replace(d, end - d, kNumbers[pick(std::size(kNumbers))]);
        break;
      }
      default:  // a piece of another input
        if (!others.empty()) {
          const std::string& o = others[pick(others.size())];
          if (!o.empty()) s.insert(at, o.substr(pick(o.size()), 1 + pick(128)));
        }
        break;
    }
  }

  std::mt19937_64 rng_;
};

}  // namespace Lumen::Testing
