#include "floor/speech/dialog_box.hpp"

#include <algorithm>
#include <cmath>

#include "core/tables/data_manager.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/world_pass.hpp"
#include "engine/text/text_engine.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "floor/pickups/ui_placement.hpp"
#include "floor/speech/dialog_manager.hpp"

namespace Lumen {

using namespace Engine;

void DialogBox::load(const Properties& p) {
  offset = p.vec2("offset", offset);
  std::string clear = p.text("clearOf");
  for (size_t at = 0; at < clear.size();) {
    size_t cut = std::min(clear.find(',', at), clear.size());
    if (cut > at) clearOf.push_back(clear.substr(at, cut - at));
    at = cut + 1;
  }
  if (p.has("dialogText")) p.reference("dialogText", [this](Object& o) { dialogText = &o.require<Text>(); });
}

void DialogBox::awake() {
  if (!dialogText) dialogText = object().getInChildren<Text>(true);
  tail_ = object().find("Tail");
}

void DialogBox::InitDialog(Object& target, const std::string& content, float seconds) {
  follow = &target;
  columns_.clear();
  for (const std::string& name : clearOf)
    for (Object* root : world().roots())
      if (Object* column = root->name() == name ? root : root->findDeep(name)) {
        columns_.emplace_back(column);
        break;
      }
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
  // Beside the columns of buttons over the floor it stays clear of them too, as far as its tail still reaches the
  // head.
  float slide = 0;
  auto* pass = world().findSystem<WorldPass>();
  auto* rect = object().get<RectTransform>();
  if (pass && rect) {
    const View& view = pass->view();
    const Vec2 feet = view.toScreen({foot.x, foot.y});
    const float head = feet.x;
    const float perPixel = object().lossyScale().x * view.pixelsPerUnit;
    const float half = rect->rect().w * 0.5f * perPixel;
    const float edge = kEdgeMargin * view.screenSize.x / 1080.f;
    if (head >= 0 && head <= view.screenSize.x && 2 * (half + edge) < view.screenSize.x) {
      if (head - half < edge) slide = edge - (head - half);
      if (head + half > view.screenSize.x - edge) slide = view.screenSize.x - edge - (head + half);
      const float top = feet.y - rect->rect().h * object().lossyScale().y * view.pixelsPerUnit;
      const auto [left, right] = clearRoom(top, feet.y, view.screenSize.x, edge);
      if (right - left >= 2 * half) {
        const float reach = std::max(std::abs(slide), std::max(0.f, rect->rect().w * 0.5f - kTailRoom) * perPixel);
        float clear = slide;
        if (head + clear - half < left) clear = left - (head - half);
        if (head + clear + half > right) clear = right - (head + half);
        slide = std::clamp(clear, -reach, reach);
      }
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

std::pair<float, float> DialogBox::clearRoom(float top, float bottom, float screenWidth, float edge) const {
  float left = edge, right = screenWidth - edge;
  for (const Handle<Object>& held : columns_) {
    Object* column = held.get();
    if (!column || !column->activeInHierarchy()) continue;
    // The column's own rectangle runs the height of the screen; what covers the floor is its visible buttons.
    Rect covered{};
    bool any = false;
    std::vector<Object*> open{column};
    while (!open.empty()) {
      Object* o = open.back();
      open.pop_back();
      for (Object* child : o->children())
        if (child->activeInHierarchy()) open.push_back(child);
      if (o == column || !o->get<Graphic>()) continue;
      const Rect r = RectTransform::of(*o).screenRect();
      if (!any) covered = r;
      const float l = std::min(covered.x, r.x), t = std::min(covered.y, r.y);
      covered = {l, t, std::max(covered.x + covered.w, r.x + r.w) - l, std::max(covered.y + covered.h, r.y + r.h) - t};
      any = true;
    }
    if (!any || covered.y > bottom || covered.y + covered.h < top) continue;
    if (covered.x + covered.w * 0.5f < screenWidth * 0.5f)
      left = std::max(left, covered.x + covered.w + edge);
    else
      right = std::min(right, covered.x - edge);
  }
  return {left, right};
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
