#pragma once
// Whether the texts on screen can be read whole: none runs out of its box, off the screen or below reading size,
// and none has a word broken between its letters.
// The gallery asks it of every picture, in every language.
#include <string>
#include <vector>

namespace Lumen::Engine {
class Object;
class World;
}  // namespace Lumen::Engine

namespace Lumen::Drive {

// The smallest font size a player can read, in pixels of the 1080 x 1920 reference canvas; a text on a floor
// canvas counts at the size the camera shows it.
inline constexpr float kReadingSize = 20;

// A text that cannot be read whole, with the object's path, the text and why.
struct TextMisfit {
  std::string path;
  std::string text;
  std::string cause;
  std::string line() const { return path + " \"" + text + "\": " + cause; }
};

// Checks the visible texts as the last drawn frame laid them out, leaving out the subtrees of `skipped`.
std::vector<TextMisfit> textMisfits(Engine::World& world, const std::vector<const Engine::Object*>& skipped = {});

}  // namespace Lumen::Drive
