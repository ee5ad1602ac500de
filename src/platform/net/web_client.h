#pragma once
// Asynchronous GET of web resources and files for the game. Issuing a request never blocks: the
// transfer or file read runs on WebFetcher's worker thread, and results are handed over on the
// main thread in afterUpdate() (step 4 of the frame, before routines resume), so a routine waiting
// on a request sees it done in the frame its result was taken. A result that arrives after the
// hook waits for the next frame.
//
// Addresses: "http://" and "https://" (redirects followed up to the options' limit, certificates
// checked), "file://" URLs, the "jar:file://" URL of the packed files on Android, and plain paths.
// Main thread only. Default options come from the setting "web" ({"connectTimeout": s, "timeout": s,
// "maxBytes": n, "maxRedirects": n, "settle": s}, each optional) over WebRequestOptions' defaults.
//
// Network time on the simulated clock. A headless run stays deterministic with real sockets: in
// step 4 of every frame the client waits until each request in flight has its result, so a
// response is seen in the frame its request was issued, however long the transfer took in wall
// time. The wait is bounded ("web.settle", real seconds, default 2; 0 turns the wait off, as on
// the real clock of the window): a request still running after it is marked late and not waited
// for again, so a server that never finishes its body cannot stop the run. Responses that a
// server of this process holds back on purpose (ServerHolds) are not waited for.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/world_system.h"
#include "platform/net/web_fetcher.h"
#include "platform/net/web_request.h"

namespace platform {

class WebClient : public WorldSystem {
 public:
  explicit WebClient(World& world);
  ~WebClient() override;

  WebRequest get(std::string url) { return get(std::move(url), defaultOptions_); }
  // onDone, when given, runs on the main thread right after the result is delivered.
  WebRequest get(std::string url, const WebRequestOptions& options, std::function<void(const WebRequest&)> onDone = {});

  const WebRequestOptions& defaultOptions() const { return defaultOptions_; }
  void setDefaultOptions(const WebRequestOptions& options) { defaultOptions_ = options; }

  void afterUpdate() override { pump(); }
  // Hands every finished result to its request; returns how many were delivered.
  std::size_t pump();
  // Requests issued and not yet delivered.
  std::size_t pending() const { return waiting_.size() + immediate_.size(); }
  // The bound of the wait for requests in flight, in real seconds; 0: no wait.
  double settleLimit() const { return settleLimit_; }

  // Blocks the calling thread, pumping, until the request is done or `limit` passed. For tests and
  // tools; game code awaits the request in a routine instead.
  bool waitFor(const WebRequest& request, std::chrono::milliseconds limit);

 private:
  // Results of the requests in flight, waited for as the simulated clock asks (see above).
  std::vector<FetchResult> settle();

  WebRequestOptions defaultOptions_;
  double settleLimit_ = 0;
  std::unordered_set<uint64_t> late_;  // waited for once in vain: not waited for again
  uint64_t nextId_ = 1;
  std::unordered_map<uint64_t, WebRequest> waiting_;
  std::vector<std::pair<WebRequest, WebResult>> immediate_;  // failed before reaching the worker
  std::unique_ptr<WebFetcher> fetcher_;                      // last member: joined first
};

}  // namespace platform
