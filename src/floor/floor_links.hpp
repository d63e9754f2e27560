#pragma once
// What the floor's coordinator and stations call on parts of the floor that are built on top of them: the customer
// manager that walks guests out, the coin thrower that pays, and the build effect played over a station. Each is a
// scene component that also implements one of these interfaces; the coordinator is given its object and finds it
// there with `object.get<GuestExits>()`.
//
// The timed barber rush and its totals are a small record here too: the rush window writes it, the floor reads it.
#include <cstdint>
#include <string>

#include "engine/core/math.hpp"

namespace Lumen {

namespace Engine {
class WorldRenderable;
}  // namespace Engine

class Tourist;

// Sends a customer whose visit is over out of the salon.
class GuestExits {
 public:
  virtual ~GuestExits() = default;
  virtual void GuestLeave(Tourist& tourist) = 0;
  virtual void GuestWanderThenLeave(Tourist& tourist) = 0;
};

// Drops what a customer pays at his feet, to be tapped up.
class CoinThrowing {
 public:
  virtual ~CoinThrowing() = default;
  virtual void ThrowCoin(int64_t price, const std::string& group, Engine::Vec3 spawnPosition, bool toRight) = 0;
  virtual void ThrowPrestige(int v, Engine::Vec3 spawnPosition, bool toRight) = 0;
  virtual void ThrowRareCurrency(int v, Engine::Vec3 spawnPosition, bool toRight) = 0;
};

// The unlock or upgrade effect: after `delay` seconds it plays over what draws the building, sized to it. A second
// call within the delay moves it to the new place.
class BuildEffect {
 public:
  virtual ~BuildEffect() = default;
  virtual void DelayPlay(Engine::WorldRenderable* target, float delay) = 0;
};

// The timed barber rush as the floor sees it: whether it runs, and the silver and gold its haircuts have earned.
struct BarberRush {
  bool BarBerBeginB = false;
  int64_t Silver = 0;
  int64_t Gold = 0;
};

}  // namespace Lumen
