#pragma once
// The sections the shop window scrolls to when another window opens it with one as its context
// (`UIManagers::ShowWindow(calling, "ShopPanel", ShopItemEnum::AdRoll)`), and the opening itself.
#include <string>

namespace Lumen {

enum class ShopItemEnum : int { Gems = 0, TimeSpeed = 1, AdRoll = 2, Gem2Money = 3 };

// Opens "ShopPanel" on `section`, returning to the window shown now (none: an empty name) when it closes.
void OpenShopOn(ShopItemEnum section);

}  // namespace Lumen
