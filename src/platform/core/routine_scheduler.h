#pragma once
// Runs routines: starts them, resumes them at the loop's phases, stops them by owner or name.
// Steady state allocates nothing: tasks live in a vector that is compacted in place.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/routine.h"

namespace platform {

class Time;
class Log;

class RoutineScheduler {
 public:
  RoutineScheduler(const Time& time, Log& log);
  ~RoutineScheduler();

  // Takes the routine and runs it at once up to its first wait.
  uint64_t start(Component* owner, std::string_view name, Routine routine);
  void stop(uint64_t id);
  void stop(Component* owner, std::string_view name);
  void stopAll(Component* owner);
  void stopEverything();

  void resumeFixed();       // after each physics step
  void resumeFrame();       // after update: seconds, real time, next frame, conditions
  void resumeEndOfFrame();  // after rendering
  void collect();           // frees finished and stopped routines (never while one runs)

  size_t count() const;  // routines not yet finished or stopped
  bool isRunning(const Component* owner, std::string_view name) const;

  double scaledNow() const;
  double realNow() const;
  int64_t frame() const;
  int64_t fixedSteps() const { return fixedSteps_; }
  bool inEndOfFrame() const { return inEndOfFrame_; }

 private:
  void resume(RoutineTask& task);
  template <class Pred>
  void resumeWhere(Pred ready);

  const Time& time_;
  Log& log_;
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  uint64_t nextId_ = 1;
  int depth_ = 0;  // routines running (one may start another)
  int64_t fixedSteps_ = 0;
  bool inEndOfFrame_ = false;
};

}  // namespace platform
