#pragma once
// The language the device asks for, as the code the game's texts are filed under ("en", "fr", "zh-Hant", ...).
#include <functional>
#include <string>
#include <string_view>

namespace Lumen::Engine {

// Reads an environment variable; null when unset.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set to something other than "C" or "POSIX" decides;
// from LANGUAGE's colon-separated list the first language the game has wins. Gives one of "en", "fr", "de", "es",
// "pt", "tr", "id", "vi", "ru", "th", "zh-Hans", "zh-Hant"; anything else is "en".
std::string systemLanguage();
std::string systemLanguage(const EnvironmentLookup& environment);

// One locale name ("pt_BR.UTF-8", "zh_TW", "zh-Hant", "fr") as one of those codes, or empty when it is none of them.
std::string languageOfLocale(std::string_view locale);

}  // namespace Lumen::Engine
