/*
 * Switches a fenced part of the floor between a closed and an open look, following the unlock
 * flags kept by BeanManager. At start an area already unlocked is opened at once; otherwise it is
 * locked and given the `CanUnlock` callback that opens it later. While locked, update keeps the
 * floating label beside the area. A tap opens the unlock window, and the perfume quarter first
 * checks that the yard is open.
 */
#include "floor/yard/area_locks.hpp"

#include "core/utils/tools.hpp"
#include "core/widgets/tips.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "floor/camera/zoom_in_zoom_out.hpp"
#include "floor/pickups/ui_placement.hpp"
#include "floor/yard/yard_windows.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

void FencedArea::load(const Properties& p) {
  auto one = [&](const char* name, Handle<Object>& into) {
    // `into` refers to a member, so the callback may run after `one` has returned, as long as the
    // component lives.
    if (p.has(name)) p.reference(name, [&into](Object& o) { into = &o; });
  };
  one("sp", sp);
  one("fence", fence);
  one("spineDeco", spineDeco);
  one("TipsPanel", TipsPanel);
  // The attribute's name comes from the subclass: Toggle2 for the yard, Toggle3 for the perfume
  // quarter.
  one(toggleName(), Toggle);
  if (p.has("covers")) p.references("covers", [this](Object& o) { covers.emplace_back(&o); });
  if (p.has("FOVController"))
    p.reference("FOVController", [this](Object& o) { FOVController = &o.require<ZoomInZoomOut>(); });
  Vec2 off = p.vec2("offSet", {offSet.x, offSet.y});
  offSet = {off.x, off.y, 0};
}

ZoomInZoomOut* FencedArea::camera() const {
  if (ZoomInZoomOut* c = FOVController.get()) return c;
  return ZoomInZoomOut::Instance;
}

void FencedArea::show(bool closed) {
  for (Handle<Object>* h : {&sp, &fence, &spineDeco, &TipsPanel})
    if (Object* o = h->get()) o->setActive(closed);
  for (auto& c : covers)
    if (Object* o = c.get()) o->setActive(closed);
  // The toggle is the reverse of the other pieces: it shows when the area is open.
  if (Object* t = Toggle.get()) t->setActive(!closed);
  if (auto* box = object().get<BoxCollider>()) box->setEnabled(closed);
}

void FencedArea::bound(bool big) {
  ZoomInZoomOut* c = camera();
  if (!c) return;
  if (big)
    c->SetBigFOV();
  else
    c->SetSmallFOV();
}

void FencedArea::Lock() {
  isLocked = true;
  show(true);
  // With the back yard open the whole map stays reachable, whichever lock starts last.
  bound(BeanManager::Require().GetUnlockTherapeuticCentre());
}

void FencedArea::Unlock() {
  isLocked = false;
  show(false);
  bound(true);
}

void FencedArea::start() {
  if (Opened()) {
    Unlock();
    return;
  }
  Lock();
  // The window may answer after this component is gone; the handle is checked before `this` is
  // used.
  Handle<Component> self(this);
  CanUnlock = [this, self](bool ok) {
    if (ok && self) Unlock();
  };
}

void FencedArea::update() {
  if (!isLocked) return;
  if (Object* label = TipsPanel.get()) {
    Vec3 at = object().position();
    // The label keeps its own depth. With the default offset, an area at (3, 2) puts it at (4, 1).
    Vec3 to{at.x + offSet.x, at.y + offSet.y, label->position().z};
    if (label->get<RectTransform>())
      PlaceUiAt(*label, to);
    else
      label->setPosition(to);
  }
}

bool BackYardLock::Opened() const { return BeanManager::Require().GetUnlockTherapeuticCentre(); }

void BackYardLock::onTapped() {
  if (Opened() || Tools::IsPointerOverUI(world())) return;
  Log::info("mousedown on backyardlock");
  OpenYardWindow("NewFuncPanel", static_cast<AreaLock*>(this));
}

bool XiangShuiLock::Opened() const { return BeanManager::Require().GetUnlockPerfumeResearchCentre(); }

void XiangShuiLock::onTapped() {
  if (Opened() || Tools::IsPointerOverUI(world())) return;
  if (!BeanManager::Require().GetUnlockTherapeuticCentre()) {
    Tips::ShowTips("key_unlocktupfa");
    return;
  }
  OpenYardWindow("NewFuncPanel_2", static_cast<AreaLock*>(this));
}

}  // namespace Lumen
