/*
 * Runs queued tasks one at a time on its own thread. One mutex guards the queue and both flags;
 * wake_ announces work or stopping, idle_ a finished task. Tasks run unlocked, so others can
 * submit meanwhile.
 */
#include "platform/media/media_worker.h"

namespace platform {

// The thread is the last member, so run() finds the others built.
MediaWorker::MediaWorker() : thread_([this] { run(); }) {}

MediaWorker::~MediaWorker() {
  std::deque<Task> dropped;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    dropped.swap(queue_);
  }
  // Answer the dropped jobs first: a caller may be waiting on one of them while the running
  // job finishes.
  for (auto& task : dropped) task(true);
  wake_.notify_all();
  thread_.join();
}

size_t MediaWorker::pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void MediaWorker::enqueue(Task task) {
  {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
      queue_.push_back(std::move(task));
      // A moved-from function may still test as set; clearing it marks the task as queued.
      task = nullptr;
    }
  }
  if (task) {
    task(true);
    return;
  }
  wake_.notify_one();
}

bool MediaWorker::waitIdle(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, limit, [this] { return queue_.empty() && !busy_; });
}

void MediaWorker::run() {
  for (;;) {
    Task task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      task = std::move(queue_.front());
      queue_.pop_front();
      // Set under the lock that popped the task, so waitIdle() cannot miss it.
      busy_ = true;
    }
    task(false);
    {
      std::lock_guard lock(mutex_);
      busy_ = false;
    }
    idle_.notify_all();
  }
}

}  // namespace platform
