#pragma once
// A short-lived effect: grows a little and fades, then removes its object. The click ring under a finger.
#include "engine/core/component.hpp"

namespace Lumen {

class Fleeting : public Engine::Component {
 public:
  float duration = 0.35f;
  float growTo = 1.6f;
  void start() override;
  void load(const Engine::Properties& p) override;
};

}  // namespace Lumen
