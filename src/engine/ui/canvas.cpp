/*
 * Registers canvases with the UI system and answers questions about the object tree: which canvas
 * is outermost, whether the groups allow interaction, where the safe area lies and whether a press
 * falls through a hole. The tree questions are answered by walking up the parents on each call,
 * with nothing cached, so moved objects and toggled components count at once.
 */
#include "engine/ui/canvas.hpp"

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/ui_system.hpp"

namespace Lumen::Engine {

bool Canvas::isRoot() const {
  // Disabled canvases are passed over, so a canvas whose canvas ancestors are all disabled counts
  // as a root.
  for (Object* p = object().parent(); p; p = p->parent())
    if (auto* c = p->get<Canvas>(); c && c->enabled()) return false;
  return true;
}

int Canvas::passOrder() const {
  return (mode == CanvasMode::World ? PassOrder::WorldOverlay : PassOrder::Screen) + sortOrder;
}

void Canvas::awake() { RectTransform::of(object()); }

void Canvas::onEnable() { world().system<UiSystem>().addCanvas(*this); }

void Canvas::onDisable() {
  // Unlike onEnable, this accepts a world that has no UI system and then does nothing.
  if (auto* ui = world().findSystem<UiSystem>()) ui->removeCanvas(*this);
}

void Canvas::load(const Properties& p) {
  mode = p.choice("mode", {{"screen", CanvasMode::Screen}, {"world", CanvasMode::World}}, mode);
  sortOrder = p.integer("sortOrder", sortOrder);
  overrideSorting = p.flag("overrideSorting", overrideSorting);
  referenceResolution = p.vec2("referenceResolution", referenceResolution);
  match = p.number("match", match);
  expand = p.flag("expand", expand);
}

void CanvasGroup::load(const Properties& p) {
  alpha = p.number("alpha", alpha);
  interactable = p.flag("interactable", interactable);
  blocksRaycasts = p.flag("blocksRaycasts", blocksRaycasts);
  ignoreParentGroups = p.flag("ignoreParentGroups", ignoreParentGroups);
}

bool groupsAllowInteraction(const Object& object) {
  for (const Object* o = &object; o; o = o->parent())
    if (auto* g = o->get<CanvasGroup>(); g && g->enabled()) {
      // A group's own switch is tested before ignoreParentGroups ends the walk, so a group that
      // ignores its parents can still block its subtree.
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) return true;
    }
  return true;
}

void SafeArea::apply(RectTransform& self) {
  UiSystem& ui = world().system<UiSystem>();
  Vec2 screen = ui.screenSize();
  Rect safe = ui.safeArea();
  if (screen.x <= 0 || screen.y <= 0) return;
  // Screen rows run downwards, anchors upwards.
  self.anchorMin = {safe.x / screen.x, 1 - (safe.y + safe.h) / screen.y};
  // On a 1000 by 2000 screen with a safe area from y 100, 1800 high, the anchors run from 1 -
  // 1900/2000 = 0.05 to 1 - 100/2000 = 0.95.
  self.anchorMax = {(safe.x + safe.w) / screen.x, 1 - safe.y / screen.y};
  self.anchoredPosition = {0, 0};
  self.sizeDelta = {0, 0};
}

bool TapFilter::isRaycastLocationValid(Vec2 screen) const {
  Object* t = target.get();
  // A missing or inactive target leaves no hole, so the whole mask takes presses.
  if (!t || !t->activeInHierarchy()) return true;
  auto* r = t->get<RectTransform>();
  return !(r && r->containsScreenPoint(screen));
}

void TapFilter::load(const Properties& p) {
  if (p.has("target")) p.reference("target", [this](Object& o) { target = Handle<Object>(&o); });
}

}  // namespace Lumen::Engine
