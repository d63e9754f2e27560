/*
 * Edits a line of UTF-8 text while the field is the UI system's selected object. A click asks for
 * selection, and onSelect and onDeselect switch the focus flag and SDL text input on and off.
 * While focused, update filters the typed characters on a copy, stores the result through setText
 * and lets refresh bring the text, placeholder and caret into line. Lengths and limits count
 * characters, not bytes, so the helpers step over whole UTF-8 sequences.
 */
#include "engine/ui/input_field.hpp"

#include <SDL.h>

#include <cmath>

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/text.hpp"

namespace Lumen::Engine {

size_t utf8Length(const std::string& s) {
  size_t n = 0;
  // Continuation bytes have the form 10xxxxxx; counting the others counts characters, so a
  // two-byte letter adds one.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

namespace {
// The byte length of the character starting at s[i].
size_t charBytes(const std::string& s, size_t i) {
  // The result is at least 1, even at a stray continuation byte, so loops that step by it keep
  // moving. i must be inside the string.
  size_t n = 1;
  while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}
// Removes continuation bytes and then the byte that leads them, so no half character is left
// behind. An empty string stays as it is.
void popChar(std::string& s) {
  while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
  if (!s.empty()) s.pop_back();
}
std::string cut(const std::string& s, int limit) {
  if (limit <= 0) return s;
  size_t i = 0, n = 0;
  while (i < s.size() && n < static_cast<size_t>(limit)) i += charBytes(s, i), ++n;
  return s.substr(0, i);
}
}  // namespace

void InputField::setText(const std::string& text, bool notify) {
  std::string t = cut(text, characterLimit);
  // Compared after the cut, so text that differs just beyond the limit counts as unchanged. update
  // calls this on each focused pass and relies on the early return to stay silent when nothing was
  // typed.
  if (t == text_) return;
  text_ = t;
  refresh();
  if (notify) onValueChanged.emit(object(), text_);
}

bool InputField::accepts(const std::string& current, uint32_t ch) const {
  if (ch == '\n' || ch == '\r' || ch == '\t') return false;
  if (characterLimit > 0 && utf8Length(current) >= static_cast<size_t>(characterLimit)) return false;
  if (contentType == ContentType::Standard) return true;
  if (ch >= '0' && ch <= '9') return true;
  // A minus sign is taken as the first character and nowhere else.
  if (ch == '-') return current.empty();
  if (contentType == ContentType::Decimal && ch == '.') return current.find('.') == std::string::npos;
  return false;
}

void InputField::onPointerClick(PointerData&) {
  if (isInteractable()) focus();
}

void InputField::focus() { world().system<UiSystem>().select(this); }

void InputField::onSelect() {
  focused_ = true;
  SDL_StartTextInput();
  refresh();
}

void InputField::onDeselect() {
  // Limits onEndEdit to fields that had the focus, once for each time they lose it.
  if (!focused_) return;
  focused_ = false;
  SDL_StopTextInput();
  refresh();
  onEndEdit.emit(object(), text_);
}

void InputField::onDisable() {
  Selectable::onDisable();
  // Gives up the selection, so that the UI system does not go on pointing at a disabled field.
  if (auto* ui = world().findSystem<UiSystem>(); ui && ui->selected() == this) ui->select(nullptr);
}

void InputField::start() {
  Selectable::start();
  if (Object* t = textObject.get()) {
    Object& c = world().create("Caret", t);
    auto& rt = RectTransform::of(c);
    // Anchored to the middle of the text's left edge, which is where refresh measures the caret's
    // x from.
    rt.anchorMin = {0, 0.5f};
    rt.anchorMax = {0, 0.5f};
    auto& r = c.add<ColorRect>();
    r.raycastTarget = false;
    if (auto* text = t->get<Text>()) {
      r.color = text->color;
      rt.sizeDelta = {4, text->style.size * 1.1f};
    }
    caret_ = Handle<Object>(&c);
  }
  refresh();
}

void InputField::update() {
  if (!focused_) {
    return;
  }
  // A field switched off while being edited drops the selection before any typed input is read.
  if (!isInteractable()) {
    world().system<UiSystem>().select(nullptr);
    return;
  }
  Input& in = world().system<Input>();
  // Working on a copy turns a batch of characters into one change signal, and accepts sees the
  // copy grow, so the limit holds within the batch: with a limit of 5, "abcd" plus "xy" gives
  // "abcdx".
  std::string t = text_;
  const std::string& typed = in.typed();
  for (size_t i = 0; i < typed.size();) {
    size_t n = charBytes(typed, i);
    uint32_t first = static_cast<unsigned char>(typed[i]);
    uint32_t ch = n == 1 ? first : 0x80;  // any non-ASCII character: only plain text takes it
    std::string piece = typed.substr(i, n);
    // In a decimal field a comma is tested as a point and stored as one, so "1,5" becomes "1.5"
    // and a second separator of either kind is refused.
    if (ch == '.' || ch == ',') ch = contentType == ContentType::Decimal ? '.' : ch;
    if (accepts(t, ch)) t += contentType == ContentType::Decimal && piece == "," ? std::string(".") : piece;
    i += n;
  }
  if (in.backspace()) popChar(t);
  setText(t);
  // Needed even when setText changed nothing, because the caret's blinking depends on the time.
  refresh();
  if (in.enter()) {
    // Submitted before the selection is dropped, so listeners run ahead of the end of editing.
    onSubmit.emit(object(), text_);
    world().system<UiSystem>().select(nullptr);
  }
}

void InputField::refresh() {
  Object* t = textObject.get();
  Text* text = t ? t->get<Text>() : nullptr;
  if (text) text->setText(text_);
  if (Object* p = placeholder.get()) p->setActive(text_.empty());
  if (Object* c = caret_.get()) {
    // Shown for the first half of each second: at 12.3 it is on, at 12.7 off.
    bool blinkOn = std::fmod(world().time().realTime, 1.0) < 0.5;
    c->setActive(focused_ && blinkOn);
    if (text && t->get<RectTransform>()) {
      // After the laid-out text, by its alignment.
      Rect r = t->get<RectTransform>()->rect();
      float w = text->laidOutSize().x;
      // For text 60 wide in a rectangle of 200, x is 60 when aligned left, 100 + 30 = 130 when
      // centred and 200 otherwise.
      float x = text->style.align == TextAlign::Left     ? w
                : text->style.align == TextAlign::Center ? r.w / 2 + w / 2
                                                         : r.w;
      auto& crt = RectTransform::of(*c);
      crt.anchoredPosition = {x + 2, 0};
    }
  }
}

void InputField::load(const Properties& p) {
  Selectable::load(p);
  // Stored directly, so loading sends no change signal; the refresh in start displays it.
  text_ = p.text("text", text_);
  characterLimit = p.integer("characterLimit", characterLimit);
  contentType = p.choice(
      "contentType",
      {{"standard", ContentType::Standard}, {"integer", ContentType::Integer}, {"decimal", ContentType::Decimal}},
      contentType);
  if (p.has("textObject")) p.reference("textObject", [this](Object& o) { textObject = Handle<Object>(&o); });
  if (p.has("placeholder")) p.reference("placeholder", [this](Object& o) { placeholder = Handle<Object>(&o); });
}

}  // namespace Lumen::Engine
