#pragma once
// The pool in the wish window: it floats gently while idle ("daiji") and, for a wish ("xuyuan"), coins drop into it
// and sparkles burst over the water before it settles again. Its children "Pool", "Coin" and "Sparkles/*" are the
// pieces it moves.
#include <functional>
#include <string>

#include "engine/core/component.hpp"

namespace Lumen {

class WishAnimation : public Engine::Component {
 public:
  static constexpr float kWishSeconds = 1.4f;

  // "daiji" loops the idle float; "xuyuan" plays the wish once and then calls `done`.
  void Play(const std::string& clip, std::function<void()> done = {});
  void onDisable() override;

 private:
  void stop();
  void idle();
};

}  // namespace Lumen
