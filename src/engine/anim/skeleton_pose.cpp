/*
 * Computes a figure's pose from its rig and an animation state. evaluate starts over from the
 * setup pose each time, lays the state's layers on it, multiplies the bones into skeleton space
 * and finally resolves attachment names through the skins. The sample functions read one timeline
 * at a given time and share locate for the key search. corners, bounds and bone read the stored
 * result, so they reflect the last evaluate, not later changes to the state or skins.
 */
#include "engine/anim/skeleton_pose.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/animation_state.hpp"
#include "engine/core/errors.hpp"

namespace Lumen::Engine {

namespace {

// The segment of `keys` holding `time`: index of the key before it and the eased fraction towards the next.
template <class K>
std::pair<size_t, float> locate(const std::vector<K>& keys, float time) {
  // `keys` must not be empty; evaluate checks that before sampling. Times outside the range hold
  // the first or last key with fraction 0.
  if (time <= keys.front().time) return {0, 0.f};
  if (time >= keys.back().time) return {keys.size() - 1, 0.f};
  // With keys at 0, 1 and 3 and time 2, the search stops at index 2, so i is 1 and the curve gets
  // (2 - 1) / 2 = 0.5. Of several keys at one time inside the range the last is taken, so span
  // stays above zero.
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const K& k) { return t < k.time; });
  size_t i = static_cast<size_t>(it - keys.begin()) - 1;
  float span = keys[i + 1].time - keys[i].time;
  return {i, keys[i].curve.apply((time - keys[i].time) / span)};
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 sample(const std::vector<Key2>& keys, float time) {
  auto [i, f] = locate(keys, time);
  // More than a shortcut: on the last key there is no keys[i + 1] to read.
  if (f == 0) return keys[i].value;
  return keys[i].value + (keys[i + 1].value - keys[i].value) * f;
}
float sample(const std::vector<Key1>& keys, float time) {
  auto [i, f] = locate(keys, time);
  if (f == 0) return keys[i].value;
  return lerp(keys[i].value, keys[i + 1].value, f);
}
Color sample(const std::vector<ColorKey>& keys, float time) {
  auto [i, f] = locate(keys, time);
  if (f == 0) return keys[i].value;
  const Color &a = keys[i].value, &b = keys[i + 1].value;
  return {lerp(a.r, b.r, f), lerp(a.g, b.g, f), lerp(a.b, b.b, f), lerp(a.a, b.a, f)};
}
const std::string* sample(const std::vector<AttachmentKey>& keys, float time) {
  // Names switch without blending, and a key counts from exactly its own time on. The pointer
  // returned leads into `keys`, so it lasts as long as the clip does.
  auto it =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AttachmentKey& k) { return t < k.time; });
  // Before the first key the slot keeps what it showed: a face swapped halfway through starts as set up.
  return it == keys.begin() ? nullptr : &std::prev(it)->name;
}
// Blends angles the short way round, so a crossfade from 350 to 10 degrees turns 20 degrees, not 340.
float blendAngle(float from, float to, float t) {
  // The result is not wrapped: from 350 to 10 the difference -340 becomes 20, and t = 1 gives 370,
  // the same direction as 10.
  float d = std::remainder(to - from, 360.f);
  return from + d * t;
}

}  // namespace

// Keeps only a pointer, so the rig must outlive the pose. The arrays get their size here, and
// evaluate relies on it when it writes by index.
SkeletonPose::SkeletonPose(const SkeletonData& data) : data_(&data) {
  bones_.resize(data.bones.size());
  slots_.resize(data.slots.size());
}

// Takes effect at the next evaluate; until then the slots keep the attachments they had.
void SkeletonPose::setSkins(std::vector<const Skin*> skins) { skins_ = std::move(skins); }

void SkeletonPose::evaluate(const AnimationState* state) {
  ++evaluations_;
  const SkeletonData& d = *data_;
  // Everything is reset to the setup values first, so nothing adds up from one evaluation to the
  // next.
  for (size_t i = 0; i < d.bones.size(); ++i) {
    const BoneData& b = d.bones[i];
    bones_[i] = BonePose{b.x, b.y, b.rotation, b.scaleX, b.scaleY, {}};
  }
  for (size_t i = 0; i < d.slots.size(); ++i) {
    slots_[i].attachmentName = d.slots[i].attachment;
    slots_[i].color = d.slots[i].color;
  }
  if (state) {
    // Lays one track entry over the pose built so far, with weight alpha. Timelines that are empty
    // leave the value beneath them alone.
    auto apply = [&](const TrackEntry& e, float alpha) {
      const Clip& clip = e.clip();
      float t = std::clamp(e.time(), 0.f, clip.duration);
      for (const BoneTimeline& tl : clip.bones) {
        BonePose& p = bones_[static_cast<size_t>(tl.bone)];
        const BoneData& setup = d.bones[static_cast<size_t>(tl.bone)];
        if (!tl.translate.empty()) {
          Vec2 v = sample(tl.translate, t);
          // Keys are offsets from the setup pose, not from the current one. With setup.x = 10, a
          // key of 4 and alpha 0.5, a bone at 10 moves towards 14 and ends at 12.
          p.x = lerp(p.x, setup.x + v.x, alpha);
          p.y = lerp(p.y, setup.y + v.y, alpha);
        }
        if (!tl.rotate.empty()) p.rotation = blendAngle(p.rotation, setup.rotation + sample(tl.rotate, t), alpha);
        if (!tl.scale.empty()) {
          Vec2 v = sample(tl.scale, t);
          // Scale keys are factors on the setup scale: setup 2 and key 1.5 aim for 3.
          p.scaleX = lerp(p.scaleX, setup.scaleX * v.x, alpha);
          p.scaleY = lerp(p.scaleY, setup.scaleY * v.y, alpha);
        }
      }
      for (const SlotTimeline& tl : clip.slots) {
        SlotPose& s = slots_[static_cast<size_t>(tl.slot)];
        // An attachment cannot be half shown: the newer clip takes over halfway through a crossfade.
        if (!tl.attachment.empty() && alpha >= 0.5f)
          if (const std::string* name = sample(tl.attachment, t)) s.attachmentName = *name;
        // Colour keys are absolute and replace the slot's setup colour instead of tinting it.
        if (!tl.color.empty()) {
          Color c = sample(tl.color, t);
          s.color = {lerp(s.color.r, c.r, alpha), lerp(s.color.g, c.g, alpha), lerp(s.color.b, c.b, alpha),
                     lerp(s.color.a, c.a, alpha)};
        }
      }
    };
    // Layers go in order, so a later one wins where both key the same value. In a crossfade the
    // outgoing clip is applied in full and the incoming one blended over it; what the incoming
    // clip does not key stays as the outgoing clip has it.
    for (const auto& layer : state->layers()) {
      if (layer.from) apply(*layer.from, 1.f);
      if (layer.to) apply(*layer.to, layer.from ? layer.alpha : 1.f);
    }
  }
  for (size_t i = 0; i < d.bones.size(); ++i) {
    BonePose& p = bones_[i];
    Affine local = Affine::trs({p.x, p.y}, p.rotation, {p.scaleX, p.scaleY});
    int parent = d.bones[i].parent;
    // This single pass needs each parent to stand before its children in the rig, or a child would
    // be multiplied by a world transform not computed yet.
    p.world = parent >= 0 ? bones_[static_cast<size_t>(parent)].world * local : local;
  }
  for (size_t i = 0; i < d.slots.size(); ++i) {
    SlotPose& s = slots_[i];
    s.attachment = nullptr;
    // An empty name means the slot shows nothing on purpose, which is not an error.
    if (s.attachmentName.empty()) continue;
    int slot = static_cast<int>(i);
    for (const Skin* skin : skins_)
      if ((s.attachment = skin->find(slot, s.attachmentName))) break;
    // The rig's first skin serves as the default, so a rig needs at least one.
    if (!s.attachment) s.attachment = d.skins.front().find(slot, s.attachmentName);
    if (!s.attachment) {
      std::string names = "default";
      for (const Skin* skin : skins_) names += ", " + skin->name;
      // Slots after this one still hold the attachments of the previous evaluation, so a pose
      // whose evaluate threw is only partly new.
      throw NotFoundError(fmt::format("{}: slot \"{}\" shows \"{}\", which none of the skins ({}) holds", d.file,
                                      d.slots[i].name, s.attachmentName, names));
    }
  }
}

const BonePose& SkeletonPose::bone(const std::string& name) const {
  int i = data_->boneIndex(name);
  if (i < 0) throw NotFoundError(fmt::format("{} has no bone \"{}\"", data_->file, name));
  return bones_[static_cast<size_t>(i)];
}

// The slot must have an attachment, and slotIndex must be its own index, because the bone is
// looked up in the rig by that index.
void SkeletonPose::corners(const SlotPose& slot, int slotIndex, Vec2 out[4]) const {
  const Attachment& a = *slot.attachment;
  const BonePose& bone = bones_[static_cast<size_t>(data_->slots[static_cast<size_t>(slotIndex)].bone)];
  Affine m = bone.world * Affine::trs({a.x, a.y}, a.rotation, {a.scaleX, a.scaleY});
  // The quad is centred on the attachment's origin: 40 by 20 gives corners at x = -20 and 20, y =
  // -10 and 10, with +hh on top as y points up.
  float hw = a.width * 0.5f, hh = a.height * 0.5f;
  out[0] = m.apply({-hw, hh});
  out[1] = m.apply({hw, hh});
  out[2] = m.apply({hw, -hh});
  out[3] = m.apply({-hw, -hh});
}

// An upright box around the quads, rotated ones included. Colour is not looked at, so a fully
// transparent slot still counts.
Rect SkeletonPose::bounds() const {
  float inf = std::numeric_limits<float>::infinity();
  float x0 = inf, y0 = inf, x1 = -inf, y1 = -inf;
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i].attachment) continue;
    Vec2 c[4];
    corners(slots_[i], static_cast<int>(i), c);
    for (Vec2 p : c) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  }
  // The infinities are still in place only if no slot had an attachment.
  if (x0 > x1) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace Lumen::Engine
