/*
 * Locates the assets folder and lists the drawings that a scene's layouts refer to. The search
 * gathers candidate folders in order of preference and takes the first one holding a `layouts`
 * directory. The listing parses the scene's XML and, on request, the prefabs', walks each element
 * tree and asks the sprite library which attribute values are drawings.
 */
#include "app/assets.hpp"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <pugixml.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace Lumen {

std::filesystem::path findAssets() {
  namespace fs = std::filesystem;
  std::vector<fs::path> tried;
  // An empty variable counts as unset. A set one is tried first, but the other places still follow
  // if it holds no layouts.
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
  // Errors land in `ec` instead of being thrown, so an unreadable candidate just counts as not
  // found.
  for (const auto& p : tried)
    if (fs::is_directory(p / "layouts", ec)) return fs::weakly_canonical(p, ec);
  std::string list;
  for (const auto& p : tried) list += "\n  " + p.string();
  throw std::runtime_error("the game's assets were not found; looked in:" + list);
}

std::vector<Engine::SpriteKey> spritesInLayouts(const std::filesystem::path& layouts, const std::string& scene,
                                                bool withPrefabs, const Engine::SpriteLibrary& sprites) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files = {layouts / "scenes" / (scene + ".xml")};
  std::vector<fs::path> prefabs;
  std::error_code ec;
  if (withPrefabs)
    for (auto it = fs::recursive_directory_iterator(layouts / "Prefabs", ec); !ec && it != fs::end(it);
         it.increment(ec))
      if (it->path().extension() == ".xml") prefabs.push_back(it->path());
  // Directory iteration has no fixed order; sorting makes the resulting key order repeatable.
  std::sort(prefabs.begin(), prefabs.end());
  files.insert(files.end(), prefabs.begin(), prefabs.end());

  std::vector<Engine::SpriteKey> keys;
  std::set<std::string> seen, missing;
  auto named = [&](const std::string& v) {
    // Cheap filter before the library is asked: "playground/floor" passes, while a value without a
    // slash or with a capital or a dot does not.
    if (v.find('/') == std::string::npos || v.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_/") != v.npos)
      return false;
    if (missing.count(v)) return false;
    if (sprites.exists(v)) return true;
    missing.insert(v);
    return false;
  };
  std::function<void(const pugi::xml_node&)> walk = [&](const pugi::xml_node& n) {
    for (const pugi::xml_attribute& a : n.attributes()) {
      std::string v = a.value();
      if (!named(v)) continue;
      Engine::SpriteKey key{v};
      if (std::string(a.name()) == "sprite") {
        key.level = n.attribute("level").as_int(-1);
        try {
          if (n.attribute("colors")) key.colors = Engine::parseColorSlots(n.attribute("colors").value());
        } catch (const std::invalid_argument&) {
          // Skips this attribute only; the element's other attributes and its children are still
          // walked.
          continue;  // the layout reports it when it is built
        }
      }
      // Level and colours are part of the identity: "a/b" at level 2 without colours gives
      // "a/b|2|", distinct from "a/b|-1|" where no level is written.
      std::string text = v + "|" + std::to_string(key.level) + "|" + n.attribute("colors").value();
      if (seen.insert(text).second) keys.push_back(std::move(key));
    }
    for (const pugi::xml_node& c : n.children()) walk(c);
  };
  for (const fs::path& f : files) {
    pugi::xml_document doc;
    // A file that fails to load adds no keys, and the walk goes on with the next.
    if (doc.load_file(f.c_str())) walk(doc);
  }
  return keys;
}

}  // namespace Lumen
