#include "core/game_manager.hpp"

#include "engine/core/log.hpp"

namespace Lumen {

GameManager* GameManager::Instance = nullptr;

void GameManager::awake() {
  if (Instance && Instance != this) Engine::Log::error("a second GameManager was created");
  Instance = this;
}

void GameManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace Lumen
