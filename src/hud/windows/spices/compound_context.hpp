#pragma once
// One planting or mixing slot, shared by the spice garden and perfume compounding: the slot's pictures and whether
// a spice counts as placed in it. The garden uses the lock, the mask and the yield count; compounding uses `hold`
// for a slot taken by a greyed stand-in of a spice the player lacks.
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Image;
class Object;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

struct Spices;

struct CompoundContext {
  Engine::Handle<Engine::Image> plus;        // the sign of an empty slot
  Engine::Handle<Engine::Image> lockIcon;    // the sign of a slot not open at this garden level
  Engine::Handle<Engine::Image> spicesIcon;  // the placed spice's picture
  bool empty = true;                         // no spice counts as placed (a greyed stand-in counts as empty)
  bool hold = false;                         // compounding: the slot is taken, possibly by a greyed stand-in
  bool locked = false;
  const Spices* spices = nullptr;
  Engine::Handle<Engine::Object> mask;  // the cover over a growing slot
  Engine::Handle<Engine::Text> tNum;    // "x" and the yield, shown when ripe
};

}  // namespace Lumen
