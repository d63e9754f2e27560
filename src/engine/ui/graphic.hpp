#pragma once
// What a UI object shows: the base of everything drawn on a canvas, a flat-colour rectangle (the dimming shield)
// and the sprite image with its simple, nine-slice and filled (bar and radial) modes.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Lumen::Engine {

class DrawList;
struct Sprite;

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  // Whether presses on it are hits (and so stop at it, or reach its handlers).
  bool raycastTarget = true;
  // Multiplied on top of `color`; controls use it for their pressed and disabled looks.
  Color tint{1, 1, 1, 1};

  RectTransform& rectTransform() const { return RectTransform::of(object()); }
  // Draws with the layout's mapping; `alpha` is the groups' alpha above it.
  virtual void drawUi(DrawList& list, const RectTransform& rect, float alpha) = 0;
  // The size it would like in canvas pixels, negative where it has no opinion.
  virtual Vec2 preferredSize() { return {-1, -1}; }
  // Inside the rectangle and allowed by every filter on the object and its parents.
  bool raycast(Vec2 screen) const;

  void awake() override { RectTransform::of(object()); }
  void load(const Properties& p) override;

 protected:
  Color finalColor(float alpha) const;
};

class ColorRect : public Graphic {
 public:
  void drawUi(DrawList& list, const RectTransform& rect, float alpha) override;
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal fills start Left or Right; vertical ones Bottom or Top; radial ones from Bottom, Right, Top or Left.
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public Graphic {
 public:
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  FillOrigin fillOrigin = FillOrigin::Bottom;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // Canvas pixels per art pixel of the nine-slice borders.
  float sliceScale = 1;

  const Sprite* sprite() const { return sprite_; }
  void setSprite(const Sprite* s) { sprite_ = s; }
  // Resolved through the UI system's sprite resolver.
  void setSprite(const std::string& name);
  // Sizes the rectangle to the sprite's art size.
  void setNativeSize();

  void drawUi(DrawList& list, const RectTransform& rect, float alpha) override;
  Vec2 preferredSize() override;
  void load(const Properties& p) override;

 private:
  const Sprite* sprite_ = nullptr;
};

}  // namespace Lumen::Engine
