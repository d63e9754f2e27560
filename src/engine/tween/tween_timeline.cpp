// Time for tweens and sequences: delays, loops, the callbacks passed on the way, and a sequence's timeline.
//
// Every callback may kill anything, start new tweens or destroy objects, so after each one the record is checked
// again; records are only released once no tween code runs (busy_ is 0), so references stay valid meanwhile.
#include <algorithm>
#include <cmath>

#include "engine/tween/tween_record.hpp"
#include "engine/tween/tweens.hpp"

namespace Lumen::Engine {

namespace {

int64_t loopsPlayed(const TweenRecord& r, double position) {
  int64_t loops = r.loopCount();
  if (r.duration <= 0) return std::max<int64_t>(1, loops);
  if (loops > 0 && position >= r.playTime()) return loops;
  return static_cast<int64_t>(std::floor(position / r.duration + TweenRecord::kEpsilon));
}

}  // namespace

bool Tweens::call(TweenRecord& r, std::function<void()>& slot, const char* what) {
  if (!slot || silent_ > 0) return r.alive;
  // Runs it moved out of its slot, so that a callback that replaces itself does not destroy what is running.
  std::function<void()> fn;
  fn.swap(slot);
  world_->guarded(r.target.object(), what, fn);
  if (!slot) slot = std::move(fn);
  return r.alive;
}

bool Tweens::callCue(TweenRecord& s, size_t entry) { return call(s, s.entries[entry].cue, "sequence callback"); }

bool Tweens::seek(TweenRecord& r, double time) {
  double old = r.elapsed;
  if (time > r.totalTime() - TweenRecord::kEpsilon) time = r.totalTime();
  if (std::abs(time - r.delay) < TweenRecord::kEpsilon) time = std::max(time, static_cast<double>(r.delay));
  time = std::clamp(time, 0.0, r.totalTime());
  r.elapsed = time;
  bool backward = time < old;
  double oldPosition = std::max(0.0, old - r.delay);
  if (time < r.delay) {
    // Only a sequence playing backwards takes a tween back before its delay: it shows its start again.
    if (r.started && backward) {
      r.completed = false;
      r.loopsDone = 0;
      if (!(r.isSequence() ? seekSequence(r, oldPosition, 0) : apply(r, 0, true))) return false;
    }
    return r.alive;
  }
  if (!r.started) {
    r.started = true;
    startUp(r);
    if (!r.alive) return false;
    if (time > r.totalTime()) time = r.elapsed = r.totalTime();  // a speed-based duration is known now
    if (!call(r, r.callbacks[0], "tween onStart")) return false;
  }
  double position = time >= r.totalTime() ? r.playTime() : time - r.delay;
  if (!(r.isSequence() ? seekSequence(r, oldPosition, position) : apply(r, position, backward))) return false;
  if (!r.alive || !call(r, r.callbacks[1], "tween onUpdate")) return false;
  int64_t played = loopsPlayed(r, position);
  if (backward) {
    r.loopsDone = played;
  } else {
    while (r.loopsDone < played) {
      ++r.loopsDone;
      if (!call(r, r.callbacks[2], "tween onStep")) return false;
    }
  }
  bool atEnd = r.loopCount() > 0 && position >= r.playTime();
  if (!atEnd || backward) {
    r.completed = false;
  } else if (!r.completed) {
    r.completed = true;
    if (!call(r, r.callbacks[3], "tween onComplete")) return false;
  }
  return true;
}

bool Tweens::seekSequence(TweenRecord& s, double, double to) {
  double length = s.duration;
  if (length <= 0) {
    // Only calls at time 0: they run once.
    bool first = s.fresh;
    s.fresh = false;
    return !first || play(s, 0, 0, true);
  }
  int64_t loops = s.loopCount();
  auto split = [&](double p, int64_t& k, double& t) {
    if (loops > 0 && p >= s.playTime()) {
      k = loops - 1;
      t = length;
    } else {
      k = static_cast<int64_t>(std::floor(p / length + TweenRecord::kEpsilon));
      t = std::max(0.0, p - static_cast<double>(k) * length);
    }
  };
  auto local = [&](int64_t k, double t) { return s.loopType == LoopType::Yoyo && k % 2 == 1 ? length - t : t; };
  int64_t loop;
  double at;
  split(to, loop, at);
  if (loop < s.curLoop) {
    // Taken back over a loop's start by a sequence above playing backwards: start this one over.
    rewind(s);
    s.curLoop = 0;
    s.curLocal = 0;
    s.fresh = true;
  }
  while (s.curLoop < loop) {
    double loopEnd = local(s.curLoop, length);
    if (!play(s, s.curLocal, loopEnd, s.fresh)) return false;
    s.fresh = false;
    ++s.curLoop;
    if (s.loopType == LoopType::Yoyo) {
      s.curLocal = loopEnd;
    } else {
      rewind(s);
      if (!s.alive) return false;
      s.curLocal = 0;
      s.fresh = true;
    }
    // A long frame over many loops: whole pairs of loops leave everything as it was, so skip them.
    if (loop - s.curLoop > 2) s.curLoop += (loop - s.curLoop - 1) / 2 * 2;
  }
  double target = local(loop, at);
  if (!play(s, s.curLocal, target, s.fresh)) return false;
  s.fresh = false;
  s.curLocal = target;
  return s.alive;
}

bool Tweens::play(TweenRecord& s, double from, double to, bool inclusive) {
  constexpr double eps = TweenRecord::kEpsilon;
  auto& entries = s.entries;
  if (to >= from) {
    for (size_t i = 0; i < entries.size(); ++i) {
      const TweenRecord::Entry& e = entries[i];
      if (e.at > to + eps) break;
      if (e.child == TweenRecord::kNone) {
        if ((e.at > from + eps || (inclusive && e.at >= from - eps)) && !callCue(s, i)) return false;
        continue;
      }
      TweenRecord& c = *records_[e.child];
      if (!c.alive) continue;
      if (!c.target.alive()) {
        end(c);
        continue;
      }
      double t = std::min(to - e.at, c.totalTime());
      if (c.started && (c.completed ? t >= c.totalTime() - TweenRecord::kEpsilon : t == c.elapsed)) continue;
      seek(c, t);
      if (!s.alive) return false;
    }
    return true;
  }
  for (size_t i = entries.size(); i-- > 0;) {
    const TweenRecord::Entry& e = entries[i];
    if (e.child == TweenRecord::kNone) {
      if (e.at < from - eps && e.at >= to - eps && !callCue(s, i)) return false;
      continue;
    }
    TweenRecord& c = *records_[e.child];
    if (!c.alive || !c.started) continue;
    if (!c.target.alive()) {
      end(c);
      continue;
    }
    double t = std::clamp(to - e.at, 0.0, c.totalTime());
    if (t < c.elapsed) {
      seek(c, t);
      if (!s.alive) return false;
    }
  }
  return true;
}

void Tweens::rewind(TweenRecord& s) {
  // Back to the start for the next loop, last first, so that the first tween's start values are what shows;
  // nothing is called on the way back.
  ++silent_;
  for (size_t i = s.entries.size(); i-- > 0 && s.alive;) {
    const TweenRecord::Entry& e = s.entries[i];
    if (e.child == TweenRecord::kNone) continue;
    TweenRecord& c = *records_[e.child];
    if (c.alive && c.started) seek(c, 0);
  }
  --silent_;
}

}  // namespace Lumen::Engine
