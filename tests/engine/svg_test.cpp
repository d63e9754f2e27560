// Drawings are checked against what the rasteriser really draws, measured from their root, and varied by slot
// colours and level groups.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/errors.hpp"
#include "engine/svg/svg_drawing.hpp"

using namespace Lumen::Engine;

namespace {
std::string wrap(const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\" width=\"10\" height=\"10\">\n<g>\n" + body +
         "\n</g>\n</svg>\n";
}
}  // namespace

// The constructor itself has to refuse each body, as nothing is drawn here. The cause is looked up
// as a substring of the message, so the wording around it may change but the offending tag,
// attribute or value must stay in it.
TEST(SvgDrawing, WhatTheRasteriserWouldDropIsAnErrorNamingFileLineAndCause) {
  struct Case {
    const char* body;
    const char* cause;
  } cases[] = {
      {"<use href=\"#a\"/>", "<use>"},
      {"<clipPath id=\"c\"><rect width=\"1\" height=\"1\"/></clipPath>", "<clipPath>"},
      {"<mask id=\"m\"/>", "<mask>"},
      {"<pattern id=\"p\"/>", "<pattern>"},
      {"<text x=\"1\">Hi</text>", "<text>"},
      {"<filter id=\"f\"/>", "<filter>"},
      {"<image href=\"a.png\"/>", "<image>"},
      {"<style>rect{fill:#fff}</style>", "<style>"},
      {"<rect class=\"a\" width=\"1\" height=\"1\"/>", "class"},
      {"<rect fill=\"red\" width=\"1\" height=\"1\"/>", "\"red\""},
      {"<rect style=\"stroke: teal\" width=\"1\" height=\"1\"/>", "\"teal\""},
      {"<rect clip-path=\"url(#c)\" width=\"1\" height=\"1\"/>", "clip-path"},
      {"<rect filter=\"url(#f)\" width=\"1\" height=\"1\"/>", "filter"},
      {"<linearGradient id=\"g\" x1=\"0\" x2=\"100%\"/>", "percentage"},
      {"<rect data-level=\"two\" width=\"1\" height=\"1\"/>", "whole number"},
  };
  for (const Case& c : cases) {
    try {
      SvgDrawing d(wrap(c.body), "art/x.svg");
      ADD_FAILURE() << c.body << " was accepted";
    } catch (const FileFormatError& e) {
      EXPECT_EQ(e.file(), "art/x.svg");
      EXPECT_EQ(e.line(), 3) << c.body;
      EXPECT_NE(std::string(e.what()).find(c.cause), std::string::npos) << e.what();
    }
  }
  // Near misses of the table that must pass: percentages at both ends of a gradient, where the
  // table mixes a plain 0 with 100%, a three-digit hex colour, a url(#g) fill, and an inline style
  // whose stroke is a hex colour.
  EXPECT_NO_THROW(SvgDrawing(wrap("<linearGradient id=\"g\" x1=\"0%\" x2=\"100%\"><stop offset=\"0\" "
                                  "stop-color=\"#FFF\"/></linearGradient><rect fill=\"url(#g)\" style=\"stroke:#000\" "
                                  "width=\"1\" height=\"1\"/>"),
                             "ok.svg"));
  EXPECT_THROW(SvgDrawing("<svg><rect></svg>", "broken.svg"), FileFormatError);
  EXPECT_THROW(SvgDrawing("<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "nosize.svg"), FileFormatError);
}

TEST(SvgDrawing, SizePivotAndBordersComeFromTheRoot) {
  SvgDrawing chair(R"(<svg viewBox="-80 -205 160 228" width="160" height="228"><rect width="1" height="1"/></svg>)",
                   "chair.svg");
  EXPECT_EQ(chair.size(), Vec2(160, 228));
  EXPECT_FLOAT_EQ(chair.pivot().x, 0.5f);  // the drawing's origin: the chair's feet
  // The viewBox runs from y = -205 to -205 + 228 = 23, so the origin lies 23 above the bottom
  // edge. Pivots count upwards from there, hence 23 / 228; across, it is 80 / 160 = 0.5.
  EXPECT_FLOAT_EQ(chair.pivot().y, 23.f / 228.f);

  // Without width and height the size comes from the viewBox. Its origin alone would give the
  // pivot (0, 1), so the 0.5 shows that data-pivot wins.
  SvgDrawing panel(R"(<svg viewBox="0 0 90 60" data-pivot="0.5,1" data-border="8,10,12,14"/>)", "panel.svg");
  EXPECT_EQ(panel.size(), Vec2(90, 60));
  EXPECT_EQ(panel.pivot(), Vec2(0.5f, 1));
  EXPECT_EQ(panel.border()[0], 8);
  EXPECT_EQ(panel.border()[3], 14);
  EXPECT_THROW(SvgDrawing(R"(<svg viewBox="0 0 9 6" data-border="a"/>)", "bad.svg"), FileFormatError);
  EXPECT_THROW(SvgDrawing(R"(<svg width="3cm" height="1cm"/>)", "cm.svg"), FileFormatError);
}

TEST(SvgDrawing, VariantsFillSlotsAndChooseLevelGroups) {
  SvgDrawing d(
      R"(<svg viewBox="0 0 10 10"><rect data-slot="seat" fill="#111111" style="fill:#222222;opacity:1"/>)"
      R"(<g data-level="3" id="three"/><g data-until="5" id="upto5"/><path data-stroke-slot="seat" stroke="#000"/></svg>)",
      "v.svg");
  std::string all = d.variant({});
  EXPECT_NE(all.find("three"), std::string::npos);
  EXPECT_NE(all.find("upto5"), std::string::npos);
  // Both limits are inclusive: data-level="3" is absent at 2 and present at 3, data-until="5" is
  // present at 5 and gone at 6.
  EXPECT_EQ(d.variant({2, {}}).find("three"), std::string::npos);
  EXPECT_NE(d.variant({3, {}}).find("three"), std::string::npos);
  EXPECT_NE(d.variant({5, {}}).find("upto5"), std::string::npos);
  EXPECT_EQ(d.variant({6, {}}).find("upto5"), std::string::npos);
  // One slot colours the rect's fill and the path's stroke alike, and the alpha of 0.5 goes into a
  // separate opacity attribute. An inline fill would override the attribute, so it has to go,
  // while the rest of that style stays.
  std::string red = d.variant({-1, {{"seat", Color::rgb(0xFF0000, 0.5f)}}});
  EXPECT_NE(red.find("fill=\"#FF0000\""), std::string::npos) << red;
  EXPECT_NE(red.find("stroke=\"#FF0000\""), std::string::npos) << red;
  EXPECT_NE(red.find("fill-opacity=\"0.500\""), std::string::npos) << red;
  EXPECT_EQ(red.find("#222222"), std::string::npos) << red;  // the inline style no longer wins
  EXPECT_NE(red.find("opacity:1"), std::string::npos) << red;
}
