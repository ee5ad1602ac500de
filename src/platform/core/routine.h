#pragma once
// Routines: C++20 coroutines that the player loop resumes after waits.
//   co_await seconds(13); co_await realtimeSeconds(2); co_await nextFrame(); co_await endOfFrame();
//   co_await fixedStep(); co_await until(predicate); co_await otherRoutine();
// Awaiters are trivially destructible or have constructors (a GCC 12 rule); bind lambdas and
// objects to named locals before co_await.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace platform {

class RoutineScheduler;
class Component;

enum class WaitKind : uint8_t { None, Seconds, Realtime, NextFrame, EndOfFrame, FixedStep, Condition };

// One started routine: its outermost coroutine, the innermost one currently waiting, and its wait.
struct RoutineTask {
  RoutineScheduler* scheduler = nullptr;
  Component* owner = nullptr;
  std::string name;
  uint64_t id = 0;
  std::coroutine_handle<> root;
  std::coroutine_handle<> current;
  WaitKind wait = WaitKind::None;
  double wakeAt = 0;
  int64_t minFrame = 0;
  bool (*condition)(void*) = nullptr;
  void* conditionState = nullptr;
  bool finished = false;
  bool stopped = false;
  bool running = false;
  std::exception_ptr error;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };

  // Awaiting a routine runs it inside the awaiting one until it finishes.
  struct ChildAwaiter {
    explicit ChildAwaiter(Handle child) : child(child) {}
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
    Handle child;
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }
  ChildAwaiter operator co_await() const noexcept { return ChildAwaiter(handle_); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct TimeAwaiter {
  explicit TimeAwaiter(double s, WaitKind k) : seconds(s), kind(k) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
  double seconds;
  WaitKind kind;
};

struct FrameAwaiter {
  explicit FrameAwaiter(WaitKind k) : kind(k) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
  WaitKind kind;
};

// Waits until `pred()` holds, checked once a frame from the next frame on.
template <class F>
class UntilAwaiter {
 public:
  explicit UntilAwaiter(F pred) : pred_(std::move(pred)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}

 private:
  static bool check(void* self) { return static_cast<UntilAwaiter*>(self)->pred_(); }
  F pred_;
};

void suspendRoutineOnCondition(Routine::Handle h, bool (*fn)(void*), void* state);

template <class F>
void UntilAwaiter<F>::await_suspend(Routine::Handle h) noexcept {
  suspendRoutineOnCondition(h, &UntilAwaiter::check, this);
}

// Scaled game time: stops while the time scale is 0.
inline TimeAwaiter seconds(double s) { return TimeAwaiter(s, WaitKind::Seconds); }
// Real (unscaled) time: goes on under time scale 0.
inline TimeAwaiter realtimeSeconds(double s) { return TimeAwaiter(s, WaitKind::Realtime); }
inline FrameAwaiter nextFrame() { return FrameAwaiter(WaitKind::NextFrame); }
inline FrameAwaiter endOfFrame() { return FrameAwaiter(WaitKind::EndOfFrame); }
inline FrameAwaiter fixedStep() { return FrameAwaiter(WaitKind::FixedStep); }
template <class F>
UntilAwaiter<F> until(F pred) {
  return UntilAwaiter<F>(std::move(pred));
}

}  // namespace platform
