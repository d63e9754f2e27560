#pragma once
// Resumable routines: a component's coroutine that waits seconds, a frame or the end of a frame.
//
// Only these trivially destructible awaitables exist, because g++ 12 mishandles temporaries with destructors
// inside co_await. Wait for a condition with `while (!done) co_await NextFrame{};`.
#include <coroutine>
#include <exception>

namespace Lumen::Engine {

struct Seconds {
  float value;  // scaled game time
};
struct RealSeconds {
  float value;  // wall time, unaffected by the time scale
};
struct NextFrame {};
struct EndOfFrame {};

class Routine {
 public:
  enum class Wait { None, Seconds, RealSeconds, NextFrame, EndOfFrame };

  struct promise_type {
    Wait wait = Wait::None;
    float duration = 0;  // for the two seconds waits, turned into a deadline by the runner
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::suspend_always await_transform(Seconds s) noexcept { return set(Wait::Seconds, s.value); }
    std::suspend_always await_transform(RealSeconds s) noexcept { return set(Wait::RealSeconds, s.value); }
    std::suspend_always await_transform(NextFrame) noexcept { return set(Wait::NextFrame, 0); }
    std::suspend_always await_transform(EndOfFrame) noexcept { return set(Wait::EndOfFrame, 0); }

   private:
    std::suspend_always set(Wait w, float d) noexcept {
      wait = w;
      duration = d;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  // Hands the coroutine over to the runner.
  Handle release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// Identifies a started routine so that it can be stopped or waited for.
struct RoutineId {
  unsigned value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

}  // namespace Lumen::Engine
