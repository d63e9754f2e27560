/*
 * Finds sprites in the shared Res store by name or by id, and gives null when the store is not
 * there yet or has no such picture.
 */
#include "hud/windows/bag/item_pictures.hpp"

#include <stdexcept>

#include "core/res/res.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"

namespace Lumen::ItemPictures {

using namespace Engine;

const Sprite* Product(World& world, const Lumen::Product& product) {
  // Icon "box" at level 2 asks for "box_2"; at level 0 or -1 it asks for plain "box".
  const std::string name = product.Level >= 1 ? product.Icon + "_" + std::to_string(product.Level) : product.Icon;
  if (Res::Instance)
    if (const Sprite* sprite = Res::Instance->GetSpriteByName(name, Res::RESTYPE::Products)) return sprite;
  if (product.Group == 1005) return &world.system<SpriteLibrary>().get("ui/icon_capsule");
  return nullptr;
}

const Sprite* Mail(int letterId) {
  return Res::Instance ? Res::Instance->GetSpriteByName(std::to_string(letterId), Res::RESTYPE::Mail) : nullptr;
}

namespace {
const Sprite* byIndex(int id, Res::RESTYPE type) {
  if (!Res::Instance) return nullptr;
  // An id outside the family makes the lookup throw; it becomes null here, so one row without a
  // picture does not stop a whole list.
  try {
    return Res::Instance->GetSpriteByIdx(id, type);
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}
}  // namespace

const Sprite* Spice(int id) { return byIndex(id, Res::RESTYPE::Spices); }
const Sprite* Perfume(int id) { return byIndex(id, Res::RESTYPE::Perfume); }

}  // namespace Lumen::ItemPictures
