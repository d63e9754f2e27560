#pragma once
// A sound as the game's tables and resource holder name it: its asset name ("Awheel") and the file the engine
// plays ("effects/awheel.wav", under the sounds folder).
#include <string>

namespace Lumen {

struct AudioClip {
  std::string name;
  std::string path;
  bool operator==(const AudioClip&) const = default;
};

}  // namespace Lumen
