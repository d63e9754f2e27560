/*
 * Keeps the single game manager reachable through Instance, reads its hair paths from the
 * properties and applies the debug switch. SharedRandom goes through the same Instance, so it
 * works only between awake and onDestroy.
 */
#include "core/game_manager.hpp"

#include <sstream>
#include <stdexcept>

#include "core/utils/collection_extensions.hpp"
#include "core/utils/game_services.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace Lumen {

GameManager* GameManager::Instance = nullptr;

void GameManager::awake() {
  if (Instance && Instance != this) Engine::Log::error("a second GameManager was created");
  Instance = this;
}

void GameManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void GameManager::load(const Engine::Properties& p) {
  std::istringstream in(p.text("hair"));
  // Paths are split at whitespace, so a path cannot contain a space; "a b" adds two entries and an
  // empty text none.
  for (std::string path; in >> path;) Hair.push_back(path);
}

Engine::Object* GameManager::console() const { return object().find(kConsoleName); }

void GameManager::OnDebug(const std::string& text) {
  std::string lower;
  // Only A to Z are lowered, so "TRUE" is accepted, while " true" with its space is refused below
  // before any state changes.
  for (char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (lower != "true" && lower != "false")
    throw std::invalid_argument("String '" + text + "' was not recognized as a valid Boolean.");
  IsDebug = lower == "true";
  // The console object may not be there; the switch is stored either way.
  if (Engine::Object* c = console()) c->setActive(IsDebug);
  Engine::Log::info("应用debug设置{}", IsDebug ? "True" : "False");
}

Engine::Random& SharedRandom() {
  if (!GameManager::Instance) throw Engine::NullReferenceError("no game runs: there is no random generator");
  return GameManager::Instance->world().system<GameServices>().random;
}

}  // namespace Lumen
