#pragma once
// Tweens animate things over time for windows, icons and mini games: an object's position, scale and rotation, a jump
// or a curved flight, and any number, colour, vector or text reached through a getter and a setter. Tweens chain into
// sequences. Each tween dies with its target (an object or a component) and its handle stays safe after it ended.
//
//   tweens.scale(window, 1.f, 0.15f).ease(Ease::OutBack).onComplete([this] { shown(); });
//   auto s = tweens.sequence(eggs);
//   s.append(tweens.localMoveX(eggs, -offset, 0.3f).ease(Ease::Linear))
//       .appendCallback([&eggs, offset] { eggs.setLocalPosition(Vec2{offset, 0}); })
//       .appendInterval(0.5f)
//       .append(tweens.localMoveX(eggs, 0, 0.6f).ease(Ease::OutBounce));
//
// A new tween plays by itself from the next tween update (the systems' afterUpdate of this frame when it was made
// before it); one put into a sequence is played by the sequence instead. Values are read when a tween starts, after
// its delay, so a tween appended after another on the same property starts where that one ended.
#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/tween/ease.hpp"

namespace Lumen::Engine {

class Tweens;
struct TweenRecord;

enum class LoopType : uint8_t {
  Restart,      // every loop plays from the start
  Yoyo,         // every other loop plays backwards
  Incremental,  // every loop goes on from where the last ended (sequences restart instead)
};

// How the points of a flight are read: (control, end) pairs or (control, control, end) triples, each piece starting
// where the one before ended, the first where the object is when the tween starts.
enum class PathType : uint8_t { Quadratic, Cubic };

struct TweenId {
  uint32_t index = UINT32_MAX;
  uint32_t generation = 0;
  bool operator==(const TweenId&) const = default;
};

// What a tween belongs to: it is dropped, without callbacks, once its object or component is gone. No target: it runs
// until it ends or is killed.
class TweenTarget {
 public:
  TweenTarget() = default;
  TweenTarget(std::nullptr_t) {}
  TweenTarget(Object& object) : object_(&object), key_(&object), bound_(true) {}
  TweenTarget(Object* object) : TweenTarget() {
    if (object) *this = TweenTarget(*object);
  }
  TweenTarget(Component& component);
  TweenTarget(Component* component) : TweenTarget() {
    if (component) *this = TweenTarget(*component);
  }

  bool bound() const { return bound_; }
  bool alive() const { return !bound_ || (component_ ? component_.get() != nullptr : object_.get() != nullptr); }
  // The object the target is or sits on, for log lines; nullptr when unbound or gone.
  Object* object() const;
  // The object the target is or sits on, still known after it is gone: the key for killing by object.
  const Object* key() const { return key_; }
  const Component* component() const { return componentKey_; }

 private:
  Handle<Object> object_;
  Handle<Component> component_;
  const Object* key_ = nullptr;
  const Component* componentKey_ = nullptr;
  bool bound_ = false;
};

// A handle on a running tween or sequence. It is cheap to copy and safe after the tween ended: then it is stale and
// every call does nothing. A tween inside a sequence is driven by the sequence: controlling it alone does nothing.
class TweenRef {
 public:
  TweenRef() = default;
  TweenId id() const { return id_; }
  // Running: waiting out its delay, playing or paused. False once it ended, was killed or lost its target.
  bool isActive() const;
  // Running and not paused; a tween inside a sequence plays while its outermost sequence does.
  bool isPlaying() const;
  explicit operator bool() const { return isActive(); }
  void pause() const;
  void play() const;
  // Ends it at once; with `complete`, it first jumps to its end, as complete() does.
  void kill(bool complete = false) const;
  // Jumps to the end (the end of the current loop for endless loops) and runs the callbacks passed on the way.
  void complete() const;

 protected:
  TweenRef(Tweens* tweens, TweenId id) : tweens_(tweens), id_(id) {}
  TweenRecord* record() const;

  void setDelay(float seconds) const;
  void setLoops(int count, LoopType type) const;
  void setUnscaled(bool on) const;
  void setTag(std::string tag) const;
  void setCallback(int which, std::function<void()> fn) const;

  Tweens* tweens_ = nullptr;
  TweenId id_;

  friend class Tweens;
  friend class Sequence;
};

// The settings tweens and sequences share, chainable.
template <class Self>
class TweenSettings : public TweenRef {
 public:
  // Seconds before it starts; inside a sequence the delay is part of its place on the timeline.
  Self delay(float seconds) const { return (setDelay(seconds), self()); }
  // A count of plays (-1: endless; inside a sequence endless counts as one).
  Self loops(int count, LoopType type = LoopType::Restart) const { return (setLoops(count, type), self()); }
  // Runs on real time, unaffected by the world's time scale. A tween in a sequence follows the sequence.
  Self unscaled(bool on = true) const { return (setUnscaled(on), self()); }
  // A name to kill it by, together with others of the same name (Tweens::killTagged).
  Self tag(std::string name) const { return (setTag(std::move(name)), self()); }
  // Once, when it starts after its delay.
  Self onStart(std::function<void()> fn) const { return (setCallback(0, std::move(fn)), self()); }
  // Every frame it moves, after the new value is set.
  Self onUpdate(std::function<void()> fn) const { return (setCallback(1, std::move(fn)), self()); }
  // At the end of every loop.
  Self onStep(std::function<void()> fn) const { return (setCallback(2, std::move(fn)), self()); }
  // When the last loop ends (not when it is killed or loses its target).
  Self onComplete(std::function<void()> fn) const { return (setCallback(3, std::move(fn)), self()); }

 protected:
  TweenSettings() = default;
  TweenSettings(Tweens* tweens, TweenId id) : TweenRef(tweens, id) {}
  Self self() const { return Self(tweens_, id_); }
};

class Tween : public TweenSettings<Tween> {
 public:
  Tween() = default;
  // `amount` and `period` tune the Back, Elastic and Flash eases (see evaluateEase).
  Tween ease(Ease ease, float amount = -1, float period = 0) const;
  // The given end is an offset from the value at the start (for rotations: turn by that many degrees).
  Tween relative(bool on = true) const;
  // Plays from the given value to the current one, and sets the given value at once. With `relative`, the given
  // value is an offset from the current one.
  Tween from(bool relative = false) const;
  // The duration given was a speed: units (degrees, characters) a second, the duration follows from the way to go.
  // Ignored inside a sequence.
  Tween speedBased(bool on = true) const;

 private:
  friend class Tweens;
  friend class TweenSettings<Tween>;
  Tween(Tweens* tweens, TweenId id) : TweenSettings(tweens, id) {}
};

class Sequence : public TweenSettings<Sequence> {
 public:
  Sequence() = default;
  // Put a new tween or sequence (one that has not started) on the timeline; it stops playing by itself. Each returns
  // this sequence. A stale handle adds nothing; a tween that already started or sits in a sequence is a logic_error.
  Sequence append(const TweenRef& t) const;                 // after everything so far
  Sequence join(const TweenRef& t) const;                   // at the same time as the last thing added
  Sequence insert(float at, const TweenRef& t) const;       // at a time from the start
  Sequence prepend(const TweenRef& t) const;                // before everything, which moves later
  Sequence appendInterval(float seconds) const;             // a pause after everything so far
  Sequence appendCallback(std::function<void()> fn) const;  // a call after everything so far
  // The length of one loop.
  float duration() const;

 private:
  friend class Tweens;
  friend class TweenSettings<Sequence>;
  Sequence(Tweens* tweens, TweenId id) : TweenSettings(tweens, id) {}
  Sequence place(double at, const TweenRef& t, int how) const;
};

// The tween system: add one to the world (world.addSystem<Tweens>(world)). It advances every playing tween in the
// systems' afterUpdate by the world's scaled frame time, or the real frame time for unscaled tweens.
class Tweens : public System {
 public:
  // Room for this many tweens and sequences is made at once and their records are reused, so that starting a tween
  // while the game runs allocates nothing beyond its callbacks' captures. More are made when needed.
  explicit Tweens(World& world, size_t tweenCapacity = 200, size_t sequenceCapacity = 800);
  ~Tweens() override;
  void setCapacity(size_t tweens, size_t sequences);
  World& world() const { return *world_; }

  // ---- An object's transform. Positions are world (move) or local (localMove); per-axis forms leave the other axes.
  Tween move(Object& object, Vec3 to, float duration);
  Tween moveX(Object& object, float x, float duration);
  Tween moveY(Object& object, float y, float duration);
  Tween localMove(Object& object, Vec3 to, float duration);
  Tween localMoveX(Object& object, float x, float duration);
  Tween localMoveY(Object& object, float y, float duration);
  Tween scale(Object& object, float to, float duration);
  Tween scale(Object& object, Vec3 to, float duration);
  // To an angle in degrees the shorter way round; relative(): by that many degrees.
  Tween rotate(Object& object, float degrees, float duration);
  // To a world point in `jumps` equal hops `height` high, landing exactly at the end.
  Tween jump(Object& object, Vec3 to, float height, int jumps, float duration);
  // A flight through world points along a chain of Bezier curves (see PathType), at an even speed measured in
  // `resolution` steps a curve.
  Tween path(Object& object, std::span<const Vec3> points, float duration, PathType type = PathType::Cubic,
             int resolution = 10);

  // ---- Any value through a getter and a setter: an image's alpha (a fade), a filled image's amount, a volume ...
  Tween to(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float end, float duration);
  Tween to(TweenTarget target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
  Tween to(TweenTarget target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
  Tween to(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
  // Writes `end` over the current text character by character (UTF-8 aware); the current text's tail stays until
  // it is overwritten.
  Tween text(TweenTarget target, std::function<std::string()> get, std::function<void(const std::string&)> set,
             std::string end, float duration);
  // Counts from one number to another as text; without `format` the number is rounded to a whole one.
  Tween count(TweenTarget target, std::function<void(const std::string&)> set, double from, double to, float duration,
              std::function<std::string(double)> format = {});

  // ---- Sequences. A sequence with a target dies with it as its tweens do.
  Sequence sequence(TweenTarget target = {});

  // ---- Killing. Each returns how many tweens and sequences it ended; tweens inside sequences are left to those.
  int kill(const Object& target, bool complete = false);  // also those of the object's components
  int kill(const Component& target, bool complete = false);
  int killTagged(std::string_view tag, bool complete = false);
  int killAll(bool complete = false);

  // The tweens and sequences running by themselves (not those inside sequences).
  size_t activeCount() const;
  // The records made so far, free or in use.
  size_t recordCount() const { return records_.size(); }

  void afterUpdate() override;
  void objectDestroyed(Object& object) override;

 private:
  friend class TweenRef;
  friend class Tween;
  friend class Sequence;

  TweenRecord* find(TweenId id) const;
  TweenRecord& make(int kind, TweenTarget target);
  Tween tweenOf(TweenRecord& r);
  Tween transform(int kind, Object& object, Vec3 to, uint8_t axes, float duration);
  uint32_t indexOf(const TweenRecord& r) const;

  // Moves a record to a time on its own timeline (delay included) and runs the callbacks passed. False when the
  // record ended on the way.
  bool seek(TweenRecord& r, double time);
  bool seekSequence(TweenRecord& s, double from, double to);
  bool play(TweenRecord& s, double from, double to, bool inclusive);
  void rewind(TweenRecord& s);
  void startUp(TweenRecord& r);
  bool apply(TweenRecord& r, double position, bool backward);
  bool write(TweenRecord& r, float eased, float linear, int64_t loop);
  bool callCue(TweenRecord& s, size_t entry);
  bool call(TweenRecord& r, std::function<void()>& slot, const char* what);
  void advance(TweenRecord& r, double delta);
  void finish(TweenRecord& r);
  void end(TweenRecord& r);
  void bury(TweenRecord& r);
  void startFrom(TweenRecord& r, bool relative);
  bool read(TweenRecord& r, glm::vec4& value);
  int killWhere(bool complete, const std::function<bool(const TweenRecord&)>& match);
  void sweep();
  void release(TweenRecord& r);

  World* world_;
  std::vector<std::unique_ptr<TweenRecord>> records_;
  std::vector<uint32_t> free_;    // reused last-in first-out, so few records stay warm
  std::vector<uint32_t> active_;  // the records playing by themselves, in the order they were made
  std::vector<uint32_t> ended_;   // ended while callbacks ran; released when they are done
  uint32_t highWater_ = 0;        // one past the highest record index ever used
  int busy_ = 0;
  int silent_ = 0;  // rewinding a sequence: callbacks wait
  bool activeDirty_ = false;
};

}  // namespace Lumen::Engine
