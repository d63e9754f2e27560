/*
 * Switches a boolean on clicks, shows it by activating an optional object, and lets a group turn
 * the other switches off. The toggle holds a handle to its group and the group a list of handles
 * back, so setGroup and onDestroy keep both sides in step. Changes go through setIsOn, except when
 * the group turns a member off or loading sets the state.
 */
#include "engine/ui/toggle.hpp"

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"

namespace Lumen::Engine {

ToggleGroup* Toggle::group() const { return static_cast<ToggleGroup*>(group_.get()); }

void Toggle::setGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group()) old->remove(*this);
  group_ = Handle<Component>(g);
  if (g) {
    g->add(*this);
    // A toggle that joins while on wins over the members already on.
    if (isOn_) g->turnOthersOff(*this);
  }
}

void Toggle::setIsOn(bool on, bool notify) {
  ToggleGroup* g = group();
  // Turning off is refused unless another member is on, so the group is not left with none.
  if (!on && isOn_ && g && !g->allowSwitchOff) {
    bool other = false;
    for (auto& t : g->toggles_)
      if (t && t.get() != this && t->isOn_) other = true;
    if (!other) return;
  }
  if (on == isOn_) return;
  isOn_ = on;
  show();
  // The others change and notify first, so this toggle's own listeners run after them. The notify
  // flag does not silence the others.
  if (on && g) g->turnOthersOff(*this);
  if (notify) onValueChanged.emit(object(), on);
}

void Toggle::onPointerClick(PointerData&) {
  if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::show() {
  if (Object* o = graphic.get()) o->setActive(isOn_);
}

void Toggle::start() {
  Selectable::start();
  show();
}

void Toggle::onDestroy() {
  if (ToggleGroup* g = group()) g->remove(*this);
}

void Toggle::load(const Properties& p) {
  Selectable::load(p);
  isOn_ = p.flag("on", isOn_);
  if (p.has("graphic")) p.reference("graphic", [this](Object& o) { graphic = Handle<Object>(&o); });
  if (p.has("group"))
    p.reference("group", [this](Object& o) {
      auto* g = o.get<ToggleGroup>();
      if (!g) throw NotFoundError(o.path() + " has no ToggleGroup for " + object().path());
      setGroup(g);
    });
}

void ToggleGroup::load(const Properties& p) { allowSwitchOff = p.flag("allowSwitchOff", allowSwitchOff); }

void ToggleGroup::add(Toggle& t) {
  // Keeps a toggle from being listed twice, and drops dead handles on the way.
  remove(t);
  toggles_.emplace_back(&t);
}

void ToggleGroup::remove(Toggle& t) {
  std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.get() == &t; });
}

void ToggleGroup::turnOthersOff(Toggle& on) {
  // Works on a copy, since a listener called below may add or remove members.
  auto list = toggles_;
  for (auto& t : list)
    if (Toggle* x = t.get(); x && x != &on && x->isOn_) {
      // Set directly, so allowSwitchOff is not consulted.
      x->isOn_ = false;
      x->show();
      x->onValueChanged.emit(x->object(), false);
    }
}

bool ToggleGroup::anyOn() const { return activeToggle() != nullptr; }

Toggle* ToggleGroup::activeToggle() const {
  for (auto& t : toggles_)
    if (t && t->isOn()) return t.get();
  return nullptr;
}

}  // namespace Lumen::Engine
