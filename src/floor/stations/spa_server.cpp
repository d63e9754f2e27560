/*
 * Builds the two callbacks of a tub job: one starts the progress bar and the customer's bath, the
 * other brings him out and walks him to the guest point. Both run after these methods have
 * returned, so they capture handles and do nothing once a participant is gone.
 */
#include "floor/stations/spa_server.hpp"

#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/stations/service.hpp"
#include "floor/walking/abstract_character.hpp"

namespace Lumen {

using namespace Engine;

BeautyStation::Callback SPAServer::WorkOf(Service& service, Tourist& guest) {
  Handle<SPAServer> self(this);
  Handle<Service> at(&service);
  Handle<Tourist> g(&guest);
  return [self, at, g] {
    if (!self || !at || !g) return;
    Object* tub = self->object().find(kTubChild);
    if (!tub) throw NotFoundError(self->object().path() + " has no child \"" + kTubChild + "\"");
    self->spayugang = tub;
    self->ShowProgress(*tub, kDuration);
    g->PlaySPA(at->WorkerPoint());
  };
}

BeautyStation::Callback SPAServer::FinishOf(Service& service, Tourist& guest) {
  Handle<Service> at(&service);
  Handle<Tourist> g(&guest);
  return [at, g] {
    if (!at || !g) return;
    Vec3 out = at->GuestPoint();
    g->FinishSPA(out);
    // No arrival callback is needed, as this walk ends the bath.
    g->walker().SetDestination({out.x, out.y}, nullptr);
  };
}

}  // namespace Lumen
