#pragma once
// Finds the game's assets wherever it is started from: beside an installed binary, or in the source tree.
#include <filesystem>
#include <vector>

#include "engine/render/sprite_library.hpp"

namespace Lumen {

// The assets folder; throws std::runtime_error naming the places searched when there is none.
std::filesystem::path findAssets();

// The sprites a scene's layout names (an attribute whose value is a drawing of `sprites`, with the level and colour
// slots written beside a `sprite`), once each, in the order written; with `prefabs`, those of every prefab after.
std::vector<Engine::SpriteKey> spritesInLayouts(const std::filesystem::path& layouts, const std::string& scene,
                                                bool prefabs, const Engine::SpriteLibrary& sprites);

}  // namespace Lumen
