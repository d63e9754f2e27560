#pragma once
// What the player hears: one music track, one-shot effects and looping sounds tied to a scene component, with
// master volumes for music and effects and a mute switch.
//
//   auto& audio = world.addSystem<Audio>(world, "assets/sounds");
//   audio.playMusic("bgm.ogg", true, 0.5f);
//   audio.playSound("click.wav");
//   auto hum = audio.startLoop(dryer, "dryer.ogg", 0.6f, 0.3f);  // ends when `dryer` is destroyed
//
// A machine without a sound device plays on in silence: every call works and keeps its state (current music,
// volumes, loops), nothing is heard. Fades run on the world's unscaled frame time.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/world.hpp"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace Lumen::Engine {

// Names a one-shot or a looping sound once started; stale ids are harmless.
struct SoundId {
  uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const SoundId&) const = default;
};

class Audio : public System {
 public:
  struct Options {
    bool openDevice = true;  // false plays silently, as on a machine without sound
    int channels = 32;       // effects and loops that can sound at once
  };

  // Paths given to the calls below are relative to `soundDir`.
  Audio(World& world, std::filesystem::path soundDir, Options options);
  Audio(World& world, std::filesystem::path soundDir) : Audio(world, std::move(soundDir), Options{}) {}
  ~Audio() override;

  bool hasDevice() const { return device_; }

  // ---- Music: one track at a time. Playing starts the track from its beginning, even when it is the current one.
  void playMusic(const std::string& path, bool loop = true, float fadeIn = 0);
  // Fades the track out and stops it.
  void stopMusic(float fadeOut = 0);
  void setMusicVolume(float volume, float fade = 0);
  float musicVolume() const { return music_.level.target; }
  // The track playing or fading, empty when none.
  const std::string& currentMusic() const { return music_.path; }

  // ---- One-shot effects. Several may sound at once; with every channel busy the sound is skipped.
  // Volumes run from 0 to 1; more is heard as 1.
  SoundId playSound(const std::string& path, float volume = 1);
  // True while the sound is heard; always false without a device.
  bool isPlaying(SoundId id) const;
  void stopSound(SoundId id);

  // ---- Looping sounds, owned by a component: they stop when it is destroyed.
  SoundId startLoop(Component& owner, const std::string& path, float volume = 1, float fadeIn = 0);
  void setLoopVolume(SoundId id, float volume, float fade = 0);
  void stopLoop(SoundId id, float fadeOut = 0);
  bool isLooping(SoundId id) const;

  // ---- Master controls, applied on top of each sound's own volume.
  void setMasterMusic(float volume);
  void setMasterEffects(float volume);
  float masterMusic() const { return masterMusic_; }
  float masterEffects() const { return masterEffects_; }
  void setMuted(bool muted);
  bool muted() const { return muted_; }
  // Holds every sound where it is (the app in the background) and resumes it; fades wait too.
  void pause(bool paused);
  bool paused() const { return paused_; }

  // The volume the mixer is given for the music now (0..1), after fades, master and mute.
  float heardMusicVolume() const;

  void afterUpdate() override;
  void objectDestroyed(Object& object) override;

 private:
  // A volume that moves to its target at a fixed rate; `stopAtZero` ends the sound once it gets there.
  struct Ramp {
    float value = 1, target = 1, rate = 0;
    bool stopAtZero = false;
    void set(float to, float seconds);
    bool step(float dt);  // false once it reached zero with stopAtZero
  };
  // Each sound has its own volume and a fade in or out on top of it, so that a fade never loses the volume set.
  struct Voice {
    SoundId id;
    int channel = -1;
    Ramp level, fade;
    bool loop = false;
    Handle<Component> owner;
    const Component* ownerKey = nullptr;
  };
  struct Music {
    std::string path;
    Ramp level, fade;
    bool loop = true;
  };

  std::filesystem::path resolve(const std::string& path) const;
  Mix_Chunk* chunk(const std::string& path);
  Mix_Music* track(const std::string& path);
  SoundId start(const std::string& path, float volume, float fadeIn, bool loop, Component* owner);
  Voice* find(SoundId id);
  const Voice* find(SoundId id) const;
  void halt(Voice& v);
  void apply(const Voice& v) const;
  void applyMusic() const;

  World& world_;
  std::filesystem::path dir_;
  Options options_;
  bool device_ = false;
  bool sdlAudio_ = false;
  float masterMusic_ = 1, masterEffects_ = 1;
  bool muted_ = false, paused_ = false;
  Music music_;
  std::vector<Voice> voices_;
  uint32_t nextId_ = 1;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, Mix_Music*> tracks_;
};

}  // namespace Lumen::Engine
