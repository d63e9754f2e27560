#pragma once
// Finds the game's assets wherever it is started from: beside an installed binary, or in the source tree.
#include <filesystem>

namespace Lumen {

// The assets folder; throws std::runtime_error naming the places searched when there is none.
std::filesystem::path findAssets();

}  // namespace Lumen
