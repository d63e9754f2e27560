#pragma once
// The hairstyle catalogue, its rows, the detail window and the custom-order explanation sheet, made known to layout
// files.
namespace Lumen::Engine {
class Layouts;
}

namespace Lumen {
void registerHairWindowTypes(Engine::Layouts& layouts);
}
