#pragma once
// A stand-in for the game's words, the player's language and the click sound, for tests and tools that run the
// widgets without the configuration tables: the widgets read the language table of `DataManager` when it exists,
// and this only otherwise. The click sound is played through it until the sound manager is there.
#include <string>

namespace Lumen {

class LanguageTexts {
 public:
  // Set while an implementation is installed; the widgets behave as without tables when it is null.
  static LanguageTexts* Instance;

  virtual ~LanguageTexts() = default;
  // The text of a key in the player's language; a string that is no key comes back as it is.
  virtual std::string GetLanguageTxt(const std::string& key) const = 0;
  // The player's language as the platform's language number (Simplified Chinese is 40).
  virtual int Language() const = 0;
  // Plays a one-shot effect by its sound key.
  virtual void PlaySound(const std::string& key) = 0;
};

inline constexpr int kSimplifiedChinese = 40;

// The text of a key in the player's language; the key itself while no texts are installed.
inline std::string Localise(const std::string& key) {
  return LanguageTexts::Instance ? LanguageTexts::Instance->GetLanguageTxt(key) : key;
}

}  // namespace Lumen
