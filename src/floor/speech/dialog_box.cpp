#include "floor/speech/dialog_box.hpp"

#include <algorithm>
#include <cmath>

#include "core/tables/data_manager.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/world_pass.hpp"
#include "engine/text/text_engine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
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
  tail_ = object().find("Tail");
}

void DialogBox::InitDialog(Object& target, const std::string& content, float seconds) {
  follow = &target;
  place();
  if (Text* t = dialogText.get())
    t->setText(DataManager::Instance ? DataManager::Instance->GetLanguageTxt(content) : content);
  fitText();
  duration = seconds;
  invoke("close", duration, [this] { close(); });
}

void DialogBox::close() {
  cancelInvoke();
  DialogManager::RemoveDialogBox(*this);
}

void DialogBox::place() {
  Object* f = follow.get();
  if (!f) return;
  Vec3 at = f->position();
  Vec3 foot{at.x + offset.x, at.y + offset.y, at.z};
  // A speaker near the edge of the screen keeps the whole bubble in view: it slides inwards and its tail stays
  // over the head. One who is off the screen takes the bubble along.
  float slide = 0;
  auto* pass = world().findSystem<WorldPass>();
  auto* rect = object().get<RectTransform>();
  if (pass && rect) {
    const View& view = pass->view();
    float head = view.toScreen({foot.x, foot.y}).x;
    float half = rect->rect().w * 0.5f * object().lossyScale().x * view.pixelsPerUnit;
    float edge = kEdgeMargin * view.screenSize.x / 1080.f;
    if (head >= 0 && head <= view.screenSize.x && 2 * (half + edge) < view.screenSize.x) {
      if (head - half < edge) slide = edge - (head - half);
      if (head + half > view.screenSize.x - edge) slide = view.screenSize.x - edge - (head + half);
    }
    slide /= view.pixelsPerUnit;
  }
  PlaceUiAt(object(), {foot.x + slide, foot.y, foot.z});
  if (Object* tail = tail_.get()) {
    float scale = object().lossyScale().x;
    float shift = scale > 0 ? -slide / scale : 0;
    float room = rect ? std::max(0.f, rect->rect().w * 0.5f - kTailRoom) : 0;
    RectTransform::of(*tail).anchoredPosition.x = std::clamp(shift, -room, room);
  }
}

void DialogBox::fitText() {
  Text* text = dialogText.get();
  auto* rect = object().get<RectTransform>();
  auto* ui = world().findSystem<UiSystem>();
  if (!text || !rect || !ui || !world().findSystem<TextEngine>()) return;
  const RectTransform& box = RectTransform::of(text->object());
  const float span = box.anchorMax.y - box.anchorMin.y;
  if (&box == rect || span <= 0) return;
  if (designHeight_ < 0) designHeight_ = rect->sizeDelta.y;
  // A bubble just taken from the pool may not have been laid out yet: its text's width decides the lines.
  rect->sizeDelta.y = designHeight_;
  ui->rebuild(*rect);
  // The text box is `span` of the bubble's height plus its own size delta: the height whose box holds every line.
  const float needed = (text->preferredSize().y - box.sizeDelta.y) / span;
  rect->sizeDelta.y = std::max(designHeight_, std::ceil(needed));
}

void DialogBox::lateUpdate() { place(); }

}  // namespace Lumen
