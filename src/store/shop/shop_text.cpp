/*
 * Looks up and fills display text from whichever language source exists, asking the data manager
 * before the language texts.
 */
#include "store/shop/shop_text.hpp"

#include "core/tables/data_manager.hpp"
#include "core/widgets/language_texts.hpp"

namespace Lumen::ShopText {

std::string Localise(const std::string& key) {
  if (DataManager::Instance) return DataManager::Instance->GetLanguageTxt(key);
  if (LanguageTexts::Instance) return LanguageTexts::Instance->GetLanguageTxt(key);
  return key;
}

std::string Fill(std::string format, const std::string& value) {
  // The search resumes after the inserted value, so a value that itself contains "{0}" is not
  // expanded again.
  for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size()))
    format.replace(at, 3, value);
  return format;
}

int PlayerLanguage() {
  if (DataManager::Instance) return DataManager::Instance->Player().language();
  return LanguageTexts::Instance ? LanguageTexts::Instance->Language() : 10;
}

}  // namespace Lumen::ShopText
