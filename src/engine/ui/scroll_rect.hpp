#pragma once
// A scrolling list: a viewport that clips a larger content rectangle, moved by dragging (with inertia after
// the release and an elastic pull-back past the ends) or by the mouse wheel. A press that turns into a drag is
// taken from the button under it, so scrolling never clicks. The content is a child of the viewport.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/ui_events.hpp"

namespace Lumen::Engine {

class RectTransform;

class ScrollRect : public Component, public DragHandler, public ScrollHandler {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };
  Handle<Object> content;
  Handle<Object> viewport;  // the own object when unset
  bool horizontal = false, vertical = true;
  Movement movement = Movement::Elastic;
  float elasticity = 0.1f;  // seconds to settle back inside
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of the speed left after a second
  float scrollSensitivity = 60;     // canvas pixels per wheel notch
  Signal<Vec2> onValueChanged;      // the normalised position

  Vec2 velocity() const { return velocity_; }
  void stopMovement() { velocity_ = {0, 0}; }
  bool isDragging() const { return dragging_; }
  // 0..1 on each axis: 0 shows the left or bottom end, 1 the right or top end.
  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 n);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }

  void onInitializePotentialDrag(PointerData&) override { stopMovement(); }
  void onBeginDrag(PointerData& d) override;
  void onDrag(PointerData& d) override;
  void onEndDrag(PointerData&) override { dragging_ = false; }
  void onScroll(PointerData& d) override;
  void start() override;
  void lateUpdate() override;
  void onDisable() override;
  void load(const Properties& p) override;

 private:
  RectTransform* contentRect() const;
  RectTransform* viewRect() const;
  Rect contentBounds(Vec2 anchored) const;
  Vec2 offsetFor(Vec2 anchored) const;  // how far the content at this position is outside the view
  void setContent(Vec2 anchored);
  Vec2 velocity_{0, 0};
  bool dragging_ = false;
  Vec2 pointerStart_{0, 0}, contentStart_{0, 0};
  Vec2 previous_{0, 0};
  bool hasPrevious_ = false;
};

}  // namespace Lumen::Engine
