// The tween system's store, handles, makers and kills; the timeline is in tween_timeline.cpp and the values in
// tween_values.cpp.
#include "engine/tween/tweens.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/tween/tween_record.hpp"

namespace Lumen::Engine {

// ---- Targets.

TweenTarget::TweenTarget(Component& component)
    : component_(&component), key_(&component.object()), componentKey_(&component), bound_(true) {}

// A target made from a component leaves object_ empty, so the component's own object is asked for
// first.
Object* TweenTarget::object() const {
  if (Component* c = component_.get()) return &c->object();
  return object_.get();
}

// ---- Handles.

TweenRecord* TweenRef::record() const { return tweens_ ? tweens_->find(id_) : nullptr; }

bool TweenRef::isActive() const { return record() != nullptr; }

// Climbs to the outermost sequence and judges that record alone, because pause() never sets the
// flag on a child.
bool TweenRef::isPlaying() const {
  TweenRecord* r = record();
  if (!r) return false;
  while (r->parent != TweenRecord::kNone) r = tweens_->records_[r->parent].get();
  return r->alive && !r->paused && !r->completed;
}

void TweenRef::pause() const {
  if (TweenRecord* r = record(); r && r->parent == TweenRecord::kNone) r->paused = true;
}

void TweenRef::play() const {
  if (TweenRecord* r = record(); r && r->parent == TweenRecord::kNone) r->paused = false;
}

// busy_ is raised so that a sweep set off by end() or by a callback cannot release r while it is
// still in use here. The sweep at the end then releases it, unless an outer caller also holds
// busy_.
void TweenRef::kill(bool complete) const {
  TweenRecord* r = record();
  if (!r || r->parent != TweenRecord::kNone) return;
  ++tweens_->busy_;
  if (complete)
    tweens_->finish(*r);
  else
    tweens_->end(*r);
  --tweens_->busy_;
  tweens_->sweep();
}

void TweenRef::complete() const { kill(true); }

void TweenRef::setDelay(float seconds) const {
  if (TweenRecord* r = record()) r->delay = std::max(0.f, seconds);
}

void TweenRef::setLoops(int count, LoopType type) const {
  if (TweenRecord* r = record()) {
    // Any negative count becomes -1 and zero becomes one play: -5 gives -1, 0 gives 1, 3 stays 3.
    r->loops = count < 0 ? -1 : std::max(1, count);
    r->loopType = type;
  }
}

void TweenRef::setUnscaled(bool on) const {
  if (TweenRecord* r = record()) r->unscaled = on;
}

void TweenRef::setTag(std::string tag) const {
  if (TweenRecord* r = record()) r->tag = std::move(tag);
}

// The index is not checked: 0 is start, 1 update, 2 loop end and 3 completion, as TweenSettings
// passes them.
void TweenRef::setCallback(int which, std::function<void()> fn) const {
  if (TweenRecord* r = record()) r->callbacks[which] = std::move(fn);
}

Tween Tween::ease(Ease ease, float amount, float period) const {
  if (TweenRecord* r = record()) {
    r->ease = ease;
    r->easeAmount = amount;
    r->easePeriod = period;
  }
  return *this;
}

Tween Tween::relative(bool on) const {
  // Has no effect once the record is marked captured; from() below keeps to the same rule.
  if (TweenRecord* r = record(); r && !r->captured) r->relative = on;
  return *this;
}

Tween Tween::from(bool relative) const {
  if (TweenRecord* r = record(); r && !r->captured) tweens_->startFrom(*r, relative);
  return *this;
}

Tween Tween::speedBased(bool on) const {
  if (TweenRecord* r = record()) r->speedBased = on;
  return *this;
}

// ---- Sequences.

Sequence Sequence::append(const TweenRef& t) const { return place(0, t, 0); }
Sequence Sequence::join(const TweenRef& t) const { return place(0, t, 1); }
Sequence Sequence::insert(float at, const TweenRef& t) const { return place(std::max(0.f, at), t, 2); }
Sequence Sequence::prepend(const TweenRef& t) const { return place(0, t, 3); }

// Shared by the four public forms; `how` is 0 for append, 1 for join, 2 for insert and 3 for
// prepend, and `at` counts only for insert. Appending 0.3 s, a 0.5 s interval and then 0.6 s puts
// the tweens at 0 and 0.8 and makes the duration 1.4.
Sequence Sequence::place(double at, const TweenRef& t, int how) const {
  TweenRecord* s = record();
  // An id is an index into its own store, so a handle from another Tweens is treated like a stale
  // one.
  TweenRecord* c = t.tweens_ == tweens_ ? t.record() : nullptr;
  if (!s || !c) return *this;
  if (s->started) throw std::logic_error("a tween was added to a sequence that has started");
  // Elapsed time above zero counts as started even if the tween is still waiting out its delay.
  if (c->started || c->elapsed > 0 || c->parent != TweenRecord::kNone)
    throw std::logic_error("a tween that has started or sits in a sequence was added to a sequence");
  // Walks from this sequence up through its parents. A cycle would make this walk, and the
  // recursion in bury() and release(), go on without end.
  for (TweenRecord* up = s; up; up = up->parent == TweenRecord::kNone ? nullptr : tweens_->records_[up->parent].get())
    if (up == c) throw std::logic_error("a sequence was added to itself");
  // The timeline needs a finite, fixed length for the child, so endless looping and speed-based
  // timing are dropped before totalTime() is read. Changing the child afterwards does not update
  // this sequence's duration, so its settings belong before this call.
  if (c->loops < 0) c->loops = 1;
  c->speedBased = false;
  double length = c->totalTime();
  auto& entries = s->entries;
  double start = how == 0 ? s->duration : how == 1 ? s->lastStart : how == 2 ? at : 0;
  TweenRecord::Entry entry{start, c->self, {}};
  if (how == 3) {
    // Everything already placed moves later by the new length: entries at 0 and 0.3 in a 0.8 s
    // sequence become 0.5 and 0.8 in a 1.3 s one when 0.5 s is prepended. The new entry takes time
    // 0.
    for (auto& e : entries) e.at += length;
    s->duration += static_cast<float>(length);
    entries.insert(entries.begin(), std::move(entry));
  } else {
    // upper_bound keeps the entries sorted by start and puts equal starts in the order they were
    // added: a second entry at 0.3 lands after the first.
    auto pos = std::upper_bound(entries.begin(), entries.end(), start,
                                [](double a, const TweenRecord::Entry& e) { return a < e.at; });
    entries.insert(pos, std::move(entry));
  }
  // Only an entry reaching past the end lengthens the sequence: with a duration of 1.4, 0.5 s
  // inserted at 0.2 changes nothing, while at 1.2 it gives 1.7.
  s->duration = std::max(s->duration, static_cast<float>(start + length));
  s->lastStart = start;
  c->parent = s->self;
  // The child's index is still in active_; the next sweep takes it out, and until then the loops
  // over active_ skip it by its parent.
  tweens_->activeDirty_ = true;
  return *this;
}

Sequence Sequence::appendInterval(float seconds) const {
  if (TweenRecord* s = record(); s && !s->started) {
    // The pause counts as the last thing added, so a join right after it starts together with the
    // pause. Once the sequence has started the call is ignored, where place() throws.
    s->lastStart = s->duration;
    s->duration += std::max(0.f, seconds);
  }
  return *this;
}

Sequence Sequence::appendCallback(std::function<void()> fn) const {
  if (TweenRecord* s = record(); s && !s->started) {
    // A callback takes no time: the duration stays as it is, and a following join or append starts
    // at this same moment.
    s->entries.push_back({s->duration, TweenRecord::kNone, std::move(fn)});
    s->lastStart = s->duration;
  }
  return *this;
}

float Sequence::duration() const {
  TweenRecord* s = record();
  return s ? s->duration : 0;
}

// ---- The store.

Tweens::Tweens(World& world, size_t tweenCapacity, size_t sequenceCapacity) : world_(&world) {
  setCapacity(tweenCapacity, sequenceCapacity);
}

Tweens::~Tweens() = default;

// The store only grows. Records sit behind unique_ptr, so references to them stay valid when the
// vector reallocates, and each record's index is its own for good.
void Tweens::setCapacity(size_t tweens, size_t sequences) {
  size_t want = tweens + sequences;
  if (want <= records_.size()) return;
  size_t first = records_.size();
  records_.reserve(want);
  for (size_t i = first; i < want; ++i) {
    records_.push_back(std::make_unique<TweenRecord>());
    records_.back()->self = static_cast<uint32_t>(i);
  }
  // The lowest indices come out first.
  std::vector<uint32_t> added;
  // make() takes from the back of free_, so new indices are listed downwards and put in front of
  // those already free. Growing from 4 to 7 records with 2 free gives 6, 5, 4, 2: 2 is used first,
  // then 4.
  for (size_t i = want; i-- > first;) added.push_back(static_cast<uint32_t>(i));
  free_.insert(free_.begin(), added.begin(), added.end());
}

// The generation tells a reused record from the one a handle was made for: a handle with
// generation 0 stops matching once bury() has raised the record to 1, even when a new tween lives
// there. A default id fails the range check.
TweenRecord* Tweens::find(TweenId id) const {
  if (id.index >= records_.size()) return nullptr;
  TweenRecord* r = records_[id.index].get();
  return r->alive && r->generation == id.generation ? r : nullptr;
}

TweenRecord& Tweens::make(int kind, TweenTarget target) {
  // Grows by half, but by at least 16: 20 records become 36, and 1000 become 1500.
  if (free_.empty()) setCapacity(records_.size() + std::max<size_t>(16, records_.size() / 2), 0);
  uint32_t index = free_.back();
  free_.pop_back();
  // Bounds the scans in killWhere() and objectDestroyed(), which can pass over records that were
  // never used.
  highWater_ = std::max(highWater_, index + 1);
  TweenRecord& r = *records_[index];
  r.alive = true;
  r.kind = static_cast<TweenRecord::Kind>(kind);
  r.target = std::move(target);
  active_.push_back(index);
  return r;
}

Tween Tweens::tweenOf(TweenRecord& r) { return Tween(this, TweenId{r.self, r.generation}); }

void Tweens::bury(TweenRecord& r) {
  // Children die with their sequence but keep their records until it is released, since its timeline names them.
  r.alive = false;
  // Makes every handle stale at once, though the record itself is released later.
  ++r.generation;
  for (auto& e : r.entries)
    if (e.child != TweenRecord::kNone && records_[e.child]->alive) bury(*records_[e.child]);
}

// Without callbacks. A sequence plays on without a child ended alone (whose target went).
void Tweens::end(TweenRecord& r) {
  // Ending twice must do nothing: a second entry in ended_ would release the record twice and put
  // its index in free_ twice, so two tweens would share it.
  if (!r.alive) return;
  bury(r);
  // A child is only buried here; its record is released together with its outermost sequence.
  if (r.parent == TweenRecord::kNone) {
    ended_.push_back(r.self);
    activeDirty_ = true;
    sweep();
  }
}

void Tweens::sweep() {
  // While an update or a kill is under way, records and positions in active_ must hold still, so
  // the work waits for the last one to finish.
  if (busy_ > 0) return;
  while (!ended_.empty()) {
    std::vector<uint32_t> batch;
    // Releasing destroys the stored functions, and a captured object's destructor may end more
    // tweens. Swapping the list out keeps this loop valid, and the outer loop picks up the
    // newcomers.
    batch.swap(ended_);
    for (uint32_t i : batch) release(*records_[i]);
    if (ended_.empty()) {
      batch.clear();
      ended_.swap(batch);  // keeps the room
    }
  }
  if (activeDirty_) {
    activeDirty_ = false;
    std::erase_if(active_, [this](uint32_t i) {
      const TweenRecord& r = *records_[i];
      return !r.alive || r.parent != TweenRecord::kNone;
    });
  }
}

void Tweens::release(TweenRecord& r) {
  for (auto& e : r.entries)
    if (e.child != TweenRecord::kNone) release(*records_[e.child]);
  // Everything back to its first state, keeping the room the vectors and strings have grown.
  TweenRecord fresh;
  fresh.self = r.self;
  // The generation must survive the reset, or old handles would match the record's next user.
  fresh.generation = r.generation;
  fresh.path = std::move(r.path);
  fresh.path.clear();
  fresh.pathLengths = std::move(r.pathLengths);
  fresh.pathLengths.clear();
  fresh.entries = std::move(r.entries);
  fresh.entries.clear();
  fresh.scratch = std::move(r.scratch);
  fresh.scratch.clear();
  r = std::move(fresh);
  free_.push_back(r.self);
}

size_t Tweens::activeCount() const {
  size_t n = 0;
  for (uint32_t i : active_) {
    const TweenRecord& r = *records_[i];
    // active_ may still hold ended or newly placed records until the next sweep, so its size alone
    // would count too many.
    if (r.alive && r.parent == TweenRecord::kNone) ++n;
  }
  return n;
}

// ---- Making tweens.

Tween Tweens::transform(int kind, Object& object, Vec3 to, uint8_t axes, float duration) {
  TweenRecord& r = make(kind, TweenTarget(object));
  r.end = Vec4(to, 0);
  // One bit for each axis: 1 is x, 2 is y and 7 is all three. In the per-axis forms the zeros in
  // `to` are only fillers.
  r.axes = axes;
  r.duration = std::max(0.f, duration);
  return tweenOf(r);
}

Tween Tweens::move(Object& o, Vec3 to, float d) { return transform(TweenRecord::Move, o, to, 7, d); }
Tween Tweens::moveX(Object& o, float x, float d) { return transform(TweenRecord::Move, o, {x, 0, 0}, 1, d); }
Tween Tweens::moveY(Object& o, float y, float d) { return transform(TweenRecord::Move, o, {0, y, 0}, 2, d); }
Tween Tweens::localMove(Object& o, Vec3 to, float d) { return transform(TweenRecord::LocalMove, o, to, 7, d); }
Tween Tweens::localMoveX(Object& o, float x, float d) { return transform(TweenRecord::LocalMove, o, {x, 0, 0}, 1, d); }
Tween Tweens::localMoveY(Object& o, float y, float d) { return transform(TweenRecord::LocalMove, o, {0, y, 0}, 2, d); }
Tween Tweens::scale(Object& o, float to, float d) { return transform(TweenRecord::Scale, o, {to, to, to}, 7, d); }
Tween Tweens::scale(Object& o, Vec3 to, float d) { return transform(TweenRecord::Scale, o, to, 7, d); }
Tween Tweens::rotate(Object& o, float degrees, float d) {
  return transform(TweenRecord::Rotate, o, {degrees, 0, 0}, 1, d);
}

Tween Tweens::jump(Object& o, Vec3 to, float height, int jumps, float d) {
  Tween t = transform(TweenRecord::Jump, o, to, 7, d);
  // The record was made a moment ago, so its index can be used without find().
  TweenRecord& r = *records_[t.id().index];
  r.jumpHeight = height;
  r.jumps = std::max(1, jumps);
  return t;
}

Tween Tweens::path(Object& o, std::span<const Vec3> points, float d, PathType type, int resolution) {
  // Six points make two cubic or three quadratic curves; seven fit neither and throw, as does an
  // empty list, before any record is taken.
  size_t piece = type == PathType::Cubic ? 3 : 2;
  if (points.empty() || points.size() % piece != 0)
    throw std::invalid_argument("a flight's points come in " + std::string(piece == 3 ? "threes" : "pairs"));
  Tween t = transform(TweenRecord::Path, o, points.back(), 7, d);
  TweenRecord& r = *records_[t.id().index];
  // The points are copied, so the caller's span need not outlive this call.
  r.path.assign(points.begin(), points.end());
  r.pathType = type;
  r.pathResolution = std::max(1, resolution);
  return t;
}

Tween Tweens::to(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float end,
                 float duration) {
  TweenRecord& r = make(TweenRecord::Float, std::move(target));
  r.access = TweenRecord::FloatAccess{std::move(get), std::move(set)};
  // All four value overloads keep their end in the same Vec4, with unused components at zero.
  r.end = Vec4(end, 0, 0, 0);
  r.duration = std::max(0.f, duration);
  return tweenOf(r);
}

Tween Tweens::to(TweenTarget target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                 float duration) {
  TweenRecord& r = make(TweenRecord::Vector2, std::move(target));
  r.access = TweenRecord::Vec2Access{std::move(get), std::move(set)};
  r.end = Vec4(end, 0, 0);
  r.duration = std::max(0.f, duration);
  return tweenOf(r);
}

Tween Tweens::to(TweenTarget target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                 float duration) {
  TweenRecord& r = make(TweenRecord::Vector3, std::move(target));
  r.access = TweenRecord::Vec3Access{std::move(get), std::move(set)};
  r.end = Vec4(end, 0);
  r.duration = std::max(0.f, duration);
  return tweenOf(r);
}

Tween Tweens::to(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                 float duration) {
  TweenRecord& r = make(TweenRecord::Colour, std::move(target));
  r.access = TweenRecord::ColorAccess{std::move(get), std::move(set)};
  r.end = Vec4(end.r, end.g, end.b, end.a);
  r.duration = std::max(0.f, duration);
  return tweenOf(r);
}

Tween Tweens::text(TweenTarget target, std::function<std::string()> get, std::function<void(const std::string&)> set,
                   std::string end, float duration) {
  TweenRecord& r = make(TweenRecord::Text, std::move(target));
  r.access = TweenRecord::TextAccess{std::move(get), std::move(set), {}};
  r.textEnd = std::move(end);
  r.duration = std::max(0.f, duration);
  return tweenOf(r);
}

Tween Tweens::count(TweenTarget target, std::function<void(const std::string&)> set, double from, double to,
                    float duration, std::function<std::string(double)> format) {
  TweenRecord& r = make(TweenRecord::Count, std::move(target));
  r.access = TweenRecord::TextAccess{{}, std::move(set), std::move(format)};
  // The bounds stay doubles, since a float holds whole numbers exactly only up to 16,777,216. The
  // start is given here, so there is no getter.
  r.countFrom = from;
  r.countTo = to;
  r.duration = std::max(0.f, duration);
  return tweenOf(r);
}

Sequence Tweens::sequence(TweenTarget target) {
  TweenRecord& r = make(TweenRecord::Seq, std::move(target));
  return Sequence(this, TweenId{r.self, r.generation});
}

// ---- Killing and the frame.

int Tweens::killWhere(bool complete, const std::function<bool(const TweenRecord&)>& match) {
  // Those that match now: tweens started by the callbacks of the ones completed here are left alone.
  std::vector<TweenId> doomed;
  for (uint32_t i = 0; i < highWater_; ++i) {
    const TweenRecord& r = *records_[i];
    if (r.alive && r.parent == TweenRecord::kNone && match(r)) doomed.push_back({r.self, r.generation});
  }
  ++busy_;
  for (TweenId id : doomed)
    if (TweenRecord* r = find(id)) {
      if (complete)
        finish(*r);
      else
        end(*r);
    }
  --busy_;
  sweep();
  return static_cast<int>(doomed.size());
}

int Tweens::kill(const Object& target, bool complete) {
  // Compares addresses only. A component target carries its object's address as key, so it matches
  // too.
  return killWhere(complete, [&](const TweenRecord& r) { return r.target.bound() && r.target.key() == &target; });
}

int Tweens::kill(const Component& target, bool complete) {
  return killWhere(complete, [&](const TweenRecord& r) { return r.target.component() == &target; });
}

int Tweens::killTagged(std::string_view tag, bool complete) {
  return killWhere(complete, [&](const TweenRecord& r) { return r.tag == tag; });
}

int Tweens::killAll(bool complete) {
  return killWhere(complete, [](const TweenRecord&) { return true; });
}

void Tweens::objectDestroyed(Object& object) {
  for (uint32_t i = 0; i < highWater_; ++i) {
    TweenRecord& r = *records_[i];
    // Children of sequences are included here, unlike in killWhere(): such a child ends alone and
    // its sequence plays on.
    if (r.alive && r.target.bound() && r.target.key() == &object) end(r);
  }
}

void Tweens::afterUpdate() {
  const Time& time = world_->time();
  ++busy_;
  // Tweens made by callbacks in this loop are appended past n and first advance in the next
  // update. Indexing, rather than iterating, survives the vector growing.
  size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenRecord& r = *records_[active_[i]];
    if (!r.alive || r.parent != TweenRecord::kNone || r.paused) continue;
    // Checked before advancing, so that a tween whose target is gone writes no further value.
    if (!r.target.alive()) {
      end(r);
      continue;
    }
    advance(r, r.unscaled ? time.realDelta : time.delta);
  }
  --busy_;
  sweep();
}

void Tweens::advance(TweenRecord& r, double delta) {
  // seek() returns false when the record ended on the way, for example killed by its own callback;
  // it must not be ended again then. Completion callbacks have run by this point, as end() calls
  // none.
  if (seek(r, r.elapsed + delta) && r.completed) end(r);
}

void Tweens::finish(TweenRecord& r) {
  if (r.loops < 0) {
    // Endless: to the end of the loop it is in.
    double played = std::max(0.0, r.elapsed - r.delay);
    // Turns endless into a finite count that includes the current loop. With a delay of 1, a
    // duration of 2 and 6 elapsed, 5 were played, 2.5 loops, so the count becomes 3. The cap at
    // 1e9 keeps the cast within int, and a zero duration gives one loop.
    r.loops = r.duration > 0 ? static_cast<int>(std::min(played / r.duration, 1e9)) + 1 : 1;
  }
  if (seek(r, r.totalTime())) end(r);
}

}  // namespace Lumen::Engine
