#pragma once
// Coins a built place of work earns on its own: every `interval` seconds, as long as its object is active, it
// throws one silver coin worth its building row's OutputAllVal at the saved level (times the rate of the passive
// billboard bonus while that runs). A building whose row earns nothing throws nothing.
//
//   <Object name="DessertBar2200"><Service serviceId="2200" .../><ServiceTip groupId="2200" interval="30"
//     InitThrowTransform="Guest"/></Object>
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace Lumen {

class Service;

class ServiceTip : public Engine::Component {
 public:
  static constexpr float kInterval = 30;

  // The Service on the same object.
  Engine::Handle<Service> service;
  int groupId = 0;
  float interval = kInterval;
  // Where the coins fly from; the object's own place when not set.
  Engine::Handle<Engine::Object> InitThrowTransform;

  // What one coin is worth now: 0 while the building earns nothing on its own.
  int64_t CoinValue() const;

  void start() override;
  void load(const Engine::Properties& p) override;

 private:
  Engine::Routine earn();
};

}  // namespace Lumen
