/*
 * Asks the world's input system about the pointer; a world without one answers false.
 */
#include "core/utils/tools.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace Lumen::Tools {

bool IsPointerOverUI(const Engine::World& world) {
  auto* input = world.findSystem<Engine::Input>();
  return input && input->isPointerOverUI();
}

}  // namespace Lumen::Tools
