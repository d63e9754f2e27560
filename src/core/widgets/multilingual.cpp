/*
 * Keeps words and pictures in step with the player's language. Multilingual and MultilingualImage
 * apply the language once in start, subscribe to GameManager's language channel, and unsubscribe
 * in onDestroy because the handler captures the component. DataManager is asked first and
 * LanguageTexts only in its absence. ImageText has no subscription of its own: its words go
 * through a Multilingual, which follows later changes.
 */
#include "core/widgets/multilingual.hpp"

#include "core/game_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/widgets/language_texts.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"

namespace Lumen {

using namespace Engine;

LanguageTexts* LanguageTexts::Instance = nullptr;

namespace {

std::string trimmed(const std::string& s) {
  const char* blanks = " \t\r\n\v\f";
  size_t a = s.find_first_not_of(blanks);
  // Blank-only text ends here; substr with npos as its start would throw.
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(blanks);
  return s.substr(a, b - a + 1);
}

// The configuration's language table; without one, the installed stand-in (tests, tools). Null when neither exists.
bool lookUp(const std::string& key, std::string& out) {
  if (DataManager::Instance) {
    out = DataManager::Instance->GetLanguageTxt(key);
    return true;
  }
  if (LanguageTexts::Instance) {
    out = LanguageTexts::Instance->GetLanguageTxt(key);
    return true;
  }
  return false;
}

int playerLanguage() {
  if (DataManager::Instance) return DataManager::Instance->Player().language();
  // The fallback 10 differs from kSimplifiedChinese, so MultilingualImage picks its English
  // picture when neither source exists.
  return LanguageTexts::Instance ? LanguageTexts::Instance->Language() : 10;
}

}  // namespace

Text& Multilingual::text() const { return object().require<Text>(); }

void Multilingual::SetKey(std::string value) {
  key_ = std::move(value);
  std::string k = trimmed(key_), shown;
  // With no source of texts the trimmed key itself is shown.
  text().setText(lookUp(k, shown) ? shown : k);
}

// The stored key stays, so the next Translate with a non-empty key replaces this text.
void Multilingual::Language(const std::string& shown) { text().setText(shown); }

void Multilingual::Translate() {
  // Without a key the text on screen is left alone, such as one set through Language.
  if (key_.empty()) return;
  // The stored key, untrimmed: a key set with blanks around it is no key any more once the language changes.
  std::string shown;
  // Unlike SetKey, this blanks the text when there is no source of texts.
  text().setText(lookUp(key_, shown) ? shown : std::string());
}

void Multilingual::start() {
  Translate();
  if (GameManager::Instance)
    subscription_ = GameManager::Instance->LanguageModifyHandle.add([this] { Translate(); }, this);
}

void Multilingual::onDestroy() {
  if (GameManager::Instance && subscription_) GameManager::Instance->LanguageModifyHandle.remove(subscription_);
  // Zero means not subscribed, so a second call removes nothing.
  subscription_ = 0;
}

// Only stores the key; the translation appears with start.
void Multilingual::load(const Properties& p) { key_ = p.text("key", key_); }

void MultilingualImage::Apply() {
  bool chinese = playerLanguage() == kSimplifiedChinese;
  const std::string& name = chinese ? cn : en;
  // A language without a picture name keeps the current picture.
  if (name.empty()) return;
  if (auto* image = object().get<Image>()) image->setSprite(name);
  if (auto* sprite = object().get<SpriteRenderer>()) sprite->setSprite(name);
}

void MultilingualImage::start() {
  Apply();
  if (GameManager::Instance) subscription_ = GameManager::Instance->LanguageModifyHandle.add([this] { Apply(); }, this);
}

void MultilingualImage::onDestroy() {
  if (GameManager::Instance && subscription_) GameManager::Instance->LanguageModifyHandle.remove(subscription_);
  subscription_ = 0;
}

void MultilingualImage::load(const Properties& p) {
  en = p.text("en", en);
  cn = p.text("cn", cn);
}

void ImageText::find() {
  Text = Handle<Multilingual>(&object().child("MultilingualTxt").require<Multilingual>());
  Image = Handle<Engine::Image>(&object().child("Image").require<Engine::Image>());
}

void ImageText::SetInfo(const std::string& str, const Sprite* sprite, bool isSetNSize) {
  // Looks both children up by name on each call, replacing handles that load had set.
  find();
  Text->SetKey(str);
  if (!sprite) {
    Image->object().setActive(false);
    return;
  }
  Image->setSprite(sprite);
  Image->object().setActive(true);
  // Comes after setSprite, since the native size is that of the sprite just set.
  if (isSetNSize) Image->setNativeSize();
}

void ImageText::SetString(const std::string& str) {
  // Handles set by load are kept; the lookup by name runs only while Text is empty.
  if (!Text) find();
  Text->SetKey(str);
}

void ImageText::SetColor(Color colour) {
  if (!Text) find();
  Text->text().color = colour;
}

void ImageText::load(const Properties& p) {
  if (p.has("text"))
    p.reference("text", [this](Engine::Object& o) { Text = Handle<Multilingual>(&o.require<Multilingual>()); });
  if (p.has("image"))
    p.reference("image", [this](Engine::Object& o) { Image = Handle<Engine::Image>(&o.require<Engine::Image>()); });
}

}  // namespace Lumen
