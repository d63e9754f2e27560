/*
 * Supplies the manicure's start, with progress bar and animation, and its end, when the customer
 * walks on; each callback first checks that whatever it needs still exists.
 */
#include "floor/stations/nail_art_server.hpp"

#include "engine/core/object.hpp"
#include "floor/guests/tourist.hpp"

namespace Lumen {

using namespace Engine;

BeautyStation::Callback NailArtServer::WorkOf(Service&, Tourist& guest) {
  Handle<NailArtServer> self(this);
  Handle<Tourist> g(&guest);
  return [self, g] {
    if (!self || !g) return;
    self->ShowProgress(g->object(), kDuration);
    g->PlayNailArt();
  };
}

BeautyStation::Callback NailArtServer::FinishOf(Service&, Tourist& guest) {
  Handle<Tourist> g(&guest);
  return [g] {
    if (g) g->AutoIdlWalk();
  };
}

}  // namespace Lumen
