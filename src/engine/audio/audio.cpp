/*
 * Plays music, effects and loops through SDL_mixer while keeping its own record of what sounds and
 * how loud. Calls start sounds or set ramps; afterUpdate then steps the ramps, hands the volumes
 * to the mixer and drops what has ended. What is heard is a sound's level times its fade times the
 * master volume, or zero when muted. Decoded files are cached by path until the destructor. Mixer
 * calls depend on device_, so the records work the same without a device.
 */
#include "engine/audio/audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"

namespace Lumen::Engine {

namespace {
// Limits the product of all volumes to 0..1 before scaling: 0.5 of MIX_MAX_VOLUME (128) is 64, and
// 1.5 is still 128.
int mixerVolume(float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }
}  // namespace

void Audio::Ramp::set(float to, float seconds) {
  target = to;
  if (seconds <= 0) {
    value = to;
    rate = 0;
  } else {
    // The rate counts from the present value, so a ramp begun midway still takes the full time:
    // 0.8 to 0 in 2 seconds moves 0.4 per second.
    rate = std::abs(to - value) / seconds;
  }
}

bool Audio::Ramp::step(float dt) {
  if (value != target) {
    float move = rate * dt;
    // Landing on the target when the rest is no more than one move prevents overshooting and lets
    // the comparison above become equal.
    if (rate <= 0 || std::abs(target - value) <= move)
      value = target;
    else
      value += target > value ? move : -move;
  }
  return !(stopAtZero && value <= 0);
}

Audio::Audio(World& world, std::filesystem::path soundDir, Options options)
    : world_(world), dir_(std::move(soundDir)), options_(options) {
  std::string why = "switched off";
  if (options.openDevice) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why = SDL_GetError();
    } else {
      // Kept apart from device_: the subsystem can start and the mixer still fail to open, and the
      // destructor must then shut down the subsystem alone.
      sdlAudio_ = true;
      Mix_Init(MIX_INIT_OGG);
      if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        why = Mix_GetError();
        Mix_Quit();
      } else {
        device_ = true;
        Mix_AllocateChannels(std::max(1, options.channels));
      }
    }
  }
  if (!device_) Log::info("no sound device ({}): playing silently", why);
}

Audio::~Audio() {
  if (device_) {
    // Playback stops before the clips it reads are freed, and the clips go before the mixer
    // closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
    for (auto& [path, m] : tracks_) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// ---- Clips.

std::filesystem::path Audio::resolve(const std::string& path) const {
  auto full = dir_ / path;
  std::error_code ec;
  // The overload with an error code does not throw, so a path that cannot be examined also ends as
  // NotFoundError.
  if (path.empty() || !std::filesystem::is_regular_file(full, ec))
    throw NotFoundError("sound \"" + path + "\" not found at " + full.string());
  return full;
}

// Without a device nothing is decoded (the mixer cannot), but a missing file is still an error, so that a silent
// run catches the same faults as one with sound.
Mix_Chunk* Audio::chunk(const std::string& path) {
  if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
  auto full = resolve(path);
  // Nothing is cached in this case, so each call looks for the file again.
  if (!device_) return nullptr;
  Mix_Chunk* c = Mix_LoadWAV(full.string().c_str());
  if (!c) throw FileFormatError(path, 0, std::string("cannot decode sound: ") + Mix_GetError());
  chunks_[path] = c;
  return c;
}

Mix_Music* Audio::track(const std::string& path) {
  if (auto it = tracks_.find(path); it != tracks_.end()) return it->second;
  auto full = resolve(path);
  if (!device_) return nullptr;
  Mix_Music* m = Mix_LoadMUS(full.string().c_str());
  if (!m) throw FileFormatError(path, 0, std::string("cannot decode music: ") + Mix_GetError());
  tracks_[path] = m;
  return m;
}

// ---- Music.

void Audio::playMusic(const std::string& path, bool loop, float fadeIn) {
  Mix_Music* m = track(path);  // a bad path leaves the current track alone
  music_.path = path;
  music_.loop = loop;
  // A fresh Ramp also drops stopAtZero, so a fade-out begun for the previous track cannot end this
  // one. The level is left alone and carries over from track to track.
  music_.fade = Ramp{fadeIn > 0 ? 0.f : 1.f, 1, 0};
  music_.fade.set(1, fadeIn);
  if (m) {
    Mix_HaltMusic();  // PlayMusic would wait for a fade-out of the mixer's own
    // Silent until applyMusic below sets the proper volume, so a fade-in does not open with a
    // burst at the old one.
    Mix_VolumeMusic(0);
    if (Mix_PlayMusic(m, loop ? -1 : 0) != 0) Log::warning("music \"{}\" did not start: {}", path, Mix_GetError());
    // Music started during a pause has to be held too; pause(false) resumes it.
    if (paused_) Mix_PauseMusic();
  }
  applyMusic();
}

void Audio::stopMusic(float fadeOut) {
  if (music_.path.empty()) return;
  if (fadeOut > 0) {
    // The path stays set while the track fades; afterUpdate calls back with no fade once zero is
    // reached.
    music_.fade.stopAtZero = true;
    music_.fade.set(0, fadeOut);
    return;
  }
  if (device_) Mix_HaltMusic();
  music_.path.clear();
}

void Audio::setMusicVolume(float volume, float fade) {
  // Only negative values are cut off here. A level of 1.5 under a master of 0.5 is heard as 0.75.
  music_.level.set(std::max(0.f, volume), fade);
  applyMusic();
}

float Audio::heardMusicVolume() const {
  if (music_.path.empty() || muted_) return 0;
  return std::clamp(music_.level.value * music_.fade.value * masterMusic_, 0.f, 1.f);
}

void Audio::applyMusic() const {
  if (device_) Mix_VolumeMusic(mixerVolume(heardMusicVolume()));
}

// ---- Effects and loops.

SoundId Audio::start(const std::string& path, float volume, float fadeIn, bool loop, Component* owner) {
  // Comes first, so a missing or undecodable file throws before an id is used or a voice changed.
  Mix_Chunk* c = chunk(path);
  Voice v;
  v.id = SoundId{nextId_++};
  v.level.set(std::max(0.f, volume), 0);
  v.fade = Ramp{fadeIn > 0 ? 0.f : 1.f, 1, 0};
  v.fade.set(1, fadeIn);
  v.loop = loop;
  if (owner) {
    v.owner = Handle<Component>(owner);
    v.ownerKey = owner;
  }
  if (c) {
    // Gives -1 when every channel is busy; no playing sound is cut off to make room.
    int channel = Mix_GroupAvailable(-1);
    if (channel >= 0) {
      // A channel the mixer calls free may still be listed for a sound that ended since the last frame.
      std::erase_if(voices_, [&](const Voice& old) { return old.channel == channel; });
      v.channel = channel;
      apply(v);  // before it sounds, so a fade-in starts from silence
      if (Mix_PlayChannel(channel, c, loop ? -1 : 0) < 0) {
        Log::warning("sound \"{}\" did not start: {}", path, Mix_GetError());
        v.channel = -1;
      } else if (paused_) {
        Mix_Pause(channel);
      }
    }
  }
  SoundId id = v.id;
  // A loop is kept even without a channel, so that its volume, fade and isLooping work in silence.
  // A one-shot without one is forgotten, and the id returned finds nothing.
  if (loop || v.channel >= 0) voices_.push_back(std::move(v));
  return id;
}

SoundId Audio::playSound(const std::string& path, float volume) { return start(path, volume, 0, false, nullptr); }

SoundId Audio::startLoop(Component& owner, const std::string& path, float volume, float fadeIn) {
  return start(path, volume, fadeIn, true, &owner);
}

Audio::Voice* Audio::find(SoundId id) {
  for (auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

const Audio::Voice* Audio::find(SoundId id) const {
  for (auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

bool Audio::isPlaying(SoundId id) const {
  const Voice* v = find(id);
  // The mixer counts a paused channel as playing, so a held sound still gives true.
  return v && device_ && v->channel >= 0 && Mix_Playing(v->channel);
}

void Audio::stopSound(SoundId id) {
  if (Voice* v = find(id)) halt(*v);
  // Moves the remaining voices, so a pointer from find is no good after this.
  std::erase_if(voices_, [](const Voice& v) { return !v.id; });
}

void Audio::setLoopVolume(SoundId id, float volume, float fade) {
  if (Voice* v = find(id)) {
    // Sets the level, not the fade, so a loop that is fading out goes on doing so.
    v->level.set(std::max(0.f, volume), fade);
    apply(*v);
  }
}

void Audio::stopLoop(SoundId id, float fadeOut) {
  Voice* v = find(id);
  if (!v) return;
  if (fadeOut > 0) {
    // The voice stays listed until the fade reaches zero in afterUpdate, but isLooping is false
    // from here on.
    v->fade.stopAtZero = true;
    v->fade.set(0, fadeOut);
  } else {
    stopSound(id);
  }
}

bool Audio::isLooping(SoundId id) const {
  const Voice* v = find(id);
  return v && v->loop && !v->fade.stopAtZero;
}

// Leaves the entry in voices_, so it can be called while walking the list; the caller erases
// entries with an empty id afterwards.
void Audio::halt(Voice& v) {
  if (device_ && v.channel >= 0) Mix_HaltChannel(v.channel);
  v.channel = -1;
  v.id = SoundId{};  // marks it for removal
}

void Audio::apply(const Voice& v) const {
  if (!device_ || v.channel < 0) return;
  float heard = muted_ ? 0 : v.level.value * v.fade.value * masterEffects_;
  Mix_Volume(v.channel, mixerVolume(heard));
}

// ---- Master controls.

void Audio::setMasterMusic(float volume) {
  masterMusic_ = std::clamp(volume, 0.f, 1.f);
  applyMusic();
}

void Audio::setMasterEffects(float volume) {
  masterEffects_ = std::clamp(volume, 0.f, 1.f);
  for (auto& v : voices_) apply(v);
}

void Audio::setMuted(bool muted) {
  // Muting changes volumes only: sounds and fades run on, and unmuting joins them where they are
  // by then.
  muted_ = muted;
  applyMusic();
  for (auto& v : voices_) apply(v);
}

void Audio::pause(bool paused) {
  if (paused == paused_) return;
  // Set before the device check, as afterUpdate holds the fades by it even in silence.
  paused_ = paused;
  if (!device_) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

// ---- Frame.

void Audio::afterUpdate() {
  // Unscaled time, so slowing or stopping the game does not stretch a fade.
  float dt = paused_ ? 0 : world_.time().realDelta;
  if (!music_.path.empty()) {
    music_.level.step(dt);
    // Without a device there is no playback to ask about, so a track meant to play once stays
    // current until it is stopped or replaced. While paused the question is not asked either.
    if (!music_.fade.step(dt) || (device_ && !paused_ && !Mix_PlayingMusic()))
      stopMusic();  // faded out, or a track played once has ended
    applyMusic();
  }
  for (auto& v : voices_) {
    // Catches a loop whose owner is gone, or whose object is marked destroyed, before its volume
    // is worked on.
    if (v.loop && (!v.owner || v.owner->object().destroyed())) {
      halt(v);
      continue;
    }
    v.level.step(dt);
    // A loop without a channel passes this test and lives on until it is stopped, faded out or
    // loses its owner.
    if (!v.fade.step(dt) || (device_ && !paused_ && v.channel >= 0 && !Mix_Playing(v.channel)))
      halt(v);
    else
      apply(v);
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.id; });
}

void Audio::objectDestroyed(Object& object) {
  // Ends the object's loops at once instead of at the next afterUpdate. One-shots have no ownerKey
  // and play to their end.
  for (auto& v : voices_)
    if (v.ownerKey && v.owner && &v.owner->object() == &object) halt(v);
  std::erase_if(voices_, [](const Voice& v) { return !v.id; });
}

}  // namespace Lumen::Engine
