#pragma once
// Registers the components of the staff windows (the list, its items and the detail window) with the layouts.
namespace Lumen::Engine {
class Layouts;
}

namespace Lumen {
void registerStaffWindowTypes(Engine::Layouts& layouts);
}
