#include "core/sound/sound_manager.hpp"

#include "engine/core/log.hpp"

namespace Lumen {

SoundManager* SoundManager::Instance = nullptr;

SoundManager::SoundManager(Engine::Audio& audio, ClipLookup clipOf, MuteFlag isMute)
    : audio_(audio), clipOf_(std::move(clipOf)), isMute_(std::move(isMute)) {
  Instance = this;
}

SoundManager::~SoundManager() {
  if (Instance == this) Instance = nullptr;
}

void SoundManager::PlayMusic(const std::string& key) {
  if (key.empty()) return;
  const AudioClip* clip = clipOf_(key);
  if (!clip) return;
  musicClip_ = clip;
  PlayMusic(musicClip_);
}

void SoundManager::PlayMusic(const AudioClip* clip) {
  if (!clip) return;
  // Whatever played stops; the clip waits on the source at volume 0.
  audio_.stopMusic();
  audio_.setMusicVolume(0);
  musicSourceClip_ = clip;
  musicPlaying_ = false;
  if (isMute_()) return;
  audio_.setMusicVolume(1);
  audio_.playMusic(clip->path, true, bgChangeDur);
  musicPlaying_ = true;
}

void SoundManager::StopPlay() { audio_.setMusicVolume(0, bgChangeDur); }

void SoundManager::PlaySound(const std::string& key, bool /*loop*/) {
  if (key.empty()) return;
  const AudioClip* clip = clipOf_(key);
  if (!clip) return;
  soundClip_ = clip;
  PlaySound(soundClip_);
}

void SoundManager::PlaySound(const AudioClip* clip) {
  if (!clip || isMute_()) return;
  if (audio_.isPlaying(effect_)) {
    // The effect source is busy: a voice of its own at full volume, and the first effect plays on.
    audio_.playSound(clip->path, 1);
    return;
  }
  // Set louder on purpose; the mixer hears anything above 1 as 1.
  effect_ = audio_.playSound(clip->path, clip->name == "Awheel" ? 2.f : 1.f);
}

}  // namespace Lumen
