#pragma once
// What a visitor with an offer hands to its offer window when it is tapped: itself, to be sent away once the player
// answers, and the line and amount it came with (the windows show and pay their own amounts).
//
//   BorrinADContext ctx{this, "", 0};
//   UIManagers::Instance->ShowWindow("", "BorrinADPanel", &ctx);
#include <cstdint>
#include <string>

#include "engine/core/handle.hpp"
#include "floor/visitors/special_visitor.hpp"

namespace Lumen {

// The investor's offer of silver.
struct BorrinADContext {
  Engine::Handle<SpecialVisitor> borrin;
  std::string info;
  int64_t reward = 0;
};

// The film character's offer of gold; `borrin` is the film character.
struct QuintorADContext {
  Engine::Handle<SpecialVisitor> borrin;
  std::string info;
  int64_t reward = 0;
};

}  // namespace Lumen
