#pragma once
// The base of every guest figure in the salon, customers and special visitors alike: it knows the guest's kind.
#include "engine/core/component.hpp"

namespace Lumen {

class AbstractGuest : public Engine::Component {
 public:
  // The guest's kind: the group of its customer row, set on each template.
  int groupId = 0;

  void load(const Engine::Properties& p) override;
};

}  // namespace Lumen
