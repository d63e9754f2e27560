#include "engine/text/text_engine.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>
#include <unordered_map>

#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"
#include "engine/text/font_set.hpp"
#include "engine/text/line_breaks.hpp"
#include "engine/text/run_atlas.hpp"
#include "engine/text/text_markup.hpp"

namespace Lumen::Engine {

namespace {

// The shaping script of a run: HarfBuzz picks its Thai shaper and the font's script features from it.
enum class Script : uint8_t { Latin, Cyrillic, Greek, Thai, Han, Common, Inherited };
constexpr const char* kScriptTags[] = {"Latn", "Cyrl", "Grek", "Thai", "Hani"};

bool in(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }

Script scriptOf(char32_t cp) {
  if (in(cp, 'A', 'Z') || in(cp, 'a', 'z') || cp == 0xAA || cp == 0xBA || in(cp, 0xC0, 0xD6) || in(cp, 0xD8, 0xF6) ||
      in(cp, 0xF8, 0x2AF) || in(cp, 0x1D00, 0x1D7F) || in(cp, 0x1E00, 0x1EFF) || in(cp, 0x2C60, 0x2C7F) ||
      in(cp, 0xA720, 0xA7FF) || in(cp, 0xFB00, 0xFB06))
    return Script::Latin;
  if (in(cp, 0x300, 0x36F) || in(cp, 0x1AB0, 0x1AFF) || in(cp, 0x1DC0, 0x1DFF) || in(cp, 0x20D0, 0x20FF) ||
      in(cp, 0xFE00, 0xFE0F) || in(cp, 0xFE20, 0xFE2F) || cp == 0x200C || cp == 0x200D)
    return Script::Inherited;
  if (in(cp, 0x370, 0x3FF) || in(cp, 0x1F00, 0x1FFF)) return Script::Greek;
  if (in(cp, 0x400, 0x52F) || in(cp, 0x1C80, 0x1C8F) || in(cp, 0x2DE0, 0x2DFF) || in(cp, 0xA640, 0xA69F))
    return Script::Cyrillic;
  if (in(cp, 0xE01, 0xE5B)) return Script::Thai;
  // Chinese, its punctuation and full-width forms, and the kana and hangul the CJK faces also carry.
  if (in(cp, 0x1100, 0x11FF) || in(cp, 0x2E80, 0x2FDF) || in(cp, 0x2FF0, 0x303F) || in(cp, 0x3040, 0x33FF) ||
      in(cp, 0x3400, 0x4DBF) || in(cp, 0x4E00, 0x9FFF) || in(cp, 0xA960, 0xA97F) || in(cp, 0xAC00, 0xD7AF) ||
      in(cp, 0xF900, 0xFAFF) || in(cp, 0xFE10, 0xFE1F) || in(cp, 0xFE30, 0xFE4F) || in(cp, 0xFF00, 0xFFEF) ||
      in(cp, 0x20000, 0x3134F))
    return Script::Han;
  return Script::Common;
}

bool isBlank(char32_t cp) { return cp == ' ' || cp == 0x3000 || cp == '\n' || cp == '\r' || cp == 0x2028; }
bool isNewline(char32_t cp) { return cp == '\n' || cp == '\r' || cp == 0x2028 || cp == 0x2029 || cp == 0x85; }
// Characters with no ink that need no glyph for `covers`.
bool isInvisible(char32_t cp) {
  return cp < 0x20 || cp == 0x7F || in(cp, 0x200B, 0x200F) || in(cp, 0x2028, 0x202E) || in(cp, 0xFE00, 0xFE0F) ||
         cp == 0xFEFF;
}

Face chineseFace(std::string_view language) {
  std::string lower;
  for (char c : language) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  bool traditional = lower.find("hant") != std::string::npos || lower == "zh-tw" || lower == "zh_tw" ||
                     lower == "zh-hk" || lower == "zh_hk" || lower == "zh-mo";
  return traditional ? Face::ChineseTraditional : Face::ChineseSimplified;
}

Face faceOf(Script s, Face chinese) {
  switch (s) {
    case Script::Thai:
      return Face::Thai;
    case Script::Han:
      return chinese;
    default:
      return Face::Latin;
  }
}

template <class T>
void appendBytes(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// A run's outline as one picture: its copies at their offsets, composed as drawing each of them over the other
// would (the coverage left uncovered is the product of what each copy leaves), each copy sampled between pixels
// as a linearly filtered copy drawn at a fractional place is. `margin` pixels are added on every side.
std::vector<uint8_t> bakeOutline(const std::vector<uint8_t>& run, int w, int h, const std::vector<Vec2>& offsets,
                                 int margin, int& ow, int& oh) {
  ow = w + 2 * margin;
  oh = h + 2 * margin;
  // The run with a transparent pixel around it, so that no sample needs a bounds check.
  const int pw = w + 2;
  std::vector<float> src(static_cast<size_t>(pw) * static_cast<size_t>(h + 2), 0.f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      src[static_cast<size_t>(y + 1) * static_cast<size_t>(pw) + static_cast<size_t>(x + 1)] =
          run[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] / 255.f;
  std::vector<float> uncovered(static_cast<size_t>(ow) * static_cast<size_t>(oh), 1.f);
  for (Vec2 o : offsets) {
    // A copy covers the pixels whose centres lie inside it, and samples its picture at the centre's place: -o
    // from the pixel, the same fraction of a pixel everywhere.
    const float kx = std::floor(-o.x), ky = std::floor(-o.y);
    const float fx = -o.x - kx, fy = -o.y - ky;
    const float w00 = (1 - fx) * (1 - fy), w10 = fx * (1 - fy), w01 = (1 - fx) * fy, w11 = fx * fy;
    const int qx0 = std::max(0, static_cast<int>(std::ceil(static_cast<float>(margin) + o.x - 0.5f)));
    const int qx1 = std::min(ow, static_cast<int>(std::ceil(static_cast<float>(margin + w) + o.x - 0.5f)));
    const int qy0 = std::max(0, static_cast<int>(std::ceil(static_cast<float>(margin) + o.y - 0.5f)));
    const int qy1 = std::min(oh, static_cast<int>(std::ceil(static_cast<float>(margin + h) + o.y - 0.5f)));
    const int dx = static_cast<int>(kx) - margin + 1, dy = static_cast<int>(ky) - margin + 1;
    // The samples stay inside the padded run however the rounding of the edges above falls.
    const int x0 = std::max(qx0, -dx), x1 = std::min(qx1, w + 1 - dx);
    const int y0 = std::max(qy0, -dy), y1 = std::min(qy1, h + 1 - dy);
    for (int qy = y0; qy < y1; ++qy) {
      const float* r0 = src.data() + static_cast<ptrdiff_t>(qy + dy) * pw + dx;
      const float* r1 = r0 + pw;
      float* row = uncovered.data() + static_cast<ptrdiff_t>(qy) * ow;
      for (int qx = x0; qx < x1; ++qx)
        row[qx] *= 1 - (w00 * r0[qx] + w10 * r0[qx + 1] + w01 * r1[qx] + w11 * r1[qx + 1]);
    }
  }
  std::vector<uint8_t> out(uncovered.size());
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<uint8_t>(std::lround(std::clamp(1 - uncovered[i], 0.f, 1.f) * 255.f));
  return out;
}

struct Char {
  char32_t cp;
  uint32_t byte;
  uint8_t length;
  LineBreak after;
  Face face;
  Script script;  // strong script the run is shaped with
  uint16_t attr;
  bool blank;
  bool newline;
};

}  // namespace

struct TextLayout::Impl {
  struct Run {
    std::string key;  // the atlas key: text, face, script and pixel size
    std::string text;
    Face face;
    Script script;
    int px;
    float x;
    int ascent;
    Color color;
    bool bold;
    mutable const AtlasSlot* slot = nullptr;
    mutable const AtlasSlot* outlineSlot = nullptr;
    mutable uint32_t generation = 0, outlineGeneration = 0;
  };
  struct Line {
    float y = 0;  // top, from the block's top
    float width = 0;
    std::vector<Run> runs;
    std::string text;
  };
  std::vector<Line> lines;
  float height = 0;
  float ascent = 0;
  bool brokeWord = false;  // a word wider than the box was broken between its characters
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  Color outlineColor;
  std::vector<Vec2> outline;  // offsets of the outline's copies
  std::string outlineKey;     // the offsets as bytes, for the atlas key of a run's baked outline
  int outlineMargin = 0;      // pixels the baked outline reaches beyond its run on each side
  std::vector<Vec2> bold;     // offsets of the fill's extra copies for <b>
};

std::vector<std::string> TextLayout::lineTexts() const {
  std::vector<std::string> out;
  if (impl)
    for (const auto& line : impl->lines) out.push_back(line.text);
  return out;
}

struct TextEngine::State {
  Renderer* renderer;
  FontSet fonts;
  LineBreaker breaker;
  RunAtlas atlas;
  std::unordered_map<std::string, int> widths;
  std::unordered_map<std::string, TextLayout> layouts;

  State(Renderer* r, const std::string& dir) : renderer(r), fonts(dir) {}

  TTF_Font* font(Face face, Script script, int px) {
    TTF_Font* f = fonts.font(face, px);
    TTF_SetFontScriptName(f, kScriptTags[static_cast<int>(script)]);
    return f;
  }

  int width(Face face, Script script, int px, std::string_view text) {
    if (text.empty()) return 0;
    std::string key(text);
    key += '\0';
    appendBytes(key, face);
    appendBytes(key, script);
    appendBytes(key, px);
    auto it = widths.find(key);
    if (it != widths.end()) return it->second;
    if (widths.size() > 50000) widths.clear();
    int w = 0, h = 0;
    std::string s(text);
    if (TTF_SizeUTF8(font(face, script, px), s.c_str(), &w, &h) != 0) w = 0;
    widths.emplace(std::move(key), w);
    return w;
  }

  // The width of chars [from, to), measured run by run of one face and script.
  int width(const std::string& plain, const std::vector<Char>& chars, size_t from, size_t to, int px) {
    int total = 0;
    for (size_t k = from; k < to;) {
      size_t e = k + 1;
      while (e < to && chars[e].face == chars[k].face && chars[e].script == chars[k].script) ++e;
      uint32_t b = chars[k].byte, end = chars[e - 1].byte + chars[e - 1].length;
      total += width(chars[k].face, chars[k].script, px, std::string_view(plain).substr(b, end - b));
      k = e;
    }
    return total;
  }

  std::vector<Char> analyse(const MarkedText& text, const TextStyle& style) const;
  std::shared_ptr<TextLayout::Impl> build(const MarkedText& text, const std::vector<Char>& chars,
                                          const TextStyle& style, Vec2 box, int px, float scale);
};

std::vector<Char> TextEngine::State::analyse(const MarkedText& text, const TextStyle& style) const {
  auto marks = breaker.analyse(text.plain, style.language);
  Face chinese = chineseFace(style.language);
  std::vector<Char> chars;
  chars.reserve(marks.size());
  for (const BreakChar& m : marks) {
    Char c{m.cp,          m.byte,         m.length, m.after, Face::Latin, scriptOf(m.cp), text.attributeOfByte[m.byte],
           isBlank(m.cp), isNewline(m.cp)};
    chars.push_back(c);
  }
  // Neutral characters (digits, punctuation, blanks) join the script before them, or after them at the start;
  // marks join the character they sit on.
  std::string lang = style.language.substr(0, 2);
  Script fallback = lang == "zh" ? Script::Han : lang == "th" ? Script::Thai : Script::Latin;
  Script previous = Script::Common;
  for (size_t k = 0; k < chars.size(); ++k) {
    Script s = chars[k].script;
    if (s == Script::Common || s == Script::Inherited) {
      bool neutral = s == Script::Common;
      s = previous;
      if (s == Script::Common) {
        for (size_t j = k + 1; j < chars.size() && s == Script::Common; ++j)
          if (chars[j].script != Script::Common && chars[j].script != Script::Inherited) s = chars[j].script;
        if (s == Script::Common) s = fallback;
      }
      // Noto Sans Thai has no digits or Latin punctuation: these take the Latin face inside Thai.
      if (neutral && s == Script::Thai) s = Script::Latin;
    } else {
      previous = s;
    }
    Face face = faceOf(s, chinese);
    if (chars[k].script == Script::Inherited && k > 0) face = chars[k - 1].face;
    if (!chars[k].newline && !isInvisible(chars[k].cp) && !fonts.provides(face, chars[k].cp)) {
      for (Face other : {Face::Latin, chinese, Face::Thai}) {
        if (fonts.provides(other, chars[k].cp)) {
          face = other;
          break;
        }
      }
    }
    chars[k].face = face;
    chars[k].script = face == Face::Thai    ? Script::Thai
                      : face == Face::Latin ? (s == Script::Cyrillic || s == Script::Greek ? s : Script::Latin)
                                            : Script::Han;
  }
  return chars;
}

std::shared_ptr<TextLayout::Impl> TextEngine::State::build(const MarkedText& text, const std::vector<Char>& chars,
                                                           const TextStyle& style, Vec2 box, int px, float scale) {
  auto impl = std::make_shared<TextLayout::Impl>();
  impl->align = style.align;
  impl->valign = style.valign;
  const float maxWidth = style.wrap && box.x > 0 ? box.x + 0.5f : 0;

  // Line ranges over `chars`, breaking greedily at the allowed places.
  std::vector<std::pair<size_t, size_t>> ranges;
  size_t lineStart = 0;
  float lineWidth = 0;
  for (size_t b = 0; b < chars.size();) {
    size_t e = b;
    while (chars[e].after == LineBreak::None) ++e;
    ++e;  // the segment is [b, e)
    size_t trim = e;
    while (trim > b && chars[trim - 1].blank) --trim;
    float inked = static_cast<float>(width(text.plain, chars, b, trim, px));
    float blanks = static_cast<float>(width(text.plain, chars, trim, e, px));
    // The line is measured whole as well: a sum of words rounded one by one may fall short of it.
    if (maxWidth > 0 && b > lineStart &&
        (lineWidth + inked > maxWidth || width(text.plain, chars, lineStart, trim, px) > maxWidth)) {
      ranges.push_back({lineStart, b});
      lineStart = b;
      lineWidth = 0;
    }
    if (maxWidth > 0 && inked > maxWidth) {
      // A word wider than the box breaks between characters, never before a mark of the one before.
      for (size_t c = b; c < trim;) {
        size_t ce = c + 1;
        while (ce < trim && extendsCluster(chars[ce].cp)) ++ce;
        float w = static_cast<float>(width(text.plain, chars, c, ce, px));
        if (c > lineStart && lineWidth + w > maxWidth) {
          if (c > b) impl->brokeWord = true;
          ranges.push_back({lineStart, c});
          lineStart = c;
          lineWidth = 0;
        }
        lineWidth += w;
        c = ce;
      }
      lineWidth += blanks;
    } else {
      lineWidth += inked + blanks;
    }
    if (chars[e - 1].after == LineBreak::Must && chars[e - 1].newline) {
      ranges.push_back({lineStart, e});
      lineStart = e;
      lineWidth = 0;
    }
    b = e;
  }
  if (lineStart < chars.size() || (!chars.empty() && chars.back().newline)) ranges.push_back({lineStart, chars.size()});

  // Vertical metrics of every face in the block, so that all lines are spaced alike.
  bool used[kFaceCount] = {};
  for (const Char& c : chars) used[static_cast<int>(c.face)] = true;
  if (chars.empty()) used[0] = true;
  int ascent = 0, descent = 0;
  int faceAscent[kFaceCount] = {};
  for (int f = 0; f < kFaceCount; ++f) {
    if (!used[f]) continue;
    TTF_Font* font = fonts.font(static_cast<Face>(f), px);
    faceAscent[f] = TTF_FontAscent(font);
    ascent = std::max(ascent, faceAscent[f]);
    descent = std::max(descent, -TTF_FontDescent(font));
  }
  const float lineHeight = static_cast<float>(ascent + descent);
  const float advance = lineHeight * style.lineSpacing;
  impl->ascent = static_cast<float>(ascent);

  for (size_t li = 0; li < ranges.size(); ++li) {
    auto [from, to] = ranges[li];
    while (to > from && chars[to - 1].blank) --to;
    TextLayout::Impl::Line line;
    line.y = static_cast<float>(li) * advance;
    float x = 0;
    for (size_t k = from; k < to;) {
      size_t e = k + 1;
      while (e < to && chars[e].face == chars[k].face && chars[e].script == chars[k].script &&
             chars[e].attr == chars[k].attr)
        ++e;
      uint32_t b = chars[k].byte, end = chars[e - 1].byte + chars[e - 1].length;
      TextLayout::Impl::Run run;
      run.text = text.plain.substr(b, end - b);
      run.face = chars[k].face;
      run.script = chars[k].script;
      run.px = px;
      run.x = x;
      run.ascent = faceAscent[static_cast<int>(run.face)];
      const TextAttributes& a = text.attributes[chars[k].attr];
      run.color = a.hasColor ? a.color : style.color;
      run.bold = a.bold;
      run.key = run.text;
      run.key += '\0';
      appendBytes(run.key, run.face);
      appendBytes(run.key, run.script);
      appendBytes(run.key, px);
      x += static_cast<float>(width(run.face, run.script, px, run.text));
      line.text += run.text;
      line.runs.push_back(std::move(run));
      k = e;
    }
    line.width = x;
    impl->lines.push_back(std::move(line));
  }
  impl->height = ranges.empty() ? 0 : lineHeight + static_cast<float>(ranges.size() - 1) * advance;

  // Outline copies: rings (or squares) filled densely enough that a wide outline shows no scallops.
  const float radius = style.outlineWidth * scale;
  impl->outlineColor = style.outlineColor;
  constexpr float kGap = 1.5f;  // screen pixels between neighbouring copies
  if (radius > 0 && style.outlineColor.a > 0) {
    if (style.outlineShape == OutlineShape::Rings) {
      int count = std::max(1, style.outlineRings.count);
      int first = std::max(2, style.outlineRings.firstSamples);
      int step = std::max(1, style.outlineRings.sampleStep);
      int rings = std::max(count, static_cast<int>(std::ceil(radius / kGap)));
      for (int c = 1; c <= rings; ++c) {
        float r = radius * static_cast<float>(c) / static_cast<float>(rings);
        int samples =
            std::max(first + (c - 1) * step, static_cast<int>(std::ceil(2 * std::numbers::pi_v<float> * r / kGap)));
        float stepAngle = 2 * std::numbers::pi_v<float> / static_cast<float>(samples);
        float angle = c % 2 == 1 ? stepAngle / 2 : 0;
        for (int s = 0; s < samples; ++s, angle += stepAngle)
          impl->outline.push_back({r * std::cos(angle), r * std::sin(angle)});
      }
    } else {
      int layers = std::max(1, static_cast<int>(std::ceil(radius / kGap)));
      for (int l = 1; l <= layers; ++l) {
        float r = radius * static_cast<float>(l) / static_cast<float>(layers);
        int n = std::max(2, static_cast<int>(std::ceil(2 * r / kGap)));
        n += n % 2;  // keep the midpoints of the sides
        for (int k = 0; k < n; ++k) {
          float t = -r + 2 * r * static_cast<float>(k) / static_cast<float>(n);
          impl->outline.push_back({t, -r});
          impl->outline.push_back({r, t});
          impl->outline.push_back({-t, r});
          impl->outline.push_back({-r, -t});
        }
      }
    }
  }
  float reach = 0;
  for (Vec2 o : impl->outline) {
    appendBytes(impl->outlineKey, o);
    reach = std::max({reach, std::abs(o.x), std::abs(o.y)});
  }
  impl->outlineMargin = impl->outline.empty() ? 0 : static_cast<int>(std::ceil(reach)) + 1;
  // The faces are bold already: <b> thickens the strokes with copies of the fill around them.
  const float heavier = std::max(0.5f, static_cast<float>(px) * 0.03f);
  for (int k = 0; k < 8; ++k) {
    float angle = static_cast<float>(k) * std::numbers::pi_v<float> / 4;
    impl->bold.push_back({heavier * std::cos(angle), heavier * std::sin(angle)});
  }
  return impl;
}

TextEngine::TextEngine(Renderer* renderer, std::string fontDir) : state_(std::make_unique<State>(renderer, fontDir)) {}

TextEngine::~TextEngine() = default;

TextLayout TextEngine::layout(std::string_view utf8, const TextStyle& style, Vec2 box, float scale) {
  if (!(scale > 0)) throw std::invalid_argument("text layout needs a positive scale");
  State& s = *state_;
  std::string key(utf8);
  key += '\0';
  appendBytes(key, style.size);
  appendBytes(key, style.color);
  appendBytes(key, style.align);
  appendBytes(key, style.valign);
  appendBytes(key, style.wrap);
  appendBytes(key, style.shrinkToFit);
  appendBytes(key, style.minSize);
  appendBytes(key, style.lineSpacing);
  appendBytes(key, style.outlineColor);
  appendBytes(key, style.outlineWidth);
  appendBytes(key, style.outlineShape);
  appendBytes(key, style.outlineRings);
  appendBytes(key, style.richText);
  appendBytes(key, box);
  appendBytes(key, scale);
  key += style.language;
  if (auto it = s.layouts.find(key); it != s.layouts.end()) return it->second;

  s.fonts.nextUse();
  MarkedText text = parseMarkup(utf8, style.richText);
  std::vector<Char> chars = s.analyse(text, style);
  auto fits = [&](const TextLayout::Impl& impl, bool wholeWords) {
    bool wide = false;
    for (const auto& line : impl.lines) wide = wide || (box.x > 0 && line.width > box.x + 0.5f);
    return !wide && !(box.y > 0 && impl.height > box.y + 0.5f) && !(wholeWords && impl.brokeWord);
  };
  int maxPx = std::max(1, static_cast<int>(std::lround(style.size * scale)));
  int px = maxPx;
  auto impl = s.build(text, chars, style, box, px, scale);
  bool fit = fits(*impl, style.shrinkToFit);
  if (!fit && style.shrinkToFit) {
    // The largest size that fits, assuming that a smaller size never needs more room: with every word whole if
    // some size allows it, else with a long word broken.
    int minPx = std::clamp(static_cast<int>(std::lround(style.minSize * scale)), 1, maxPx);
    std::shared_ptr<TextLayout::Impl> best;
    int bestPx = 0;
    for (bool wholeWords : {true, false}) {
      int lo = minPx, hi = maxPx - 1;
      if (!wholeWords && fits(*impl, false)) break;  // the full size fits with the word broken
      while (lo <= hi) {
        int mid = (lo + hi) / 2;
        auto candidate = s.build(text, chars, style, box, mid, scale);
        if (fits(*candidate, wholeWords)) {
          best = candidate;
          bestPx = mid;
          lo = mid + 1;
        } else {
          hi = mid - 1;
        }
      }
      if (best) break;
    }
    if (best) {
      impl = best;
      px = bestPx;
      fit = true;
    } else if (fits(*impl, false)) {
      fit = true;
    } else {
      px = minPx;
      impl = s.build(text, chars, style, box, px, scale);
    }
  }

  TextLayout out;
  out.impl = impl;
  out.lines = static_cast<int>(impl->lines.size());
  for (const auto& line : impl->lines) out.size.x = std::max(out.size.x, line.width);
  out.size.y = impl->height;
  out.usedSize = px == maxPx ? style.size : static_cast<float>(px) / scale;
  out.overflows = !fit;
  out.brokeWord = impl->brokeWord;
  if (s.layouts.size() > 2000) s.layouts.clear();
  s.layouts.emplace(std::move(key), out);
  return out;
}

void TextEngine::drawText(DrawList& list, const TextLayout& layout, const Rect& box, float alpha) {
  if (!layout.impl || !list.renderer() || alpha <= 0) return;
  State& s = *state_;
  const TextLayout::Impl& impl = *layout.impl;
  auto render = [&](const TextLayout::Impl::Run& run) {
    return TTF_RenderUTF8_Blended(s.font(run.face, run.script, run.px), run.text.c_str(),
                                  SDL_Color{255, 255, 255, 255});
  };
  auto slotOf = [&](const TextLayout::Impl::Run& run) -> const AtlasSlot* {
    if (run.slot && run.generation == s.atlas.generation()) return run.slot;
    const AtlasSlot* slot = s.atlas.find(run.key);
    if (!slot) {
      SDL_Surface* surface = render(run);
      slot = s.atlas.add(list.renderer(), run.key, surface);
      if (surface) SDL_FreeSurface(surface);
    }
    run.slot = slot;
    run.generation = s.atlas.generation();
    return slot;
  };
  // The outline is baked once into a picture of its own, so that it costs one draw like the fill.
  auto outlineOf = [&](const TextLayout::Impl::Run& run) -> const AtlasSlot* {
    if (run.outlineSlot && run.outlineGeneration == s.atlas.generation()) return run.outlineSlot;
    std::string key = run.key;
    key += '\1';
    key += impl.outlineKey;
    const AtlasSlot* slot = s.atlas.find(key);
    if (!slot) {
      SDL_Surface* surface = render(run);
      int w = 0, h = 0, ow = 0, oh = 0;
      std::vector<uint8_t> coverage = RunAtlas::alphaOf(surface, w, h);
      if (surface) SDL_FreeSurface(surface);
      if (!coverage.empty()) {
        std::vector<uint8_t> baked = bakeOutline(coverage, w, h, impl.outline, impl.outlineMargin, ow, oh);
        slot = s.atlas.add(list.renderer(), key, baked, ow, oh);
      }
    }
    run.outlineSlot = slot;
    run.outlineGeneration = s.atlas.generation();
    return slot;
  };
  float top = box.y + (impl.valign == TextVAlign::Top      ? 0
                       : impl.valign == TextVAlign::Middle ? (box.h - impl.height) / 2
                                                           : box.h - impl.height);
  // Rendering every run first keeps a page reset from dropping a slot between the two passes.
  for (const auto& line : impl.lines)
    for (const auto& run : line.runs) {
      if (!impl.outline.empty()) outlineOf(run);
      slotOf(run);
    }
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 0 && impl.outline.empty()) continue;
    for (const auto& line : impl.lines) {
      float left = box.x + (impl.align == TextAlign::Left     ? 0
                            : impl.align == TextAlign::Center ? (box.w - line.width) / 2
                                                              : box.w - line.width);
      for (const auto& run : line.runs) {
        const AtlasSlot* slot = pass == 0 ? outlineOf(run) : slotOf(run);
        if (!slot) continue;
        // Whole pixels keep the glyphs as sharp as they were rendered.
        Rect at{std::round(left + run.x), std::round(top + line.y + impl.ascent - static_cast<float>(run.ascent)),
                slot->uv.w, slot->uv.h};
        Color fill = run.color.withAlpha(run.color.a * alpha);
        if (pass == 0) {
          Color ring = impl.outlineColor.withAlpha(impl.outlineColor.a * run.color.a * alpha);
          const auto m = static_cast<float>(impl.outlineMargin);
          list.image(slot->texture, {at.x - m, at.y - m, at.w, at.h}, slot->uv, ring);
          continue;
        }
        if (run.bold)
          for (Vec2 o : impl.bold) list.image(slot->texture, {at.x + o.x, at.y + o.y, at.w, at.h}, slot->uv, fill);
        list.image(slot->texture, at, slot->uv, fill);
      }
    }
  }
}

bool TextEngine::covers(std::string_view utf8) const {
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = decodeUtf8(utf8, i);
    if (isInvisible(cp)) continue;
    bool any = false;
    for (int f = 0; f < kFaceCount && !any; ++f) any = state_->fonts.provides(static_cast<Face>(f), cp);
    if (!any) return false;
  }
  return true;
}

void TextEngine::endOfFrame() { state_->atlas.releaseRetired(); }

}  // namespace Lumen::Engine
