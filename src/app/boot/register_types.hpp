#pragma once
// The layout names of the boot's components (the game manager of "Start", the loading scene, the resource holder,
// the main scene's UI root) and of the widgets and dialogs the windows are made of.
namespace Lumen::Engine {
class Layouts;
}

namespace Lumen {
void registerBootTypes(Engine::Layouts& layouts);
}
