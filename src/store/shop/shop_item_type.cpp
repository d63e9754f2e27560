/*
 * Writes a discount as the tenths still paid for the Chinese codes, ignoring `form`, and otherwise
 * as the number taken off, with "%" only for the Percent form.
 */
#include "store/shop/shop_item_type.hpp"

#include <fmt/format.h>

namespace Lumen {

bool IsChineseLanguage(int language) { return language == 6 || language == 40 || language == 41; }

std::string DiscountText(int discount, int language, DiscountForm form) {
  if (IsChineseLanguage(language)) return fmt::format("{}", (100 - discount) / 10.0);
  return form == DiscountForm::Percent ? fmt::format("{}%", discount) : fmt::format("{}", discount);
}

}  // namespace Lumen
