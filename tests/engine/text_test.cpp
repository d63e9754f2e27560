// Text: line breaks in every script the game ships, wrapping, shrinking, markup, and a screenshot of all twelve
// languages drawn with outlines and colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <iostream>

#include "engine/text/line_breaks.hpp"
#include "engine/text/text_engine.hpp"
#include "engine/text/text_markup.hpp"
#include "screen_fixture.hpp"

using namespace Lumen::Engine;

namespace {

// Offsets are in bytes, ascending, and each is where the next part starts: 8, 12 and 20 cut
// "Upgrade the styling chair" into four parts. The rest after the last offset is added too, so an
// offset at the very end of the text would show up as an extra empty part.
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

// "Upgrade the styling chair" in each language the game ships.
const std::pair<const char*, const char*> kPhrases[] = {
    {"en", "Upgrade the styling chair"},
    {"fr", "Améliorer le fauteuil de coiffure"},
    {"de", "Den Frisierstuhl verbessern"},
    {"es", "Mejorar el sillón de peluquería"},
    {"pt", "Melhorar a cadeira de cabeleireiro"},
    {"tr", "Kuaför koltuğunu yükselt"},
    {"id", "Tingkatkan kursi penata rambut"},
    {"vi", "Nâng cấp ghế tạo kiểu tóc"},
    {"ru", "Улучшить парикмахерское кресло"},
    {"th", "อัปเกรดเก้าอี้ทำผมเป็นระดับ 5"},
    {"zh-Hans", "将美发椅升级到5级"},
    {"zh-Hant", "將美髮椅升級到5級"},
};

}  // namespace

// Parts keep their trailing blanks and newlines, so joined together they give the text back. A
// comma between letters allows a break but the one in "1,5" does not; Chinese breaks between
// characters, yet a closing mark stays with the character before it and an opening quote with the
// one after. Thai has no blanks between words, so its breaks have to be found inside the run.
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
      {"de", "Bringt: Anna,Bö,Zoë 1,5", {"Bringt: ", "Anna,", "Bö,", "Zoë ", "1,5"}},
      {"ru", "Приводит: Астроном,Парфюмер", {"Приводит: ", "Астроном,", "Парфюмер"}},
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

namespace {

// Scale of a 720-pixel-wide window on the 1080-pixel reference canvas.
constexpr float kScale = 720.f / 1080.f;

// One line of the picture, kept whole because its layout is made first, drawn later by the pass,
// and then checked against the pixels inside its box. The box is in window pixels, the style in
// units of the reference canvas.
struct Shown {
  std::string text;
  TextStyle style;
  Rect box;
  TextLayout layout;
};

// Sizes are in reference units: at kScale the default 44 comes to about 29 window pixels and may
// shrink to 24, which is 16 pixels. Callers that need another limit, or no shrinking, change the
// copy they get.
TextStyle styled(std::string language, float size = 44) {
  TextStyle s;
  s.language = std::move(language);
  s.size = size;
  s.align = TextAlign::Left;
  s.shrinkToFit = true;
  s.minSize = 24;
  return s;
}

// Counts the pixels in `r` that differ from the background, and those close to `color`.
struct Ink {
  // The two counts are independent: a pixel can add to both or to neither.
  int drawn = 0;
  int near = 0;
};
// `r` must lie inside the frame, as nothing is clipped here. Callers that read just one of the two
// counts pass 0 for the colour the other one needs.
Ink inkIn(const std::vector<uint32_t>& frame, int width, const Rect& r, uint32_t background, uint32_t color) {
  Ink ink;
  auto close = [](uint32_t a, uint32_t b, int tolerance) {
    // Channels are compared one by one, so a large difference in one is not hidden by the others.
    // The casts to int come before the subtraction because an unsigned difference would wrap
    // instead of going negative.
    for (int shift : {0, 8, 16}) {
      int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
      if (d > tolerance || d < -tolerance) return false;
    }
    return true;
  };
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
      // The frame is stored row by row without padding, and the mask drops the alpha byte so that
      // a pixel compares directly with 0xRRGGBB.
      uint32_t p = frame[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] & 0xFFFFFF;
      if (!close(p, background, 8)) ++ink.drawn;
      if (close(p, color, 24)) ++ink.near;
    }
  }
  return ink;
}

}  // namespace

TEST(TextEngine, DrawsTwelveLanguagesWrappedShrunkOutlinedAndColoured) {
  Testing::Screen screen(720, 1280);
  auto& text = screen.world->addSystem<TextEngine>(screen.renderer);
  std::vector<Shown> shown;
  float y = 16;
  // Stacks the boxes down the window with a gap of 6 pixels. The order of the calls fixes the
  // indices used in the checks below: the title is 0, the phrases are 1 to 12, then come three
  // paragraphs, the shrunk label and the coloured line.
  auto add = [&](std::string s, TextStyle style, float height, float width = 680) {
    Rect box{20, y, width, height};
    y += height + 6;
    // Has to come before the next line, which moves the text and the style away.
    TextLayout layout = text.layout(s, style, {box.w, box.h}, kScale);
    shown.push_back({std::move(s), std::move(style), box, layout});
  };

  TextStyle title = styled("en", 110);
  title.align = TextAlign::Center;
  title.color = Color::rgb(0xFFFFFF);
  title.outlineColor = Color::rgb(0x7A3E48);
  title.outlineWidth = 7;
  add("Lumen Salon", title, 96);

  for (auto [language, phrase] : kPhrases) add(phrase, styled(language), 48);

  // With shrinking off, the paragraph has to fit by wrapping alone, at 36 * 720 / 1080 = 24
  // pixels.
  TextStyle paragraph = styled("en", 36);
  paragraph.shrinkToFit = false;
  add("Welcome to your new salon! Seat your first guest, wash and style their hair, then collect the tip. "
      "Happy guests come back with their friends.",
      paragraph, 150);
  TextStyle thaiParagraph = styled("th", 36);
  thaiParagraph.shrinkToFit = false;
  add("ยินดีต้อนรับสู่ร้านทำผมใหม่ของคุณ พาลูกค้าคนแรกไปนั่ง สระผมและจัดแต่งทรงผมให้เขา แล้วรับทิปได้เลย", thaiParagraph, 110);
  TextStyle chineseParagraph = styled("zh-Hans", 36);
  chineseParagraph.shrinkToFit = false;
  add("欢迎来到你的新沙龙！请第一位顾客入座，为她洗头并做造型，然后收取小费。满意的顾客会带朋友再来。",
      chineseParagraph, 100);

  // Without wrapping, a box of 220 pixels leaves shrinking as the one way to fit, so the minimum
  // is lowered from 24 to 16 to give it room.
  TextStyle label = styled("en", 44);
  label.wrap = false;
  label.minSize = 16;
  add("Collect all rewards before midnight", label, 40, 220);

  TextStyle colour = styled("en", 44);
  colour.shrinkToFit = false;
  add("Earn <color=#E0457B>250</color> gems <b>today</b> <i>only</i>!", colour, 48);

  // The boxes end at y = 1244. A new line of text needs its height and 6 more to stay within 1280,
  // or the pixel counts would read past the frame.
  ASSERT_EQ(y < 1280, true) << "the test's boxes must fit the window";
  // The pass runs inside frame() and reads `shown` and `text` by reference, so both must be
  // complete by then. The box's colour is also the background that the ink counts compare with.
  screen.renderer->addPass(PassOrder::Screen, [&](DrawList& list) {
    for (const Shown& s : shown) {
      list.rect(s.box, Color::rgb(0xF4D9B8));  // the box, to see alignment in the screenshot
      text.drawText(list, s.layout, s.box);
    }
  });
  screen.frame();
  std::filesystem::create_directories("/tmp/lumen-text");
  screen.shot("/tmp/lumen-text/languages.png");

  std::vector<uint32_t> frame(720 * 1280);
  // A null rectangle reads the whole target, and the pitch is in bytes: 720 pixels of 4. ARGB8888
  // puts red, green and blue in the low 24 bits of each uint32_t, as inkIn expects.
  SDL_RenderReadPixels(screen.display->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, frame.data(), 720 * 4);
  for (const Shown& s : shown) {
    SCOPED_TRACE(s.text);
    EXPECT_FALSE(s.layout.overflows);
    EXPECT_LE(s.layout.size.x, s.box.w + 0.5f);
    EXPECT_LE(s.layout.size.y, s.box.h + 0.5f);
    // The layout checks pass even if no glyph reaches the screen; this one fails then, since an
    // empty box has no pixel unlike its own colour.
    EXPECT_GT(inkIn(frame, 720, s.box, 0xF4D9B8, 0).drawn, 50);
  }
  EXPECT_EQ(shown[0].layout.lines, 1);
  EXPECT_GT(inkIn(frame, 720, shown[0].box, 0, 0x7A3E48).near, 500);  // the outline
  // The box cannot be mistaken for the fill: its blue is 0xB8, 71 below white, far outside the
  // tolerance of 24.
  EXPECT_GT(inkIn(frame, 720, shown[0].box, 0, 0xFFFFFF).near, 500);  // the fill inside it
  // The title and the twelve phrases come before it.
  const Shown& paragraphShown = shown[13];
  EXPECT_GE(paragraphShown.layout.lines, 3);
  const Shown& shrunk = shown[shown.size() - 2];
  EXPECT_LT(shrunk.layout.usedSize, 44);
  EXPECT_GE(shrunk.layout.usedSize, 16);
  const Shown& coloured = shown.back();
  EXPECT_GT(inkIn(frame, 720, coloured.box, 0, 0xE0457B).near, 40);
  // The colour and bold tags are gone from the text, while the italic tag, which the markup does
  // not know, is shown as written.
  EXPECT_EQ(coloured.layout.lineTexts(), (Parts{"Earn 250 gems today <i>only</i>!"}));
}

// At 2.5 pixels a unit the title's 48 becomes 120 pixels and its outline of 5 becomes 12.5, so
// glyphs and outlines far larger than those of a normal label are made and drawn.
TEST(TextEngine, LargeTextAndWideOutlinesAreRasterisedAtTheirScreenSize) {
  Testing::Screen screen(1000, 700);
  auto& text = screen.world->addSystem<TextEngine>(screen.renderer);
  const float scale = 2.5f;  // a dense phone screen
  TextStyle title;
  title.size = 48;
  title.color = Color::rgb(0xFFF4E0);
  title.outlineColor = Color::rgb(0x7A3E48);
  title.outlineWidth = 5;
  TextStyle square = title;
  square.outlineShape = OutlineShape::Square;
  square.outlineColor = Color::rgb(0x2E6B5E);
  TextStyle thai;
  thai.size = 30;
  thai.language = "th";
  TextStyle vietnamese;
  vietnamese.size = 30;
  vietnamese.language = "vi";
  struct Item {
    std::string text;
    TextStyle style;
    Rect box;
  };
  // The boxes stack to exactly 700 pixels, the window's height. The Thai and Vietnamese lines
  // carry marks above and below their letters, which must fit the height as well.
  const Item items[] = {
      {"Lumen Salon", title, {0, 0, 1000, 200}},
      {"Gội đầu", square, {0, 200, 1000, 180}},
      {"ผู้ใหญ่ปั่นจักรยาน ที่นี่ 99", thai, {0, 380, 1000, 160}},
      {"Nâng cấp ghế ổn định", vietnamese, {0, 540, 1000, 160}},
  };
  std::vector<TextLayout> layouts;
  // Layouts are stored in the order of the items, because the pass pairs the two by index.
  for (const Item& i : items) {
    layouts.push_back(text.layout(i.text, i.style, {i.box.w, i.box.h}, scale));
    EXPECT_FALSE(layouts.back().overflows) << i.text;
    EXPECT_EQ(layouts.back().lines, 1) << i.text;
  }
  screen.renderer->addPass(PassOrder::Screen, [&](DrawList& list) {
    for (size_t k = 0; k < layouts.size(); ++k) text.drawText(list, layouts[k], items[k].box);
  });
  screen.frame();
  screen.shot("/tmp/lumen-text/large.png");
  std::vector<uint32_t> frame(1000 * 700);
  SDL_RenderReadPixels(screen.display->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, frame.data(), 1000 * 4);
  EXPECT_GT(inkIn(frame, 1000, items[0].box, 0, 0x7A3E48).near, 3000);
  EXPECT_GT(inkIn(frame, 1000, items[1].box, 0, 0x2E6B5E).near, 3000);
  // Measured at the screen's size, not magnified: the width follows the scale closely.
  float small = text.layout("Lumen Salon", title, {0, 0}, 1).size.x;
  // The box of {0, 0} sets no limit, so `small` is the natural width at scale 1. The ratio may lie
  // between 2.4 and 2.6, which leaves room for rounding of the glyph widths.
  EXPECT_NEAR(layouts[0].size.x / small, scale, 0.1f);
}

// Draws the same two letters plain and outlined, then compares the edges of the fill and of the
// ring. The scale is 1, so an outline of 6 units must reach 6 pixels out on all four sides.
TEST(TextEngine, AnOutlineSurroundsItsTextEvenlyAtItsWidth) {
  Testing::Screen screen(200, 120);
  auto& text = screen.world->addSystem<TextEngine>(screen.renderer);
  TextStyle plain;
  plain.size = 60;
  plain.color = Color::rgb(0xFFFFFF);
  TextStyle outlined = plain;
  outlined.outlineColor = Color::rgb(0x000000);
  outlined.outlineWidth = 6;
  const Rect box{0, 0, 200, 120};
  // The bounds of the pixels `near` a colour (or, with near false, of those unlike the background).
  auto bounds = [&](const TextStyle& style, uint32_t color, bool near) {
    TextLayout l = text.layout("Il", style, {box.w, box.h}, 1);
    // The pass refers to the local layout, so it has to be removed before the lambda returns. Left
    // in place, it would also draw under the next style that is measured.
    int pass = screen.renderer->addPass(PassOrder::Screen, [&](DrawList& list) { text.drawText(list, l, box); });
    screen.frame();
    screen.renderer->removePass(pass);
    // Starts outside the window on the wrong sides, so that the first match sets all four. With no
    // match they stay crossed, 1000 against -1, which the assertion after the calls catches for
    // the plain fill.
    int x0 = 1000, y0 = 1000, x1 = -1, y1 = -1;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 200; ++x) {
        uint32_t p = screen.pixel(x, y);
        int d = 0;
        for (int shift : {0, 8, 16})
          d = std::max(d, std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((color >> shift) & 0xFF)));
        // d is the largest difference in one channel. White differs from the background 0xFBE7CB
        // by 4, 24 and 52, so it is blue alone that tells the text from the background at a
        // threshold of 40.
        if (near ? d < 40 : d > 40) {
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
      }
    // Left, top, right, bottom: the comparison below relies on the first two being the sides where
    // outwards means a smaller coordinate.
    return std::array<int, 4>{x0, y0, x1, y1};
  };
  auto fill = bounds(plain, 0xFBE7CB, false);
  auto ring = bounds(outlined, 0x000000, true);
  auto fillOverRing = bounds(outlined, 0xFFFFFF, true);
  ASSERT_GE(fill[2], fill[0]);
  for (int side = 0; side < 4; ++side) {
    // Makes outwards positive on every side: with the fill's left edge at 80 and the ring's at 74,
    // (74 - 80) * -1 = 6.
    const int sign = side < 2 ? -1 : 1;
    EXPECT_NEAR((ring[side] - fill[side]) * sign, 6, 1.5) << "side " << side;
    // The outline must not shift, thin or cover the fill, so the white keeps the bounds it has
    // without one.
    EXPECT_NEAR(fillOverRing[side], fill[side], 1) << "side " << side;
  }
  // Solid between its edge and the text: half its width out from the middle of the left stroke.
  EXPECT_LT(screen.pixel(fill[0] - 3, (fill[1] + fill[3]) / 2) & 0xFF, 40u);
}

namespace {
// An engine without a renderer can still lay out text and answer which characters it covers. The
// fixture is built anew for each test, so no layout made in one carries over to another.
struct Headless : ::testing::Test {
  TextEngine text{nullptr};
  TextStyle style(std::string language = "en") {
    TextStyle s;
    s.size = 40;
    s.language = std::move(language);
    return s;
  }
  // The natural width at size 40 and scale 1, as a box of zero sets no limit. Tests derive their
  // boxes from it instead of fixed pixel numbers, so they do not depend on the exact widths in the
  // fonts.
  float widthOf(const std::string& s, const std::string& language = "en") {
    return text.layout(s, style(language), {0, 0}, 1).size.x;
  }
};
}  // namespace

// Each box is made from the text that should just fit, and its height of 0 leaves the number of
// lines free.
TEST_F(Headless, WrapsAtAllowedBreaksWithoutCountingTrailingBlanks) {
  struct Case {
    const char* language;
    std::string text;
    std::string fits;  // the box is as wide as this text and one pixel
    Parts lines;
  };
  // Blanks at a break belong to neither line, be it one or five. In "升级美发椅。" five characters fit,
  // but the full stop may not start a line and so takes the character before it down with it. A
  // newline at the end opens one more, empty line, so "One\n\nTwo\n" has four.
  const Case cases[] = {
      {"en", "Upgrade the styling chair", "Upgrade the styling", {"Upgrade the styling", "chair"}},
      {"en", "Upgrade the styling     chair", "Upgrade the styling", {"Upgrade the styling", "chair"}},
      {"th", "อัปเกรดเก้าอี้ทำผม", "อัปเกรดเก้าอี้", {"อัปเกรดเก้าอี้", "ทำผม"}},
      {"zh-Hans", "升级美发椅。", "升级美发椅", {"升级美发", "椅。"}},
      {"zh-Hans", "好的，谢谢", "好的", {"好", "的，", "谢谢"}},
      {"en", "Seat\nthe guest", "Seat the guest and more", {"Seat", "the guest"}},
      {"en", "One\n\nTwo\n", "One Two Three", {"One", "", "Two", ""}},
  };
  for (const Case& c : cases) {
    float box = widthOf(c.fits, c.language) + 1;
    TextLayout l = text.layout(c.text, style(c.language), {box, 0}, 1);
    EXPECT_EQ(l.lineTexts(), c.lines) << c.text;
    EXPECT_FALSE(l.overflows) << c.text;
    EXPECT_LE(l.size.x, box) << c.text;
  }
  // An empty text has no lines at all, unlike one that ends in a newline. A scale of zero is
  // refused with an exception.
  TextLayout empty = text.layout("", style(), {100, 50}, 1);
  EXPECT_EQ(empty.lines, 0);
  EXPECT_FALSE(empty.overflows);
  EXPECT_THROW(text.layout("x", style(), {100, 50}, 0), std::invalid_argument);
}

TEST_F(Headless, AWordWiderThanTheBoxWrapsByCharacter) {
  for (auto [language, word] : {std::pair{"de", "Donaudampfschifffahrtsgesellschaft"}, {"th", "ผู้ใหญ่ปั่นจักรยาน"}}) {
    // The language is a plain char pointer here, so it is compared through a std::string to test
    // the characters and not the address.
    float box = widthOf(language == std::string("th") ? "ผู้ใหญ่" : "Donaudampf", language) + 1;
    TextLayout l = text.layout(word, style(language), {box, 0}, 1);
    Parts lines = l.lineTexts();
    std::string joined;
    for (const auto& line : lines) joined += line;
    // Cutting inside a word adds no hyphen and loses nothing: the lines put together are the word
    // again.
    EXPECT_EQ(joined, word);
    EXPECT_GE(lines.size(), 2u) << word;
    EXPECT_FALSE(l.overflows) << word;
    EXPECT_TRUE(l.brokeWord) << word;
    EXPECT_LE(l.size.x, box) << word;
    for (const auto& line : lines) {
      // No line starts with a mark that belongs on the character before it.
      size_t i = 0;
      EXPECT_FALSE(extendsCluster(decodeUtf8(line, i))) << line;
    }
  }
  // With wrapping off the text is not cut even when it is far too wide: it stays on one line and
  // reports the overflow.
  TextStyle single = style();
  single.wrap = false;
  TextLayout l = text.layout("Upgrade the styling chair", single, {100, 0}, 1);
  EXPECT_EQ(l.lines, 1);
  EXPECT_TRUE(l.overflows);
}

TEST_F(Headless, ShrinksToTheLargestSizeThatFitsDownToTheMinimum) {
  const std::string label = "Collect all rewards";
  TextStyle s = style();
  s.wrap = false;
  s.shrinkToFit = true;
  s.minSize = 10;
  // The width at size 40. A box of half that width should bring the size down to about 20, give or
  // take the steps in which sizes are tried and widths rounded.
  float full = widthOf(label);
  TextLayout half = text.layout(label, s, {full / 2, 200}, 1);
  EXPECT_FALSE(half.overflows);
  EXPECT_LE(half.size.x, full / 2);
  EXPECT_NEAR(half.usedSize, 20, 2);
  // At twice the density the same box in screen pixels holds text of half the reference size.
  s.minSize = 5;
  // Size 10 at scale 2 covers the same 20 pixels as size 20 at scale 1. The minimum was lowered to
  // 5 first, since the old one of 10 would have been the expected answer itself.
  TextLayout dense = text.layout(label, s, {full / 2, 200}, 2);
  EXPECT_NEAR(dense.usedSize, 10, 1);
  EXPECT_FALSE(dense.overflows);

  // The box needs about 20, so a minimum of 30 cannot fit: the size stops there and the overflow
  // is reported.
  s.minSize = 30;
  TextLayout floor = text.layout(label, s, {full / 2, 200}, 1);
  EXPECT_TRUE(floor.overflows);
  EXPECT_EQ(floor.usedSize, 30);

  // Wrapped text shrinks until its lines fit the height too.
  s.wrap = true;
  s.minSize = 8;
  TextLayout tall =
      text.layout("Welcome to your new salon! Seat your first guest and style their hair.", s, {240, 60}, 1);
  EXPECT_FALSE(tall.overflows);
  EXPECT_LE(tall.size.y, 60);
  EXPECT_LT(tall.usedSize, 40);
  TextLayout roomy = text.layout(label, s, {full + 2, 200}, 1);
  // Text that already fits keeps its size exactly, and the spare room does not enlarge it.
  EXPECT_EQ(roomy.usedSize, 40);
  EXPECT_EQ(roomy.lines, 1);

  // A word too long for the line: a text that may shrink keeps it whole while some size allows, and breaks it only
  // below that.
  const std::string word = "Nutzungsbedingungen";
  float wordWidth = widthOf(word);
  // Three quarters of the width calls for a size of about 40 * 0.75 = 30, which the minimum of 8
  // allows, so the word stays whole.
  TextLayout whole = text.layout(word, s, {wordWidth * 0.75f, 200}, 1);
  EXPECT_FALSE(whole.brokeWord);
  EXPECT_EQ(whole.lines, 1);
  EXPECT_LT(whole.usedSize, 31);
  s.minSize = 36;
  TextLayout broken = text.layout(word, s, {wordWidth * 0.75f, 200}, 1);
  EXPECT_TRUE(broken.brokeWord);
  EXPECT_FALSE(broken.overflows);
  // With a minimum of 36 no allowed size holds the word whole. Once it is broken there is no
  // reason left to shrink, so it returns to the full 40 and takes more lines.
  EXPECT_EQ(broken.usedSize, 40);
}

TEST(TextMarkup, ColourAndBoldSpansNestAndOtherTagsShowAsText) {
  struct Case {
    std::string source;
    bool rich;
    std::string plain;
  };
  // A tag is removed only if it is understood: bold, or a colour of six or eight hex digits. Five
  // digits, a digit that is not hex, an unknown tag and a closing tag with nothing to close all
  // stay as text. An opening tag left unclosed is still removed, and with `rich` off nothing is
  // read as markup.
  const Case cases[] = {
      {"a<b>b</b>c", true, "abc"},
      {"<color=#ff000080>x</color>y", true, "xy"},
      {"<color=#FF0000>a<b>b</b></color>", true, "ab"},
      {"<color=#00ff00>left open", true, "left open"},
      {"<i>x</i> and <size=40>y</size>", true, "<i>x</i> and <size=40>y</size>"},
      {"x</b> y</color>", true, "x</b> y</color>"},
      {"<color=#12345>bad", true, "<color=#12345>bad"},
      {"<color=#12345g>bad", true, "<color=#12345g>bad"},
      {"3 < 4 <b", true, "3 < 4 <b"},
      {"<b>raw</b>", false, "<b>raw</b>"},
  };
  for (const Case& c : cases) EXPECT_EQ(parseMarkup(c.source, c.rich).plain, c.plain) << c.source;

  // Finds the attributes of the first byte equal to `c` in the text without tags. The character
  // must occur there, as the result of find is used as an index unchecked. It returns a copy, so
  // it also works on a temporary.
  auto at = [](const MarkedText& m, char c) { return m.attributes[m.attributeOfByte[m.plain.find(c)]]; };
  MarkedText alpha = parseMarkup("<color=#ff000080>x</color>y", true);
  // Digits seven and eight are the alpha: 0x80 is 128 of 255.
  EXPECT_EQ(at(alpha, 'x').color, Color::rgb(0xFF0000, 128 / 255.f));
  EXPECT_FALSE(at(alpha, 'y').hasColor);
  MarkedText nested = parseMarkup("<color=#FF0000>a<b>b</b></color>c", true);
  EXPECT_TRUE(at(nested, 'b').bold && at(nested, 'b').hasColor);
  EXPECT_EQ(at(nested, 'b').color, Color::rgb(0xFF0000));
  EXPECT_FALSE(at(nested, 'a').bold);
  EXPECT_FALSE(at(nested, 'c').hasColor || at(nested, 'c').bold);
  // The last letter still has the colour, so an unclosed span runs to the end of the text.
  EXPECT_TRUE(at(parseMarkup("<color=#00ff00>left open", true), 'n').hasColor);
}

TEST_F(Headless, CoversTheShippedLanguagesAndNothingElse) {
  for (auto [language, phrase] : kPhrases) EXPECT_TRUE(text.covers(phrase)) << language;
  // The newline must not count as a missing character, though it is not drawn.
  EXPECT_TRUE(text.covers("「升級」！100% ₫ € …\n"));
  EXPECT_FALSE(text.covers("Smile \U0001F600"));
  EXPECT_FALSE(text.covers("Բարև"));  // Armenian: no face has it
}

TEST(TextFonts, ABundledFontComesFirstAndAMissingFaceIsNamed) {
  const std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  if (!std::filesystem::exists(dejavu)) GTEST_SKIP() << "needs fonts-dejavu-core";
  auto dir = std::filesystem::temp_directory_path() / "lumen-text-fonts";
  // Clears what an interrupted run may have left, because copy_file fails when its target already
  // exists.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The font goes in under another font's file name. None of the engine's usual faces has
  // Armenian, so covering it shows that the file from this folder was really loaded.
  std::filesystem::copy_file(dejavu, dir / "Comfortaa-Bold.ttf");
  EXPECT_TRUE(TextEngine(nullptr, dir.string()).covers("Բարև"));

  // This file is present but is no Chinese collection, so the constructor has to fail on the face
  // it looks for inside, and its message has to name that face.
  std::filesystem::copy_file(dejavu, dir / "NotoSansCJK-Bold.ttc");
  try {
    TextEngine broken(nullptr, dir.string());
    ADD_FAILURE() << "a collection without the Chinese faces was accepted";
  } catch (const NotFoundError& e) {
    EXPECT_NE(std::string(e.what()).find("Noto Sans CJK SC"), std::string::npos) << e.what();
  }
  std::filesystem::remove_all(dir);
}

TEST(TextSpeed, LayoutOfAFortyCharacterLabel) {
  using Clock = std::chrono::steady_clock;
  auto micros = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
  TextStyle s;
  s.size = 40;
  s.shrinkToFit = true;
  const Vec2 box{700, 60};
  // Four digits with leading zeros keep each label at 35 + 4 + 1 = 40 characters, so the rounds
  // measure equal work on different texts.
  auto label = [](int n) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", n);
    return "Upgrade the styling chair to level " + std::string(digits) + "!";
  };
  ASSERT_EQ(label(0).size(), 40u);

  auto t0 = Clock::now();
  TextEngine text(nullptr);
  auto t1 = Clock::now();
  // The first layout is timed apart, so that whatever is set up on first use does not weigh on the
  // average of the new labels. The rounds start at 1 and so do not meet this label again.
  text.layout(label(0), s, box, 1);
  auto t2 = Clock::now();
  constexpr int kRounds = 200;
  for (int n = 1; n <= kRounds; ++n) text.layout(label(n), s, box, 1);
  auto t3 = Clock::now();
  // The same 200 labels once more: this is faster only if the engine keeps the layouts of the
  // whole first round.
  for (int n = 1; n <= kRounds; ++n) text.layout(label(n), s, box, 1);
  auto t4 = Clock::now();
  double uncached = micros(t3 - t2) / kRounds, cached = micros(t4 - t3) / kRounds;
  std::cout << "[ timing ] engine start " << micros(t1 - t0) / 1000 << " ms, first layout " << micros(t2 - t1)
            << " us, new 40-character label " << uncached << " us, same label again " << cached << " us\n";
  // Compares the two rounds with each other and sets no limit in microseconds, which would depend
  // on the machine.
  EXPECT_LT(cached, uncached);
}

TEST_F(Headless, AWrappedLineIsMeasuredWholeSoThatItNeverRunsPastItsBox) {
  // Many short words at a small size: their widths rounded one by one add up to less than the line's.
  TextStyle s = style("vi");
  s.size = 26;
  s.minSize = 20;
  s.shrinkToFit = true;
  // Some names are joined by a comma without a blank, so the lines also depend on the breaks
  // allowed after commas.
  const std::string names =
      "Mang đến: Ca Sĩ Opera,Nhà Thiên Văn,Người Leo Núi,Nhà Chế Tác Nước Hoa,Bà Dì Quý Phái,"
      "Người Dẫn Đầu Xu Hướng,Ngôi sao nhạc pop Serelle";
  // The box grows with the scale, so both rounds pose the same problem in reference units. At 0.5
  // the glyphs are smaller, 13 pixels at full size, and rounding weighs more on the width of a
  // line.
  for (float scale : {0.5f, 1.f}) {
    TextLayout l = text.layout(names, s, {560 * scale, 100 * scale}, scale);
    EXPECT_FALSE(l.overflows) << scale;
    EXPECT_FALSE(l.brokeWord) << scale;
    EXPECT_LE(l.size.x, 560 * scale + 0.5f) << scale;
  }
}
