#pragma once
// Responses that a loopback server inside this process holds back on purpose: a scenario's slow
// configuration server answers after some seconds of game time. While the simulated clock waits
// for the requests in flight (WebClient), it does not wait for these: their answers only come
// once game time has moved on. The server calls hold() when it starts holding a response and
// release() on the main thread at the moment it lets it go, so the wait of that same frame
// covers the released answer.
#include <atomic>

namespace platform {

class ServerHolds {
 public:
  static void hold() { count_.fetch_add(1); }
  static void release() { count_.fetch_sub(1); }
  static int count() { return count_.load(); }

 private:
  static inline std::atomic<int> count_{0};
};

}  // namespace platform
