/*
 * Shows an animated skeleton as textured quads in the UI pass. setData fetches the shared rig and
 * makes the state and pose that the rest depends on; until then state(), data() and pose() throw,
 * while update and drawUi do nothing. update moves the tracks forward, and pose() rebuilds the
 * pose lazily when the stale flag is set or the state's revision has moved. drawUi takes that
 * pose, finds each visible slot's sprite through a cache, and maps the corners to the screen.
 */
#include "engine/anim/skeleton_graphic.hpp"

#include <fmt/format.h>

#include "engine/anim/skeletons.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/ui_system.hpp"

namespace Lumen::Engine {

void SkeletonGraphic::setData(const std::string& name) {
  data_ = world().system<Skeletons>().get(name);
  if (state_) {
    // The state object is kept, so its listeners and guard survive a change of rig.
    state_->setData(data_);
  } else {
    state_ = std::make_unique<AnimationState>(data_);
    state_->setGuard(
        [this](const char* what, const std::function<void()>& fn) { world().guarded(&object(), what, fn); });
  }
  // The pose keeps a bare pointer to the rig, so a new rig needs a new pose; data_ keeps the rig
  // alive for it.
  pose_ = std::make_unique<SkeletonPose>(*data_);
  skin_.clear();
  poseStale_ = true;
  // Both caches are keyed by attachment addresses in the old rig, which must not be looked up
  // against the new one.
  sprites_.clear();
  greySprites_.clear();
}

const SkeletonData& SkeletonGraphic::data() const {
  if (!data_) throw NullReferenceError(object().path() + ": skeleton graphic has no data");
  return *data_;
}

void SkeletonGraphic::setSkin(const std::string& name) {
  const SkeletonData& d = data();
  std::vector<const Skin*> skins;
  // An unknown name throws here, before the pose or skin_ has changed.
  if (!name.empty()) skins.push_back(&d.requireSkin(name));
  pose_->setSkins(std::move(skins));
  skin_ = name;
  // A change of skin does not go through the state's revision, so the flag has to force the
  // rebuild.
  poseStale_ = true;
}

void SkeletonGraphic::reset() {
  state().clearTracks();
  poseStale_ = true;
}

AnimationState& SkeletonGraphic::state() {
  if (!state_) throw NullReferenceError(object().path() + ": skeleton graphic has no data");
  return *state_;
}

TrackEntry& SkeletonGraphic::play(const std::string& clip, bool loop, int track) {
  return state().setAnimation(track, clip, loop);
}

std::string SkeletonGraphic::currentName(int track) const {
  return state_ ? state_->currentName(track) : std::string();
}

const SkeletonPose& SkeletonGraphic::pose() {
  if (!pose_) throw NullReferenceError(object().path() + ": skeleton graphic has no data");
  // state_ is set whenever pose_ is, as setData makes both. If evaluate throws, neither marker is
  // updated and the next call tries again.
  if (poseStale_ || poseRevision_ != state_->revision()) {
    pose_->evaluate(state_.get());
    poseStale_ = false;
    poseRevision_ = state_->revision();
  }
  return *pose_;
}

void SkeletonGraphic::update() {
  if (state_) state_->update(world().time().delta);
}

const Sprite& SkeletonGraphic::sprite(const Attachment& a) {
  // One cache per look, so switching grey back and forth never returns the other look's picture.
  auto& cache = grey ? greySprites_ : sprites_;
  if (auto it = cache.find(&a); it != cache.end()) return *it->second;
  const Sprite* s = nullptr;
  // The UI system is asked only when no sprite source is set; a source that returns nullptr is not
  // followed by a second try there.
  if (auto* rigs = world().findSystem<Skeletons>(); rigs && rigs->spriteSource()) {
    SpriteKey key{a.sprite, -1, {}};
    key.grey = grey;
    s = rigs->spriteSource()(key);
  } else if (auto* ui = world().findSystem<UiSystem>()) {
    s = &ui->sprite(a.sprite);
  }
  if (!s)
    throw NotFoundError(fmt::format("{}: sprite \"{}\" of attachment \"{}\" ({}) not found", object().path(), a.sprite,
                                    a.name, data_->file));
  cache[&a] = s;
  return *s;
}

void SkeletonGraphic::drawUi(DrawList& list, const RectTransform& rt, float alpha) {
  if (!data_) return;
  const Color base = finalColor(alpha);
  // Returning before pose() spares a fully transparent graphic the evaluation.
  if (base.a <= 0) return;
  const SkeletonPose& p = pose();
  const Rect r = rt.rect();
  // With r.x = 100, r.w = 200 and offset.x = 10 the origin lands at x = 210.
  const Vec2 origin{r.x + r.w * 0.5f + offset.x, r.y + r.h * 0.5f + offset.y};
  const Affine& toScreen = rt.localToScreen();
  const auto& slots = p.slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    const SlotPose& slot = slots[i];
    if (!slot.attachment) continue;
    Color c = base * slot.color;
    // Tested before the sprite lookup, so a hidden slot does not fail over a picture it would not
    // draw.
    if (c.a <= 0) continue;
    const Sprite& s = sprite(*slot.attachment);
    Vec2 corners[4];
    p.corners(slot, static_cast<int>(i), corners);
    for (Vec2& v : corners) v = toScreen.apply(origin + v * scale);
    list.quad(s.texture, corners, s.region, c);
  }
}

void SkeletonGraphic::load(const Properties& p) {
  Graphic::load(p);
  scale = p.number("scale", scale);
  offset = p.vec2("offset", offset);
  grey = p.flag("grey", grey);
  // The rig comes first because setData clears the skin and the tracks that the lines below set.
  if (p.has("data")) setData(p.text("data"));
  if ((p.has("skin") || p.has("animation") || p.has("timeScale")) && !data_)
    p.fail("skin, animation and timeScale need data=\"...\"");
  if (p.has("skin")) {
    try {
      setSkin(p.text("skin"));
    } catch (const NotFoundError& e) {
      p.fail(e.what());
    }
  }
  // Unlike scale, offset and grey, which keep their current value, a missing timeScale goes back
  // to 1.
  if (data_) state_->timeScale = p.number("timeScale", 1);
  if (p.has("animation")) {
    std::string clip = p.text("animation");
    if (!data_->clip(clip)) p.fail(fmt::format("{} has no clip \"{}\"", data_->file, clip));
    play(clip, p.flag("loop", true));
  }
}

}  // namespace Lumen::Engine
