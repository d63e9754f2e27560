/*
 * Advances tracks of clips by time and tells listeners about event keys and completed passes.
 * update() gives each track a time budget, which advance() spends across passes, delays and queued
 * entries, so one long frame can finish a clip and start the next. Listeners may change tracks
 * while they run: replaced entries are parked until the outermost update ends, and the track's
 * epoch tells the firing code that its entry is gone.
 */
#include "engine/anim/animation_state.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"

namespace Lumen::Engine {

namespace {
// One advance never runs more loop passes than this; a longer jump (a very long frame) skips the rest quietly
// rather than firing thousands of callbacks.
constexpr int kMaxPasses = 64;
}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  if (!data_) throw NullReferenceError("an animation state needs skeleton data");
}

AnimationState::~AnimationState() = default;

// Tracks go first, since their entries point at clips inside the old data.
void AnimationState::setData(std::shared_ptr<const SkeletonData> data) {
  if (!data) throw NullReferenceError("an animation state needs skeleton data");
  clearTracks();
  if (updating_) retiredData_.push_back(data_);  // retired entries still point into the old clips
  data_ = std::move(data);
}

// Grows the list up to the index, at most 64, so a Track reference taken earlier may dangle after
// this call.
AnimationState::Track& AnimationState::track(int index) {
  if (index < 0 || index > 64) throw std::invalid_argument("track index out of range: " + std::to_string(index));
  if (static_cast<size_t>(index) >= tracks_.size()) tracks_.resize(static_cast<size_t>(index) + 1);
  return tracks_[static_cast<size_t>(index)];
}

std::unique_ptr<TrackEntry> AnimationState::make(int trackIndex, const std::string& clip, bool loop) {
  const Clip& c = data_->requireClip(clip);
  auto e = std::make_unique<TrackEntry>();
  e->clip_ = &c;
  e->track_ = trackIndex;
  e->loop_ = loop;
  e->mixDuration = defaultMix;
  return e;
}

// Outside an update the entry dies with the parameter; during one it is parked, because
// fireEvents() or fireComplete() may be working on it.
void AnimationState::retire(std::unique_ptr<TrackEntry> entry) {
  if (entry && updating_) retired_.push_back(std::move(entry));
}

TrackEntry& AnimationState::setAnimation(int trackIndex, const std::string& clip, bool loop) {
  // Made before the track is touched: an unknown clip throws and leaves the current entry and
  // queue as they were.
  auto e = make(trackIndex, clip, loop);
  Track& t = track(trackIndex);
  for (auto& q : t.queue) retire(std::move(q));
  t.queue.clear();
  TrackEntry& ref = *e;
  start(t, std::move(e), 0);
  return ref;
}

TrackEntry& AnimationState::addAnimation(int trackIndex, const std::string& clip, bool loop, float delay) {
  auto e = make(trackIndex, clip, loop);
  e->delay_ = std::max(0.f, delay);
  Track& t = track(trackIndex);
  TrackEntry& ref = *e;
  t.queue.push_back(std::move(e));
  ++revision_;
  return ref;
}

// Keeps the old entry as the fade source of the new one when that has a mix time. The raised epoch
// makes still() fail for code that holds the old entry.
void AnimationState::start(Track& t, std::unique_ptr<TrackEntry> next, float /*leftover*/) {
  std::unique_ptr<TrackEntry> old = std::move(t.current);
  if (old && next->mixDuration > 0) {
    // Only one level of crossfade: what the old entry was fading from stops at once.
    retire(std::move(old->mixingFrom_));
    next->mixingFrom_ = std::move(old);
  } else {
    retire(std::move(old));
  }
  t.current = std::move(next);
  ++t.epoch;
  ++revision_;
}

void AnimationState::clearTrack(int trackIndex) {
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return;
  Track& t = tracks_[static_cast<size_t>(trackIndex)];
  retire(std::move(t.current));
  for (auto& q : t.queue) retire(std::move(q));
  t.queue.clear();
  ++t.epoch;
  ++revision_;
}

void AnimationState::clearTracks() {
  for (size_t i = 0; i < tracks_.size(); ++i) clearTrack(static_cast<int>(i));
}

TrackEntry* AnimationState::current(int trackIndex) const {
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(trackIndex)].current.get();
}

std::string AnimationState::currentName(int trackIndex) const {
  TrackEntry* e = current(trackIndex);
  return e ? e->name() : std::string();
}

std::vector<AnimationState::Layer> AnimationState::layers() const {
  std::vector<Layer> out;
  out.reserve(tracks_.size());
  for (const Track& t : tracks_) {
    const TrackEntry* e = t.current.get();
    if (!e) continue;
    float alpha = 1;
    // With mixDuration 0.2 and mixTime_ 0.05 the newer entry weighs 0.25.
    if (e->mixingFrom_ && e->mixDuration > 0) alpha = std::min(1.f, e->mixTime_ / e->mixDuration);
    out.push_back({e->mixingFrom_.get(), e, alpha});
  }
  return out;
}

// ---- Advancing.

bool AnimationState::still(int trackIndex, uint64_t epoch) const {
  return static_cast<size_t>(trackIndex) < tracks_.size() && tracks_[static_cast<size_t>(trackIndex)].epoch == epoch;
}

// A guard must hold back a listener's exception: one that got out would skip the decrement in
// update(), and parked entries would no longer be freed.
void AnimationState::runGuarded(const char* what, const std::function<void()>& fn) {
  if (guard_) {
    guard_(what, fn);
    return;
  }
  try {
    fn();
  } catch (const std::exception& ex) {
    Log::error("{} in {}: {}", what, data_->file, ex.what());
  }
}

bool AnimationState::fireEvents(int trackIndex, TrackEntry& e, float from, float to, bool toEnd) {
  uint64_t epoch = tracks_[static_cast<size_t>(trackIndex)].epoch;
  const Clip& clip = *e.clip_;
  for (const EventKey& ev : clip.events) {
    if (ev.time < from) continue;
    // Relies on the keys being sorted by time. Unless the pass ends here, a key exactly at `to`
    // waits for the next advance, whose range starts there, so it fires once.
    if (ev.time > to || (ev.time == to && !toEnd)) break;
    for (size_t i = 0; i < eventListeners_.size(); ++i) {
      // Copied, and looped by index, because a listener may register another and move the vector's
      // storage.
      auto fn = eventListeners_[i];
      runGuarded("animation event", [&] { fn(e, ev); });
      if (!still(trackIndex, epoch)) return false;
    }
    if (e.onEvent) {
      auto fn = e.onEvent;
      runGuarded("animation event", [&] { fn(e, ev); });
      if (!still(trackIndex, epoch)) return false;
    }
  }
  return true;
}

bool AnimationState::fireComplete(int trackIndex, TrackEntry& e) {
  uint64_t epoch = tracks_[static_cast<size_t>(trackIndex)].epoch;
  for (size_t i = 0; i < completeListeners_.size(); ++i) {
    auto fn = completeListeners_[i];
    runGuarded("animation completion", [&] { fn(e); });
    if (!still(trackIndex, epoch)) return false;
  }
  if (e.onComplete) {
    auto fn = e.onComplete;
    runGuarded("animation completion", [&] { fn(e); });
    if (!still(trackIndex, epoch)) return false;
  }
  return true;
}

void AnimationState::update(float delta) {
  float dt = delta * timeScale;
  if (!(dt > 0)) return;
  ++updating_;
  for (size_t i = 0; i < tracks_.size(); ++i) advance(static_cast<int>(i), dt);
  ++revision_;
  if (--updating_ == 0) {
    retired_.clear();
    retiredData_.clear();
  }
}

void AnimationState::advance(int trackIndex, float delta) {
  // Looked up anew after callbacks: a listener may start a higher track and so resize tracks_.
  auto at = [&]() -> Track& { return tracks_[static_cast<size_t>(trackIndex)]; };
  if (TrackEntry* e = at().current.get(); e && e->mixingFrom_) {
    // The fading entry keeps moving but fires no events or completions.
    TrackEntry& from = *e->mixingFrom_;
    float d = from.clip_->duration;
    from.time_ += delta * from.timeScale;
    from.time_ = from.loop_ && d > 0 ? std::fmod(from.time_, d) : std::min(from.time_, d);
    e->mixTime_ += delta * e->timeScale;
    if (e->mixTime_ >= e->mixDuration) retire(std::move(e->mixingFrom_));
  }
  float budget = delta;  // track seconds still to spend
  int passes = 0;
  for (;;) {
    Track& t = at();
    TrackEntry* e = t.current.get();
    if (!e || e->finished_) {
      // Nothing playing, or holding the end of a pass: the next queued entry counts down its delay.
      if (t.queue.empty()) return;
      TrackEntry& q = *t.queue.front();
      // waited_ carries the wait from one update to the next: with a delay of 0.5, 0.375 already
      // waited and a budget of 0.25, the entry starts with 0.125 left to play.
      float need = std::max(0.f, q.delay_ - q.waited_);
      if (budget < need) {
        q.waited_ += budget;
        return;
      }
      budget -= need;
      auto next = std::move(t.queue.front());
      t.queue.erase(t.queue.begin());
      start(t, std::move(next), budget);
      continue;
    }
    float scale = e->timeScale;
    // A timeScale of zero or less freezes the entry, and the queue behind it waits too.
    if (!(scale > 0) || !(budget > 0)) return;
    // Budget is in track seconds, local in clip seconds. At time_ 0.75 of a 1 s clip with
    // timeScale 2 and budget 0.5, local is 1 and toEnd 0.25; the 0.75 left over becomes a budget
    // of 0.375.
    float local = budget * scale;
    float dur = e->clip_->duration;
    float toEnd = dur - e->time_;
    if (local < toEnd) {
      float from = e->time_;
      e->time_ += local;
      fireEvents(trackIndex, *e, from, e->time_, false);
      return;
    }
    float from = e->time_;
    e->time_ = dur;
    if (!fireEvents(trackIndex, *e, from, dur, true)) return;
    local -= std::max(0.f, toEnd);
    ++e->completions_;
    if (!fireComplete(trackIndex, *e)) return;
    budget = local / scale;
    // The queue is read after the listeners ran, so a clip queued from onComplete ends the loop
    // here.
    if (e->loop_ && at().queue.empty()) {
      e->time_ = 0;
      if (dur <= 0) return;  // a clip of no length completes once an advance
      if (++passes >= kMaxPasses) {
        // Lands where the skipped passes would have ended, without their callbacks.
        e->time_ = std::fmod(local, dur);
        return;
      }
      continue;
    }
    e->finished_ = true;
  }
}

}  // namespace Lumen::Engine
