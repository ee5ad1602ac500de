#pragma once
// One background thread that decodes pictures off the main thread, in submission order.
// Destroying the worker finishes the job that is running; jobs still queued end with an error
// saying they were cancelled, so no waiting caller is left without an answer.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

#include "platform/media/media_job.h"

namespace platform {

class MediaWorker {
 public:
  MediaWorker();
  ~MediaWorker();
  MediaWorker(const MediaWorker&) = delete;
  MediaWorker& operator=(const MediaWorker&) = delete;

  // Runs work() on the worker thread. An exception escaping it becomes the job's error.
  template <class T, class Work>
  MediaJob<T> submit(Work work);

  // Jobs queued and not yet started.
  size_t pending() const;
  // Blocks up to `limit` until no job is queued or running; false when time ran out.
  bool waitIdle(std::chrono::milliseconds limit);

 private:
  // Called with cancelled = true for jobs dropped at shutdown.
  using Task = std::function<void(bool cancelled)>;
  void enqueue(Task task);
  void run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  bool busy_ = false;  // a job is running
  std::deque<Task> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

template <class T, class Work>
MediaJob<T> MediaWorker::submit(Work work) {
  auto state = std::make_shared<typename MediaJob<T>::State>();
  enqueue([state, work = std::move(work)](bool cancelled) mutable {
    if (cancelled) {
      state->finish(MediaError{"cancelled: the media worker stopped before the job ran"});
      return;
    }
    try {
      state->finish(work());
    } catch (const std::bad_alloc&) {
      state->finish(MediaError{"out of memory"});
    } catch (const std::exception& e) {
      state->finish(MediaError{e.what()});
    }
  });
  return MediaJob<T>(std::move(state));
}

}  // namespace platform
