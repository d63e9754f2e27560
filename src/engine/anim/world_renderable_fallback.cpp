// Skeletons derive from WorldRenderable, whose definitions come with the world pass. Where a build has no world
// pass yet, these stand in so that skeletons link and can still be drawn by hand; with the pass present this file
// compiles to nothing.
#if !__has_include("engine/render/world_pass.hpp")
#include "engine/core/object.hpp"
#include "engine/render/world_renderable.hpp"

namespace Lumen::Engine {

Vec2 WorldRenderable::sortPoint() const {
  Vec3 p = object().position();
  return {p.x, p.y};
}

void WorldRenderable::onEnable() {}
void WorldRenderable::onDisable() {}

}  // namespace Lumen::Engine
#endif
