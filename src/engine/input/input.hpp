#pragma once
// Pointer, wheel and keyboard input for one frame, and the routing of presses: the UI gets the first chance, then
// the world's colliders. A press is captured by whoever took it, so its moves and release go there too.
//
// Events arrive from the app loop (or from salon-drive, which makes the same SDL events) through `feed`, and are
// handed out in the world's beforeUpdate step. Positions are drawable pixels, y down.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/world.hpp"

union SDL_Event;

namespace Lumen::Engine {

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

// The mouse is pointer -1; fingers have ids from 0.
constexpr int kMousePointer = -1;

struct PointerEvent {
  int pointer = kMousePointer;
  PointerPhase phase = PointerPhase::Began;
  Vec2 position{};
  Vec2 pressPosition{};  // where this pointer went down
  Vec2 delta{};          // since the previous event of this pointer
};

struct Touch {
  int id;
  Vec2 position{};
  Vec2 pressPosition{};
  PointerPhase phase;
};

// Something that can take presses: the UI event system, the collider system.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // Whether a press at this point is this handler's to take.
  virtual bool hits(Vec2 screen) = 0;
  virtual void pointerDown(const PointerEvent&) {}
  virtual void pointerMove(const PointerEvent&) {}
  virtual void pointerUp(const PointerEvent&) {}
  virtual void wheel(Vec2 /*screen*/, Vec2 /*delta*/) {}
  // The UI reports true, so that `Input::isOverUI` asks only UI handlers.
  virtual bool isUI() const { return false; }
};

class Input : public System {
 public:
  explicit Input(float pixelScale = 1) : pixelScale_(pixelScale) {}

  // Window coordinates times this give drawable pixels.
  void setPixelScale(float s) { pixelScale_ = s; }
  void feed(const SDL_Event& event);

  // Higher priority gets the first chance at a press.
  void addHandler(PointerHandler* handler, int priority);
  void removeHandler(PointerHandler* handler);
  bool isOverUI(Vec2 screen) const;
  bool isPointerOverUI(int pointer = kMousePointer) const;

  // Polled state of this frame.
  Vec2 mousePosition() const { return mouse_; }
  bool mouseButton(int button) const { return button >= 0 && button < 3 && held_[button]; }
  bool mouseButtonDown(int button) const { return button >= 0 && button < 3 && pressed_[button]; }
  bool mouseButtonUp(int button) const { return button >= 0 && button < 3 && released_[button]; }
  Vec2 wheelDelta() const { return wheel_; }
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  bool multiTouch = true;
  // Text typed this frame (UTF-8) and the editing keys, for input fields.
  const std::string& typed() const { return typed_; }
  bool backspace() const { return backspace_; }
  bool enter() const { return enter_; }
  bool escape() const { return escape_; }

  void beforeUpdate() override;

 private:
  struct Pending {
    PointerEvent event;
    bool isWheel = false;
    Vec2 wheel{};
  };
  struct Capture {
    int pointer;
    PointerHandler* handler;
    Vec2 press{};
    Vec2 last{};
  };
  void dispatch(PointerEvent e);
  Capture* capture(int pointer);

  float pixelScale_;
  std::vector<Pending> queue_;
  std::vector<std::pair<int, PointerHandler*>> handlers_;
  std::vector<Capture> captures_;
  Vec2 mouse_{};
  bool held_[3] = {}, pressed_[3] = {}, released_[3] = {};
  bool heldNext_[3] = {}, pressedNext_[3] = {}, releasedNext_[3] = {};
  Vec2 wheel_{};
  std::vector<Touch> touches_;
  std::vector<Touch> touchState_;
  std::string typed_, typedNext_;
  bool backspace_ = false, enter_ = false, escape_ = false;
  bool backspaceNext_ = false, enterNext_ = false, escapeNext_ = false;
};

}  // namespace Lumen::Engine
