/*
 * Ties each drawing component's class to the element name that layouts use for it. The names equal
 * the class names, except that SpriteRenderer is written as "Sprite".
 */
#include "engine/render/render_types.hpp"

#include "engine/core/layout.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_pass.hpp"

namespace Lumen::Engine {

void registerRenderTypes(Layouts& layouts) {
  layouts.registerType<SpriteRenderer>("Sprite");
  layouts.registerType<SortingGroup>("SortingGroup");
  layouts.registerType<SpriteMask>("SpriteMask");
  layouts.registerType<Camera>("Camera");
  layouts.registerType<VirtualCamera>("VirtualCamera");
  layouts.registerType<CameraBounds>("CameraBounds");
}

}  // namespace Lumen::Engine
