#pragma once
// Makes the widgets known to layout files under their class names.
namespace Lumen::Engine {
class Layouts;
}

namespace Lumen {
void registerWidgetTypes(Engine::Layouts& layouts);
}
