#pragma once
// A toast: a short line that rises from the bottom of the screen, stays a moment and goes. Every call shows its own
// toast, so toasts shown within 1.6 s of each other overlap.
#include <string>

namespace Lumen::Engine {
class Object;
}

namespace Lumen {

class Tips {
 public:
  static constexpr const char* kTemplate = "Prefabs/UI/Tips";
  static constexpr float kRiseSeconds = 0.8f;
  static constexpr float kStaySeconds = 0.8f;
  // Under the main UI root, which is the parent of the windows' shared shield. Returns the toast; a longer message
  // may stay longer.
  static Engine::Object& ShowTips(const std::string& str, float staySeconds = kStaySeconds);
  static Engine::Object& ShowTips(Engine::Object& root, const std::string& str, float staySeconds = kStaySeconds);
};

}  // namespace Lumen
