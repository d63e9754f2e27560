#pragma once
// The text's markup: <color=#rrggbb> or <color=#rrggbbaa> … </color> and <b> … </b>. Tags nest; one left open
// closes at the end of the text; anything else between angle brackets is shown as it is written.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace Lumen::Engine {

struct TextAttributes {
  bool hasColor = false;  // false: the style's colour
  Color color;
  bool bold = false;
  bool operator==(const TextAttributes&) const = default;
};

struct MarkedText {
  std::string plain;                       // the text without its tags; tabs become spaces
  std::vector<uint16_t> attributeOfByte;   // for each byte of `plain`, an index into `attributes`
  std::vector<TextAttributes> attributes;  // [0] is the plain style
};

MarkedText parseMarkup(std::string_view utf8, bool richText);

}  // namespace Lumen::Engine
