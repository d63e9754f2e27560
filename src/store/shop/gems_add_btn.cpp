/*
 * Opens the shop window on a chosen section from a button click. The layout's "section" sets the
 * field, and start binds the click, which reads the field each time.
 */
#include "store/shop/gems_add_btn.hpp"

#include <any>

#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"

namespace Lumen {

using namespace Engine;

namespace {
// The section travels as a ShopItemEnum inside std::any, so the receiver must cast to exactly that
// type, not to int.
void open(ShopItemEnum section) {
  if (!UIManagers::Instance) throw NullReferenceError("UIManagers is NUll");
  UIManagers::Instance->ShowWindow("", "ShopPanel", std::any(section));
}
}  // namespace

void GemsAddBtn::ShowShop() { open(ShopItemEnum::Gems); }
void GemsAddBtn::ShowTimeSpeed() { open(ShopItemEnum::TimeSpeed); }

void GemsAddBtn::load(const Properties& p) {
  section = p.choice("section", {{"Gems", ShopItemEnum::Gems}, {"TimeSpeed", ShopItemEnum::TimeSpeed}}, section);
}

void GemsAddBtn::start() {
  object().require<Button>().onClick.add([this] { section == ShopItemEnum::TimeSpeed ? ShowTimeSpeed() : ShowShop(); },
                                         this);
}

}  // namespace Lumen
