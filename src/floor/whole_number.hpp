#pragma once
// A whole number written as text in a scene attribute, a table cell or a store message ("200", "-1"). Anything
// else, the empty text included, is std::invalid_argument naming the text (and what it is, when given).
//
//   int group = WholeNumber(service.serviceId, "serviceId");
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Lumen {

inline int WholeNumber(std::string_view text, std::string_view what = {}) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument((what.empty() ? std::string() : std::string(what) + " ") + "\"" + std::string(text) +
                                "\" is not a whole number");
  return value;
}

}  // namespace Lumen
