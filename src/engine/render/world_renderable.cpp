/*
 * Puts a drawable on the world's WorldPass when it is enabled and takes it off when disabled; in a
 * world without that pass, both do nothing.
 */
#include "engine/render/world_renderable.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/world_pass.hpp"

namespace Lumen::Engine {

Vec2 WorldRenderable::sortPoint() const {
  Vec3 p = object().position();
  return {p.x, p.y};
}

void WorldRenderable::onEnable() {
  if (WorldPass* pass = world().findSystem<WorldPass>()) pass->add(*this);
}

void WorldRenderable::onDisable() {
  if (WorldPass* pass = world().findSystem<WorldPass>()) pass->remove(*this);
}

}  // namespace Lumen::Engine
