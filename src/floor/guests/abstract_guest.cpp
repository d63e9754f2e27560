#include "floor/guests/abstract_guest.hpp"

#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "floor/game_context.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

void GameObjectFollower::Init(Object& follow, Vec2 at, FingerStyle s) {
  target = &follow;
  offset = at;
  style = s;
  lateUpdate();
}

void GameObjectFollower::onPointerDown(PointerData&) {
  if (auto fn = onDown) world().guarded(&object(), "finger", fn);
}

void GameObjectFollower::lateUpdate() {
  Object* t = target.get();
  if (!t) return;
  Vec3 p = t->position();
  object().setPosition({p.x + offset.x, p.y + offset.y, object().position().z});
}

void AbstractGuest::load(const Properties& p) { groupId = p.integer("groupId", groupId); }

void AbstractGuest::IsExposed(bool value) {
  isExposed = value;
  BeanManager* store = BeanManager::Instance;
  if (store && !store->GetCustomerAttended(groupId))
    store->SetCustomerBeanProp(groupId, [](CustomerBean& c) { c.attended = true; });
}

void AbstractGuest::ShowFingerTip(FingerStyle fingerStyle, std::function<void()> handler) {
  if (GameObjectFollower* f = finger.get(); f && f->object().activeSelf()) return;
  if (!finger) {
    const TouristsManager* manager = TouristsManager::Instance;
    std::string layout = manager ? manager->fingerprefab : "Prefabs/Floor/Guests/Finger";
    GameContext* ctx = GameContext::ctx;
    Object* parent = ctx && ctx->sceneUIPanel ? ctx->sceneUIPanel.get() : nullptr;
    finger = &world().system<Layouts>().instantiate(layout, parent).require<GameObjectFollower>();
  }
  GameObjectFollower& f = *finger;
  f.object().setActive(true);
  f.Init(object(), {0, 0}, fingerStyle);
  f.onDown = std::move(handler);
}

void AbstractGuest::HideFingerTip() {
  // The handler may be the caller: it goes with the object at the end of the frame.
  if (GameObjectFollower* f = finger.get()) f->object().destroy();
  finger.reset();
}

void AbstractGuest::onDestroy() { HideFingerTip(); }

}  // namespace Lumen
