// What a tween reads when it starts and writes as it plays: transforms, values through getters and setters, jumps,
// flights along curves and texts.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <iterator>

#include "engine/tween/tween_record.hpp"
#include "engine/tween/tweens.hpp"

namespace Lumen::Engine {

namespace {

// Relies on the order of Kind: the kinds that write an object's transform come first and Path is
// the last of them.
bool isTransform(TweenRecord::Kind k) { return k <= TweenRecord::Path; }

// The byte offset `count` characters into a UTF-8 text (its size when it holds fewer).
size_t utf8Offset(const std::string& s, size_t count) {
  size_t i = 0;
  while (i < s.size() && count > 0) {
    // Steps over one lead byte and then its continuation bytes (10xxxxxx), so a cut at the result
    // does not split a character.
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    --count;
  }
  return i;
}

// Counts characters by skipping continuation bytes, in the same way as utf8Offset, so the two
// agree on valid UTF-8.
size_t utf8Length(const std::string& s) {
  size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Evaluates one Bézier piece at `u` from 0 to 1. Neighbouring pieces share an end point, so cubic
// piece 1 uses points 3 to 6 and quadratic piece 1 uses points 2 to 4.
Vec3 curvePoint(const TweenRecord& r, size_t piece, float u) {
  const auto& c = r.path;
  float v = 1 - u;
  if (r.pathType == PathType::Quadratic) {
    size_t i = piece * 2;
    return v * v * c[i] + 2 * v * u * c[i + 1] + u * u * c[i + 2];
  }
  size_t i = piece * 3;
  return v * v * v * c[i] + 3 * v * v * u * c[i + 1] + 3 * v * u * u * c[i + 2] + u * u * u * c[i + 3];
}

// Measures the chain in even steps, so that the flight keeps one speed over pieces of different lengths.
void measure(TweenRecord& r) {
  // Seven points make two cubic pieces; at a resolution of 10 that gives 21 marks, the first being
  // 0.
  size_t per = r.pathType == PathType::Cubic ? 3 : 2;
  size_t pieces = (r.path.size() - 1) / per;
  int res = r.pathResolution;
  r.pathLengths.assign(pieces * static_cast<size_t>(res) + 1, 0.f);
  Vec3 prev = r.path.front();
  size_t k = 1;
  for (size_t p = 0; p < pieces; ++p)
    for (int j = 1; j <= res; ++j, ++k) {
      Vec3 at = curvePoint(r, p, static_cast<float>(j) / static_cast<float>(res));
      r.pathLengths[k] = r.pathLengths[k - 1] + glm::distance(prev, at);
      prev = at;
    }
}

// Turns a share of the distance into a point: finds the measured step that contains it, then
// interpolates inside that step. At a resolution of 10, step 13 and half way through it mean piece
// 1 at u = 0.35. The share is clamped, so an overshooting ease stops at the path's ends.
Vec3 pathAt(const TweenRecord& r, float e) {
  const auto& len = r.pathLengths;
  float total = len.back();
  if (total <= 0) return r.path.back();
  float d = std::clamp(e, 0.f, 1.f) * total;
  size_t i = static_cast<size_t>(std::upper_bound(len.begin(), len.end(), d) - len.begin());
  // At the full distance upper_bound returns the end, so the clamp picks the last step and keeps i
  // + 1 within the marks.
  i = std::clamp<size_t>(i, 1, len.size() - 1) - 1;
  float span = len[i + 1] - len[i];
  float f = span > 0 ? (d - len[i]) / span : 0;
  size_t res = static_cast<size_t>(r.pathResolution);
  return curvePoint(r, i / res, (static_cast<float>(i % res) + f) / static_cast<float>(res));
}

// Gives the same turn within -180 to 180 degrees: 350 becomes -10 and -190 becomes 170.
float wrapDegrees(float d) {
  d = std::fmod(d, 360.f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// The way a tween goes, for speed-based tweens.
float distance(const TweenRecord& r) {
  switch (r.kind) {
    case TweenRecord::Rotate:
    case TweenRecord::Float:
      return std::abs(r.change.x);
    case TweenRecord::Path:
      return r.pathLengths.empty() ? 0 : r.pathLengths.back();
    case TweenRecord::Text:
      // A speed for a text counts characters, not bytes.
      return static_cast<float>(utf8Length(r.textEnd));
    case TweenRecord::Count:
      return static_cast<float>(std::abs(r.countTo - r.countFrom));
    default:
      return glm::length(r.change);
  }
}

}  // namespace

// Reads the present value into `v`, leaving unused components 0 so that they add nothing to the
// change. On failure it ends the tween and returns false, and the caller must stop there.
bool Tweens::read(TweenRecord& r, Vec4& v) {
  if (isTransform(r.kind)) {
    Object* o = r.target.object();
    if (!o) {
      end(r);
      return false;
    }
    switch (r.kind) {
      case TweenRecord::LocalMove:
        v = Vec4(o->localPosition(), 0);
        break;
      case TweenRecord::Scale:
        v = Vec4(o->localScale(), 0);
        break;
      case TweenRecord::Rotate:
        v = Vec4(o->rotation(), 0, 0, 0);
        break;
      default:
        v = Vec4(o->position(), 0);
        break;
    }
    return true;
  }
  bool ok = world_->guarded(r.target.object(), "tween getter", [&] {
    if (auto* f = std::get_if<TweenRecord::FloatAccess>(&r.access)) v = Vec4(f->get(), 0, 0, 0);
    if (auto* f = std::get_if<TweenRecord::Vec2Access>(&r.access)) v = Vec4(f->get(), 0, 0);
    if (auto* f = std::get_if<TweenRecord::Vec3Access>(&r.access)) v = Vec4(f->get(), 0);
    if (auto* f = std::get_if<TweenRecord::ColorAccess>(&r.access)) {
      Color c = f->get();
      v = Vec4(c.r, c.g, c.b, c.a);
    }
  });
  if (!ok) end(r);
  return ok;
}

// Swaps the roles of the values: the one given becomes the start and the present one the end. With
// 10 now and 3 given, the tween runs from 3 to 10, or from 13 to 10 when relative.
void Tweens::startFrom(TweenRecord& r, bool relative) {
  if (r.kind == TweenRecord::Jump || r.kind == TweenRecord::Path || r.kind >= TweenRecord::Text) return;
  Vec4 now;
  if (!read(r, now)) return;
  Vec4 given = r.end;
  r.end = now;
  r.start = relative ? now + given : given;
  for (int a = 0; a < 3; ++a)
    if (!(r.axes & (1 << a))) r.start[a] = now[a];
  // Takes the shorter way round: from 350 to a present 10 starts at -10 and turns 20 degrees, not
  // 340.
  if (r.kind == TweenRecord::Rotate && !relative) r.start.x = r.end.x - wrapDegrees(r.end.x - r.start.x);
  r.change = r.end - r.start;
  // Tells startUp not to read again, which would take the start value written below for the
  // present one. The offset is already added, so `relative` is cleared.
  r.captured = true;
  r.relative = false;
  // Shows the start value at once, even if a delay follows.
  write(r, 0, 0, 0);
}

// Called by seek once, before onStart, to fix the values and the duration that apply and write
// depend on. It may end the tween, so seek checks `alive` afterwards.
void Tweens::startUp(TweenRecord& r) {
  if (r.isSequence()) {
    if (r.duration <= 0) r.loops = 1;
    return;
  }
  if (!r.captured) {
    if (r.kind == TweenRecord::Text) {
      auto& a = std::get<TweenRecord::TextAccess>(r.access);
      if (!world_->guarded(r.target.object(), "tween getter", [&] { r.textStart = a.get ? a.get() : ""; })) {
        end(r);
        return;
      }
    } else if (r.kind != TweenRecord::Count) {
      Vec4 now;
      if (!read(r, now)) return;
      r.start = now;
      if (r.kind == TweenRecord::Path) {
        // The chain begins where the object is; relative points are offsets from there.
        Vec3 origin(now);
        if (r.relative)
          for (Vec3& p : r.path) p += origin;
        r.path.insert(r.path.begin(), origin);
        r.end = Vec4(r.path.back(), 0);
      } else if (r.relative) {
        r.end += now;
      }
      // An axis that is not written gets no change, so it does not count towards the distance of a
      // speed-based move either.
      for (int a = 0; a < 3; ++a)
        if (!(r.axes & (1 << a))) r.end[a] = now[a];
      // From 350 to 10 the end becomes 370, a turn of 20 degrees. Relative turns are left whole,
      // so 720 still makes two rounds.
      if (r.kind == TweenRecord::Rotate && !r.relative) r.end.x = r.start.x + wrapDegrees(r.end.x - r.start.x);
      r.change = r.end - r.start;
    }
    r.captured = true;
  }
  if (r.kind == TweenRecord::Path && r.pathLengths.empty()) measure(r);
  // Until here `duration` holds the speed: a distance of 300 at 100 gives 3. This needs the change
  // and the path lengths from above. A tween inside a sequence keeps its duration as it stands.
  if (r.speedBased && r.parent == TweenRecord::kNone) r.duration = r.duration > 0 ? distance(r) / r.duration : 0;
  // Endless loops of no length would never reach an end, so they become one loop.
  if (r.duration <= 0 && r.loops < 0) r.loops = 1;
}

// Splits the position into the loop `k` and the progress `t` within it, then eases. With a
// duration of 2, position 5 is loop 2 at 0.5.
bool Tweens::apply(TweenRecord& r, double position, bool backward) {
  int64_t loops = r.loopCount();
  int64_t k;
  float t;
  if (r.duration <= 0) {
    k = std::max<int64_t>(0, loops - 1);
    t = backward && position <= 0 ? 0.f : 1.f;
  } else if (loops > 0 && position >= r.playTime()) {
    // Three loops of 2 end at position 6, which plain division would place at the start of a
    // fourth loop; this holds the end of the third.
    k = loops - 1;
    t = 1;
  } else {
    k = static_cast<int64_t>(std::floor(position / r.duration + TweenRecord::kEpsilon));
    // A position just short of a loop's end already counts as the next loop, which would make `t`
    // slightly negative.
    t = std::max(0.f, static_cast<float>((position - static_cast<double>(k) * r.duration) / r.duration));
  }
  // Odd Yoyo loops run backwards before easing, so they retrace the same curve.
  float linear = r.loopType == LoopType::Yoyo && k % 2 == 1 ? 1 - t : t;
  float eased = evaluateEase(r.ease, linear, r.easeAmount, r.easePeriod);
  return write(r, eased, linear, r.loopType == LoopType::Incremental ? k : 0);
}

bool Tweens::write(TweenRecord& r, float eased, float linear, int64_t loop) {
  // Incremental loops go on from where the last ended: start 10, change 5, loop 2 and eased 0.5
  // give 22.5. Other loop types pass 0.
  float f = eased + static_cast<float>(loop);
  Vec4 v = r.start + r.change * f;
  if (isTransform(r.kind)) {
    Object* o = r.target.object();
    if (!o) {
      end(r);
      return false;
    }
    // Starts from the object's present value, so axes outside the mask keep whatever else has been
    // written to them.
    auto masked = [&](Vec3 now) {
      for (int a = 0; a < 3; ++a)
        if (r.axes & (1 << a)) now[a] = v[a];
      return now;
    };
    switch (r.kind) {
      case TweenRecord::LocalMove:
        o->setLocalPosition(masked(o->localPosition()));
        break;
      case TweenRecord::Move:
        o->setPosition(masked(o->position()));
        break;
      case TweenRecord::Scale:
        o->setLocalScale(masked(o->localScale()));
        break;
      case TweenRecord::Rotate:
        o->setRotation(v.x);
        break;
      case TweenRecord::Jump: {
        // Equal hops over the linear time, so each takes as long and the last lands at the end.
        float s = linear * static_cast<float>(r.jumps);
        float hop = linear >= 1 ? 0 : s - std::floor(s);
        Vec3 p(v);
        // The parabola peaks at the full height when `hop` is 0.5; with two jumps that is at
        // linear 0.25 and 0.75. The travel below it still follows the ease.
        p.y += r.jumpHeight * 4 * hop * (1 - hop);
        o->setPosition(p);
        break;
      }
      default:
        // pathAt clamps to one flight, so later Incremental loops are shifted by the whole way
        // from start to end.
        o->setPosition(pathAt(r, eased) + Vec3(r.change) * static_cast<float>(loop));
        break;
    }
    return true;
  }
  bool ok = world_->guarded(r.target.object(), "tween setter", [&] {
    // The kind must match the alternative held in `access`, since std::get throws on a mismatch.
    switch (r.kind) {
      case TweenRecord::Float:
        std::get<TweenRecord::FloatAccess>(r.access).set(v.x);
        break;
      case TweenRecord::Vector2:
        std::get<TweenRecord::Vec2Access>(r.access).set(Vec2(v));
        break;
      case TweenRecord::Vector3:
        std::get<TweenRecord::Vec3Access>(r.access).set(Vec3(v));
        break;
      case TweenRecord::Colour:
        std::get<TweenRecord::ColorAccess>(r.access).set(Color{v.r, v.g, v.b, v.a});
        break;
      case TweenRecord::Text: {
        // Types the new text over the old one: "Goodbye" to "Hello" at eased 0.4 shows two new
        // characters, "Heodbye".
        size_t total = utf8Length(r.textEnd);
        auto shown = static_cast<size_t>(
            std::clamp<long>(std::lround(eased * static_cast<float>(total)), 0, static_cast<long>(total)));
        r.scratch.assign(r.textEnd, 0, utf8Offset(r.textEnd, shown));
        size_t rest = utf8Offset(r.textStart, shown);
        // Once all new characters are shown, what is left of a longer old text is dropped.
        if (shown < total && rest < r.textStart.size()) r.scratch.append(r.textStart, rest);
        std::get<TweenRecord::TextAccess>(r.access).set(r.scratch);
        break;
      }
      case TweenRecord::Count: {
        auto& a = std::get<TweenRecord::TextAccess>(r.access);
        // The ease is not clamped here, so an overshooting one counts past the end before coming
        // back.
        double n = r.countFrom + (r.countTo - r.countFrom) * (static_cast<double>(eased) + static_cast<double>(loop));
        if (a.format) {
          r.scratch = a.format(n);
        } else {
          r.scratch.clear();
          // Without a formatter the number is rounded to the nearest whole one, halves away from
          // zero: 2.5 shows 3.
          fmt::format_to(std::back_inserter(r.scratch), "{}", std::llround(n));
        }
        a.set(r.scratch);
        break;
      }
      default:
        break;
    }
  });
  if (!ok) end(r);
  return ok;
}

}  // namespace Lumen::Engine
