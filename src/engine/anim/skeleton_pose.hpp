#pragma once
// One figure's pose: each bone's local values and world transform and each slot's shown attachment and colour,
// computed from the rig's setup pose and what an animation state plays. It is computed only when someone asks
// (drawing, a bone's position, the bounds), so figures nobody looks at cost nothing per frame.
#include <cstdint>
#include <vector>

#include "engine/anim/skeleton_data.hpp"
#include "engine/core/affine.hpp"

namespace Lumen::Engine {

class AnimationState;

// A 2D affine transform: [a c x; b d y] applied to column vectors.
struct BonePose {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  Affine world;  // skeleton space (art pixels, y up)
};

struct SlotPose {
  std::string attachmentName;
  const Attachment* attachment = nullptr;  // resolved through the skins; nullptr when the slot shows nothing
  Color color;
};

class SkeletonPose {
 public:
  explicit SkeletonPose(const SkeletonData& data);

  // Named skins searched before the default one, first match wins ("hair/bun", "shirt/mint").
  void setSkins(std::vector<const Skin*> skins);
  const std::vector<const Skin*>& skins() const { return skins_; }

  // Rebuilds the pose from the setup pose and the state's tracks. An attachment no active skin holds is a
  // NotFoundError.
  void evaluate(const AnimationState* state);
  void setupPose() { evaluate(nullptr); }

  const std::vector<BonePose>& bones() const { return bones_; }
  const std::vector<SlotPose>& slots() const { return slots_; }
  const BonePose& bone(const std::string& name) const;
  // The drawn extent in skeleton space (art pixels, x, y bottom-left); empty when nothing shows.
  Rect bounds() const;
  // The four corners of a slot's attachment quad in skeleton space: top-left, top-right, bottom-right,
  // bottom-left as the drawing shows them.
  void corners(const SlotPose& slot, int slotIndex, Vec2 out[4]) const;

  uint64_t evaluations() const { return evaluations_; }

 private:
  const SkeletonData* data_;
  std::vector<const Skin*> skins_;
  std::vector<BonePose> bones_;
  std::vector<SlotPose> slots_;
  uint64_t evaluations_ = 0;
};

}  // namespace Lumen::Engine
