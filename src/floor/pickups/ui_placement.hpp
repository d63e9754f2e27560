#pragma once
// Placing a UI object by script. The UI layout drives a rectangle's local position from its anchored one and keeps
// a script's later moves, but the first layout of a new rectangle would put it back at its anchors; a new one is
// therefore given the anchored position that matches where it is put.
#include "engine/core/math.hpp"

namespace Lumen::Engine {
class Object;
class World;
}  // namespace Lumen::Engine

namespace Lumen {

// Moves `o` to this local position, for good even before its first layout.
void PlaceUi(Engine::Object& o, Engine::Vec2 local);
// The same for a world position.
void PlaceUiAt(Engine::Object& o, Engine::Vec3 world);
// A world point seen through the main camera, in the local space of a UI layer.
Engine::Vec2 WorldPointInLayer(const Engine::World& world, Engine::Vec3 at, const Engine::Object& layer);
// The middle of a UI object's rectangle in the local space of a UI layer.
Engine::Vec2 UiPointInLayer(const Engine::Object& target, const Engine::Object& layer);

}  // namespace Lumen
