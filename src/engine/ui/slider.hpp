#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle and a handle, set by pressing or dragging
// along the slider.
#include "engine/ui/button.hpp"

namespace Lumen::Engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public DragHandler {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Handle<Object> fill;    // stretched from the start to the value
  Handle<Object> handle;  // placed at the value; its parent is the area that presses map onto
  Signal<float> onValueChanged;

  float value() const { return value_; }
  void setValue(float v, bool notify = true);
  float normalizedValue() const;
  void setNormalizedValue(float n, bool notify = true);

  void onPointerDown(PointerData& d) override;
  void onInitializePotentialDrag(PointerData&) override {}
  void onBeginDrag(PointerData&) override {}
  void onDrag(PointerData& d) override;
  void onEndDrag(PointerData&) override {}
  void start() override;
  void load(const Properties& p) override;

 private:
  void follow(Vec2 screen);
  void updateVisuals();
  float value_ = 0;
};

}  // namespace Lumen::Engine
