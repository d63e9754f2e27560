/*
 * Collects SDL events as they arrive and hands them out once per frame. feed fills a queue and the
 * "Next" fields; beforeUpdate turns those into the polled state and sends queued pointer events
 * through dispatch. A press goes to the first handler it hits and is recorded as a capture, which
 * decides who gets that pointer's moves and release. The mouse position is an exception to the
 * batching: it changes as soon as feed sees the event.
 */
#include "engine/input/input.hpp"

#include <SDL.h>

#include <algorithm>

namespace Lumen::Engine {

// Removing first means a second call changes the priority instead of listing the handler twice,
// but it also takes the handler off presses it holds. Equal priorities keep the order of adding: a
// 5 added to 10, 5, 1 lands after the old 5.
void Input::addHandler(PointerHandler* handler, int priority) {
  removeHandler(handler);
  auto at = std::find_if(handlers_.begin(), handlers_.end(), [&](auto& h) { return h.first < priority; });
  handlers_.insert(at, {priority, handler});
}

void Input::removeHandler(PointerHandler* handler) {
  std::erase_if(handlers_, [&](auto& h) { return h.second == handler; });
  // The captures stay, with no handler, so the rest of such a press goes to nobody.
  for (auto& c : captures_)
    if (c.handler == handler) c.handler = nullptr;
}

bool Input::isOverUI(Vec2 screen) const {
  for (auto& [prio, h] : handlers_)
    if (h->isUI() && h->hits(screen)) return true;
  return false;
}

bool Input::isPointerOverUI(int pointer) const {
  if (pointer == kMousePointer) return isOverUI(mouse_);
  for (auto& t : touches_)
    if (t.id == pointer) return isOverUI(t.position);
  return false;
}

void Input::feed(const SDL_Event& ev) {
  auto px = [&](float x, float y) { return Vec2{x * pixelScale_, y * pixelScale_}; };
  switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also makes mouse events out of touches; the finger cases handle those, and taking both
      // would press twice.
      if (ev.button.which == SDL_TOUCH_MOUSEID) break;
      int b = ev.button.button == SDL_BUTTON_LEFT ? 0 : ev.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      bool down = ev.type == SDL_MOUSEBUTTONDOWN;
      heldNext_[b] = down;
      Pending p;
      p.event.pointer = kMousePointer;
      p.event.position = px(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
      p.event.phase = down ? PointerPhase::Began : PointerPhase::Ended;
      if (b == 0) queue_.push_back(p);
      // Remember presses and releases of the frame even when both arrive before it runs.
      (down ? pressedNext_ : releasedNext_)[b] = true;
      mouse_ = p.event.position;
      break;
    }
    case SDL_MOUSEMOTION: {
      if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
      Pending p;
      p.event.pointer = kMousePointer;
      p.event.position = px(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
      p.event.phase = PointerPhase::Moved;
      mouse_ = p.event.position;
      queue_.push_back(p);
      break;
    }
    case SDL_MOUSEWHEEL: {
      Pending p;
      p.isWheel = true;
      p.wheel = {ev.wheel.preciseX, ev.wheel.preciseY};
      p.event.position = mouse_;
      queue_.push_back(p);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are 0..1 of the window; scale to drawable pixels with the window size.
      SDL_Window* w = SDL_GetWindowFromID(ev.tfinger.windowID);
      int ww = 1, wh = 1;
      if (w) SDL_GetWindowSize(w, &ww, &wh);
      Pending p;
      // The mask keeps the id non-negative, so a finger cannot be mistaken for the mouse's -1.
      p.event.pointer = static_cast<int>(ev.tfinger.fingerId & 0x7fffffff);
      p.event.position = px(ev.tfinger.x * static_cast<float>(ww), ev.tfinger.y * static_cast<float>(wh));
      p.event.phase = ev.type == SDL_FINGERDOWN ? PointerPhase::Began
                      : ev.type == SDL_FINGERUP ? PointerPhase::Ended
                                                : PointerPhase::Moved;
      // A refused finger gets no capture and no touch entry, so its later moves and release have
      // no effect.
      if (!multiTouch && p.event.phase == PointerPhase::Began && !touchState_.empty()) break;
      queue_.push_back(p);
      break;
    }
    case SDL_TEXTINPUT:
      typedNext_ += ev.text.text;
      break;
    case SDL_KEYDOWN:
      if (ev.key.keysym.sym == SDLK_BACKSPACE) backspaceNext_ = true;
      if (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER) enterNext_ = true;
      if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) escapeNext_ = true;
      break;
    default:
      break;
  }
}

Input::Capture* Input::capture(int pointer) {
  for (auto& c : captures_)
    if (c.pointer == pointer) return &c;
  return nullptr;
}

void Input::dispatch(PointerEvent e) {
  Capture* c = capture(e.pointer);
  if (e.phase == PointerPhase::Began) {
    if (c) {  // a lost release: end the old press first
      PointerEvent up = e;
      up.phase = PointerPhase::Canceled;
      up.pressPosition = c->press;
      if (c->handler) c->handler->pointerUp(up);
      std::erase_if(captures_, [&](const Capture& x) { return x.pointer == e.pointer; });
    }
    e.pressPosition = e.position;
    PointerHandler* taker = nullptr;
    // Looping over a copy keeps the iteration valid if hits() adds or removes a handler.
    auto handlers = handlers_;
    for (auto& [prio, h] : handlers)
      if (h->hits(e.position)) {
        taker = h;
        break;
      }
    // Recorded even when nobody takes the press, so sliding onto a handler later does not start
    // one there. It comes before pointerDown so that a handler removing itself in that call is
    // cleared from the capture too.
    captures_.push_back({e.pointer, taker, e.position, e.position});
    if (taker) taker->pointerDown(e);
    return;
  }
  if (!c) return;  // moves without a press (hover) are not routed
  e.pressPosition = c->press;
  e.delta = e.position - c->last;
  c->last = e.position;
  PointerHandler* h = c->handler;
  if (e.phase == PointerPhase::Moved) {
    if (h) h->pointerMove(e);
  } else {
    // This erase invalidates c, which is why the handler was copied out. The pointer is already
    // free again when pointerUp runs.
    std::erase_if(captures_, [&](const Capture& x) { return x.pointer == e.pointer; });
    if (h) h->pointerUp(e);
  }
}

void Input::beforeUpdate() {
  // Polled flags describe the events delivered in this frame.
  for (int b = 0; b < 3; ++b) {
    pressed_[b] = pressedNext_[b];
    released_[b] = releasedNext_[b];
    pressedNext_[b] = releasedNext_[b] = false;
    // Unlike the flags above, the held state is not reset: it lasts until a release arrives. A
    // click that fits between two frames gives pressed and released, but not held.
    held_[b] = heldNext_[b];
  }
  wheel_ = {};
  typed_ = std::move(typedNext_);
  typedNext_.clear();
  backspace_ = backspaceNext_;
  enter_ = enterNext_;
  escape_ = escapeNext_;
  backspaceNext_ = enterNext_ = escapeNext_ = false;

  // Touches: drop the ended ones of the last frame, mark the rest stationary until an event says otherwise.
  std::erase_if(touchState_, [](const Touch& t) { return t.phase == PointerPhase::Ended; });
  for (auto& t : touchState_) t.phase = PointerPhase::Stationary;

  // Events fed by a handler during this loop land in the emptied queue and wait for the next
  // frame.
  auto queue = std::move(queue_);
  queue_.clear();
  for (auto& p : queue) {
    if (p.isWheel) {
      wheel_ += p.wheel;
      auto handlers = handlers_;
      for (auto& [prio, h] : handlers)
        if (h->hits(p.event.position)) {
          h->wheel(p.event.position, p.wheel);
          break;
        }
      continue;
    }
    if (p.event.pointer != kMousePointer) {
      auto it =
          std::find_if(touchState_.begin(), touchState_.end(), [&](const Touch& t) { return t.id == p.event.pointer; });
      if (p.event.phase == PointerPhase::Began) {
        if (it == touchState_.end())
          touchState_.push_back({p.event.pointer, p.event.position, p.event.position, PointerPhase::Began});
      } else if (it != touchState_.end()) {
        it->position = p.event.position;
        // A move in the same frame as the press must not hide Began, while a release overrides
        // both: down, move, up within one frame reads as Ended.
        if (it->phase != PointerPhase::Began) it->phase = p.event.phase;
        if (p.event.phase == PointerPhase::Ended) it->phase = PointerPhase::Ended;
      }
    }
    dispatch(p.event);
  }
  // Published last, so handlers called from the loop above still read the previous frame's
  // touches.
  touches_ = touchState_;
}

}  // namespace Lumen::Engine
