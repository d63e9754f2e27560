#pragma once
// The perfume quarter's windows: compounding, the handbook and the auction picker.
namespace Lumen::Engine {
class Layouts;
}

namespace Lumen {

void registerPerfumeWindowTypes(Engine::Layouts& layouts);

}  // namespace Lumen
