/*
 * Counts down either to a clock moment or over a span of unscaled time, and rewrites the text only
 * when the whole second changes. SetEnd and SetLeft choose the source through the sign of
 * realEnd_, and both refresh at once, so a time already past finishes inside the call.
 */
#include "hud/window_parts/countdown_text.hpp"

#include <cmath>

#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"

namespace Lumen {

using namespace Engine;

void CountdownText::load(const Properties& p) { format = p.text("format"); }

void CountdownText::SetEnd(LocalTime end) {
  if (!Now) throw NullReferenceError(object().path() + ": a countdown to a moment needs its clock");
  end_ = end;
  realEnd_ = -1;
  running_ = true;
  // No remaining time equals -1, so the next Refresh cannot stop early; otherwise a restart at 0
  // would never raise Finished.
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
    // Rounding up keeps the last second visible: 0.2 seconds left reads as 1, and 0 appears only
    // when the time is up.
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
    // Cleared before the event, so a listener that starts a new countdown keeps it running.
    running_ = false;
    Finished.raise();
  }
}

}  // namespace Lumen
