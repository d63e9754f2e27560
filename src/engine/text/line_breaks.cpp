/*
 * Finds where lines of UTF-8 text may or must break. analyse() decodes the text into code points,
 * takes libunibreak's verdict for each, and then adds breaks after commas between letters and
 * inside Thai runs. Later passes overwrite earlier ones, so their order matters. breakOffsets()
 * reduces the result to byte offsets.
 */
#include "engine/text/line_breaks.hpp"

#include <linebreak.h>
#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <string>

#include "engine/core/errors.hpp"

namespace Lumen::Engine {

namespace {

bool isThai(char32_t cp) { return cp >= 0x0E01 && cp <= 0x0E5B; }
// Letters of the alphabets the game writes in, roughly: ASCII letters and everything from Latin-1's letters on,
// but for the general punctuation block.
bool isLetter(char32_t cp) {
  if (cp < 0x80) return (cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z');
  return cp >= 0xC0 && !(cp >= 0x2000 && cp <= 0x206F);
}

// libunibreak wants a bare primary tag ("zh", not "zh-Hans") to pick its tailoring.
std::string primaryTag(std::string_view language) {
  // Copies up to the first hyphen or underscore, lowering ASCII capitals: "ZH_Hant" gives "zh".
  std::string tag;
  for (char c : language) {
    if (c == '-' || c == '_') break;
    tag += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return tag;
}

}  // namespace

// Decodes the code point at i and moves i past it; i must be below s.size(). Malformed input gives
// U+FFFD and moves on by one byte, so a loop always advances and can pick up at the next valid
// character.
char32_t decodeUtf8(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 0;
  if (extra == 0 || i + static_cast<size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // Keeps the payload bits of the lead byte, and each following byte adds six: E0 B8 81 gives 0,
  // then 0xE00 with the last six bits still to come as 1, so U+0E01.
  char32_t cp = c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char n = byte(i + static_cast<size_t>(k));
    if ((n & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (n & 0x3F);
  }
  static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, surrogates and values beyond Unicode. C0 80 would decode to 0, below
  // the minimum of 0x80 for two bytes.
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

// True for code points that belong with the character before them: combining marks, variation
// selectors, the zero-width joiner and non-joiner, and Thai vowel signs and tone marks.
bool extendsCluster(char32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) || (cp >= 0x1DC0 && cp <= 0x1DFF) ||
         (cp >= 0x20D0 && cp <= 0x20FF) || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xFE20 && cp <= 0xFE2F) ||
         cp == 0x200C || cp == 0x200D || cp == 0x0E31 || (cp >= 0x0E33 && cp <= 0x0E3A) ||
         (cp >= 0x0E47 && cp <= 0x0E4E);
}

LineBreaker::LineBreaker() {
  // libunibreak's tables have to be set up before analyse() asks for breaks.
  init_linebreak();
  thai_ = th_brk_new(nullptr);
  if (!thai_) throw NotFoundError("libthai's word dictionary (package libthai-data) is not installed");
}

LineBreaker::~LineBreaker() { th_brk_delete(thai_); }

std::vector<BreakChar> LineBreaker::analyse(std::string_view utf8, std::string_view language) const {
  std::vector<BreakChar> chars;
  std::vector<utf32_t> cps;
  for (size_t i = 0; i < utf8.size();) {
    size_t start = i;
    char32_t cp = decodeUtf8(utf8, i);
    // Each entry remembers its byte position and length, so results by code point can be turned
    // back into offsets in the text.
    chars.push_back({cp, static_cast<uint32_t>(start), static_cast<uint8_t>(i - start), LineBreak::None});
    cps.push_back(cp);
  }
  if (chars.empty()) return chars;

  std::vector<char> brks(cps.size());
  std::string lang = primaryTag(language);
  // Working in UTF-32 gives one verdict per code point, so brks and chars share indices. Without a
  // language, the general rules apply.
  set_linebreaks_utf32(cps.data(), cps.size(), lang.empty() ? nullptr : lang.c_str(), brks.data());
  for (size_t k = 0; k < chars.size(); ++k) {
    chars[k].after = brks[k] == LINEBREAK_MUSTBREAK    ? LineBreak::Must
                     : brks[k] == LINEBREAK_ALLOWBREAK ? LineBreak::Allow
                                                       : LineBreak::None;
  }

  // A list written without spaces ("Ann,Bo,Cy") may end a line after any of its commas, as one with spaces would;
  // a comma between digits ("1,000") stays unbroken.
  for (size_t k = 1; k + 1 < chars.size(); ++k)
    if (chars[k].cp == U',' && isLetter(chars[k - 1].cp) && isLetter(chars[k + 1].cp))
      chars[k].after = LineBreak::Allow;

  // libunibreak treats Thai as one unbreakable word; the dictionary finds the boundaries inside it.
  std::vector<thwchar_t> span;
  std::vector<int> positions;
  for (size_t k = 0; k < chars.size();) {
    if (!isThai(chars[k].cp)) {
      ++k;
      continue;
    }
    size_t begin = k;
    span.clear();
    while (k < chars.size() && isThai(chars[k].cp)) span.push_back(static_cast<thwchar_t>(chars[k++].cp));
    // The dictionary call expects a zero-terminated string. The buffer is reused, hence the clear
    // for each run.
    span.push_back(0);
    positions.assign(span.size(), 0);
    int n = th_brk_wc_find_breaks(thai_, span.data(), positions.data(), positions.size());
    for (int p = 0; p < n; ++p) {
      // A position is the index of the character that starts a new word, so the break goes on the
      // one before it: position 3 in a run starting at 5 marks chars[7]. The edges of the run are
      // left to libunibreak.
      size_t at = begin + static_cast<size_t>(positions[static_cast<size_t>(p)]);
      if (at > begin && at < k) chars[at - 1].after = LineBreak::Allow;
    }
  }
  // The end of the text always closes a line, whatever the passes above decided.
  chars.back().after = LineBreak::Must;
  return chars;
}

std::vector<uint32_t> LineBreaker::breakOffsets(std::string_view utf8, std::string_view language) const {
  std::vector<uint32_t> out;
  auto chars = analyse(utf8, language);
  // Leaves out the last character, whose break is just the end of the text. For "a b" the break
  // after the space gives offset 2. Must and Allow are not told apart here.
  for (size_t k = 0; k + 1 < chars.size(); ++k) {
    if (chars[k].after != LineBreak::None) out.push_back(chars[k].byte + chars[k].length);
  }
  return out;
}

}  // namespace Lumen::Engine
