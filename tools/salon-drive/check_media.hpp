#pragma once
// The half of the content check that looks past the tables: sounds against the clips of the resource list, named
// resources and sprite families against the drawings under art/, and every text key, drawing, template and
// skeleton that the layouts name.
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "check_assets.hpp"

namespace Lumen {
class DataManager;
}

namespace Lumen::Drive {

// Appends a problem for each broken reference; the sprite families it could not check yet (their art folder does
// not exist) go to `unchecked`.
void checkMedia(const DataManager& data, const std::filesystem::path& assets,
                const std::unordered_set<std::string>& languageKeys, std::vector<AssetProblem>& problems,
                std::vector<std::string>& unchecked);

}  // namespace Lumen::Drive
