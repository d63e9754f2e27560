/*
 * Maps a tween's progress to eased progress with one formula per curve, chosen by a switch.
 * evaluateEase settles both ends first, so the formulas only run strictly between 0 and 1; the
 * bounce, elastic and flash curves share the helpers above it. No state is kept between calls.
 * Back and Elastic results can leave the range 0 to 1, so callers must cope with values beyond
 * either end.
 */
#include "engine/tween/ease.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Lumen::Engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas joined where they touch 1. As n is d squared, the first reaches 1 at t = 1 /
// 2.75, about 0.364; the later ones dip to 0.75, 0.9375 and 0.984375 between touches, each dip a
// quarter as deep as the one before.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The elastic wave's phase shift for an amplitude: with amplitude 1 the wave starts at a zero crossing.
float elasticShift(float& amplitude, float period) {
  // An asin of more than 1 has no value, so a smaller amplitude is raised to 1, through the
  // reference so that the caller's wave uses it too. A quarter period is what the formula below
  // gives for exactly 1.
  if (amplitude < 1) {
    amplitude = 1;
    return period / 4;
  }
  return period / (2 * kPi) * std::asin(1 / amplitude);
}

// A flash goes back and forth between start and end: `flashes` trips to the end and back, the last one ending there.
float flashWave(float t, float amount) {
  // Two flashes make three halves: up, down, up. At t = 0.5, s is 1.5, so k is 1 and the result is
  // 0.5 on the way down. The count of halves is odd, so the last one rises to 1; the min keeps k
  // in it if rounding carries s up to the end.
  int flashes = std::max(1, static_cast<int>(std::lround(amount)));
  int halves = 2 * flashes - 1;
  float s = t * static_cast<float>(halves);
  int k = std::min(halves - 1, static_cast<int>(s));
  float f = s - static_cast<float>(k);
  return k % 2 == 0 ? f : 1 - f;
}

}  // namespace

float evaluateEase(Ease ease, float t, float amount, float period) {
  // Some formulas miss their ends: InExpo at 0 would give 2^-10 instead of 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      // The InOut power curves join a half-size In curve to its mirror image: t = 0.25 gives 0.125
      // and t = 0.75 gives 0.875.
      return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
    case Ease::InQuart:
      return std::pow(t, 4.f);
    case Ease::OutQuart:
      return 1 - std::pow(1 - t, 4.f);
    case Ease::InOutQuart:
      return t < 0.5f ? 8 * std::pow(t, 4.f) : 1 - std::pow(-2 * t + 2, 4.f) / 2;
    case Ease::InQuint:
      return std::pow(t, 5.f);
    case Ease::OutQuint:
      return 1 - std::pow(1 - t, 5.f);
    case Ease::InOutQuint:
      return t < 0.5f ? 16 * std::pow(t, 5.f) : 1 - std::pow(-2 * t + 2, 5.f) / 2;
    case Ease::InExpo:
      return std::pow(2.f, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.f)) + 1) / 2;
    case Ease::InBack: {
      // An amount of 0 is valid and means no overshoot, leaving a plain cubic; only a negative one
      // takes the default.
      float s = amount < 0 ? kDefaultOvershoot : amount;
      return t * t * ((s + 1) * t - s);
    }
    case Ease::OutBack: {
      float s = amount < 0 ? kDefaultOvershoot : amount;
      float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      float s = (amount < 0 ? kDefaultOvershoot : amount) * 1.525f;
      float u = 2 * t;
      if (u < 1) return u * u * ((s + 1) * u - s) / 2;
      u -= 2;
      return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::InElastic: {
      // `a` may be changed by elasticShift, so the shift has to be worked out before `a` is used
      // in the wave.
      float a = amount < 0 ? 1 : amount, p = period > 0 ? period : 0.3f;
      float s = elasticShift(a, p);
      float u = t - 1;
      return -(a * std::pow(2.f, 10 * u) * std::sin((u - s) * 2 * kPi / p));
    }
    case Ease::OutElastic: {
      float a = amount < 0 ? 1 : amount, p = period > 0 ? period : 0.3f;
      float s = elasticShift(a, p);
      return a * std::pow(2.f, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
    }
    case Ease::InOutElastic: {
      float a = amount < 0 ? 1 : amount, p = period > 0 ? period : 0.45f;
      float s = elasticShift(a, p);
      float u = 2 * t - 1;
      if (u < 0) return -0.5f * a * std::pow(2.f, 10 * u) * std::sin((u - s) * 2 * kPi / p);
      return 0.5f * a * std::pow(2.f, -10 * u) * std::sin((u - s) * 2 * kPi / p) + 1;
    }
    case Ease::InBounce:
      return 1 - outBounce(1 - t);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    // The flashes' reach grows toward the end (In), their returns shrink (Out), or both, one half each (InOut).
    case Ease::Flash:
      return flashWave(t, amount < 0 ? 2 : amount);
    case Ease::InFlash:
      // With two flashes the first peak, at t = 1/3, reaches only 1/3.
      return flashWave(t, amount < 0 ? 2 : amount) * t;
    case Ease::OutFlash:
      // With two flashes the return at t = 2/3 falls back only to 2/3.
      return 1 - (1 - flashWave(t, amount < 0 ? 2 : amount)) * (1 - t);
    case Ease::InOutFlash: {
      float w = flashWave(t, amount < 0 ? 2 : amount);
      return t < 0.5f ? w * 2 * t : 1 - (1 - w) * (2 - 2 * t);
    }
  }
  // Every enumerator returns above, so only a value outside the enum gets here and is treated as
  // linear.
  return t;
}

}  // namespace Lumen::Engine
