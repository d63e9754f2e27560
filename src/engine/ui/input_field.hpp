#pragma once
// A one-line text box: a tap focuses it and starts the keyboard; typed text, backspace and enter come from the
// Input system. It keeps to a character limit and a content type, and shows a placeholder while empty and a
// blinking caret while focused.
#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/ui_system.hpp"

namespace Lumen::Engine {

enum class ContentType { Standard, Integer, Decimal };

class InputField : public Selectable, public PointerClickHandler, public FocusHandler {
 public:
  Handle<Object> textObject;   // a Text that shows the value
  Handle<Object> placeholder;  // shown while the value is empty
  int characterLimit = 0;      // characters (not bytes); 0 for none
  ContentType contentType = ContentType::Standard;
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onSubmit;   // enter
  Signal<const std::string&> onEndEdit;  // focus lost, by enter or a press elsewhere

  const std::string& text() const { return text_; }
  // Cut to the limit; the content type is not checked, so code may set what it likes.
  void setText(const std::string& text, bool notify = true);
  bool isFocused() const { return focused_; }
  void focus();
  // The caret object, made on first use under the text object.
  Object* caret() const { return caret_.get(); }

  void onPointerClick(PointerData&) override;
  void onSelect() override;
  void onDeselect() override;
  void start() override;
  void update() override;
  void onDisable() override;
  void load(const Properties& p) override;

 private:
  bool accepts(const std::string& current, uint32_t ch) const;
  void refresh();
  std::string text_;
  bool focused_ = false;
  Handle<Object> caret_;
};

// The number of UTF-8 characters in a string.
size_t utf8Length(const std::string& s);

}  // namespace Lumen::Engine
