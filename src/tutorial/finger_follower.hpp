#pragma once
// The pointing finger that the salon floor hangs over a character or a hairstyle bubble to invite a tap. The floor
// instantiates the prefab "Prefabs/UI/Guide/FingerFollower" and reaches it through this interface
// (`object.get<FingerFollower>()`), since the component that draws it lives in a higher layer:
//
//   auto* f = world.system<Layouts>().instantiate("Prefabs/UI/Guide/FingerFollower").get<FingerFollower>();
//   f->Init(&bubble, {0, 1.2f}, FingerStyle::Normal);
//   f->PointerDownAction = [this] { OnBubbleTap(); };
#include <functional>

#include "engine/core/math.hpp"

namespace Lumen::Engine {
class Object;
}

namespace Lumen {

enum class FingerStyle : int { Normal = 0, Down = 1, Bang = 2 };

class FingerFollower {
 public:
  virtual ~FingerFollower() = default;
  // Moves under the floor's scene UI layer and follows `target` at `offset` (world units) every frame; the Down and
  // Bang styles take their own offsets. A target that goes leaves the finger where it was.
  virtual void Init(Engine::Object* target, Engine::Vec2 offset, FingerStyle fingerStyle) = 0;
  // Run when the finger is pressed.
  std::function<void()> PointerDownAction;
};

}  // namespace Lumen
