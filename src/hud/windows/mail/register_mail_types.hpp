#pragma once
// The mail family's and the wishing pool's components, registered by their layout names.
namespace Lumen::Engine {
class Layouts;
}

namespace Lumen {
void registerMailTypes(Engine::Layouts& layouts);
}
