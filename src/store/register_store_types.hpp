#pragma once
// Makes the shop and the pack windows known to layout files.
namespace Lumen::Engine {
class Layouts;
}

namespace Lumen {
void registerStoreTypes(Engine::Layouts& layouts);
}
