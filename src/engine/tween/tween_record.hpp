#pragma once
// The tween system's own record of one tween or sequence; only the system's sources see it.
#include <glm/vec4.hpp>
#include <limits>
#include <variant>

#include "engine/tween/tweens.hpp"

namespace Lumen::Engine {

using Vec4 = glm::vec4;

struct TweenRecord {
  enum Kind : uint8_t { LocalMove, Move, Scale, Rotate, Jump, Path, Float, Vector2, Vector3, Colour, Text, Count, Seq };
  static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
  static constexpr double kEndless = std::numeric_limits<double>::infinity();
  // Frame times add up in floats: this close to an end counts as there.
  static constexpr double kEpsilon = 1e-6;

  struct FloatAccess {
    std::function<float()> get;
    std::function<void(float)> set;
  };
  struct Vec2Access {
    std::function<Vec2()> get;
    std::function<void(Vec2)> set;
  };
  struct Vec3Access {
    std::function<Vec3()> get;
    std::function<void(Vec3)> set;
  };
  struct ColorAccess {
    std::function<Color()> get;
    std::function<void(Color)> set;
  };
  struct TextAccess {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
    std::function<std::string(double)> format;  // counting only
  };
  using Access = std::variant<std::monostate, FloatAccess, Vec2Access, Vec3Access, ColorAccess, TextAccess>;

  // A place on a sequence's timeline: a nested record, or a call.
  struct Entry {
    double at = 0;
    uint32_t child = kNone;
    std::function<void()> cue;
  };

  // ---- Identity.
  uint32_t self = kNone;  // its index in the system's store
  uint32_t generation = 0;
  uint32_t parent = kNone;  // the sequence that plays it
  bool alive = false;
  Kind kind = Float;
  TweenTarget target;
  std::string tag;

  // ---- Timing. `duration` is one loop (a sequence's length); `elapsed` runs over delay and every loop.
  float duration = 0;
  float delay = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  float easeAmount = -1;
  float easePeriod = 0;
  bool relative = false;
  bool speedBased = false;
  bool unscaled = false;
  bool paused = false;
  bool started = false;    // its values were read and onStart ran
  bool captured = false;   // its start and end values are known (from() knows them before the start)
  bool completed = false;  // reached the end of its last loop
  uint8_t axes = 7;        // the components of a move or scale that it writes
  double elapsed = 0;
  int64_t loopsDone = 0;

  // ---- Values.
  Vec4 start{0}, end{0}, change{0};
  double countFrom = 0, countTo = 0;
  float jumpHeight = 0;
  int jumps = 1;
  PathType pathType = PathType::Cubic;
  int pathResolution = 10;
  std::vector<Vec3> path;          // the points given; once started, the whole chain from the start point
  std::vector<float> pathLengths;  // the distance covered at each measuring step, for an even speed
  std::string textStart, textEnd, scratch;
  Access access;

  // ---- Callbacks: start, update, step, complete.
  std::function<void()> callbacks[4];

  // ---- Sequences.
  std::vector<Entry> entries;  // in time order
  double lastStart = 0;
  int64_t curLoop = 0;
  double curLocal = 0;  // where on one loop's timeline the children were last put
  bool fresh = true;    // the loop has just begun: calls at its very start are still due

  bool isSequence() const { return kind == Seq; }
  int loopCount() const { return loops < 0 ? -1 : std::max(1, loops); }
  // The playing time over all loops, without the delay.
  double playTime() const { return loopCount() < 0 ? kEndless : double(duration) * loopCount(); }
  double totalTime() const { return delay + playTime(); }
};

}  // namespace Lumen::Engine
