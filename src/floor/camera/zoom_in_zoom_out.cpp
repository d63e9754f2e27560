/*
 * Turns touches, mouse and wheel into moves and size changes of the virtual camera, and runs the
 * tweened glides that other code asks for. Each lateUpdate picks touch or mouse handling, which
 * ends in PanTo, PinchZoom or ScrollZoom. A glide sets currentFocusTarget, which shuts out input
 * until its completion callback or StopFocus clears it. Position tweens belong to the rig's object
 * and size tweens to its camera component, so the two are killed separately before being replaced.
 */
#include "floor/camera/zoom_in_zoom_out.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "core/utils/tools.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "floor/floor_links.hpp"
#include "floor/game_context.hpp"

namespace Lumen {

using namespace Engine;

ZoomInZoomOut* ZoomInZoomOut::Instance = nullptr;

namespace {
// A pinch position at the origin stands for "no previous position".
bool unset(Vec2 v) { return glm::length(v) <= 1e-5f; }
}  // namespace

void ZoomInZoomOut::load(const Properties& p) {
  p.reference("mainCamera", [this](Object& o) { mainCamera = &o.require<Camera>(); });
  p.reference("virtualCamera", [this](Object& o) { VirtualCamera = &o.require<Engine::VirtualCamera>(); });
  p.reference("smallBound", [this](Object& o) { smallBound = &o.require<CameraBounds>(); });
  p.reference("bigBound", [this](Object& o) { bigBound = &o.require<CameraBounds>(); });
  p.reference("focusTarget", [this](Object& o) { FocusTarget = &o; });
  moveFactor = p.number("moveFactor", moveFactor);
  scaleFactor = p.number("scaleFactor", scaleFactor);
  maxViewSize = p.number("maxViewSize", maxViewSize);
  minViewSize = p.number("minViewSize", minViewSize);
  defaultScale = p.number("defaultScale", defaultScale);
  resetDuration = p.number("resetDuration", resetDuration);
  focusDuration = p.number("focusDuration", focusDuration);
  focusViewSize = p.number("focusViewSize", focusViewSize);
  // The zoom methods pass these two to std::clamp, which requires the lower bound not to exceed
  // the upper one.
  if (minViewSize > maxViewSize) p.fail("minViewSize is larger than maxViewSize");
}

void ZoomInZoomOut::start() {
  // The first controller keeps Instance; a later one logs the error and leaves the rig's size
  // alone.
  if (Instance && Instance != this) {
    Log::error("More than 1 ZoomInZoomOut exist!!");
    return;
  }
  Instance = this;
  rig().size = defaultScale;
}

void ZoomInZoomOut::onDestroy() {
  // Only the registered controller clears the pointer, so destroying a duplicate leaves the
  // running one reachable.
  if (Instance == this) Instance = nullptr;
}

VirtualCamera& ZoomInZoomOut::rig() const {
  // The member VirtualCamera hides the type of the same name inside this class, so the type has to
  // be written with its namespace.
  if (Engine::VirtualCamera* v = VirtualCamera.get()) return *v;
  throw NullReferenceError(object().path() + ": the camera controller has no virtual camera");
}

float ZoomInZoomOut::ViewSize() const { return rig().size; }

bool ZoomInZoomOut::guideRuns() const {
  FloorGuide* guide = FloorGuide::Instance;
  return guide && (guide->RunGuide() || guide->RunWeakGuide());
}

// ---- Input, once all of the frame's objects have moved and its taps were handled.

void ZoomInZoomOut::lateUpdate() {
  if (GameContext::ctx && GameContext::ctx->barberRush.BarBerBeginB) return;
  if (currentFocusTarget) return;
  Input* input = world().findSystem<Input>();
  if (!input) return;
  // Fingers drive the view when there are any (or a finger gesture has still to end); the mouse otherwise.
  if (Tools::IsMobile() || input->touchCount() > 0 || isSingleFinger || isEver2Finger)
    touchInput();
  else
    mouseInput();
}

void ZoomInZoomOut::touchInput() {
  Input& input = world().system<Input>();
  const auto& touches = input.touches();
  if (!touches.empty() && input.isPointerOverUI(touches[0].id)) {
    // Following the finger across the UI keeps the next pan from jumping by the whole distance
    // covered there.
    lastSingleTouchPosition = {touches[0].position.x, touches[0].position.y, 0};
    return;
  }
  if (touches.size() == 1) {
    // After a pinch, the finger that stays down is ignored until all fingers have lifted. Its last
    // single-touch position is out of date, and panning from it would jerk the view.
    if (isEver2Finger) return;
    isSingleFinger = true;
    const Touch& t = touches[0];
    Vec3 p{t.position.x, t.position.y, 0};
    switch (t.phase) {
      case PointerPhase::Began:
        lastSingleTouchPosition = firstSingleTouchPosition = p;
        break;
      case PointerPhase::Moved:
        PanTo(t.position);
        // Measured from where the finger went down, so small steps add up: two moves of 12 pixels
        // the same way give 24, which passes the limit of 20. The view pans even below the limit;
        // only the drag flag waits for it.
        if (glm::length(Vec2{p.x - firstSingleTouchPosition.x, p.y - firstSingleTouchPosition.y}) > kDragPixels)
          cameraMoved = true;
        break;
      case PointerPhase::Ended:
        clearMovedAtEndOfFrame();
        break;
      default:
        break;
    }
    return;
  }
  if (touches.size() >= 2) {
    isEver2Finger = true;
    // The first frame of a pinch only stores a baseline. Both distances are then equal and the
    // size does not change.
    if (unset(oldPosition1) || unset(oldPosition2)) {
      oldPosition1 = touches[0].position;
      oldPosition2 = touches[1].position;
    }
    if (touches[0].phase == PointerPhase::Moved || touches[1].phase == PointerPhase::Moved)
      PinchZoom(touches[0].position, touches[1].position);
    isSingleFinger = false;
    return;
  }
  // Reached with no touches left. The finger flags keep lateUpdate on the touch path until this
  // has run, and clearing the old positions makes the next pinch take a new baseline.
  isSingleFinger = isEver2Finger = false;
  oldPosition1 = oldPosition2 = {};
  clearMovedAtEndOfFrame();
}

void ZoomInZoomOut::mouseInput() {
  Input& input = world().system<Input>();
  Vec2 mouse = input.mousePosition();
  Vec3 m{mouse.x, mouse.y, 0};
  // Without a button or the wheel there is nothing to do; the look under the pointer is dear, so skip it too.
  if (!input.mouseButtonDown(0) && !input.mouseButton(0) && !input.mouseButtonUp(0) && input.wheelDelta().y == 0)
    return;
  if (Tools::IsPointerOverUI(world())) {
    lastSingleTouchPosition = m;
    return;
  }
  // Pressing sets the start of the drag, so the first pan is not measured from where an earlier
  // drag ended.
  if (input.mouseButtonDown(0)) lastSingleTouchPosition = m;
  if (input.mouseButton(0) &&
      glm::length(Vec2{m.x - lastSingleTouchPosition.x, m.y - lastSingleTouchPosition.y}) > 1e-5f) {
    cameraMoved = true;
    PanTo(mouse);
  }
  if (input.mouseButtonUp(0)) cameraMoved = false;
  if (float s = input.wheelDelta().y; s != 0) ScrollZoom(s);
}

void ZoomInZoomOut::clearMovedAtEndOfFrame() {
  // Taps of the frame in which the finger lifts, and everything after them in that frame, still see the drag.
  if (!cameraMoved || clearing_ > 0) return;
  ++clearing_;
  startRoutine(clearMoved());
}

Routine ZoomInZoomOut::clearMoved() {
  co_await EndOfFrame{};
  cameraMoved = false;
  --clearing_;
}

// Moves the rig against the pointer so that the floor goes along with it. With moveFactor 1, a
// pointer going from world x 2 to 3 while the camera stands at 5 puts the rig at 4. Callers must
// have set lastSingleTouchPosition, which is advanced here for the next step.
void ZoomInZoomOut::PanTo(Vec2 p) {
  if (guideRuns()) return;
  Camera* cam = mainCamera.get();
  if (!cam) throw NullReferenceError(object().path() + ": the camera controller has no camera");
  Vec2 a = cam->screenToWorld({lastSingleTouchPosition.x, lastSingleTouchPosition.y});
  Vec2 b = cam->screenToWorld(p);
  // From where the real camera stands, so a pan never starts beyond the confining shape.
  Vec3 at = cam->object().position();
  Object& v = rig().object();
  v.setPosition({at.x - (b.x - a.x) * moveFactor, at.y - (b.y - a.y) * moveFactor, v.position().z});
  lastSingleTouchPosition = {p.x, p.y, 0};
}

// Spreading the fingers makes the size smaller, which zooms in. With scaleFactor 0.03, a distance
// growing from 200 to 250 pixels takes a size of 12 down to 10.5.
void ZoomInZoomOut::PinchZoom(Vec2 touch0, Vec2 touch1) {
  float d = glm::length(touch0 - touch1), d0 = glm::length(oldPosition1 - oldPosition2);
  rig().size = std::clamp(rig().size - (d - d0) * scaleFactor, minViewSize, maxViewSize);
  oldPosition1 = touch0;
  oldPosition2 = touch1;
}

void ZoomInZoomOut::ScrollZoom(float s) {
  // With scaleFactor 0.03, a wheel delta of 1 lowers the size by 0.6, for example from 12 to 11.4.
  rig().size = std::clamp(rig().size + scaleFactor * s * -20, minViewSize, maxViewSize);
}

// ---- Glides.

void ZoomInZoomOut::glide(Object& target, Vec2 to, float seconds, std::function<void()> done) {
  currentFocusTarget = &target;
  Object& v = rig().object();
  auto& tweens = world().system<Tweens>();
  tweens.kill(v);
  auto move = tweens.move(v, {to.x, to.y, kRigZ}, seconds).ease(Ease::OutQuad);
  if (done) move.onComplete(std::move(done));
}

void ZoomInZoomOut::FocuseTransform(Object& platform, std::function<void()> action) {
  Vec3 at = platform.position();
  glide(platform, {at.x, at.y}, 2 * focusDuration, [self = Handle<ZoomInZoomOut>(this), action] {
    // Cleared before the action runs, so an action that starts another glide keeps its own focus
    // target.
    if (self) self->currentFocusTarget.reset();
    if (action) action();
  });
}

void ZoomInZoomOut::FocusPlatform(Object& platform, std::function<void()> action) {
  Vec3 at = platform.position();
  // The move gets no callback, because the size tween of the same length ends the focus for both.
  glide(platform, {at.x, at.y}, focusDuration, nullptr);
  Engine::VirtualCamera* v = &rig();
  world().system<Tweens>().kill(*v);
  world()
      .system<Tweens>()
      .to(
          *v, [v] { return v->size; }, [v](float s) { v->size = s; }, focusViewSize, focusDuration)
      .onComplete([self = Handle<ZoomInZoomOut>(this), action] {
        if (action) action();
        if (self) self->currentFocusTarget.reset();
      });
}

void ZoomInZoomOut::ShowWidth(float halfWidth) {
  Engine::Camera* camera = mainCamera.get();
  if (!camera) return;
  Vec2 screen = camera->view().screenSize;
  if (screen.x <= 0 || screen.y <= 0) return;
  Engine::VirtualCamera* v = &rig();
  // The size is half the view's height, so the half width is converted by the screen's aspect. On
  // a 1080 by 1920 screen a half width of 6 needs about 10.67; a half width of 9 needs 16 and is
  // cut to maxViewSize.
  float wanted = std::min(halfWidth * screen.y / screen.x, maxViewSize);
  if (wanted <= v->size) return;
  world().system<Tweens>().kill(*v);
  world().system<Tweens>().to(
      *v, [v] { return v->size; }, [v](float s) { v->size = s; }, wanted, 2 * focusDuration);
}

// The zoom and the move have separate lengths, resetDuration and twice focusDuration. Input
// returns and the action runs when the move ends, whether or not the zoom has finished.
void ZoomInZoomOut::FocusePostion(Object& platform, Vec3 position, std::function<void()> action) {
  Engine::VirtualCamera* v = &rig();
  world().system<Tweens>().kill(*v);
  world().system<Tweens>().to(
      *v, [v] { return v->size; }, [v](float s) { v->size = s; }, defaultScale, resetDuration);
  glide(platform, {position.x, position.y}, 2 * focusDuration, [self = Handle<ZoomInZoomOut>(this), action] {
    if (self) self->currentFocusTarget.reset();
    if (action) action();
  });
}

void ZoomInZoomOut::ResetCam() {
  // Input is open again at once, not at the end of the way back to the origin.
  StopFocus();
  Engine::VirtualCamera* v = &rig();
  auto& tweens = world().system<Tweens>();
  tweens.kill(*v);
  tweens.kill(v->object());
  tweens.to(
      *v, [v] { return v->size; }, [v](float s) { v->size = s; }, defaultScale, resetDuration);
  tweens.move(v->object(), {0, 0, kRigZ}, resetDuration);
}

void ZoomInZoomOut::StopFocus() { currentFocusTarget.reset(); }

void ZoomInZoomOut::TestFocus() {
  if (Object* t = FocusTarget.get()) FocusPlatform(*t, nullptr);
}

void ZoomInZoomOut::SetBigFOV() {
  if (Camera* cam = mainCamera.get()) cam->setConfiner(bigBound.get());
}

void ZoomInZoomOut::SetSmallFOV() {
  if (Camera* cam = mainCamera.get()) cam->setConfiner(smallBound.get());
}

}  // namespace Lumen
