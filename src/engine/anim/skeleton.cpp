/*
 * Shows an animated figure by joining rig data, an AnimationState that plays clips and a
 * SkeletonPose computed from both. setData() must come before skins or clips are set; without data
 * those calls throw, while drawWorld() and drawScreen() draw nothing. The pose is evaluated only
 * when asked for and out of date, and its bounds are kept so that drawWorld() can cull without
 * posing. Sprites are cached per attachment until the rig, colours or sprite source change.
 */
#include "engine/anim/skeleton.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite.hpp"

namespace Lumen::Engine {

// ---- Rig.

void Skeleton::setData(const std::string& name) { setData(world().system<Skeletons>().get(name)); }

void Skeleton::setData(std::shared_ptr<const SkeletonData> data) {
  if (!data) throw NullReferenceError(object().path() + ": skeleton data is empty");
  std::vector<const Skin*> oldSkins = pose_ ? pose_->skins() : std::vector<const Skin*>{};
  // Skins are carried over by name, copied before data_ is replaced, because the Skin objects
  // belong to the old data.
  std::vector<std::string> skinNames;
  for (const Skin* s : oldSkins) skinNames.push_back(s->name);
  data_ = std::move(data);
  // An existing state is kept, so its listeners, time scale and default mix survive the change,
  // but its tracks are cleared.
  if (state_) {
    state_->setData(data_);
  } else {
    state_ = std::make_unique<AnimationState>(data_);
    state_->setGuard(
        [this](const char* what, const std::function<void()>& fn) { world().guarded(&object(), what, fn); });
  }
  pose_ = std::make_unique<SkeletonPose>(*data_);
  // A new look of the same figure keeps the skins it shares with the old one.
  std::vector<const Skin*> kept;
  for (auto& n : skinNames)
    if (const Skin* s = data_->skin(n)) kept.push_back(s);
  pose_->setSkins(kept);
  poseStale_ = true;
  cullBounds_ = data_->setupBounds;
  spriteCache_.clear();
}

const SkeletonData& Skeleton::data() const {
  if (!data_) throw NullReferenceError(object().path() + ": skeleton has no data");
  return *data_;
}

void Skeleton::setSkin(const std::string& name) { setSkins({name}); }

// Names are resolved before the pose is touched, so an unknown skin throws and leaves the old set
// in place. Empty names are skipped.
void Skeleton::setSkins(const std::vector<std::string>& names) {
  const SkeletonData& d = data();
  std::vector<const Skin*> skins;
  for (auto& n : names)
    if (!n.empty()) skins.push_back(&d.requireSkin(n));
  pose_->setSkins(std::move(skins));
  poseStale_ = true;
}

// ---- Playing.

AnimationState& Skeleton::state() {
  if (!state_) throw NullReferenceError(object().path() + ": skeleton has no data");
  return *state_;
}

TrackEntry& Skeleton::play(const std::string& clip, bool loop, int track) {
  return state().setAnimation(track, clip, loop);
}

// Looks only at the name of the track's current entry: a finished one that holds its end still
// counts as playing and is not restarted, and a different loop flag is ignored.
bool Skeleton::playIfNotPlaying(const std::string& clip, bool loop, int track) {
  if (state().currentName(track) == clip) return false;
  play(clip, loop, track);
  return true;
}

std::string Skeleton::currentName(int track) const { return state_ ? state_->currentName(track) : std::string(); }

void Skeleton::setScaleX(float s) { scaleX_ = s; }
void Skeleton::setScaleY(float s) { scaleY_ = s; }

void Skeleton::setColors(std::vector<std::pair<std::string, Color>> colors) {
  colors_ = std::move(colors);
  spriteCache_.clear();
}

void Skeleton::setSpriteSource(SpriteSource sprites) {
  sprites_ = std::move(sprites);
  spriteCache_.clear();
}

// ---- Pose.

const SkeletonPose& Skeleton::pose() {
  if (!pose_) throw NullReferenceError(object().path() + ": skeleton has no data");
  // The flag covers a new rig or new skins, the revision covers time and track changes; if neither
  // moved, the last pose is returned as it is.
  if (poseStale_ || poseRevision_ != state_->revision()) {
    pose_->evaluate(state_.get());
    poseStale_ = false;
    poseRevision_ = state_->revision();
    cullBounds_ = pose_->bounds();
  }
  return *pose_;
}

// Needs data_, so callers check it or go through pose() first. The matrix columns come from where
// the object puts (0,0), (1,0) and (0,1). If those land on (5,0), (7,0) and (5,2), a data scale of
// 0.01 with scaleX_ -1 and scaleY_ 1 gives the x axis (-0.02, 0) and the y axis (0, 0.02).
Affine Skeleton::toWorld() const {
  const Object& o = object();
  Vec2 origin = o.transformPoint({0, 0});
  Vec2 ex = o.transformPoint({1, 0}) - origin, ey = o.transformPoint({0, 1}) - origin;
  Affine objectToWorld{ex.x, ex.y, ey.x, ey.y, origin.x, origin.y};
  float k = data_->scale;
  return objectToWorld * Affine{k * scaleX_, 0, 0, k * scaleY_, 0, 0};
}

Vec2 Skeleton::boneWorldPosition(const std::string& bone) {
  const BonePose& b = pose().bone(bone);
  return toWorld().apply({b.world.x, b.world.y});
}

namespace {
// All four corners count because the matrix may turn or mirror: a rect 2 wide and 1 high at the
// origin, turned 90 degrees anticlockwise, gives x -1, y 0, w 1, h 2.
Rect transformedBounds(const Affine& m, const Rect& r) {
  Vec2 c[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x + r.w, r.y + r.h}),
               m.apply({r.x, r.y + r.h})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (Vec2 p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Rect Skeleton::drawnBounds() {
  Rect local = pose().bounds();
  if (local.w <= 0 && local.h <= 0) return {};
  return transformedBounds(toWorld(), local);
}

// ---- Drawing.

const Sprite& Skeleton::sprite(const Attachment& a) {
  auto it = spriteCache_.find(&a);
  if (it != spriteCache_.end()) return *it->second;
  const SpriteSource* source = sprites_ ? &sprites_ : nullptr;
  if (!source)
    if (auto* sys = world().findSystem<Skeletons>(); sys && sys->spriteSource()) source = &sys->spriteSource();
  if (!source) throw NotFoundError(object().path() + ": no sprite source for skeleton " + data_->file);
  const Sprite* s = (*source)(SpriteKey{a.sprite, -1, colors_});
  if (!s)
    throw NotFoundError(fmt::format("{}: sprite \"{}\" of attachment \"{}\" ({}) not found", object().path(), a.sprite,
                                    a.name, data_->file));
  // Only a found sprite is stored, and as a bare pointer: the source must keep it alive until the
  // cache is cleared. A miss is looked up again next time.
  spriteCache_[&a] = s;
  return *s;
}

void Skeleton::draw(DrawList& list, const Affine& toScreen) {
  const SkeletonPose& p = pose();
  Color base = tint;
  base.a *= alpha;
  if (base.a <= 0) return;
  const auto& slots = p.slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    const SlotPose& slot = slots[i];
    if (!slot.attachment) continue;
    Color c = base * slot.color;
    // Skipped before sprite() is called, so the art of an invisible slot is neither looked up nor
    // reported missing.
    if (c.a <= 0) continue;
    const Sprite& s = sprite(*slot.attachment);
    Vec2 corners[4];
    p.corners(slot, static_cast<int>(i), corners);
    for (Vec2& v : corners) v = toScreen.apply(v);
    list.quad(s.texture, corners, s.region, c);
  }
}

// Answers from the last known extent, which may lag behind the clip, instead of computing a pose.
bool Skeleton::worldBounds(Rect& out) const {
  if (!data_) return false;
  out = transformedBounds(toWorld(), cullBounds_);
  return true;
}

void Skeleton::drawWorld(DrawList& list, const View& view) {
  if (!data_) return;
  Affine m = toWorld();
  // Cull on the last known extent, grown by half on each side for limbs that swing out since, so that figures
  // off screen never compute a pose.
  Rect r = cullBounds_;
  Rect grown{r.x - r.w * 0.5f, r.y - r.h * 0.5f, r.w * 2, r.h * 2};
  Rect world = transformedBounds(m, grown);
  Rect screen = view.worldBounds();
  if (world.x > screen.x + screen.w || world.x + world.w < screen.x || world.y > screen.y + screen.h ||
      world.y + world.h < screen.y)
    return;
  // World units (y up) to screen pixels (y down).
  float k = view.pixelsPerUnit;
  // The view's centre lands mid-screen: with k 100, centre (1, 2) and a screen of 800 by 600,
  // world (1, 2) maps to (400, 300) and (1, 3) to (400, 200).
  Affine worldToScreen{
      k, 0, 0, -k, view.screenSize.x * 0.5f - view.center.x * k, view.screenSize.y * 0.5f + view.center.y * k};
  draw(list, worldToScreen * m);
}

// Ignores the object's transform and the data scale; k takes their place. With k 2, both scales 1
// and position (100, 200), rig point (3, 10) lands at (106, 180).
void Skeleton::drawScreen(DrawList& list, Vec2 screenPos, float pixelsPerArtPixel) {
  if (!data_) return;
  float k = pixelsPerArtPixel;
  draw(list, Affine{k * scaleX_, 0, 0, -k * scaleY_, screenPos.x, screenPos.y});
}

// ---- Life.

void Skeleton::onEnable() {
  WorldRenderable::onEnable();
  world().system<Skeletons>().add(*this);
}

void Skeleton::onDisable() {
  WorldRenderable::onDisable();
  if (auto* sys = world().findSystem<Skeletons>()) sys->remove(*this);
}

void Skeleton::load(const Properties& p) {
  visibleInsideMask = p.flag("maskInside", visibleInsideMask);
  try {
    if (p.has("colors")) setColors(parseColorSlots(p.text("colors")));
  } catch (const std::invalid_argument& e) {
    p.fail(std::string("colors: ") + e.what());
  }
  if (p.has("data")) setData(p.text("data"));
  if (p.has("skin")) {
    if (!data_) p.fail("skin=\"...\" needs data=\"...\"");
    std::vector<std::string> names;
    std::stringstream ss(p.text("skin"));
    // Nothing is trimmed: "a,,b" gives a, an empty name that setSkins() skips, and b, while a
    // space after a comma stays part of the name.
    for (std::string n; std::getline(ss, n, ',');) names.push_back(n);
    try {
      setSkins(names);
    } catch (const NotFoundError& e) {
      p.fail(e.what());
    }
  }
  sortingLayer = p.integer("layer", sortingLayer);
  sortingOrder = p.integer("order", sortingOrder);
  alpha = p.number("alpha", alpha);
  if (p.flag("flipX", false)) scaleX_ = -1;
  if (p.flag("flipY", false)) scaleY_ = -1;
  bool loop = p.flag("loop", true);
  // When one of the three is given, a missing timeScale or mix is set to 1 or 0, even over an
  // earlier value.
  if (p.has("timeScale") || p.has("mix") || p.has("animation")) {
    if (!data_) p.fail("timeScale, mix and animation need data=\"...\"");
    state_->timeScale = p.number("timeScale", 1);
    state_->defaultMix = p.number("mix", 0);
    if (p.has("animation")) {
      std::string clip = p.text("animation");
      if (!data_->clip(clip)) p.fail(fmt::format("{} has no clip \"{}\"", data_->file, clip));
      play(clip, loop);
    }
  }
}

void registerAnimTypes(Layouts& layouts) {
  layouts.registerType<Skeleton>("Skeleton");
  layouts.registerType<SkeletonGraphic>("SkeletonGraphic");
}

}  // namespace Lumen::Engine
