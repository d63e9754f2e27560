/*
 * Adds the lying pose and the blanket to the shared station job. WorkOf and FinishOf build the
 * callbacks that the base class registers with a service: the first starts the bar and the
 * treatment and schedules the lying pose, the second gets the guest up and hides the blanket. They
 * hold handles and check them when they run, because the station, service or guest may be gone by
 * then.
 */
#include "floor/stations/beauty_bed_server.hpp"

#include "engine/anim/skeleton.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/stations/service.hpp"

namespace Lumen {

using namespace Engine;

void MeiRongServer::start() {
  Object* bed = object().find(kBedChild);
  if (!bed) throw NotFoundError(object().path() + " has no child \"" + kBedChild + "\"");
  meirongBed = bed;
  BeautyStation::start();
  ShowBlanket(FirstService(), false);
}

void MeiRongServer::ShowBlanket(Service* service, bool shown) {
  // A service with fewer than two pieces has no blanket, so nothing is switched.
  if (!service || service->spriteRenderers.size() < 2) return;
  if (SpriteRenderer* blanket = service->spriteRenderers[1].get()) blanket->setEnabled(shown);
}

void MeiRongServer::SetLevel(Service& service, int level) {
  BeautyStation::SetLevel(service, level);
  Service* first = FirstService();
  // Set again from the state after the level change, so a blanket in use stays on and an idle one
  // stays hidden.
  ShowBlanket(first, first && first->state == ServiceState::Work);
  ShowWorkerByFirstService();
}

BeautyStation::Callback MeiRongServer::WorkOf(Service& service, Tourist& guest) {
  Handle<MeiRongServer> self(this);
  Handle<Service> at(&service);
  Handle<Tourist> g(&guest);
  return [self, at, g] {
    if (!self || !at || !g) return;
    if (Object* bed = self->meirongBed.get()) self->ShowProgress(*bed, kDuration);
    g->PlayMeiRong(at->WorkerPoint());
    self->invoke("blanket", kBlanketDelay, [self, at, g] {
      if (!self) return;
      // Faded out and in again at the bed by now: he lies along the mattress, the blanket drawn over him.
      if (at && g && at->state == ServiceState::Work) {
        Vec3 p = at->WorkerPoint();
        // With the worker spot at (2, 1) his feet go to (1.2, 1.66); z is kept.
        g->object().setPosition({p.x + kLieOffset.x, p.y + kLieOffset.y, g->object().position().z});
        g->object().setRotation(kLieRotation);
        // Sorted with the bed's pieces by his feet again, so the blanket in front of him covers him.
        if (auto* body = g->object().get<Skeleton>()) body->sortingOrder = 0;
      }
      ShowBlanket(self->FirstService(), true);
    });
  };
}

BeautyStation::Callback MeiRongServer::FinishOf(Service& service, Tourist& guest) {
  Handle<Service> at(&service);
  Handle<Tourist> g(&guest);
  return [at, g] {
    if (!at) return;
    if (g) g->FinishMeiRong(at->GuestPoint());
    // Runs even when the guest is gone, so the blanket doesn't stay on the empty bed.
    ShowBlanket(at.get(), false);
  };
}

}  // namespace Lumen
