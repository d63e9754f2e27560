/*
 * Keeps a chosen index in step with its caption and builds the open list on demand. show puts a
 * transparent blocker and the list on their own high-sorted canvases, then makes one item per
 * option; a choice goes through setValue and then hide, which destroys the items and the blocker
 * but just deactivates the list panel. The open flag guards both, so a repeated show or hide does
 * nothing.
 */
#include "engine/ui/dropdown.hpp"

#include <sstream>

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

namespace Lumen::Engine {

// The index is clamped to the options: with three of them, 9 becomes 2. With none it is 0.
void Dropdown::setValue(int v, bool notify) {
  if (options.empty())
    v = 0;
  else
    v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  // The caption is rewritten even for an unchanged index, because the options behind it may have
  // changed. No signal is sent in that case.
  if (v == value_) {
    refreshCaption();
    return;
  }
  value_ = v;
  refreshCaption();
  if (notify) onValueChanged.emit(object(), v);
}

void Dropdown::refreshCaption() {
  if (Object* c = caption.get())
    if (auto* t = c->get<Text>()) t->setText(options.empty() ? std::string{} : options[static_cast<size_t>(value_)]);
}

void Dropdown::start() {
  Selectable::start();
  if (Object* l = list.get()) l->setActive(false);
  refreshCaption();
}

void Dropdown::onPointerClick(PointerData&) {
  if (!isInteractable()) return;
  if (open_)
    hide();
  else
    show();
}

void Dropdown::show() {
  Object* l = list.get();
  if (!l || open_) return;
  open_ = true;
  // The list draws and takes presses above everything, with a blocker just under it that closes it.
  Object* root = &object();
  // The walk goes on past the first canvas found, so root ends as the topmost one and the
  // stretched blocker covers that canvas rather than a nested part of it. With no canvas above,
  // the dropdown's own object is used.
  for (Object* o = object().parent(); o; o = o->parent())
    if (o->get<Canvas>()) root = o;
  Object& blocker = world().create("Blocker", root);
  RectTransform::of(blocker).stretch();
  auto& shield = blocker.add<ColorRect>();
  // Zero alpha makes ColorRect skip drawing, but raycast does not look at the colour, so the
  // shield still takes presses.
  shield.color = {0, 0, 0, 0};
  auto& bc = blocker.add<Canvas>();
  bc.overrideSorting = true;
  bc.sortOrder = listSortOrder - 1;
  auto& bb = blocker.add<Button>();
  bb.transition = Transition::None;
  bb.onClick.add([this] { hide(); }, this);
  blocker_ = Handle<Object>(&blocker);

  Canvas* lc = l->get<Canvas>();
  if (!lc) lc = &l->add<Canvas>();
  lc->overrideSorting = true;
  lc->sortOrder = listSortOrder;
  l->setActive(true);
  Object& into = content ? *content : *l;
  for (auto& h : items_)
    if (h) h->destroy();
  items_.clear();
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    Object& item = makeItem ? makeItem(into, i) : world().system<Layouts>().instantiate(itemTemplate, &into);
    item.setName("Item " + std::to_string(i));
    items_.emplace_back(&item);
    if (Object* label = item.findDeep("Label"))
      if (auto* t = label->get<Text>()) t->setText(options[static_cast<size_t>(i)]);
    if (auto* tg = item.getInChildren<Toggle>(true)) {
      // The current item is marked before the handler below is connected, so marking it cannot
      // call setValue or close the list being built.
      tg->setIsOn(i == value_, false);
      tg->onValueChanged.add(
          [this, i](bool on) {
            // Switching an item off keeps the value and still closes the list.
            if (on) setValue(i);
            hide();
          },
          this);
    } else if (auto* b = item.getInChildren<Button>(true)) {
      b->onClick.add(
          [this, i] {
            // The value is set first, so onValueChanged listeners run while isOpen() is still true
            // and the items exist.
            setValue(i);
            hide();
          },
          this);
    }
  }
}

void Dropdown::hide() {
  if (!open_) return;
  // Cleared before anything is deactivated or destroyed, so a nested call to hide returns at once.
  open_ = false;
  if (Object* l = list.get()) l->setActive(false);
  for (auto& h : items_)
    if (h) h->destroy();
  items_.clear();
  if (Object* b = blocker_.get()) b->destroy();
  blocker_.reset();
}

void Dropdown::onDisable() {
  Selectable::onDisable();
  // The blocker normally hangs under the root canvas, not under this object, so it would stay
  // behind and keep taking presses if the list were not closed here.
  hide();
}

void Dropdown::load(const Properties& p) {
  Selectable::load(p);
  if (p.has("options")) {
    // Labels separated by "|".
    std::stringstream in(p.text("options"));
    std::string label;
    // The property replaces the options instead of adding to them. Empty labels between separators
    // are kept, but a trailing separator adds none: "A||B|" gives A, an empty label and B.
    options.clear();
    while (std::getline(in, label, '|')) options.push_back(label);
  }
  value_ = p.integer("value", value_);
  itemTemplate = p.text("itemTemplate", itemTemplate);
  listSortOrder = p.integer("listSortOrder", listSortOrder);
  if (p.has("caption")) p.reference("caption", [this](Object& o) { caption = Handle<Object>(&o); });
  if (p.has("list")) p.reference("list", [this](Object& o) { list = Handle<Object>(&o); });
  if (p.has("content")) p.reference("content", [this](Object& o) { content = Handle<Object>(&o); });
}

}  // namespace Lumen::Engine
