/*
 * Binds the sheet's close button to HideSelf() and hides the sheet from start(); a button that the
 * layout's "close" property has already bound is kept, otherwise the child "Close" is used.
 */
#include "hud/windows/hair/hair_about_panel.hpp"

#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"

namespace Lumen {

using namespace Engine;

void HairAboutPanel::load(const Properties& p) {
  if (p.has("close")) p.reference("close", [this](Object& o) { Close = Handle<Button>(&o.require<Button>()); });
}

void HairAboutPanel::start() {
  if (!Close) Close = Handle<Button>(&object().child("Close").require<Button>());
  Close->onClick.add([this] { HideSelf(); }, this);
  HideSelf();
}

void HairAboutPanel::HideSelf() { object().setActive(false); }

}  // namespace Lumen
