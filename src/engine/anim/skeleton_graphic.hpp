#pragma once
// A cut-out skeleton shown on a canvas, as a picture among the UI's: a button's idle loop or a burst over it. It
// draws in the UI pass (in sibling order, under the canvas groups' alpha and the masks) rather than in the world
// under the camera, which is what sets it apart from `Skeleton`. The skeleton's origin sits at the rectangle's
// centre moved by `offset`, and one art pixel is `scale` canvas pixels.
//
// In a layout:  <SkeletonGraphic data="hud/promote" skin="chuandan" animation="animation" loop="true"
//                                scale="1" offset="0,0" timeScale="1" grey="false" raycast="false"/>
//
//   auto& sk = object.require<SkeletonGraphic>();
//   sk.setSkin("zhaopai");
//   sk.reset();                       // setup pose, nothing playing
//   sk.play("animation", true);
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton_pose.hpp"
#include "engine/ui/graphic.hpp"

namespace Lumen::Engine {

class SkeletonGraphic : public Graphic {
 public:
  // ---- Rig, through the world's Skeletons. Changing the data clears the tracks and the skin; listeners stay.
  void setData(const std::string& name);
  bool hasData() const { return data_ != nullptr; }
  const SkeletonData& data() const;
  // The one skin searched before the default; an unknown name is a NotFoundError, an empty one the default alone.
  void setSkin(const std::string& name);
  const std::string& skin() const { return skin_; }
  // Back to the setup pose with every track cleared, keeping the rig, the skin and the listeners.
  void reset();

  // ---- Playing (track 0 unless said otherwise), advanced by the world's scaled time while enabled.
  AnimationState& state();
  TrackEntry& play(const std::string& clip, bool loop, int track = 0);
  std::string currentName(int track = 0) const;

  // ---- Look.
  float scale = 1;    // canvas pixels per art pixel
  Vec2 offset{0, 0};  // the origin from the rectangle's centre, canvas pixels
  bool grey = false;  // draws the desaturated twins of the pictures (a disabled look)

  const SkeletonPose& pose();

  void drawUi(DrawList& list, const RectTransform& rect, float alpha) override;
  void update() override;
  void load(const Properties& p) override;

 private:
  const Sprite& sprite(const Attachment& a);

  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<AnimationState> state_;
  std::unique_ptr<SkeletonPose> pose_;
  std::string skin_;
  uint64_t poseRevision_ = ~uint64_t{0};
  bool poseStale_ = true;
  std::unordered_map<const Attachment*, const Sprite*> sprites_, greySprites_;
};

}  // namespace Lumen::Engine
