/*
 * Turns the locale names in the environment into one of the game's language codes. systemLanguage
 * picks the deciding variable and passes its colon-separated entries one by one to
 * languageOfLocale, where an empty result means "try the next entry". Only systemLanguage falls
 * back to "en".
 */
#include "engine/platform/language.hpp"

#include <array>
#include <cstdlib>

namespace Lumen::Engine {
namespace {

// Changes ASCII letters only, so the result does not depend on the process locale.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

std::string languageOfLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier], with '-' accepted for '_' and a script such as "Hant" in either place.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const size_t cut = locale.find_first_of("_-");
  const std::string language = lower(locale.substr(0, cut));
  // Without a separator, cut + 1 would wrap to 0 and make the whole name its own territory.
  const std::string rest = cut == std::string_view::npos ? std::string() : lower(locale.substr(cut + 1));

  if (language == "zh") {
    for (std::string_view traditional : {"hant", "tw", "hk", "mo"})
      for (size_t at = 0; (at = rest.find(traditional, at)) != std::string::npos; ++at) {
        // The match must fill a whole part: "zh_Hant_HK" counts, while "mo" within a longer part
        // does not.
        const bool startsPart = at == 0 || rest[at - 1] == '_' || rest[at - 1] == '-';
        const size_t end = at + traditional.size();
        if (startsPart && (end == rest.size() || rest[end] == '_' || rest[end] == '-')) return "zh-Hant";
      }
    return "zh-Hans";
  }
  if (language == "in") return "id";  // the older code for Indonesian, still used by some systems
  static constexpr std::array<std::string_view, 10> kPlain{"en", "fr", "de", "es", "pt", "tr", "id", "vi", "ru", "th"};
  for (auto code : kPlain)
    if (language == code) return std::string(code);
  return {};
}

std::string systemLanguage(const EnvironmentLookup& environment) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = environment(name);
    if (!value || !*value) continue;
    const std::string_view v(value);
    if (v == "C" || v == "POSIX" || v.starts_with("C.")) continue;
    // For "xx:fr" the first entry gives nothing, start moves to 3 and "fr" wins. After the last
    // entry start is v.size() + 1, which ends the loop.
    for (size_t start = 0; start <= v.size();) {
      size_t end = v.find(':', start);
      if (end == std::string_view::npos) end = v.size();
      if (auto code = languageOfLocale(v.substr(start, end - start)); !code.empty()) return code;
      start = end + 1;
    }
    // A variable that is set decides even when none of its entries is known; later variables are
    // not asked.
    return "en";
  }
  return "en";
}

std::string systemLanguage() {
  return systemLanguage([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace Lumen::Engine
