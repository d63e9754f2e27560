#pragma once
// The game's scenes; a member's name is the scene's layout name.
#include <string_view>

namespace Lumen {

enum class SceneName : int { Start = 0, Loading = 1, Test = 2, Main = 3 };

// "Start", "Loading", "Test", "Main"; empty for a value without a member.
constexpr std::string_view nameOf(SceneName s) {
  switch (s) {
    case SceneName::Start:
      return "Start";
    case SceneName::Loading:
      return "Loading";
    case SceneName::Test:
      return "Test";
    case SceneName::Main:
      return "Main";
  }
  return {};
}

}  // namespace Lumen
