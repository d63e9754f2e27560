#pragma once
// The animations every window plays when it opens and closes: the shield fading in and out, and the window popping
// up from 60 % to full size and shrinking away again. A few windows use them for their inner sheets as well.
#include <functional>

#include "engine/tween/tweens.hpp"

namespace Lumen::Engine {
class Graphic;
class Object;
}  // namespace Lumen::Engine

namespace Lumen::Utils {

inline constexpr float kWindowTweenSeconds = 0.15f;
inline constexpr float kPoppedScale = 0.6f;

// Fades the graphic's alpha to `alpha` in 0.15 s, then calls `action` (when set).
Engine::Sequence FadeIn(Engine::Graphic& image, float alpha, std::function<void()> action);
Engine::Sequence FadeOut(Engine::Graphic& image, float alpha, std::function<void()> action);
// Scale 0.6, active, then up to 1 with a back-out ease; then `action`.
Engine::Sequence PopShowWindow(Engine::Object& transform, std::function<void()> action);
// Down to 0.6 with a back-in ease, then inactive; then `action`.
Engine::Sequence PopHideWindow(Engine::Object& transform, std::function<void()> action);

}  // namespace Lumen::Utils
