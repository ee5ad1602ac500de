#pragma once
// Handle to work running on a MediaWorker. The main thread polls isDone() (a routine waits with
// `co_await until([&] { return job.isDone(); })`) and then reads the result. The handle keeps
// the outcome alive on its own, even after the worker is gone.
#include <atomic>
#include <cassert>
#include <memory>
#include <optional>

#include "platform/media/media_result.h"

namespace platform {

template <class T>
class MediaJob {
 public:
  struct State {
    std::atomic<bool> done{false};
    std::optional<MediaResult<T>> result;  // written once by the worker before `done`

    void finish(MediaResult<T> value) {
      result.emplace(std::move(value));
      done.store(true, std::memory_order_release);
    }
  };

  MediaJob() = default;  // no job: never done
  explicit MediaJob(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool valid() const { return state_ != nullptr; }
  bool isDone() const { return state_ && state_->done.load(std::memory_order_acquire); }

  // Only once isDone() is true.
  const MediaResult<T>& result() const {
    assert(isDone());
    return *state_->result;
  }
  bool ok() const { return isDone() && result().ok(); }
  const std::string& error() const { return result().error(); }
  const T& value() const { return result().value(); }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace platform
