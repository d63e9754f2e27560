/*
 * Runs two station displays: a bar that a tween empties while lateUpdate keeps it over its
 * station, and a bubble whose skeleton object is switched on and off around its animations. Init
 * starts the bar and the tween's completion puts it away, so the caller does not have to stop it.
 */
#include "floor/visuals/server_progressbar.hpp"

#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/pool/object_pool.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/graphic.hpp"
#include "floor/game_context.hpp"
#include "floor/pickups/ui_placement.hpp"

namespace Lumen {

using namespace Engine;

void ServerProgressbar::load(const Properties& p) {
  offset = p.vec2("offset", offset);
  if (p.has("fill")) p.reference("fill", [this](Object& o) { fill = &o.require<Image>(); });
}

void ServerProgressbar::Init(Object& follow, float seconds) {
  object().setActive(true);
  if (Object* panel = GameContext::Require().sceneUIPanel.get()) object().setParent(panel);
  object().setLocalScale(1.f);
  followTran = &follow;
  duration = seconds;
  place();
  Image* bar = fill.get();
  if (!bar) throw NotFoundError(object().path() + " has no fill image");
  // A bar reused from the pool still holds the 0 its last drain ended on, so it is filled before
  // the tween starts. With 4 seconds, 0.75 is left after the first.
  bar->fillAmount = 1;
  Handle<Image> h(bar);
  world()
      .system<Tweens>()
      .to(
          *bar, [h] { return h ? h->fillAmount : 0.f; },
          [h](float v) {
            if (h) h->fillAmount = v;
          },
          0.f, seconds)
      .ease(Ease::Linear)
      .onComplete([this] {
        followTran.reset();
        auto& pool = world().system<ObjectPool>();
        // A bar the pool did not hand out, such as one placed in the layout, is only hidden.
        if (pool.isSpawned(object()))
          pool.despawn(object());
        else
          object().setActive(false);
      });
}

void ServerProgressbar::place() {
  // Once the followed object is gone or the drain has ended, the bar stays where it last was.
  if (Object* f = followTran.get()) {
    Vec3 at = f->position();
    PlaceUiAt(object(), {at.x + offset.x, at.y + offset.y, object().position().z});
  }
}

void ServerProgressbar::lateUpdate() { place(); }

void ServerBubble::load(const Properties& p) {
  if (p.has("skeletonAnimation")) p.reference("skeletonAnimation", [this](Object& o) { skeletonAnimation = &o; });
}

void ServerBubble::start() {
  if (Object* o = skeletonAnimation.get()) o->setActive(false);
}

void ServerBubble::Show() {
  Object* o = skeletonAnimation.get();
  if (!o) throw NotFoundError(object().path() + " has no bubble animation");
  o->setActive(true);
  Skeleton& s = o->require<Skeleton>();
  s.play("chuxian", false, 0);
  // Queued behind the pop-in on the same track, so the idle loop starts when that one ends.
  s.state().addAnimation(0, "daiji", true);
}

void ServerBubble::EndShow() {
  Object* o = skeletonAnimation.get();
  if (!o) throw NotFoundError(object().path() + " has no bubble animation");
  Handle<Object> shown(o);
  // The object must stay active until the pop-out has played through, so hiding it is left to the
  // callback.
  o->require<Skeleton>().play("xiaoshi", false, 0).onComplete = [shown](TrackEntry&) {
    if (shown) shown->setActive(false);
  };
}

}  // namespace Lumen
