#pragma once
// Localised words on screen: a text that shows its key in the player's language and shows it again when the language
// changes, an image that swaps between its Chinese and its English picture, and an icon beside such a text.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace Lumen::Engine {
class Image;
class Text;
struct Sprite;
}  // namespace Lumen::Engine

namespace Lumen {

// On an object with a Text. A string that is no key of the language table shows as it is, so callers hand it keys
// and finished texts alike.
class Multilingual : public Engine::Component {
 public:
  const std::string& Key() const { return key_; }
  // Stores the key as given and shows the translation of its trimmed form at once.
  void SetKey(std::string value);
  // Shows this text directly, without a look-up.
  void Language(const std::string& text);
  // The translation of the stored key, as the language channel asks for it.
  void Translate();

  Engine::Text& text() const;
  void start() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 private:
  std::string key_;
  int subscription_ = 0;
};

// On an object with an Image or a SpriteRenderer.
class MultilingualImage : public Engine::Component {
 public:
  std::string en, cn;  // sprite names
  void Apply();
  void start() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 private:
  int subscription_ = 0;
};

// An icon and a localised text side by side: a price, an amount with its currency, a reward.
class ImageText : public Engine::Component {
 public:
  Engine::Handle<Multilingual> Text;
  Engine::Handle<Engine::Image> Image;

  // Finds "MultilingualTxt" and "Image"; no sprite hides the image, `isSetNSize` gives it the sprite's own size.
  void SetInfo(const std::string& str, const Engine::Sprite* sprite, bool isSetNSize);
  void SetString(const std::string& str);
  void SetColor(Engine::Color colour);
  void load(const Engine::Properties& p) override;

 private:
  void find();
};

}  // namespace Lumen
