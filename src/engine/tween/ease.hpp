#pragma once
// Easing curves: how a tween's progress from 0 to 1 maps onto the way from its start value to its end value.
#include <cstdint>

namespace Lumen::Engine {

enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

// The ease a tween gets when none is set.
constexpr Ease kDefaultEase = Ease::OutQuad;
// The Back eases' default overshoot: the curve passes its end by about 10 % before settling.
constexpr float kDefaultOvershoot = 1.70158f;

// The eased progress at `t` (0..1; 0 and 1 map exactly onto 0 and 1). `amount` is the overshoot of the Back eases,
// the amplitude of the Elastic ones (at least 1) and the number of flashes of the Flash ones; a negative amount takes
// the ease's default (1.70158, 1 and 2). `period` is the Elastic period as a fraction of the duration; 0 takes the
// default (0.3, and 0.45 for InOutElastic).
float evaluateEase(Ease ease, float t, float amount = -1, float period = 0);

}  // namespace Lumen::Engine
