/*
 * Drives coroutines kept as tasks on the heap. start wraps a routine in a task and resumes it
 * straight away; each later pass scans the tasks and resumes those whose wait is due, and an error
 * inside a routine becomes a log line. Stopping or finishing only marks a task, and collect frees
 * marked ones once no routine is on the stack. Ids start at 1, so 0 can mean that nothing was
 * started.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/type_registry.h"

namespace platform {

RoutineScheduler::RoutineScheduler(const Time& time, Log& log) : time_(time), log_(log) { tasks_.reserve(64); }

RoutineScheduler::~RoutineScheduler() {
  for (auto& t : tasks_)
    if (t->root) t->root.destroy();
}

double RoutineScheduler::scaledNow() const { return time_.time(); }
double RoutineScheduler::realNow() const { return time_.unscaledTime(); }
int64_t RoutineScheduler::frame() const { return time_.frameCount(); }

uint64_t RoutineScheduler::start(Component* owner, std::string_view name, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return 0;
  auto task = std::make_unique<RoutineTask>();
  task->scheduler = this;
  task->owner = owner;
  task->name = std::string(name);
  task->id = nextId_++;
  task->root = h;
  task->current = h;
  // Must be set before the first resume, so code running inside the coroutine can reach its task
  // through the promise.
  h.promise().task = task.get();
  // The task keeps its heap address when the pointer moves and when a nested start makes tasks_
  // grow, so ref stays valid.
  RoutineTask& ref = *task;
  tasks_.push_back(std::move(task));
  resume(ref);
  return ref.id;
}

void RoutineScheduler::resume(RoutineTask& task) {
  // Cleared before resuming so the old wait can't match again; the next one has to be set while
  // the routine runs.
  task.wait = WaitKind::None;
  task.condition = nullptr;
  task.running = true;
  ++depth_;
  task.current.resume();
  --depth_;
  task.running = false;
  // The error ends this routine alone; the pass that resumed it goes on with the other tasks.
  if (task.error) {
    task.finished = true;
    std::string what = "unknown error";
    try {
      std::rethrow_exception(task.error);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    task.error = nullptr;
    std::string owner = task.owner ? task.owner->typeInfo().name : std::string("?");
    log_.error("Routine '" + task.name + "' of " + owner + " stopped by an error: " + what);
  }
}

template <class Pred>
void RoutineScheduler::resumeWhere(Pred ready) {
  const size_t n = tasks_.size();  // routines started during this pass wait for the next
  for (size_t i = 0; i < n; ++i) {
    // Looked up by index because a resumed routine may start another and reallocate tasks_.
    RoutineTask& t = *tasks_[i];
    if (t.finished || t.stopped || t.running || t.wait == WaitKind::None) continue;
    if (ready(t)) resume(t);
  }
}

void RoutineScheduler::resumeFixed() {
  ++fixedSteps_;
  // The comparison is strict: with minFrame 5, a wait ends when the counter reaches 6.
  resumeWhere([this](const RoutineTask& t) { return t.wait == WaitKind::FixedStep && fixedSteps_ > t.minFrame; });
}

void RoutineScheduler::resumeFrame() {
  const int64_t f = frame();
  const double scaled = scaledNow(), real = realNow();
  resumeWhere([&](const RoutineTask& t) {
    // Checked before the wait kind, so even a zero-second wait or a condition already true holds
    // until after minFrame.
    if (f <= t.minFrame) return false;
    switch (t.wait) {
      case WaitKind::Seconds: return scaled >= t.wakeAt;
      case WaitKind::Realtime: return real >= t.wakeAt;
      case WaitKind::NextFrame: return true;
      case WaitKind::Condition: return t.condition(t.conditionState);
      default: return false;
    }
  });
}

void RoutineScheduler::resumeEndOfFrame() {
  const int64_t f = frame();
  inEndOfFrame_ = true;
  // Unlike in resumeFrame, minFrame itself counts: a wait with minFrame 7 can end in frame 7.
  resumeWhere([f](const RoutineTask& t) { return t.wait == WaitKind::EndOfFrame && f >= t.minFrame; });
  inEndOfFrame_ = false;
}

void RoutineScheduler::stop(uint64_t id) {
  for (auto& t : tasks_)
    if (t->id == id) t->stopped = true;
}

void RoutineScheduler::stop(Component* owner, std::string_view name) {
  for (auto& t : tasks_)
    if (t->owner == owner && t->name == name) t->stopped = true;
}

void RoutineScheduler::stopAll(Component* owner) {
  for (auto& t : tasks_)
    if (t->owner == owner) t->stopped = true;
}

void RoutineScheduler::stopEverything() {
  for (auto& t : tasks_) t->stopped = true;
}

void RoutineScheduler::collect() {
  if (depth_ > 0) return;
  auto dead = [](const std::unique_ptr<RoutineTask>& t) { return (t->finished || t->stopped) && !t->running; };
  // Destroying a frame may run destructors that stop other routines: mark first, then free.
  std::vector<std::coroutine_handle<>> frames;
  for (auto& t : tasks_)
    if (dead(t)) {
      frames.push_back(t->root);
      t->root = {};
    }
  if (frames.empty()) return;
  tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), dead), tasks_.end());
  // Runs after the list is compacted, so destructors that call start or stop meet a consistent
  // tasks_.
  for (auto h : frames)
    if (h) h.destroy();
}

size_t RoutineScheduler::count() const {
  return static_cast<size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->finished && !t->stopped; }));
}

bool RoutineScheduler::isRunning(const Component* owner, std::string_view name) const {
  for (auto& t : tasks_)
    if (t->owner == owner && t->name == name && !t->finished && !t->stopped) return true;
  return false;
}

}  // namespace platform
