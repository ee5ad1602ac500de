#pragma once
// The background half of the web client: one worker thread that runs every HTTP(S) transfer on a
// curl multi handle and reads files from disk. Callers submit jobs from the main thread (never
// blocking: a queue push and a wake-up) and collect finished results with takeFinished().
// The thread starts with the first job and is stopped and joined by the destructor; transfers
// still running then are dropped.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/web_request.h"

namespace platform {

struct FetchJob {
  uint64_t id = 0;
  std::string url;
  WebRequestOptions options;
};

struct FetchResult {
  uint64_t id = 0;
  WebResult result;
};

class WebFetcher {
 public:
  WebFetcher();
  ~WebFetcher();
  WebFetcher(const WebFetcher&) = delete;
  WebFetcher& operator=(const WebFetcher&) = delete;

  void submit(FetchJob job);
  // Results finished since the last call, in the order they finished.
  std::vector<FetchResult> takeFinished();
  // Blocks up to `limit` until at least one result is waiting (tests and shutdown tools only).
  bool waitForFinished(std::chrono::milliseconds limit);
  // Jobs submitted and not yet taken.
  std::size_t outstanding() const { return outstanding_.load(); }

 private:
  struct Transfer;
  void run();
  void startJob(FetchJob job, void* multi, std::vector<Transfer*>& running);
  void finish(FetchResult result);

  mutable std::mutex mutex_;
  std::condition_variable finishedCv_;
  std::deque<FetchJob> queue_;
  std::vector<FetchResult> finished_;
  std::atomic<std::size_t> outstanding_{0};
  bool stop_ = false;
  void* multi_ = nullptr;  // CURLM*, owned by the worker once it runs
  std::thread thread_;
};

}  // namespace platform
