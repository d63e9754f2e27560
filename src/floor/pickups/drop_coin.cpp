/*
 * Runs a pickup's life between leaving the pool and being paid: twinkle on spawn, landing hop,
 * tap, collecting hop. `onTapped` filters the tap and hands it to the subclass's `Collect`, which
 * passes the pickup to the matching CoinThrower method; that method sets `isCollected` and calls
 * back into `PlayCollectJump`. Silver coins also report landing and tapping to PickupGuide.
 */
#include "floor/pickups/drop_coin.hpp"

#include <glm/geometric.hpp>

#include "core/utils/game_services.hpp"
#include "core/utils/tools.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "floor/pickups/coin_thrower.hpp"
#include "floor/pickups/pickup_guide.hpp"

namespace Lumen {

using namespace Engine;

namespace {

CoinThrower& thrower() {
  if (!CoinThrower::Instance) throw NullReferenceError("no CoinThrower to pay a pickup");
  return *CoinThrower::Instance;
}

// Draws from the square around the circle and redraws points in the corners, which keeps the
// spread even over the disc.
Vec2 insideUnitCircle(Random& rng) {
  for (;;) {
    Vec2 v{rng.unit() * 2 - 1, rng.unit() * 2 - 1};
    if (glm::dot(v, v) <= 1) return v;
  }
}

}  // namespace

void DropPickup::load(const Properties& p) {
  if (p.has("sparkle")) p.reference("sparkle", [this](Object& o) { sparkle = &o; });
}

void DropPickup::awake() {
  if (!sparkle) sparkle = object().find("Sparkle");
}

void DropPickup::onSpawn() {
  if (Object* s = sparkle.get()) {
    // A slow twinkle, out of step from coin to coin.
    Random& rng = world().system<GameServices>().random;
    s->setLocalScale(0.4f);
    world().system<Tweens>().scale(*s, 1.f, 0.45f).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo).delay(rng.unit());
  }
}

void DropPickup::onDespawn() {
  // The twinkle loops without end, so it has to be killed here or it would go on in the pool and
  // into the next use.
  world().system<Tweens>().kill(object());
  if (Object* s = sparkle.get()) world().system<Tweens>().kill(*s);
}

void DropPickup::PlayJump(float lo, float hi) {
  Vec2 dir = jumpDirection;
  float len = glm::length(dir);
  // A direction of almost no length would divide by zero; the pickup then hops on the spot.
  dir = len <= 1e-5f ? Vec2{0, 0} : dir / len;
  // With 1.5 and 1.8, a draw of 0.5 gives a distance of 1.65.
  float distance = lo + world().system<GameServices>().random.unit() * (hi - lo);
  Vec3 at = object().position();
  Vec3 to{at.x + dir.x * distance, at.y + dir.y * distance, at.z};
  auto& tweens = world().system<Tweens>();
  tweens.kill(object());
  tweens.jump(object(), to, kJumpHeight, kJumpBounces, kJumpSeconds).onComplete([this] {
    Vec3 p = object().position();
    object().setPosition({p.x, p.y, kLyingZ});
    Landed();
  });  // the tween dies with the pickup, so `this` is alive when it runs
}

void DropPickup::PlayCollectJump(std::function<void()> done) {
  Vec2 by = insideUnitCircle(world().system<GameServices>().random);
  Vec3 at = object().position();
  auto& tweens = world().system<Tweens>();
  // Killing that hop also drops its callback, so `Landed` isn't called for a pickup tapped in the
  // air.
  tweens.kill(object());  // a landing hop still running ends where it is
  tweens.jump(object(), {at.x + by.x, at.y + by.y, at.z}, kJumpHeight, kJumpBounces, kJumpSeconds)
      .onComplete(std::move(done));
}

void DropPickup::onTapped() {
  if (isCollected || Tools::IsPointerOverUI(world())) return;
  Collect();
}

void DropCoin::Collect() {
  thrower().RecycleCoin(*this, false);
  PickupGuide::CoinTapped(world());
}

void DropCoin::TutorialClick() {
  // Skips the pointer-over-UI test of `onTapped`.
  if (!isCollected) Collect();
}

void DropCoin::Landed() { PickupGuide::CoinLanded(*this); }

void DropCoin::PlayPickAnim() {
  auto* skeleton = object().get<Skeleton>();
  if (!skeleton) throw NotFoundError(object().path() + " has no skeleton for its pick-up animation");
  // The coin may be destroyed before the animation completes, so the callback checks a handle.
  Handle<Object> self(&object());
  skeleton->play("jinbi_xiaoshi", false, 0).onComplete = [self](TrackEntry&) {
    if (Object* o = self.get()) o->destroy();
  };
}

void DropPrestige::Collect() { thrower().RecylePrestige(*this); }

void DropRareCoin::Collect() { thrower().RecyleRareCoin(*this); }

}  // namespace Lumen
