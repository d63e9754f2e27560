#pragma once
// A figure of the engine playground that strolls between random points of the floor, around the furniture, and
// stands about for a moment between walks.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/random.hpp"

namespace Lumen::Engine {
class Layouts;
class Skeleton;
class World;
}  // namespace Lumen::Engine

namespace Lumen {

// The game's generator, reachable by playground components.
class PlaygroundRandom : public Engine::System {
 public:
  explicit PlaygroundRandom(Engine::Random& random) : random(random) {}
  Engine::Random& random;
};

class Wanderer : public Engine::Component {
 public:
  float speed = 1.4f;               // world units a second
  Engine::Rect area{-4, -6, 8, 9};  // where it picks destinations; x, y is the lower-left corner

  void load(const Engine::Properties& p) override;
  void start() override;
  void update() override;

  bool walking() const { return next_ < path_.size(); }
  int walksDone() const { return walks_; }

 private:
  void pickDestination();
  Engine::Skeleton* skeleton_ = nullptr;
  std::vector<Engine::Vec2> path_;
  size_t next_ = 0;
  float restUntil_ = 0;
  bool waiting_ = false;
  int walks_ = 0;
};

void registerPlaygroundTypes(Engine::Layouts& layouts);

}  // namespace Lumen
