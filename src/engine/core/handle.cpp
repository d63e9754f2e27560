/*
 * Makes the shared cell on first request and empties it when the target dies, leaving it to any
 * remaining handles.
 */
#include "engine/core/handle.hpp"

namespace Lumen::Engine {

Tracked::~Tracked() {
  if (!cell_) return;
  cell_->target = nullptr;
  if (cell_->refs == 0) delete cell_;
}

HandleCell* Tracked::handleCell() const {
  if (!cell_) cell_ = new HandleCell{const_cast<Tracked*>(this), 0};
  return cell_;
}

}  // namespace Lumen::Engine
