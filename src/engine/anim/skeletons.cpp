/*
 * Shares rig data by name and advances the registered skeletons once per frame. A registered
 * skeleton's liveIndex_ is its place in live_, and a negative one means it is not registered.
 * remove only blanks the place, so callbacks may enable or disable skeletons while afterUpdate
 * walks the list; the gaps are closed after the walk.
 */
#include "engine/anim/skeletons.hpp"

#include <algorithm>

#include "engine/anim/skeleton.hpp"

namespace Lumen::Engine {

Skeletons::Skeletons(World& world, std::filesystem::path directory, SpriteSource sprites)
    : world_(world), dir_(std::move(directory)), sprites_(std::move(sprites)) {}

std::shared_ptr<const SkeletonData> Skeletons::get(const std::string& name) {
  auto it = cache_.find(name);
  if (it != cache_.end()) return it->second;
  // If loading throws, nothing is cached and the next call tries again.
  auto data = SkeletonData::load(dir_ / (name + ".xml"), name + ".xml");
  cache_[name] = data;
  return data;
}

void Skeletons::put(const std::string& name, std::shared_ptr<const SkeletonData> data) {
  // Replaces an earlier entry; those already holding the old data keep it.
  cache_[name] = std::move(data);
}

size_t Skeletons::liveCount() const {
  return static_cast<size_t>(std::count_if(live_.begin(), live_.end(), [](Skeleton* s) { return s != nullptr; }));
}

void Skeletons::add(Skeleton& skeleton) {
  if (skeleton.liveIndex_ >= 0) return;
  skeleton.liveIndex_ = static_cast<int>(live_.size());
  live_.push_back(&skeleton);
}

void Skeletons::remove(Skeleton& skeleton) {
  if (skeleton.liveIndex_ < 0) return;
  // Erasing here would shift the others and make their liveIndex_ wrong.
  live_[static_cast<size_t>(skeleton.liveIndex_)] = nullptr;
  skeleton.liveIndex_ = -1;
  dirty_ = true;
}

void Skeletons::afterUpdate() {
  float delta = world_.time().delta;
  // Skeletons enabled by a callback join next frame; those disabled by one are skipped at once.
  size_t n = live_.size();
  // Goes by index because a callback's add may reallocate live_.
  for (size_t i = 0; i < n; ++i) {
    Skeleton* s = live_[i];
    if (!s || !s->state_) continue;
    world_.guarded(&s->object(), "animation", [&] { s->state_->update(delta); });
  }
  if (!dirty_) return;
  dirty_ = false;
  size_t w = 0;
  for (size_t r = 0; r < live_.size(); ++r)
    if (live_[r]) {
      // Order is kept: [A, null, B] becomes [A, B], and B's index goes from 2 to 1.
      live_[w] = live_[r];
      live_[w]->liveIndex_ = static_cast<int>(w);
      ++w;
    }
  live_.resize(w);
}

}  // namespace Lumen::Engine
