#pragma once
// The draw order the collider system uses to pick the front collider: the highest sorting layer and order among
// the object's enabled WorldRenderables. Kept apart from colliders.hpp so that only the code that wires the
// systems together depends on the drawing components.
#include <optional>

#include "engine/core/object.hpp"
#include "engine/physics/colliders.hpp"
#include "engine/render/world_renderable.hpp"

namespace Lumen::Engine {

inline std::optional<DrawOrder> renderableDrawOrder(const Object& object) {
  std::optional<DrawOrder> best;
  for (auto& c : object.components())
    if (auto* r = dynamic_cast<const WorldRenderable*>(c.get()); r && r->enabled()) {
      DrawOrder d{r->sortingLayer, r->sortingOrder};
      if (!best || *best < d) best = d;
    }
  return best;
}

}  // namespace Lumen::Engine
