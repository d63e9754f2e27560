#pragma once
// The bag family's components, registered by their layout names.
namespace Lumen::Engine {
class Layouts;
}

namespace Lumen {
void registerBagTypes(Engine::Layouts& layouts);
}
