#pragma once
// One SVG drawing as the art folder holds it: checked against what the rasteriser really draws, measured (size,
// pivot, nine-slice borders from the root's data- attributes), and turned into the text of one variant with its
// colour slots filled and its level groups chosen. The rules are written up in docs/art-format.md.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"

namespace pugi {
class xml_document;
}

namespace Lumen::Engine {

struct SvgVariant {
  int level = -1;                                     // -1: every level group shows
  std::vector<std::pair<std::string, Color>> colors;  // slot name -> colour
};

class SvgDrawing {
 public:
  // Throws FileFormatError naming `file`, the line and the cause for malformed XML and for anything the
  // rasteriser would silently drop (<use>, clip paths, masks, patterns, text, filters, images, CSS, named colours).
  SvgDrawing(const std::string& text, std::string file);
  ~SvgDrawing();
  SvgDrawing(SvgDrawing&&) noexcept;
  SvgDrawing& operator=(SvgDrawing&&) noexcept;

  const std::string& file() const { return file_; }
  Vec2 size() const { return size_; }    // art pixels
  Vec2 pivot() const { return pivot_; }  // 0..1 from the left and from the bottom
  // Left, top, right, bottom in art pixels.
  const float* border() const { return border_; }

  // The SVG text of one variant, ready for the rasteriser.
  std::string variant(const SvgVariant& v) const;

 private:
  std::string file_;
  std::unique_ptr<pugi::xml_document> doc_;
  Vec2 size_{0, 0};
  Vec2 pivot_{0.5f, 0.5f};
  float border_[4] = {0, 0, 0, 0};
};

// RGBA8 pixels (straight alpha), row after row.
struct Raster {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

// Rasterises SVG text to fit `width` x `height` pixels. Throws FileFormatError (line 0) when it cannot.
Raster rasteriseSvg(const std::string& text, int width, int height, const std::string& file);

}  // namespace Lumen::Engine
