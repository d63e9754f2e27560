// Sound: music with fades, one-shots, loops that end with their owner, master volumes, and silent play on a
// machine without a sound device.
#include "engine/audio/audio.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace Lumen::Engine;

namespace {

// A folder of small clips: a tone as 16-bit mono PCM, and a file that only pretends to be a sound.
class SoundFolder {
 public:
  SoundFolder() {
    dir_ = std::filesystem::temp_directory_path() / ("lumen-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    tone("tone.wav", 0.15f);
    tone("long.wav", 3.0f);
    std::ofstream(dir_ / "broken.wav") << "RIFF nothing to hear here";
  }
  ~SoundFolder() { std::filesystem::remove_all(dir_); }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  void tone(const char* name, float seconds) {
    const uint32_t rate = 22050, samples = uint32_t(rate * seconds), bytes = samples * 2;
    std::ofstream out(dir_ / name, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(bytes);
    for (uint32_t i = 0; i < samples; ++i) u16(uint16_t(int16_t(12000 * std::sin(i * 2 * M_PI * 440 / rate))));
  }
  std::filesystem::path dir_;
};

// Sets SDL's audio driver for one test and puts the old value back.
struct Driver {
  explicit Driver(const char* name) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~Driver() {
    if (saved.empty())
      unsetenv("SDL_AUDIODRIVER");
    else
      setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  }
  std::string saved;
};

struct Owner : Component {};

// What both kinds of machine must agree on: the state every call leaves behind.
void playsTheSameWithOrWithoutDevice(World& w, Audio& audio) {
  EXPECT_THROW(audio.playSound("missing.wav"), NotFoundError);
  EXPECT_THROW(audio.playMusic("missing.ogg"), NotFoundError);
  EXPECT_EQ(audio.currentMusic(), "");

  audio.playMusic("long.wav", true, 0.5f);
  EXPECT_EQ(audio.currentMusic(), "long.wav");
  EXPECT_FLOAT_EQ(audio.heardMusicVolume(), 0);
  w.tick(0.25f);
  EXPECT_NEAR(audio.heardMusicVolume(), 0.5f, 1e-4);
  w.tick(0.3f);
  EXPECT_FLOAT_EQ(audio.heardMusicVolume(), 1);
  audio.setMasterMusic(0.5f);
  audio.setMusicVolume(0.8f);
  EXPECT_FLOAT_EQ(audio.heardMusicVolume(), 0.4f);
  audio.setMuted(true);
  EXPECT_FLOAT_EQ(audio.heardMusicVolume(), 0);
  audio.setMuted(false);
  // A paused game holds the fade where it is.
  audio.stopMusic(1);
  audio.pause(true);
  w.tick(2);
  EXPECT_EQ(audio.currentMusic(), "long.wav");
  audio.pause(false);
  w.tick(0.5f);
  EXPECT_NEAR(audio.heardMusicVolume(), 0.2f, 1e-4);
  w.tick(0.6f);
  EXPECT_EQ(audio.currentMusic(), "");
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.8f);  // the volume set survives the fade

  Object& dryer = w.create("Dryer");
  auto hum = audio.startLoop(dryer.add<Owner>(), "long.wav", 0.6f, 0.2f);
  auto other = audio.startLoop(w.create("Fan").add<Owner>(), "long.wav");
  EXPECT_TRUE(audio.isLooping(hum));
  w.tick(0.1f);
  dryer.destroy();
  EXPECT_FALSE(audio.isLooping(hum));
  audio.stopLoop(other, 0.3f);
  EXPECT_FALSE(audio.isLooping(other));
  w.tick(0.1f);
  EXPECT_FALSE(audio.isPlaying(hum));
  EXPECT_THROW(audio.startLoop(w.create("Tap").add<Owner>(), "nope.wav"), NotFoundError);
}

}  // namespace

TEST(Audio, PlaysThroughADevice) {
  Driver driver("dummy");
  SoundFolder sounds;
  World w;
  auto& audio = w.addSystem<Audio>(w, sounds.dir());
  ASSERT_TRUE(audio.hasDevice());
  EXPECT_THROW(audio.playSound("broken.wav"), FileFormatError);

  // One-shots overlap, and each ends on its own.
  auto a = audio.playSound("tone.wav"), b = audio.playSound("long.wav", 2);
  EXPECT_NE(a, b);
  EXPECT_TRUE(audio.isPlaying(a));
  EXPECT_TRUE(audio.isPlaying(b));
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (audio.isPlaying(a) && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    w.tick(0.02f);
  }
  EXPECT_FALSE(audio.isPlaying(a));
  EXPECT_TRUE(audio.isPlaying(b));
  audio.stopSound(b);
  EXPECT_FALSE(audio.isPlaying(b));

  auto loop = audio.startLoop(w.create("Loop").add<Owner>(), "tone.wav");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // longer than the clip: it goes round
  w.tick(0.3f);
  EXPECT_TRUE(audio.isPlaying(loop));
  audio.stopLoop(loop);
  EXPECT_FALSE(audio.isPlaying(loop));

  playsTheSameWithOrWithoutDevice(w, audio);
}

TEST(Audio, PlaysOnSilentlyWithoutADevice) {
  SoundFolder sounds;
  for (bool brokenDriver : {true, false}) {
    Driver driver(brokenDriver ? "no-such-driver" : "dummy");
    std::vector<std::string> lines;
    int sink = Log::addSink([&](LogLevel level, const std::string& line) {
      if (level != LogLevel::Info || line.find("silent") != std::string::npos) lines.push_back(line);
    });
    World w;
    auto& audio = w.addSystem<Audio>(w, sounds.dir(), Audio::Options{.openDevice = brokenDriver});
    EXPECT_FALSE(audio.hasDevice());
    auto id = audio.playSound("tone.wav");
    EXPECT_TRUE(id);
    EXPECT_FALSE(audio.isPlaying(id));
    playsTheSameWithOrWithoutDevice(w, audio);
    Log::removeSink(sink);
    EXPECT_EQ(lines.size(), 1u) << "one line about playing silently, and nothing worse";
  }
}

TEST(Audio, WhatIsHeardFollowsVolumeAndMute) {
  // The disk driver writes the mixed samples to a file, so the output itself can be checked.
  SoundFolder sounds;
  Driver driver("disk");
  auto loudest = [&](bool muted) {
    auto file = sounds.dir() / (muted ? "muted.raw" : "heard.raw");
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
      World w;
      auto& audio = w.addSystem<Audio>(w, sounds.dir());
      EXPECT_TRUE(audio.hasDevice());
      audio.setMuted(muted);
      audio.startLoop(w.create("Hum").add<Owner>(), "tone.wav", 0.5f);
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      w.tick(0.25f);
    }
    unsetenv("SDL_DISKAUDIOFILE");
    std::ifstream in(file, std::ios::binary);
    int peak = 0;
    int16_t s;
    while (in.read(reinterpret_cast<char*>(&s), 2)) peak = std::max(peak, std::abs(int(s)));
    return peak;
  };
  int heard = loudest(false);
  EXPECT_GT(heard, 3000);  // the tone peaks at 12000, at half volume
  EXPECT_LT(heard, 9000);
  EXPECT_EQ(loudest(true), 0);
}
