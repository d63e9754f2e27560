#pragma once
// Makes the salon management windows (buildings, hairstyles, customers) known to layout files.
namespace Lumen::Engine {
class Layouts;
}

namespace Lumen {
void registerHudWindowTypes(Engine::Layouts& layouts);
}
