#pragma once
// What a figure is playing: tracks of clips, each with a current entry and a queue, advanced by time every frame
// and raising completion and named-event callbacks. Higher tracks are applied over lower ones. Advancing costs
// a few additions; poses are computed from it only when asked (SkeletonPose).
//
//   state.setAnimation(0, "zuoxia", false);
//   state.addAnimation(0, "zuozhe", true);          // starts when "zuoxia" completes
//   state.onEvent([](TrackEntry&, const EventKey& e) { ... e.name ... });
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {

// One clip playing (or queued) on a track. Keep a Handle<TrackEntry> to refer to it later: it reads empty once
// the entry has been replaced or cleared.
class TrackEntry : public Tracked {
 public:
  const Clip& clip() const { return *clip_; }
  const std::string& name() const { return clip_->name; }
  int track() const { return track_; }
  bool loop() const { return loop_; }
  // Seconds into the current pass, 0 .. duration.
  float time() const { return time_; }
  // Passes completed so far.
  int completions() const { return completions_; }
  float delay() const { return delay_; }
  float mixDuration = 0;  // seconds of crossfade from the entry this one replaces
  float timeScale = 1;
  // Called for this entry only, after the state's own listeners.
  std::function<void(TrackEntry&)> onComplete;
  std::function<void(TrackEntry&, const EventKey&)> onEvent;

 private:
  friend class AnimationState;
  const Clip* clip_ = nullptr;
  int track_ = 0;
  bool loop_ = false;
  float time_ = 0;
  int completions_ = 0;
  bool finished_ = false;  // a non-looping pass reached its end, or a queued entry is waiting after a loop
  float delay_ = 0;
  float waited_ = 0;  // seconds spent waiting for the delay since the previous entry finished
  float mixTime_ = 0;
  std::unique_ptr<TrackEntry> mixingFrom_;
};

class AnimationState {
 public:
  using CompleteFn = std::function<void(TrackEntry&)>;
  using EventFn = std::function<void(TrackEntry&, const EventKey&)>;
  // Runs a listener; the default catches and logs. Components pass one that names their object.
  using Guard = std::function<void(const char* what, const std::function<void()>& fn)>;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  const SkeletonData& data() const { return *data_; }
  // Replaces the rig: every track is cleared.
  void setData(std::shared_ptr<const SkeletonData> data);

  // Replaces what the track plays at once (crossfading over `defaultMix` seconds) and drops its queue. An
  // unknown clip is a NotFoundError.
  TrackEntry& setAnimation(int track, const std::string& clip, bool loop);
  // Queues a clip: it starts `delay` seconds after the entry before it completes a pass (the last queued one,
  // or the current one); on an empty track it starts after `delay`.
  TrackEntry& addAnimation(int track, const std::string& clip, bool loop, float delay = 0);
  void clearTrack(int track);
  void clearTracks();

  TrackEntry* current(int track) const;
  // The name of the clip the track plays; empty when none.
  std::string currentName(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  // Listeners for every entry: each completed pass of a looping clip, the one end of a non-looping clip, and
  // every named event key that time passes (once per pass, also when one advance spans several passes).
  void onComplete(CompleteFn fn) { completeListeners_.push_back(std::move(fn)); }
  void onEvent(EventFn fn) { eventListeners_.push_back(std::move(fn)); }
  void setGuard(Guard guard) { guard_ = std::move(guard); }

  float timeScale = 1;
  float defaultMix = 0;

  void update(float delta);

  // Rises with every change that moves the pose, so a cached pose knows when it is stale.
  uint64_t revision() const { return revision_; }

  // Used by SkeletonPose: the clips to apply on each track, with the weight of the newer one.
  struct Layer {
    const TrackEntry* from;  // crossfading out, or nullptr
    const TrackEntry* to;    // nullptr when the track is empty
    float alpha;             // weight of `to` over `from` (1 when not mixing)
  };
  std::vector<Layer> layers() const;

 private:
  struct Track {
    std::unique_ptr<TrackEntry> current;
    std::vector<std::unique_ptr<TrackEntry>> queue;
    uint64_t epoch = 0;  // changes whenever the current entry is replaced or cleared
  };
  Track& track(int index);
  std::unique_ptr<TrackEntry> make(int track, const std::string& clip, bool loop);
  void advance(int trackIndex, float delta);
  void start(Track& t, std::unique_ptr<TrackEntry> next, float leftover);
  // Fires events with from <= time < to (to inclusive when `toEnd`); false when a listener replaced the entry.
  bool fireEvents(int trackIndex, TrackEntry& e, float from, float to, bool toEnd);
  bool fireComplete(int trackIndex, TrackEntry& e);
  bool still(int trackIndex, uint64_t epoch) const;
  void runGuarded(const char* what, const std::function<void()>& fn);
  void retire(std::unique_ptr<TrackEntry> entry);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  std::vector<CompleteFn> completeListeners_;
  std::vector<EventFn> eventListeners_;
  Guard guard_;
  // Entries replaced while a listener may still hold them; freed when no update is running.
  std::vector<std::unique_ptr<TrackEntry>> retired_;
  std::vector<std::shared_ptr<const SkeletonData>> retiredData_;
  int updating_ = 0;
  uint64_t revision_ = 0;
};

}  // namespace Lumen::Engine
