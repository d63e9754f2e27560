#include "hud/windows/adorn/adorn_icon.hpp"

#include <set>
#include <string>

#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// The drawings already reported missing in this world, so that a list of forty items logs each once.
class AdornIconMisses final : public System {
 public:
  std::set<std::string> names;
};

}  // namespace

const Sprite* AdornSprite(World& world, const AdornIconKey& key) {
  auto* sprites = world.findSystem<SpriteLibrary>();
  if (!sprites || key.name.empty()) return nullptr;  // a row without a picture shows none
  std::string name = key.name;
  constexpr std::string_view english = "_en";
  if (name.ends_with(english) && !sprites->exists(name)) name.resize(name.size() - english.size());
  try {
    return &sprites->get(SpriteKey{name, key.stage, {}, false});
  } catch (const NotFoundError& e) {
    auto* misses = world.findSystem<AdornIconMisses>();
    if (!misses) misses = &world.addSystem<AdornIconMisses>();
    if (misses->names.insert(name).second) Log::warning("building picture {} is not drawn yet: {}", name, e.what());
    return nullptr;
  }
}

}  // namespace Lumen
