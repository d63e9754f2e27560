#include "app/assets.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace Lumen {

std::filesystem::path findAssets() {
  namespace fs = std::filesystem;
  std::vector<fs::path> tried;
  if (const char* env = std::getenv("LUMEN_ASSETS"); env && *env) tried.emplace_back(env);
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path bin = exe.parent_path();
    tried.push_back(bin / "../share/lumen-salon/assets");  // installed under a prefix
    tried.push_back(bin / "../../assets");                 // build/bin inside the source tree
  }
#ifdef LUMEN_SOURCE_DIR
  tried.push_back(fs::path(LUMEN_SOURCE_DIR) / "assets");
#endif
  for (const auto& p : tried)
    if (fs::is_directory(p / "layouts", ec)) return fs::weakly_canonical(p, ec);
  std::string list;
  for (const auto& p : tried) list += "\n  " + p.string();
  throw std::runtime_error("the game's assets were not found; looked in:" + list);
}

}  // namespace Lumen
