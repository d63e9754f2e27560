#pragma once
// Lays out and draws text: shaping with HarfBuzz through SDL_ttf, font fallback by runs (Latin and Cyrillic in
// Comfortaa, Thai in Noto Sans Thai, Chinese in Noto Sans CJK), line breaks by libunibreak and libthai, wrapping,
// shrink-to-fit, outlines and the <color=#rrggbb>…</color> and <b>…</b> markup. Glyph runs are cached in atlases.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/world.hpp"

namespace Lumen::Engine {

class DrawList;
class Renderer;

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// Where the outline's copies of the text go: on rings around each glyph, or on the eight neighbours of a square.
enum class OutlineShape { Rings, Square };

// The ring pattern: ring c of `count` lies at c / count of the width and has firstSamples + (c - 1) * sampleStep
// copies. Values below 1, 2 and 1 count as those. Wide outlines get more rings and copies so they stay smooth.
struct OutlineRings {
  int count = 3;
  int firstSamples = 6;
  int sampleStep = 3;
  bool operator==(const OutlineRings&) const = default;
};

struct TextStyle {
  float size = 40;  // pixels on the reference canvas
  Color color = Color::rgb(0x5A3A3C);
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  bool wrap = true;
  bool shrinkToFit = false;  // shrink until the text fits the box, down to `minSize`
  float minSize = 20;
  float lineSpacing = 1;
  Color outlineColor = Color::rgb(0x5A3A3C);
  float outlineWidth = 0;  // pixels on the reference canvas; 0 for none
  OutlineShape outlineShape = OutlineShape::Rings;
  OutlineRings outlineRings;
  bool richText = true;
  std::string language;  // e.g. "th", "zh-Hans", "zh-Hant": picks the CJK face and line-break rules
  bool operator==(const TextStyle&) const = default;
};

// A laid-out block; drawing it again costs no shaping.
struct TextLayout {
  Vec2 size{0, 0};     // of the laid-out lines, in screen pixels
  float usedSize = 0;  // the font size after shrinking, in reference pixels
  int lines = 0;
  bool overflows = false;  // still larger than the box after wrapping and shrinking
  bool brokeWord = false;  // a word wider than the box was broken between its characters
  struct Impl;
  std::shared_ptr<Impl> impl;

  // The text of each line as shown (markup removed, trailing blanks dropped), for tests and tools.
  std::vector<std::string> lineTexts() const;
};

class TextEngine : public System {
 public:
  // `fontDir` may name a folder of bundled fonts; the system's font folders are searched after it.
  // Throws NotFoundError naming the font when one of the four faces is found nowhere.
  explicit TextEngine(Renderer* renderer, std::string fontDir = {});
  ~TextEngine() override;

  // `box` and the result are in screen pixels; `scale` is screen pixels per reference pixel. A box width or height
  // of 0 or less leaves that direction unbounded. The same arguments give back the same cached layout.
  TextLayout layout(std::string_view utf8, const TextStyle& style, Vec2 box, float scale);
  // Draws inside `box` (screen pixels) with the style's alignment, multiplying every colour's alpha by `alpha`.
  void drawText(DrawList& list, const TextLayout& layout, const Rect& box, float alpha = 1);
  // Whether some installed font has a glyph for every character (used by the asset check).
  bool covers(std::string_view utf8) const;

  // Frees atlas pages retired during the frame, once the frame's drawing has been submitted.
  void endOfFrame() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Lumen::Engine
