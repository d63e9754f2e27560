#pragma once
// The words the pack rows and windows write themselves: a localised format with one value, a price, an amount, and
// the discount of a pack as the player's language reads it.
#include <cstdint>
#include <string>

namespace Lumen {

// Simplified or traditional Chinese (6, 40, 41): discounts read as the tenths paid, not the percent taken off.
bool IsChineseLanguage(int language);
// The player's language (English without the word tables).
int PlayerLanguage();
// The key's text in the player's language with "{0}" replaced by `value` (the key itself when there are no words).
std::string FormatKey(const std::string& key, const std::string& value);
// "$ 3.99": a price in US dollars as the tables give it.
std::string DollarText(double dollars);

// The {0} of "key_discount" for a discount of `discount` percent: in Chinese the tenths still paid (30 off reads 7,
// 25 off 7.5); otherwise the percent with its sign ("30%"), in the growth fund too, where a bare "30 off" would read
// as money.
std::string DiscountText(int discount, int language);

}  // namespace Lumen

namespace Lumen::Engine {
class Object;
}

namespace Lumen {
// Ten icons of a reward fly from `from` to their HUD counter with the amount as text; nothing without the canvas.
// `kind` is the fly-icon kind (0 silver, 3 gems).
void FlyReward(const Engine::Object& from, int kind, int64_t amount);
}  // namespace Lumen

#include "engine/platform/clock.hpp"

namespace Lumen {
// Now by the game's clock (the one the HUD's cool-downs read); the zero date without it.
Engine::LocalTime PackNow();
}  // namespace Lumen
