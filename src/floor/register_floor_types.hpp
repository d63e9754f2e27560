#pragma once
// Makes the floor's components known to layout files.
namespace Lumen::Engine {
class Layouts;
}

namespace Lumen {
void registerFloorTypes(Engine::Layouts& layouts);
}
