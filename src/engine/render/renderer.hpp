#pragma once
// Draws the frame: clears, then runs the registered passes in order (the world's sprites under the camera,
// then each UI canvas) into one draw list. Without a display it draws nothing and costs nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/draw_list.hpp"

namespace Lumen::Engine {

class Display;

// Well-known pass orders; canvases add their own sort order to these.
namespace PassOrder {
constexpr int World = 0;
constexpr int WorldOverlay = 500;  // world-space UI (bubbles and bars over the floor)
constexpr int Screen = 1000;       // screen-space canvases
}  // namespace PassOrder

class Renderer : public System {
 public:
  using Pass = std::function<void(DrawList&)>;

  explicit Renderer(Display* display);

  Display* display() const { return display_; }
  // The drawable size in pixels; a headless world reports the size it was given.
  Vec2 screenSize() const;
  void setHeadlessSize(Vec2 size) { headlessSize_ = size; }

  int addPass(int order, Pass pass);
  void removePass(int id);

  Color clearColor = Color::rgb(0xFBE7CB);
  int lastBatches() const { return lastBatches_; }
  // Set by salon-drive and tests to draw a frame although nothing will be presented.
  bool enabled = true;

  void draw() override;

 private:
  struct Entry {
    int id;
    int order;
    Pass pass;
  };
  Display* display_;
  Vec2 headlessSize_{1080, 1920};
  std::vector<Entry> passes_;
  int nextId_ = 1;
  DrawList list_;
  int lastBatches_ = 0;
};

}  // namespace Lumen::Engine
