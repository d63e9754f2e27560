/*
 * Runs an endless idle bob and a one-shot wish effect as tweens on child objects, skipping a child
 * that is missing. Play() begins with stop(), which kills the tagged tweens and resets the pieces,
 * so one clip can interrupt another. A wish ends by resuming the bob and then telling the caller.
 */
#include "hud/windows/pary/wish_animation.hpp"

#include <cmath>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"

namespace Lumen {

using namespace Engine;

namespace {
constexpr const char* kTag = "wish";
}

void WishAnimation::stop() {
  auto& tweens = world().system<Tweens>();
  // Kill first: a tween still running would move the pool off the rest pose set below. The closing
  // sequence of Play() has this tag too, so stopping a wish early also drops its pending `done`.
  tweens.killTagged(kTag);
  if (Engine::Object* pool = object().find("Pool")) {
    pool->setLocalScale(1.f);
    pool->setLocalPosition(Vec3{0, 0, 0});
  }
  if (Engine::Object* coin = object().find("Coin")) coin->setActive(false);
  if (Engine::Object* sparkles = object().find("Sparkles"))
    for (Engine::Object* s : sparkles->children()) s->setActive(false);
}

void WishAnimation::idle() {
  Engine::Object* pool = object().find("Pool");
  if (!pool) return;
  world().system<Tweens>().localMoveY(*pool, 10.f, 1.2f).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo).tag(kTag);
}

void WishAnimation::Play(const std::string& clip, std::function<void()> done) {
  stop();
  // Other clip names just idle, and `done` is not called for them.
  if (clip != "xuyuan") {
    idle();
    return;
  }
  auto& tweens = world().system<Tweens>();
  if (Engine::Object* coin = object().find("Coin")) {
    coin->setActive(true);
    coin->setLocalPosition(Vec3{0, 260, 0});
    coin->setLocalScale(1.f);
    Handle<Engine::Object> c(coin);
    tweens.sequence(coin)
        .append(tweens.localMoveY(*coin, -10.f, 0.45f).ease(Ease::InQuad))
        .append(tweens.scale(*coin, 0.f, 0.15f))
        .appendCallback([c] {
          if (c) c->setActive(false);
        })
        .tag(kTag);
  }
  // The wait matches the coin's 0.45 s fall, so the squash starts as it lands. The pool is back at
  // scale 1 after 0.45 + 0.12 + 0.35 = 0.92 s, before the bob resumes at 1.4 s.
  if (Engine::Object* pool = object().find("Pool"))
    tweens.sequence(pool)
        .appendInterval(0.45f)
        .append(tweens.scale(*pool, Vec3{1.08f, 0.94f, 1.f}, 0.12f))
        .append(tweens.scale(*pool, 1.f, 0.35f).ease(Ease::OutBack))
        .tag(kTag);
  if (Engine::Object* sparkles = object().find("Sparkles")) {
    const int n = sparkles->childCount();
    for (int i = 0; i < n; ++i) {
      Engine::Object& s = sparkles->child(i);
      // Fans the sparkles from 27 to 153 degrees: with five, i = 2 gives 90 degrees and flies
      // straight up to (0, 210). max() avoids dividing by zero for a single sparkle.
      const float a = 3.1415926f * (0.15f + 0.7f * static_cast<float>(i) / std::max(1, n - 1));
      s.setActive(true);
      s.setLocalPosition(Vec3{0, 20, 0});
      s.setLocalScale(0.f);
      tweens.sequence(&s)
          .appendInterval(0.5f + 0.04f * static_cast<float>(i))
          .append(tweens.localMove(s, Vec3{std::cos(a) * 190.f, 40.f + std::sin(a) * 170.f, 0}, 0.6f))
          .join(tweens.scale(s, 1.f, 0.3f))
          .append(tweens.scale(s, 0.f, 0.25f))
          .tag(kTag);
    }
  }
  Handle<WishAnimation> self(this);
  tweens.sequence(&object())
      .appendInterval(kWishSeconds)
      .appendCallback([self, done = std::move(done)] {
        if (!self) return;
        // Idle comes before `done`, so a clip that `done` starts is not overlaid by the bob.
        self->idle();
        if (done) done();
      })
      .tag(kTag);
}

void WishAnimation::onDisable() {
  // stop() needs the tween system, which is looked up first because it may be gone when the world
  // is torn down.
  if (world().findSystem<Tweens>()) stop();
}

}  // namespace Lumen
