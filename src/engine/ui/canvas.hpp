#pragma once
// A canvas is the root of a UI tree: drawn as its own renderer pass, on the screen (scaled from the reference
// resolution so the UI looks the same on any window) or in the world under the camera (bubbles and bars over the
// floor). Beside it: the group alpha and interactable switch for a subtree, the clipping mask, the safe-area
// fitter and the tap filter that lets presses through a hole.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_events.hpp"

namespace Lumen::Engine {

enum class CanvasMode { Screen, World };

class Canvas : public Component {
 public:
  CanvasMode mode = CanvasMode::Screen;
  int sortOrder = 0;
  // A canvas inside another draws in its own pass (with its own sort order) only when this is set; otherwise it
  // is drawn in place like any object.
  bool overrideSorting = false;
  Vec2 referenceResolution{1080, 1920};
  // 0 scales with the width, 1 with the height, between blends the two (logarithmically).
  float match = 0;
  // Scales so the whole reference rectangle fits on the screen and grows the canvas along the longer side
  // instead; `match` is then unused. A HUD laid out for 9:16 keeps every button on a 9:20 or a 3:4 screen.
  bool expand = false;

  // Screen pixels per canvas pixel, as of the last layout (screen mode).
  float scaleFactor() const { return scale_; }
  // Canvas space (y up, origin at the canvas rectangle's pivot) to screen pixels.
  const Affine& canvasToScreen() const { return toScreen_; }
  bool isRoot() const;
  // The pass order it draws at: PassOrder::Screen or WorldOverlay plus the sort order.
  int passOrder() const;
  bool drawsOwnPass() const { return isRoot() || overrideSorting; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void load(const Properties& p) override;

 private:
  friend class UiSystem;
  float scale_ = 1;
  Affine toScreen_{};
  int passId_ = -1;
  uint64_t seq_ = 0;  // order of registration, which breaks ties between equal pass orders
};

// Multiplies the alpha of everything under it, and can make its subtree non-interactable or let presses fall
// through it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
  void load(const Properties& p) override;
};

// Clips drawing and hits of the subtree to the object's rectangle (its screen-aligned box).
class RectMask : public Component {
 public:
  void awake() override { RectTransform::of(object()); }
};

// Keeps the object's rectangle on the display's safe area (out of notches and system bars).
class SafeArea : public Component {
 public:
  void awake() override { RectTransform::of(object()); }
  // Called by the layout before the rectangle is computed.
  void apply(RectTransform& self);
};

// On a dimming mask: a press hits the mask except inside the target's rectangle, where it passes through to
// whatever lies under it. Without a target the mask takes every press.
class TapFilter : public Component, public RaycastFilter {
 public:
  Handle<Object> target;
  bool isRaycastLocationValid(Vec2 screen) const override;
  void load(const Properties& p) override;
};

// Whether every CanvasGroup above the object (up to one that ignores its parents) allows interaction.
bool groupsAllowInteraction(const Object& object);

}  // namespace Lumen::Engine
