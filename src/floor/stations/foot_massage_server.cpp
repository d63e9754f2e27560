#include "floor/stations/foot_massage_server.hpp"

#include "engine/core/object.hpp"
#include "floor/guests/tourist.hpp"

namespace Lumen {

using namespace Engine;

void ZuliaoServer::SetLevel(Service& service, int level) {
  BeautyStation::SetLevel(service, level);
  ShowWorkerByFirstService();
}

BeautyStation::Callback ZuliaoServer::WorkOf(Service&, Tourist& guest) {
  Handle<ZuliaoServer> self(this);
  Handle<Tourist> g(&guest);
  return [self, g] {
    if (!self || !g) return;
    self->ShowProgress(g->object(), kDuration);
    g->PlayZuliao();
  };
}

BeautyStation::Callback ZuliaoServer::FinishOf(Service&, Tourist& guest) {
  Handle<Tourist> g(&guest);
  return [g] {
    if (g) g->AutoIdlWalk();
  };
}

}  // namespace Lumen
