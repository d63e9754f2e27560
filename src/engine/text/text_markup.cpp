/*
 * Splits marked-up text into plain bytes and, in step with them, one index per byte into a table
 * of distinct attribute sets. parseMarkup walks the input once; a '<' goes to the `tag` lambda,
 * which either consumes a known tag and changes the stack of open tags, or refuses and lets the
 * '<' through as text. After a change of the stack, `restyle` folds it into one attribute set and
 * points `current` at it for the bytes that follow.
 */
#include "engine/text/text_markup.hpp"

#include <optional>

namespace Lumen::Engine {

namespace {

// An empty string gives 0 and more than eight digits wrap around, so the caller has to check the
// length itself.
std::optional<uint32_t> hexValue(std::string_view s) {
  uint32_t v = 0;
  for (char c : s) {
    int d = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                   : -1;
    if (d < 0) return std::nullopt;
    v = v * 16 + static_cast<uint32_t>(d);
  }
  return v;
}

// Only `a` is folded to lower case; `b` must be given in lower case already.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

struct Open {
  bool isColor;
  Color color;
};

}  // namespace

MarkedText parseMarkup(std::string_view utf8, bool richText) {
  MarkedText out;
  out.attributes.push_back({});
  out.plain.reserve(utf8.size());
  out.attributeOfByte.reserve(utf8.size());
  std::vector<Open> open;
  uint16_t current = 0;

  // Folds from the outermost tag inwards, so the innermost colour wins. An equal set is reused,
  // which leads back to index 0 once no tag is open.
  auto restyle = [&] {
    TextAttributes a;
    for (const Open& o : open) {
      if (o.isColor) {
        a.hasColor = true;
        a.color = o.color;
      } else {
        a.bold = true;
      }
    }
    for (size_t k = 0; k < out.attributes.size(); ++k) {
      if (out.attributes[k] == a) {
        current = static_cast<uint16_t>(k);
        return;
      }
    }
    out.attributes.push_back(a);
    current = static_cast<uint16_t>(out.attributes.size() - 1);
  };
  // Removes the innermost open tag of that kind even when others were opened after it: in
  // <b><color=#ff0000></b> the colour stays open. With none open it returns false and the closing
  // tag is shown as text.
  auto close = [&](bool isColor) {
    for (size_t k = open.size(); k-- > 0;) {
      if (open[k].isColor == isColor) {
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
        restyle();
        return true;
      }
    }
    return false;
  };
  // Consumes a known tag at `i` (a '<'); false leaves it to be shown as text.
  auto tag = [&](size_t i, size_t& next) {
    size_t end = utf8.find('>', i);
    if (end == std::string_view::npos) return false;
    std::string_view body = utf8.substr(i + 1, end - i - 1);
    next = end + 1;
    if (equalsIgnoringCase(body, "b")) {
      open.push_back({false, {}});
      restyle();
      return true;
    }
    if (equalsIgnoringCase(body, "/b")) return close(false);
    if (equalsIgnoringCase(body, "/color")) return close(true);
    if (body.size() > 7 && equalsIgnoringCase(body.substr(0, 7), "color=#")) {
      std::string_view hex = body.substr(7);
      auto v = hexValue(hex);
      if (!v || (hex.size() != 6 && hex.size() != 8)) return false;
      // With eight digits the last two are the alpha: ff000080 gives the colour ff0000 and 128 /
      // 255, about 0.5.
      Color c = hex.size() == 6 ? Color::rgb(*v) : Color::rgb(*v >> 8, static_cast<float>(*v & 0xFF) / 255.f);
      open.push_back({true, c});
      restyle();
      return true;
    }
    return false;
  };

  for (size_t i = 0; i < utf8.size();) {
    size_t next = 0;
    if (richText && utf8[i] == '<' && tag(i, next)) {
      i = next;
      continue;
    }
    out.plain += utf8[i] == '\t' ? ' ' : utf8[i];
    out.attributeOfByte.push_back(current);
    ++i;
  }
  return out;
}

}  // namespace Lumen::Engine
