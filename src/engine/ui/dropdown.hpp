#pragma once
// A choice from a list of labelled options: the caption shows the chosen one; a tap opens the list over
// everything (with a blocker behind it that closes it), and a tap on an item chooses it.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"

namespace Lumen::Engine {

class Dropdown : public Selectable, public PointerClickHandler {
 public:
  std::vector<std::string> options;
  Handle<Object> caption;  // a Text that shows the chosen label
  Handle<Object> list;     // the list panel, inactive until opened
  Handle<Object> content;  // where the items go inside it; the list itself when unset
  // Items are instances of this layout template, or what `makeItem` builds. An item holds a Toggle or a
  // Button, and a Text in a child named "Label".
  std::string itemTemplate;
  std::function<Object&(Object& content, int index)> makeItem;
  int listSortOrder = 30000;
  Signal<int> onValueChanged;

  int value() const { return value_; }
  void setValue(int v, bool notify = true);
  bool isOpen() const { return open_; }
  void show();
  void hide();

  void onPointerClick(PointerData&) override;
  void start() override;
  void onDisable() override;
  void load(const Properties& p) override;

 private:
  void refreshCaption();
  int value_ = 0;
  bool open_ = false;
  std::vector<Handle<Object>> items_;
  Handle<Object> blocker_;
};

}  // namespace Lumen::Engine
