#pragma once
// The placeholder that stands where a building is not built yet; it knows which building it stands for.
#include <string>

#include "engine/core/component.hpp"

namespace Lumen {

class DummyService : public Engine::Component {
 public:
  // The building group this placeholder stands for, decimal ("200").
  std::string groupId;

  void load(const Engine::Properties& p) override;
};

}  // namespace Lumen
