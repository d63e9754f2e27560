#pragma once
// The skeleton service of a world: loads each rig file once and shares it ("people/person" is
// skeletons/people/person.xml), knows where attachment sprites come from, and advances every enabled skeleton's
// animation by the world's scaled delta after the frame's updates.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"

namespace Lumen::Engine {

class Skeleton;
struct Sprite;

// Finds an attachment's sprite (its drawing with the figure's colour slots filled) in the sprite library; nullptr
// when there is none.
using SpriteSource = std::function<const Sprite*(const SpriteKey& key)>;

// A sprite source over a sprite library (or anything with `const Sprite& get(const SpriteKey&)`); it is a template
// so that this folder does not depend on the library's code.
template <class Library>
SpriteSource spritesFrom(Library& library) {
  return [&library](const SpriteKey& key) -> const Sprite* { return &library.get(key); };
}

class Skeletons : public System {
 public:
  Skeletons(World& world, std::filesystem::path directory, SpriteSource sprites = {});

  // The shared data of a rig; a missing file is a NotFoundError, a malformed one a FileFormatError.
  std::shared_ptr<const SkeletonData> get(const std::string& name);
  // Adds data made elsewhere (tests, generated rigs) under a name.
  void put(const std::string& name, std::shared_ptr<const SkeletonData> data);

  // Where skeletons without their own source find sprites.
  void setSpriteSource(SpriteSource sprites) { sprites_ = std::move(sprites); }
  const SpriteSource& spriteSource() const { return sprites_; }

  const std::filesystem::path& directory() const { return dir_; }
  World& world() const { return world_; }
  size_t liveCount() const;

  void afterUpdate() override;

  // Called by Skeleton while it is enabled.
  void add(Skeleton& skeleton);
  void remove(Skeleton& skeleton);

 private:
  World& world_;
  std::filesystem::path dir_;
  SpriteSource sprites_;
  std::map<std::string, std::shared_ptr<const SkeletonData>> cache_;
  std::vector<Skeleton*> live_;
  bool dirty_ = false;
};

}  // namespace Lumen::Engine
