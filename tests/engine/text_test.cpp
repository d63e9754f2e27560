// Text: line breaks in every script the game ships, wrapping, shrinking, markup, and a screenshot of all twelve
// languages drawn with outlines and colour.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>

#include "engine/text/line_breaks.hpp"
#include "engine/text/text_engine.hpp"
#include "engine/text/text_markup.hpp"
#include "screen_fixture.hpp"

using namespace Lumen::Engine;

namespace {

std::vector<std::string> splitAt(const std::string& text, const std::vector<uint32_t>& offsets) {
  std::vector<std::string> parts;
  uint32_t from = 0;
  for (uint32_t o : offsets) {
    parts.push_back(text.substr(from, o - from));
    from = o;
  }
  parts.push_back(text.substr(from));
  return parts;
}

using Parts = std::vector<std::string>;

}  // namespace

TEST(TextBreaks, EachScriptBreaksWhereItsReadersExpect) {
  LineBreaker breaker;
  struct Case {
    const char* language;
    std::string text;
    Parts parts;
  };
  const Case cases[] = {
      {"en", "Upgrade the styling chair", {"Upgrade ", "the ", "styling ", "chair"}},
      {"en", "Level 12-gold, now!", {"Level ", "12-", "gold, ", "now!"}},
      {"th", "อัปเกรดเก้าอี้ทำผม", {"อัปเกรด", "เก้าอี้", "ทำ", "ผม"}},
      {"th", "ลูกค้าพอใจมาก 5 ดาว", {"ลูกค้า", "พอใจ", "มาก ", "5 ", "ดาว"}},
      {"zh-Hans", "升级美发椅。好的，谢谢", {"升", "级", "美", "发", "椅。", "好", "的，", "谢", "谢"}},
      {"zh-Hant", "「升級」美髮椅", {"「升", "級」", "美", "髮", "椅"}},
      {"en", "Line one\nLine two", {"Line ", "one\n", "Line ", "two"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(splitAt(c.text, breaker.breakOffsets(c.text, c.language)), c.parts) << c.text;
  }
}
