#pragma once
// Platform and pointer tests that taps on scene objects ask before they act.
namespace Lumen::Engine {
class World;
}

namespace Lumen::Tools {

// The desktop build never runs on a phone.
constexpr bool IsMobile() { return false; }
// Whether the pointer is over an interface element (the mouse here; the first touch on a phone), so that a tap
// meant for a window does not also reach the floor under it.
bool IsPointerOverUI(const Engine::World& world);

}  // namespace Lumen::Tools
