/*
 * Loads the sign's four objects by property name and on each update compares them with the store's
 * yard flag, switching those that differ.
 */
#include "floor/yard/quarter_tip.hpp"

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

void XiangliaozhongxinTipPanel::load(const Properties& p) {
  for (const auto& field : {std::pair{"text1", &text1}, {"text2", &text2}, {"text3", &text3}, {"image", &image}}) {
    Handle<Object>* into = field.second;
    p.reference(field.first, [into](Object& o) { *into = &o; });
  }
}

// Without a store the sign keeps its last look. `text3` takes the opposite state of the others.
void XiangliaozhongxinTipPanel::update() {
  BeanManager* store = BeanManager::Instance;
  if (!store) return;
  bool yardOpen = store->UnlockTherapeuticCentre;
  for (Handle<Object>* h : {&text1, &text2, &image})
    if (Object* o = h->get(); o && o->activeSelf() != yardOpen) o->setActive(yardOpen);
  if (Object* o = text3.get(); o && o->activeSelf() == yardOpen) o->setActive(!yardOpen);
}

}  // namespace Lumen
