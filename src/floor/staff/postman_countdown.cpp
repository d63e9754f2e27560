/*
 * Keeps a label at a fixed offset from the object it follows and passes its taps on.
 */
#include "floor/staff/postman_countdown.hpp"

#include "engine/core/layout.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace Lumen {

using namespace Engine;

void postmanCountdown::load(const Properties& p) {
  offset = p.vec2("offset", offset);
  p.reference("followTran", [this](Object& o) { followTran = &o; });
  p.reference("timeText", [this](Object& o) { timeText = &o.require<Text>(); });
  p.reference("button", [this](Object& o) {
    o.require<Button>().onClick.add(
        [this] {
          // Read at the tap, so the handler can be set or replaced after loading; while it is
          // empty a tap does nothing.
          if (clickHandler) clickHandler();
        },
        this);
  });
}

void postmanCountdown::lateUpdate() {
  Object* t = followTran.get();
  if (!t) return;
  Vec3 p = t->position();
  object().setPosition({p.x + offset.x, p.y + offset.y, object().position().z});
}

}  // namespace Lumen
