#pragma once
// A figure, effect or window ornament drawn by a cut-out skeleton: it plays clips on its animation state and draws
// each slot's attachment as a textured quad in slot order, under the object's transform. Its animation advances
// every frame while it is enabled, but its pose is worked out only when it is drawn on screen or asked for.
//
// In a layout:  <Skeleton data="people/person" skin="bun" animation="daiji" loop="true" timeScale="1"
//                         layer="0" order="0" flipX="false" alpha="1" mix="0.15"/>
//
//   auto& sk = object.add<Skeleton>();
//   sk.setData("people/person");
//   sk.playIfNotPlaying("zoulu");
//   sk.setScaleX(-1);                             // face left at once
//   sk.state().addAnimation(0, "zuozhe", true);
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton_pose.hpp"
#include "engine/anim/skeletons.hpp"
#include "engine/render/world_renderable.hpp"

namespace Lumen::Engine {

class Layouts;

class Skeleton : public WorldRenderable {
 public:
  // ---- Rig. Changing the data rebuilds the pose and clears every track; listeners stay.
  void setData(const std::string& name);  // through the world's Skeletons
  void setData(std::shared_ptr<const SkeletonData> data);
  bool hasData() const { return data_ != nullptr; }
  const SkeletonData& data() const;
  // The skins searched before the default one; an unknown name is a NotFoundError.
  void setSkin(const std::string& name);
  void setSkins(const std::vector<std::string>& names);

  // ---- Playing (track 0 unless said otherwise).
  AnimationState& state();
  TrackEntry& play(const std::string& clip, bool loop, int track = 0);
  // Plays `clip` unless the track already plays a clip of that name; true when it started it.
  bool playIfNotPlaying(const std::string& clip, bool loop = true, int track = 0);
  std::string currentName(int track = 0) const;
  void setTimeScale(float scale) { state().timeScale = scale; }

  // ---- Look. A horizontal scale of -1 mirrors the figure at once; 1 shows it as drawn.
  void setScaleX(float s);
  void setScaleY(float s);
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // Multiplies every slot's colour; the alpha of WorldRenderable multiplies too.
  Color tint;
  // Where attachment sprites come from; without one, the world's Skeletons source.
  void setSpriteSource(SpriteSource sprites);
  // Colours for the drawings' colour slots ("shirt", "skin", "hair" ...), so one rig dresses many people.
  void setColors(std::vector<std::pair<std::string, Color>> colors);
  const std::vector<std::pair<std::string, Color>>& colors() const { return colors_; }

  // ---- Pose, computed now if stale.
  const SkeletonPose& pose();
  Vec2 boneWorldPosition(const std::string& bone);
  // The drawn extent in world units (x, y bottom-left), under the object's transform.
  Rect drawnBounds();
  // The extent of the last drawn pose (the setup pose before the first draw), in world units.
  bool worldBounds(Rect& out) const override;
  // Times the pose was computed, for checking that nobody pays for what is not seen.
  uint64_t poseEvaluations() const { return pose_ ? pose_->evaluations() : 0; }

  // ---- Drawing.
  void drawWorld(DrawList& list, const View& view) override;
  // Draws in screen pixels with the skeleton's origin at `screenPos` and `pixelsPerArtPixel` as its scale,
  // ignoring the object's transform (for skeletons shown in windows).
  void drawScreen(DrawList& list, Vec2 screenPos, float pixelsPerArtPixel);

  void load(const Properties& p) override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class Skeletons;
  // Skeleton space (art pixels, y up) to world units.
  Affine toWorld() const;
  void draw(DrawList& list, const Affine& toScreen);
  const Sprite& sprite(const Attachment& a);

  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<AnimationState> state_;
  std::unique_ptr<SkeletonPose> pose_;
  uint64_t poseRevision_ = ~uint64_t{0};
  bool poseStale_ = true;
  // The last computed pose's extent, for culling without computing a new pose.
  Rect cullBounds_;
  float scaleX_ = 1, scaleY_ = 1;
  SpriteSource sprites_;
  std::vector<std::pair<std::string, Color>> colors_;
  std::unordered_map<const Attachment*, const Sprite*> spriteCache_;
  int liveIndex_ = -1;
};

// Registers <Skeleton> and <SkeletonGraphic> (skeleton_graphic.hpp) for layouts.
void registerAnimTypes(Layouts& layouts);

}  // namespace Lumen::Engine
