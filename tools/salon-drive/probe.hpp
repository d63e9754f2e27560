#pragma once
// What salon-drive can see of a running game: which objects are visible, where they are on screen, what text they
// show and which object a press at a point would reach.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace Lumen::Drive {

struct Probe {
  // The object's rectangle in drawable pixels, when it is on screen in some form.
  static std::optional<Engine::Rect> screenRect(Engine::Object& object);
  // The text the object shows, when it has a text component.
  static std::optional<std::string> text(Engine::Object& object);
  // The object whose control or collider a press at this point reaches, if any.
  static Engine::Object* targetAt(Engine::World& world, Engine::Vec2 screen);
  // Visible: active, on screen and not fully transparent.
  static bool visible(Engine::Object& object);
  // The first visible object whose path ends with `path` (a name or the end of a path), depth first.
  static Engine::Object* find(Engine::World& world, const std::string& path);
  // The first component of type T anywhere in the world, shown or not.
  template <class T>
  static T* component(Engine::World& world) {
    for (const auto* roots : {&world.roots(), &world.keptRoots()})
      for (Engine::Object* r : *roots)
        if (T* t = r->getInChildren<T>(true)) return t;
    return nullptr;
  }
};

}  // namespace Lumen::Drive
