#include "floor/speech/dialog_box.hpp"

#include "core/tables/data_manager.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "floor/pickups/ui_placement.hpp"
#include "floor/speech/dialog_manager.hpp"

namespace Lumen {

using namespace Engine;

void DialogBox::load(const Properties& p) {
  offset = p.vec2("offset", offset);
  if (p.has("dialogText")) p.reference("dialogText", [this](Object& o) { dialogText = &o.require<Text>(); });
}

void DialogBox::awake() {
  if (!dialogText) dialogText = object().getInChildren<Text>(true);
}

void DialogBox::InitDialog(Object& target, const std::string& content, float seconds) {
  follow = &target;
  place();
  if (Text* t = dialogText.get())
    t->setText(DataManager::Instance ? DataManager::Instance->GetLanguageTxt(content) : content);
  duration = seconds;
  invoke("close", duration, [this] { close(); });
}

void DialogBox::close() {
  cancelInvoke();
  DialogManager::RemoveDialogBox(*this);
}

void DialogBox::place() {
  if (Object* f = follow.get()) {
    Vec3 at = f->position();
    PlaceUiAt(object(), {at.x + offset.x, at.y + offset.y, at.z});
  }
}

void DialogBox::lateUpdate() { place(); }

}  // namespace Lumen
