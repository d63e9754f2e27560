#pragma once
// What customers and visitors pay, lying on the salon floor until the player taps it: silver coins (grouped by
// whoever paid them, so one tap gathers the whole group), prestige hearts and gold coins. Each pops out in a hop
// with two little bounces, twinkles while it lies, and is paid out through the coin thrower when tapped.
//
//   <Object name="Coin" tag="coin"><Sprite sprite="coins/silver"/><CircleCollider radius="0.3"/><DropCoin/>
//     <Object name="Sparkle"><Sprite sprite="coins/sparkle"/></Object></Object>
#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/collider.hpp"
#include "engine/pool/object_pool.hpp"

namespace Lumen {

class DropPickup : public Engine::Component, public Engine::Pressable, public Engine::Poolable {
 public:
  // The hop's height, bounces and length, for landing and for collecting.
  static constexpr float kJumpHeight = 0.5f;
  static constexpr int kJumpBounces = 2;
  static constexpr float kJumpSeconds = 0.7f;
  static constexpr float kLyingZ = -2;

  int64_t Price = 0;
  bool isCollected = false;
  Engine::Vec2 jumpDirection{1, 0};
  // Twinkles while the pickup lies; the child "Sparkle" when the layout names none.
  Engine::Handle<Engine::Object> sparkle;

  // The landing hop by a distance drawn from [lo, hi] along the jump direction; then z = -2 and `Landed`.
  void PlayJump(float lo, float hi);
  // A hop by a random point inside the unit circle, then `done` (the pickup is still alive then).
  void PlayCollectJump(std::function<void()> done);

  void onTapped() override;
  void onSpawn() override;
  void onDespawn() override;
  void awake() override;
  void load(const Engine::Properties& p) override;

 protected:
  virtual void Landed() {}
  // The tap's payout.
  virtual void Collect() = 0;
};

class DropCoin : public DropPickup {
 public:
  // The building group of the paying service ("200"), or a word of the payer ("billionaire").
  std::string group;

  // Collects the coin as a tap does, when it is not collected yet.
  void TutorialClick();
  // Plays the skeleton's "jinbi_xiaoshi" once and destroys the coin when it completes.
  void PlayPickAnim();

 protected:
  void Landed() override;
  void Collect() override;
};

class DropPrestige : public DropPickup {
 protected:
  void Collect() override;
};

class DropRareCoin : public DropPickup {
 protected:
  void Collect() override;
};

}  // namespace Lumen
