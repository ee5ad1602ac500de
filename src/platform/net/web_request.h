#pragma once
// One GET issued through WebClient: a shared handle whose result appears on the main thread when
// the client delivers it (step 4 of the frame). Until then isDone() is false and the result reads
// as empty. Copies share the same request.
//
//   WebRequest req = web.get(url);
//   co_await req;                          // inside a routine; or: co_await until(...)
//   if (req.error().empty()) use(req.text());
//
// Outcome:
//   - success: error() empty, responseCode() the HTTP status (2xx), or 0 for a file;
//   - an HTTP status outside 2xx is an error ("HTTP 404") and the body stays readable through
//     text() and bytes(), as engine users expect of an error page;
//   - any other failure has a clear error() and an empty body: "timeout after 30 s",
//     "connect timeout after 10 s", "connection refused", "response larger than 8388608 bytes",
//     "too many redirects (more than 5)", "network not reachable", "cannot read file ...",
//     "certificate not trusted: ...".
// Pictures: hand bytes() to the media layer (Texture::loadImage).
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/routine.h"

namespace platform {

struct WebRequestOptions {
  double connectTimeout = 10.0;               // seconds until the connection stands (0: no limit)
  double timeout = 30.0;                      // seconds for the whole request (0: no limit)
  std::size_t maxBytes = 8u * 1024u * 1024u;  // body size cap; more is an error
  int maxRedirects = 5;                       // 0: a redirect status is returned as is
  std::string caFile;  // PEM certificates trusted for https instead of the system's; empty: system
};

// What a finished request produced (filled on the worker, handed over whole).
struct WebResult {
  long responseCode = 0;
  std::vector<uint8_t> body;
  std::string error;
};

class WebRequest {
 public:
  struct State {
    std::string url;
    WebRequestOptions options;
    bool done = false;
    WebResult result;
    std::function<void(const WebRequest&)> onDone;
  };

  WebRequest() = default;  // no request: never done
  explicit WebRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool valid() const { return static_cast<bool>(state_); }
  bool isDone() const { return state_ && state_->done; }
  const std::string& url() const;
  const WebRequestOptions& options() const;

  // Empty until done.
  const std::string& error() const;
  long responseCode() const { return state_ ? state_->result.responseCode : 0; }
  const std::vector<uint8_t>& bytes() const;
  std::string text() const;
  bool succeeded() const { return isDone() && state_->result.error.empty(); }

  // Waits in a routine until the request is done; gives the request back.
  class Awaiter {
   public:
    explicit Awaiter(std::shared_ptr<State> state) : state_(std::move(state)) {}
    bool await_ready() const noexcept { return !state_ || state_->done; }
    void await_suspend(Routine::Handle h) noexcept;
    WebRequest await_resume() const { return WebRequest(state_); }

   private:
    static bool check(void* state) { return static_cast<State*>(state)->done; }
    std::shared_ptr<State> state_;
  };
  Awaiter operator co_await() const { return Awaiter(state_); }

  // Used by WebClient when the result arrives on the main thread.
  void complete(WebResult result) const;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace platform
