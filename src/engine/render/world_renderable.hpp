#pragma once
// The base of everything drawn in the world under the camera (sprites, skeletons, world-space text): it registers
// with the world pass while enabled, which sorts by layer, order and, inside a y-sorting group, by height.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace Lumen::Engine {

class DrawList;

// How the camera maps the world (units, y up) to the screen (pixels, y down) this frame.
struct View {
  Vec2 center{0, 0};          // world point at the middle of the screen
  float pixelsPerUnit = 100;  // screen pixels per world unit
  Vec2 screenSize{1080, 1920};
  Vec2 toScreen(Vec2 w) const {
    return {(w.x - center.x) * pixelsPerUnit + screenSize.x * 0.5f,
            (center.y - w.y) * pixelsPerUnit + screenSize.y * 0.5f};
  }
  Vec2 toWorld(Vec2 s) const {
    return {(s.x - screenSize.x * 0.5f) / pixelsPerUnit + center.x,
            center.y - (s.y - screenSize.y * 0.5f) / pixelsPerUnit};
  }
  // The world rectangle on screen (x, y is the bottom-left corner).
  Rect worldBounds() const {
    Vec2 half = screenSize * (0.5f / pixelsPerUnit);
    return {center.x - half.x, center.y - half.y, half.x * 2, half.y * 2};
  }
};

class WorldRenderable : public Component {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;
  float alpha = 1;
  // Drawn only inside the enabled sprite masks (clipped to each), and not at all while there is none.
  bool visibleInsideMask = false;

  virtual void drawWorld(DrawList& list, const View& view) = 0;
  // The point whose height orders figures inside a y-sorting group: their feet.
  virtual Vec2 sortPoint() const;
  // The world rectangle it covers (x, y the bottom-left corner), so the pass can skip it when off screen; false
  // when unknown, and then it is always drawn.
  virtual bool worldBounds(Rect& /*out*/) const { return false; }

  // Subclasses that override these call the base first.
  void onEnable() override;
  void onDisable() override;

 private:
  friend class WorldPass;
  int passSlot_ = -1;
  uint64_t passSeq_ = 0;
};

}  // namespace Lumen::Engine
