/*
 * Pins a pointer picture to a target object. Init() picks picture, parent and offset, and Place()
 * copies the target's position at once and again on each lateUpdate().
 */
#include "hud/game_object_follower.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "floor/game_context.hpp"

namespace Lumen {

using namespace Engine;

void GameObjectFollower::awake() {
  // Pictures set beforehand win over the children looked up by name.
  if (!fingers.empty()) return;
  for (const char* name : {"Normal", "Down", "Bang"}) fingers.emplace_back(object().find(name));
}

void GameObjectFollower::Init(Object* target, Vec2 _offset, FingerStyle fingerStyle) {
  for (auto& f : fingers)
    if (f) f->setActive(false);
  if (GameContext* ctx = GameContext::ctx; ctx && ctx->sceneUIPanel) {
    object().setParent(ctx->sceneUIPanel.get());
    object().setAsLastSibling();
  }
  object().setLocalScale(1.f);
  followTran = Handle<Object>(target);
  offset = _offset;
  auto style = static_cast<size_t>(fingerStyle);
  if (style < fingers.size() && fingers[style]) fingers[style]->setActive(true);
  // Down and Bang replace the caller's offset with fixed heights; other styles keep it.
  if (fingerStyle == FingerStyle::Down) offset = {0, 1.8f};
  if (fingerStyle == FingerStyle::Bang) offset = {0, 2.f};
  Place();
}

void GameObjectFollower::Place() {
  Object* t = followTran.get();
  // With the target gone, the finger stays where it was.
  if (!t) return;
  Vec3 p = t->position();
  object().setPosition({p.x + offset.x, p.y + offset.y, p.z});
}

void GameObjectFollower::onPointerDown(PointerData&) {
  if (PointerDownAction) PointerDownAction();
}

}  // namespace Lumen
