#pragma once
// What a shop row sells.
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

}  // namespace Lumen
