/*
 * Hands control between nested routines and notes in the RoutineTask what the innermost one waits
 * for. task->current moves to a child when it is awaited and back to the parent when it ends.
 */
#include "platform/core/routine.h"

#include "platform/core/routine_scheduler.h"

namespace platform {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  RoutineTask* task = p.task;
  // After an error the parent is not resumed: the whole task finishes with the exception stored,
  // so a parent cannot catch what its child throws.
  if (task && p.continuation && !task->error) {
    task->current = p.continuation;
    return p.continuation;
  }
  if (task) task->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
  if (task) task->error = std::current_exception();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  RoutineTask* task = parent.promise().task;
  // Must be set before the child runs, as the child's own waits find the task through its promise.
  child.promise().task = task;
  child.promise().continuation = parent;
  if (task) task->current = child;
  return child;
}

static void suspendOn(Routine::Handle h, WaitKind kind, double seconds) {
  RoutineTask* task = h.promise().task;
  if (!task) return;
  RoutineScheduler& s = *task->scheduler;
  task->current = h;
  task->wait = kind;
  task->minFrame = s.frame();
  // A wait begun during the end-of-frame phase of frame 10 gets minFrame 11, not 10.
  if (kind == WaitKind::EndOfFrame && s.inEndOfFrame()) task->minFrame = s.frame() + 1;
  // Here minFrame holds a count of fixed steps, not a frame number.
  if (kind == WaitKind::FixedStep) task->minFrame = s.fixedSteps();
  if (kind == WaitKind::Seconds) task->wakeAt = s.scaledNow() + seconds;
  if (kind == WaitKind::Realtime) task->wakeAt = s.realNow() + seconds;
}

void TimeAwaiter::await_suspend(Routine::Handle h) const noexcept { suspendOn(h, kind, seconds); }

void FrameAwaiter::await_suspend(Routine::Handle h) const noexcept { suspendOn(h, kind, 0); }

void suspendRoutineOnCondition(Routine::Handle h, bool (*fn)(void*), void* state) {
  suspendOn(h, WaitKind::Condition, 0);
  // For until(), state points to the awaiter, which stays alive in the suspended coroutine.
  if (RoutineTask* task = h.promise().task) {
    task->condition = fn;
    task->conditionState = state;
  }
}

}  // namespace platform
