/*
 * Looks up perfume and spice sprites through one shared, bounds-checked helper.
 */
#include "hud/windows/perfume/pictures.hpp"

#include "core/res/res.hpp"

namespace Lumen {

namespace {

// The id is a position in the family's list, so id 5 needs at least six entries. Null also comes
// back before Res exists.
const Engine::Sprite* picture(int id, Res::RESTYPE family) {
  const Res* res = Res::Instance;
  if (!res || id < 0) return nullptr;
  const std::vector<std::string>* list = res->family(family);
  if (!list || static_cast<size_t>(id) >= list->size()) return nullptr;
  return res->GetSpriteByIdx(id, family);
}

}  // namespace

const Engine::Sprite* PerfumePicture(int id) { return picture(id, Res::RESTYPE::Perfume); }
const Engine::Sprite* SpicePicture(int id) { return picture(id, Res::RESTYPE::Spices); }

}  // namespace Lumen
