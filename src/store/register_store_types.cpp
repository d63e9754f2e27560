#include "store/register_store_types.hpp"

#include "engine/core/layout.hpp"

namespace Lumen {

void registerStoreTypes(Engine::Layouts& layouts) {
  // One line a component, grouped by window.
  (void)layouts;
}

}  // namespace Lumen
