#pragma once
// The few text helpers the shop's rows and window share.
#include <string>

namespace Lumen::ShopText {

// The text of a language key in the player's language (the key itself without a language table).
std::string Localise(const std::string& key);
// `format` with every "{0}" replaced by `value`.
std::string Fill(std::string format, const std::string& value);
// The player's language code (English without a language table).
int PlayerLanguage();

}  // namespace Lumen::ShopText
