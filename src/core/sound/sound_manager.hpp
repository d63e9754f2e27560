#pragma once
// The game's music and effects: one looping background track that fades in, and one-shot effects, both chosen by
// the keys of the sound table ("BGM", "BtnClick"). The player's sound switch silences both.
//
//   SoundManager::Instance->PlayMusic("BGM");
//   SoundManager::Instance->PlaySound("Silver", false);
#include <functional>
#include <string>

#include "core/sound/audio_clip.hpp"
#include "engine/audio/audio.hpp"

namespace Lumen {

class SoundManager {
 public:
  // The clip of a sound key (the table's not-found error for an unknown key), and the sound switch (true: off).
  using ClipLookup = std::function<const AudioClip*(const std::string& key)>;
  using MuteFlag = std::function<bool()>;

  // Sets Instance; the owner clears it by destroying the manager.
  SoundManager(Engine::Audio& audio, ClipLookup clipOf, MuteFlag isMute);
  ~SoundManager();
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  static SoundManager* Instance;

  // Music fades in and out over this many seconds.
  float bgChangeDur = 0.5f;

  // Every call restarts the music from its beginning, the same clip too. With sound off the clip is only kept, to
  // be played when sound comes back on.
  void PlayMusic(const std::string& key);
  void PlayMusic(const AudioClip* clip);
  // Fades the music to silence; it plays on silently until the next PlayMusic.
  void StopPlay();
  // One effect; `loop` is accepted and has no effect.
  void PlaySound(const std::string& key, bool loop);
  void PlaySound(const AudioClip* clip);

  // The clips last asked for by key (nullptr before the first).
  const AudioClip* MusicClip() const { return musicClip_; }
  const AudioClip* SoundClip() const { return soundClip_; }
  // Whether the music source holds a clip and plays it (silently after StopPlay).
  bool MusicPlaying() const { return musicPlaying_; }

 private:
  Engine::Audio& audio_;
  ClipLookup clipOf_;
  MuteFlag isMute_;
  const AudioClip* musicClip_ = nullptr;
  const AudioClip* soundClip_ = nullptr;
  const AudioClip* musicSourceClip_ = nullptr;
  bool musicPlaying_ = false;
  // The effect source: the last effect that did not need a spare voice.
  Engine::SoundId effect_;
};

}  // namespace Lumen
