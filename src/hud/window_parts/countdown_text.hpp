#pragma once
// The time left until a moment, as a window or a floor badge shows it: "HH:MM:SS" with the whole hours (30 hours read
// 30:00:00, never 06:00:00), never below 00:00:00. `CountdownText` writes it into the Text on its object once a
// second and tells its owner once when it reaches zero.
//
//   auto& cd = panel.child("ProgressBg/Time").require<CountdownText>();
//   cd.Finished.add([this] { UpdateUI(); }, this);
//   cd.Now = [&clock] { return clock.now(); };
//   cd.SetEnd(store.GetEmployeeUnlockCD(group));
//   badge.SetLeft(7200);   // a span only: counted down on the world's unscaled time
#include <cstdint>
#include <functional>
#include <string>

#include "core/channel.hpp"
#include "core/utils/countdown.hpp"
#include "engine/core/component.hpp"
#include "engine/platform/clock.hpp"

namespace Lumen {

class CountdownText final : public Engine::Component {
 public:
  // Raised once when the countdown reaches zero (also when it is set to a moment already past).
  Channel<> Finished;
  // Where "now" comes from for SetEnd; the game's injected clock.
  std::function<Engine::LocalTime()> Now;
  // Text before and after the digits, as in "{0} left": the digits replace "{0}". Empty: the digits alone.
  std::string format;

  // Counts down to `end` by `Now` (without it a NullReferenceError).
  void SetEnd(Engine::LocalTime end);
  // Counts down `seconds` from now by the world's unscaled time.
  void SetLeft(double seconds);
  // Stops counting and leaves the text as it is.
  void Stop() { running_ = false; }
  bool Running() const { return running_; }
  int64_t Left() const { return left_; }

  void load(const Engine::Properties& p) override;
  void update() override;

 private:
  void Refresh();
  Engine::LocalTime end_{};
  // SetLeft's end on the world's unscaled time; negative while SetEnd counts.
  double realEnd_ = -1;
  int64_t left_ = 0;
  bool running_ = false;
};

}  // namespace Lumen
