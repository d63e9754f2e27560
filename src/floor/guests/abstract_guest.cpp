/*
 * Keeps the seen mark and the pointing finger of a guest. The finger is a separate object built
 * from a layout on first use, and the handle decides between reusing it and building another.
 */
#include "floor/guests/abstract_guest.hpp"

#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "floor/game_context.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

void AbstractGuest::load(const Properties& p) { groupId = p.integer("groupId", groupId); }

void AbstractGuest::IsExposed(bool value) {
  isExposed = value;
  BeanManager* store = BeanManager::Instance;
  // The record is written only while the kind is not yet attended, whatever value was passed.
  if (store && !store->GetCustomerAttended(groupId))
    store->SetCustomerBeanProp(groupId, [](CustomerBean& c) { c.attended = true; });
}

void AbstractGuest::ShowFingerTip(FingerStyle fingerStyle, std::function<void()> handler) {
  if (Object* f = finger.get(); f && f->activeSelf()) return;
  // A finger that exists but is inactive is used again with the new style and handler.
  if (!finger) {
    const TouristsManager* manager = TouristsManager::Instance;
    std::string layout = manager ? manager->fingerprefab : TouristsManager::kFingerPrefab;
    GameContext* ctx = GameContext::ctx;
    Object* parent = ctx && ctx->sceneUIPanel ? ctx->sceneUIPanel.get() : nullptr;
    finger = &world().system<Layouts>().instantiate(layout, parent);
  }
  FingerFollower* f = finger->get<FingerFollower>();
  if (!f) throw NotFoundError(finger->path() + " has no finger to point with");
  finger->setActive(true);
  f->Init(&object(), {0, 0}, fingerStyle);
  f->PointerDownAction = std::move(handler);
}

void AbstractGuest::HideFingerTip() {
  // The handler may be the caller: it goes with the object at the end of the frame.
  if (Object* f = finger.get()) f->destroy();
  // The destroyed object lasts until the frame ends; clearing the handle makes a ShowFingerTip in
  // the same frame build a new one.
  finger.reset();
}

void AbstractGuest::onDestroy() { HideFingerTip(); }

}  // namespace Lumen
