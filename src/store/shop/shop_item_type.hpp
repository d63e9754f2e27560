#pragma once
// What a shop row sells, and the discount a pack advertises in the player's language.
#include <string>

namespace Lumen {

enum class ShopPackageItemType : int {
  Gems = 0,
  TimeSpeed = 1,
  AdRoll = 2,
  GrowingPackage = 3,
  NoAds = 4,
  Gem2Money = 5
};

// Whether a row of this kind is paid in gems inside the game (the others go through the store).
constexpr bool PaidWithGems(ShopPackageItemType type) {
  return type == ShopPackageItemType::TimeSpeed || type == ShopPackageItemType::Gem2Money;
}

// How a pack's discount reads. Chinese players read the share still paid in tenths (a discount of 30 shows "7");
// others read the discount itself, with the percent sign on the newbie row and bare on the growth fund.
enum class DiscountForm { Percent, Bare };
bool IsChineseLanguage(int language);
std::string DiscountText(int discount, int language, DiscountForm form);

}  // namespace Lumen
