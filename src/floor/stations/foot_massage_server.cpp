/*
 * Supplies what the base station runs for a customer: one callback shows the progress bar and
 * plays his animation, the other sends him walking again, and both do nothing once he is gone.
 */
#include "floor/stations/foot_massage_server.hpp"

#include "engine/core/object.hpp"
#include "floor/guests/tourist.hpp"

namespace Lumen {

using namespace Engine;

void zuliaoServer::SetLevel(Service& service, int level) {
  BeautyStation::SetLevel(service, level);
  ShowWorkerByFirstService();
}

BeautyStation::Callback zuliaoServer::WorkOf(Service&, Tourist& guest) {
  Handle<zuliaoServer> self(this);
  Handle<Tourist> g(&guest);
  return [self, g] {
    if (!self || !g) return;
    self->ShowProgress(g->object(), kDuration);
    g->PlayZuliao();
  };
}

BeautyStation::Callback zuliaoServer::FinishOf(Service&, Tourist& guest) {
  Handle<Tourist> g(&guest);
  return [g] {
    if (g) g->AutoIdlWalk();
  };
}

}  // namespace Lumen
