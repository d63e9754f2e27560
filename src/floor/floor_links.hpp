#pragma once
// What the floor's coordinator and stations call on parts of the floor that are built on top of them: the customer
// manager that walks guests out, the coin thrower that pays, and the build effect played over a station. Each is a
// scene component that also implements one of these interfaces; the coordinator is given its object and finds it
// there with `object.get<GuestExits>()`.
//
// The timed barber rush and its totals are a small record here too: the rush window writes it, the floor reads it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace Lumen {

namespace Engine {
class Object;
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

// The customers on the floor, found by place: the customer manager implements it beside GuestExits.
class VicinalGuests {
 public:
  virtual ~VicinalGuests() = default;
  // The customers within `r` of `center`, in the order they came, at most `amount` of them.
  virtual std::vector<Tourist*> FindVicinalTourist(Engine::Vec3 center, float r, int amount) = 0;
};

// The tutorial as the floor sees it: whether a step-driven guide or a hint runs, its step, its target, and its
// overlay. The tutorial's owner sets `Instance` and clears it; with none the floor acts as after the tutorial.
class FloorGuide {
 public:
  static inline FloorGuide* Instance = nullptr;

  virtual ~FloorGuide() = default;
  virtual bool RunGuide() const = 0;
  virtual bool RunWeakGuide() const = 0;
  virtual int GuideStep() const = 0;
  // Stores and saves the step; the caller sends the analytics event.
  virtual void SetGuideStep(int step) = 0;
  // The object the guide points at (the first coin of the coin step), or nullptr.
  virtual Engine::Object* GuideTarget() const = 0;
  virtual void SetGuideTarget(Engine::Object* target) = 0;
  // Moves the overlay's mark, sized for a coin, over this screen point (pixels, y down); `Mark` is that highlight,
  // which the coin step then names as its target so that a tap inside it reaches the coin.
  virtual void PlaceMark(Engine::Vec2 screen) = 0;
  virtual Engine::Object* Mark() const = 0;
  // Shows the overlay with the localised `info` (dialogPos 0 upper, 1 centre, 2 lower; showDialog 1 pop-in,
  // 2 big arrow, 3 small arrow; dir the arrow's direction), the target highlighted when given, and with an action
  // a dialog whose tap runs it.
  virtual void DoGuide(Engine::Object* target, const std::string& info, int dialogPos, int showDialog, int dir,
                       std::function<void()> action) = 0;
  // Takes the free pointing finger away.
  virtual void HideFigner() = 0;
};

// A fenced area that an unlock window opens: the fence shows the window with itself as the context, as an
// `AreaLock*` (`UIManagers::Instance->ShowWindow("", "NewFuncPanel", static_cast<AreaLock*>(this))`). While the area
// is closed the fence sets `CanUnlock`; the window calls it with true once the area is bought.
class AreaLock {
 public:
  virtual ~AreaLock() = default;
  std::function<void(bool)> CanUnlock;
};

// The postman setting off with the pocket the store holds and the work time it gives; the postman's component sets
// it while it exists (an advert for a letter calls it).
struct PostmanLink {
  static inline std::function<void()> TuiXiaoYuanStart;
};

// The timed barber rush as the floor sees it: whether it runs, and the silver and gold its haircuts have earned.
struct BarberRush {
  bool BarBerBeginB = false;
  int64_t Silver = 0;
  int64_t Gold = 0;
};

}  // namespace Lumen
