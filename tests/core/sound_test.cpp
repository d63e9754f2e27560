// The sound manager over a silent engine audio: the sound switch, music changes and fades, effects by key; and the
// game's sound files themselves: every clip the resource holder names exists, is heard and never clips.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "app/assets.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/world.hpp"

using namespace Lumen;
using namespace Lumen::Engine;

namespace {

// Each test drives the manager through its play calls, then ticks the world and reads the result
// back from the engine audio. The members depend on their order: the world owns the audio system,
// and the manager is built last from that audio.
class SoundTest : public ::testing::Test {
 protected:
  World world;
  Audio& audio = world.addSystem<Audio>(world, findAssets() / "sounds", Audio::Options{false, 8});
  std::map<std::string, AudioClip> clips = {{"BGM", {"BGM", "music/bgm.wav"}},
                                            {"NewYearBGM", {"NewYearBGM", "music/new_year_bgm.wav"}},
                                            {"BtnClick", {"BtnClick", "effects/btn_click.wav"}}};
  bool mute = false;
  // Both callbacks read the fixture's members when they are called, so a test can flip `mute`
  // midway. The lookup returns addresses inside the map, which stay put, so tests can compare
  // clips by pointer.
  SoundManager sound{audio,
                     [this](const std::string& key) -> const AudioClip* {
                       auto it = clips.find(key);
                       if (it == clips.end()) throw NotFoundError("no sound " + key);
                       return &it->second;
                     },
                     [this] { return mute; }};

  // Steps in frames of a sixtieth of a second, because a fade moves with the ticks: run(0.25f) is
  // about 15 of them.
  void run(float seconds) {
    for (float t = 0; t < seconds; t += 1 / 60.f) world.tick(1 / 60.f, false);
  }
};

TEST_F(SoundTest, WithSoundOffTheMusicWaitsAndComesBackFromTheStartWithItsFade) {
  mute = true;
  sound.PlayMusic("BGM");
  EXPECT_EQ(sound.MusicClip(), &clips["BGM"]);
  EXPECT_FALSE(sound.MusicPlaying());
  EXPECT_TRUE(audio.currentMusic().empty());
  mute = false;
  // Playing the remembered clip is how music resumes after the switch is turned back on; the
  // manager kept the clip while muted, but gave the engine nothing.
  sound.PlayMusic(sound.MusicClip());
  EXPECT_EQ(audio.currentMusic(), "music/bgm.wav");
  EXPECT_LT(audio.heardMusicVolume(), 0.1f);
  run(0.25f);
  // The wide bounds only ask that the fade is under way after a quarter second; by about 0.65
  // seconds it must be complete.
  EXPECT_GT(audio.heardMusicVolume(), 0.3f);
  EXPECT_LT(audio.heardMusicVolume(), 0.8f);
  run(0.4f);
  EXPECT_FLOAT_EQ(audio.heardMusicVolume(), 1.f);
}

TEST_F(SoundTest, MusicSwitchesStopsSilentlyAndRestartsOnTheNextPlay) {
  sound.PlayMusic("BGM");
  run(1);
  sound.PlayMusic("NewYearBGM");
  EXPECT_EQ(audio.currentMusic(), "music/new_year_bgm.wav");
  EXPECT_EQ(sound.MusicClip()->name, "NewYearBGM");
  run(1);
  sound.StopPlay();
  run(1);
  // Faded to silence but still on the source, so a resume can start it again.
  EXPECT_FLOAT_EQ(audio.heardMusicVolume(), 0.f);
  EXPECT_EQ(audio.currentMusic(), "music/new_year_bgm.wav");
  sound.PlayMusic(sound.MusicClip());
  run(1);
  EXPECT_FLOAT_EQ(audio.heardMusicVolume(), 1.f);
}

TEST_F(SoundTest, EffectsByKeyKeepTheLastClipAndUnknownKeysChangeNothing) {
  sound.PlaySound("BtnClick", false);
  EXPECT_EQ(sound.SoundClip(), &clips["BtnClick"]);
  sound.PlaySound("", false);
  EXPECT_EQ(sound.SoundClip(), &clips["BtnClick"]);
  // The lookup throws before the manager stores anything, so the last good clip remains.
  EXPECT_THROW(sound.PlaySound("Trumpet", false), NotFoundError);
  EXPECT_EQ(sound.SoundClip(), &clips["BtnClick"]);
  EXPECT_THROW(sound.PlayMusic("Trumpet"), NotFoundError);
  EXPECT_EQ(sound.MusicClip(), nullptr);
  sound.PlayMusic("");
  EXPECT_TRUE(audio.currentMusic().empty());
}

// The 16-bit mono samples of a WAV file written by the sound recipes.
std::vector<int16_t> samples(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<int16_t> out;
  // Walks the chunks after the 12-byte RIFF header: four bytes of name, four of size, then the
  // body. A 16-byte format chunk at 12 leads to 12 + 8 + 16 = 36, and samples there would start at
  // 44.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    uint32_t size = 0;
    std::memcpy(&size, &bytes[at + 4], 4);
    if (std::string(&bytes[at], 4) == "data") {
      out.resize(size / 2);
      std::memcpy(out.data(), &bytes[at + 8], out.size() * 2);
      return out;
    }
    at += 8 + size;
  }
  // Without a data chunk the result is empty, which the caller's assertion reports.
  return out;
}

TEST(SoundFiles, EveryClipOfTheResourceHolderIsThereHeardAndUnclipped) {
  auto assets = findAssets();
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file((assets / "layouts/Prefabs/Resources.xml").c_str()));
  std::string list = doc.select_node("//Res").node().attribute("audioClips").as_string();
  std::istringstream entries(list);
  int count = 0;
  for (std::string entry; entries >> entry; ++count) {
    // An entry has the form key=path, and the path is what follows the first equals sign.
    auto file = assets / "sounds" / entry.substr(entry.find('=') + 1);
    auto s = samples(file);
    ASSERT_FALSE(s.empty()) << file;
    int peak = 0;
    double energy = 0;
    for (int16_t v : s) {
      peak = std::max(peak, std::abs(static_cast<int>(v)));
      energy += static_cast<double>(v) * v;
    }
    // Scaled to full range, so the 0.03 limit below is about 983 in sample units.
    double rms = std::sqrt(energy / static_cast<double>(s.size())) / 32768.0;
    EXPECT_LT(peak, 32000) << file << " clips";
    EXPECT_GT(peak, 16000) << file << " is too quiet";
    EXPECT_GT(rms, 0.03) << file << " is hardly heard";
  }
  // Without this count a missing or empty attribute would pass, since the loop would check
  // nothing.
  EXPECT_EQ(count, 14);
}

}  // namespace
