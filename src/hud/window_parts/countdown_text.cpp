#include "hud/window_parts/countdown_text.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"

namespace Lumen {

using namespace Engine;

int64_t SecondsLeft(LocalTime now, LocalTime end) {
  int64_t ticks = (end - now).count();
  if (ticks <= 0) return 0;
  return (ticks + LocalTime::kTicksPerSecond - 1) / LocalTime::kTicksPerSecond;
}

std::string FormatCountdown(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void CountdownText::load(const Properties& p) { format = p.text("format"); }

void CountdownText::SetEnd(LocalTime end) {
  if (!Now) throw NullReferenceError(object().path() + ": a countdown to a moment needs its clock");
  end_ = end;
  realEnd_ = -1;
  running_ = true;
  left_ = -1;
  Refresh();
}

void CountdownText::SetLeft(double seconds) {
  realEnd_ = world().time().realTime + (seconds > 0 ? seconds : 0);
  running_ = true;
  left_ = -1;
  Refresh();
}

void CountdownText::update() {
  if (running_) Refresh();
}

void CountdownText::Refresh() {
  int64_t left = 0;
  if (realEnd_ >= 0) {
    double rest = realEnd_ - world().time().realTime;
    left = rest > 0 ? static_cast<int64_t>(std::ceil(rest)) : 0;
  } else {
    left = SecondsLeft(Now(), end_);
  }
  if (left == left_) return;
  left_ = left;
  std::string digits = FormatCountdown(left);
  if (Text* t = object().get<Text>()) {
    auto at = format.find("{0}");
    t->setText(at == std::string::npos ? digits : format.substr(0, at) + digits + format.substr(at + 3));
  }
  if (left == 0) {
    running_ = false;
    Finished.raise();
  }
}

}  // namespace Lumen
