#pragma once
// Scene switching: every switch goes through the loading scene, which shows the count while the target loads.
//
//   ScenesManager::Instance->LoadScene("Main");  // records "Main", then the loading scene takes over
#include <string>

namespace Lumen::Engine {
class World;
}

namespace Lumen {

class ScenesManager {
 public:
  // Sets Instance; destroying the manager clears it.
  explicit ScenesManager(Engine::World& world);
  ~ScenesManager();
  ScenesManager(const ScenesManager&) = delete;
  ScenesManager& operator=(const ScenesManager&) = delete;

  static ScenesManager* Instance;

  // Records the target and replaces the open scenes with "Loading" (objects kept across scenes stay). The switch
  // happens before the next frame's updates, so a caller inside a scene's start-up never sees its own scene torn
  // down under it.
  void LoadScene(const std::string& name);
  // The scene the loading scene loads next; empty until the first switch.
  const std::string& CurrentScene() const { return currentScene_; }

 private:
  Engine::World& world_;
  std::string currentScene_;
};

}  // namespace Lumen
