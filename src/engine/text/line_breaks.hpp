#pragma once
// Where a line of text may end: UAX #14 rules from libunibreak for every script, Thai word boundaries from
// libthai's dictionary (Thai has no spaces), and the character boundaries used to wrap a word that has none.
#include <cstdint>
#include <string_view>
#include <vector>

typedef struct _ThBrk ThBrk;

namespace Lumen::Engine {

enum class LineBreak : uint8_t { None, Allow, Must };

// One code point of a UTF-8 text with the rule for the boundary after it.
struct BreakChar {
  char32_t cp;
  uint32_t byte;   // offset of its first byte
  uint8_t length;  // bytes
  LineBreak after;
};

class LineBreaker {
 public:
  // Loads libthai's dictionary; throws NotFoundError when it is not installed.
  LineBreaker();
  ~LineBreaker();
  LineBreaker(const LineBreaker&) = delete;
  LineBreaker& operator=(const LineBreaker&) = delete;

  // `language` is a tag such as "en", "th" or "zh-Hans"; the last character always ends with Must.
  std::vector<BreakChar> analyse(std::string_view utf8, std::string_view language) const;
  // The byte offsets after which a line may end (Allow or Must), without the end of the text.
  std::vector<uint32_t> breakOffsets(std::string_view utf8, std::string_view language) const;

 private:
  ThBrk* thai_ = nullptr;
};

// Marks that join the character before them (combining accents, Thai vowels above and below, tone marks,
// joiners and variation selectors): a word split by character never splits before one of these.
bool extendsCluster(char32_t cp);

// Decodes UTF-8; malformed bytes become U+FFFD, one byte each.
char32_t decodeUtf8(std::string_view s, size_t& i);

}  // namespace Lumen::Engine
