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

#include "engine/core/math.hpp"

namespace Lumen {

namespace Engine {
class Graphic;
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

// The timed barber rush as the floor sees it: whether it runs, and the silver and gold its haircuts have earned.
struct BarberRush {
  bool BarBerBeginB = false;
  int64_t Silver = 0;
  int64_t Gold = 0;
};

// The tutorial as the floor sees it: whether it or a hint runs, its step, and its overlay. The tutorial's controller
// implements it and sets `Instance` while it lives; with none the floor plays as after the tutorial.
class FloorGuide {
 public:
  static inline FloorGuide* Instance = nullptr;
  virtual ~FloorGuide() = default;
  virtual bool RunGuide() const = 0;
  virtual bool RunWeakGuide() const = 0;
  virtual int GuideStep() const = 0;
  // Stores the step and reports it to the analytics as a guidance click.
  virtual void SetGuideStep(int step) = 0;
  // Shows the overlay with the text of `info`, highlighting `target` when given; `action` runs on a tap of the
  // dialog. dialogPos 0 upper, 1 centre, 2 lower; showDialog 1 plain, 2 big arrow, 3 small arrow.
  virtual void DoGuide(Engine::Graphic* target, const std::string& info, int dialogPos, int showDialog, int dir,
                       std::function<void()> action) = 0;
  // Clears the target of the overlay's highlight mask.
  virtual void ClearGuideTarget() = 0;
  virtual void StopGuide() = 0;
};

// The speech bubbles of the floor, as the barber station triggers them. Set by the speech manager while it lives;
// with none nobody speaks.
class FloorSpeech {
 public:
  static inline FloorSpeech* Instance = nullptr;
  virtual ~FloorSpeech() = default;
  // An employee's line over `employee`: groupId -1 is a stylist; condition 0 a customer sat down, 1 idle, 2 his
  // haircut is done.
  virtual void EmployeeDialogTrigger(Engine::Object& employee, int groupId, int condition) = 0;
  // The customer's line when his haircut is done.
  virtual void BarberServiceCompleteTrigger(Tourist& tourist) = 0;
};

}  // namespace Lumen
