#pragma once
// The layout names of the boot's components: the game manager of "Start", the loading scene, the resource holder
// and the main scene's UI root.
namespace Lumen::Engine {
class Layouts;
}

namespace Lumen {
void registerBootTypes(Engine::Layouts& layouts);
}
