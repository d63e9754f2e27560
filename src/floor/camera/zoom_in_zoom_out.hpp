#pragma once
// The player's view of the salon: one finger (or the mouse) drags the floor along, two fingers (or the wheel)
// zoom, and other parts glide the view onto a building. It moves the camera rig's virtual camera; the real camera
// follows it inside the confining shape, the small salon until the back yard or the perfume quarter opens and the
// big area after, so the view never leaves the floor. While a drag is under way `IsCameraMoved()` is true, and
// stations and facilities take the release of a drag for no tap.
//
//   <Object name="CameraRig"><ZoomInZoomOut mainCamera="/Camera" virtualCamera="/Camera/Virtual"
//     smallBound="/Bounds/Small" bigBound="/Bounds/Big" minViewSize="4" maxViewSize="8" defaultScale="6.5"/></Object>
//
//   ZoomInZoomOut::Instance->FocuseTransform(chair.object(), [] { ... });
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"

namespace Lumen::Engine {
class Camera;
class CameraBounds;
class VirtualCamera;
}  // namespace Lumen::Engine

namespace Lumen {

class ZoomInZoomOut : public Engine::Component {
 public:
  // Pixels a finger must move from where it went down before its touch counts as a drag.
  static constexpr float kDragPixels = 20;
  static constexpr float kRigZ = -10;

  // Set while the scene's camera controller runs.
  static ZoomInZoomOut* Instance;
  // The current gesture is a drag (false with no controller).
  static bool IsCameraMoved() { return Instance && Instance->cameraMoved; }

  Engine::Handle<Engine::Camera> mainCamera;
  Engine::Handle<Engine::VirtualCamera> VirtualCamera;
  float moveFactor = 1;
  float scaleFactor = 0.03f;
  float maxViewSize = 14.5f;
  float minViewSize = 8;
  float defaultScale = 18;
  float resetDuration = 0.5f;
  float focusDuration = 0.5f;
  float focusViewSize = 12;
  Engine::Vec2 oldPosition1{}, oldPosition2{};
  Engine::Vec3 lastSingleTouchPosition{}, firstSingleTouchPosition{};
  bool isSingleFinger = false;
  bool isEver2Finger = false;
  bool cameraMoved = false;
  Engine::Handle<Engine::CameraBounds> smallBound, bigBound;
  Engine::Handle<Engine::Object> FocusTarget;
  // Set while a glide runs; all input waits for it.
  Engine::Handle<Engine::Object> currentFocusTarget;

  // Glides to the target's x, y over twice `focusDuration`, keeping the zoom; then ends the glide and calls action.
  void FocuseTransform(Engine::Object& platform, std::function<void()> action);
  // Glides to the target over `focusDuration` while zooming to `focusViewSize`; the action runs as the zoom ends.
  void FocusPlatform(Engine::Object& platform, std::function<void()> action);
  // Zooms out, no further than `maxViewSize`, until the view reaches at least `halfWidth` to each side of its
  // centre; a view that is already as wide stays as it is.
  void ShowWidth(float halfWidth);
  // Zooms back to `defaultScale` while gliding to `position`.
  void FocusePostion(Engine::Object& platform, Engine::Vec3 position, std::function<void()> action);
  void ResetCam();
  void StopFocus();
  void TestFocus();
  void SetBigFOV();
  void SetSmallFOV();

  // The virtual camera's size, and its size set within the zoom range.
  float ViewSize() const;
  void PanTo(Engine::Vec2 screen);
  void PinchZoom(Engine::Vec2 touch0, Engine::Vec2 touch1);
  void ScrollZoom(float s);

  void start() override;
  void lateUpdate() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 private:
  void touchInput();
  void mouseInput();
  void clearMovedAtEndOfFrame();
  Engine::Routine clearMoved();
  Engine::VirtualCamera& rig() const;
  void glide(Engine::Object& target, Engine::Vec2 to, float seconds, std::function<void()> done);
  bool guideRuns() const;
  int clearing_ = 0;
};

}  // namespace Lumen
