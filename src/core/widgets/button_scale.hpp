#pragma once
// A button that sinks a little under the finger and springs back with a click sound when let go.
#include "engine/ui/button.hpp"

namespace Lumen {

class ButtonScale : public Engine::Button {
 public:
  static constexpr float kPressedScale = 0.92f;
  static constexpr float kSeconds = 0.2f;
  // Only while interactable; a button switched off meanwhile keeps its pressed size.
  void onPointerDown(Engine::PointerData& d) override;
  void onPointerUp(Engine::PointerData& d) override;
};

}  // namespace Lumen
