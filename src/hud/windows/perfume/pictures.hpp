#pragma once
// The picture of a perfume or a spice by its id, as the resource list holds them; null when the list has none for
// that id (a family whose drawings are not in yet shows an empty picture rather than failing the window).
namespace Lumen::Engine {
struct Sprite;
}

namespace Lumen {

const Engine::Sprite* PerfumePicture(int id);
const Engine::Sprite* SpicePicture(int id);

}  // namespace Lumen
