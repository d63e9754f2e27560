/*
 * Records the target scene's name at once and queues the change to the loading scene.
 */
#include "core/scenes/scenes_manager.hpp"

#include "core/scenes/scene_name.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/world.hpp"

namespace Lumen {

ScenesManager* ScenesManager::Instance = nullptr;

ScenesManager::ScenesManager(Engine::World& world) : world_(world) { Instance = this; }

ScenesManager::~ScenesManager() {
  if (Instance == this) Instance = nullptr;
}

void ScenesManager::LoadScene(const std::string& name) {
  currentScene_ = name;
  // The queued work captures the world rather than this manager, so it does not depend on the
  // manager's lifetime.
  Engine::World* world = &world_;
  world_.post([world] {
    if (auto* scenes = world->findSystem<Engine::Scenes>()) scenes->load(std::string(nameOf(SceneName::Loading)));
  });
}

}  // namespace Lumen
