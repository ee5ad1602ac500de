/*
 * Issues GET requests, keeps them until their results arrive and delivers those on the main
 * thread. get() puts a request either in immediate_, when it fails at once, or in waiting_ under
 * an id that travels with the job to the worker and back. pump() empties immediate_ and completes
 * the requests whose results are in; on the simulated clock it gets them through settle(), which
 * blocks for the ones in flight. late_ holds the ids that settle() has given up waiting for,
 * though their results are still delivered when they come.
 */
#include "platform/net/web_client.h"

#include <nlohmann/json.hpp>

#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/net/local_url.h"
#include "platform/net/reachability.h"
#include "platform/net/server_holds.h"

#include <cstdio>

namespace platform {
namespace {

constexpr double kDefaultSettleLimit = 2.0;

double settleLimitFromSettings(World& world) {
  // With 0 on the real clock, pump() takes what is finished without waiting.
  if (world.options().realClock) return 0;
  const nlohmann::json& settings = world.settings();
  auto web = settings.find("web");
  if (web == settings.end() || !web->is_object()) return kDefaultSettleLimit;
  auto it = web->find("settle");
  if (it == web->end()) return kDefaultSettleLimit;
  if (!it->is_number() || it->get<double>() < 0) {
    world.log().warning("setting \"web.settle\" must be a number of at least 0; keeping " +
                        std::to_string(kDefaultSettleLimit));
    return kDefaultSettleLimit;
  }
  return it->get<double>();
}

WebRequestOptions optionsFromSettings(World& world) {
  WebRequestOptions o;
  const nlohmann::json& settings = world.settings();
  auto it = settings.find("web");
  if (it == settings.end() || !it->is_object()) return o;
  const nlohmann::json& web = *it;
  // Each field already holds its default, so a bad or missing value leaves just that field alone
  // while the others are still read; the field's own type decides the conversion.
  auto number = [&](const char* key, auto& field) {
    auto f = web.find(key);
    if (f == web.end()) return;
    if (!f->is_number() || f->get<double>() < 0) {
      world.log().warning(std::string("setting \"web.") + key + "\" must be a number of at least 0; keeping " +
                          std::to_string(field));
      return;
    }
    field = f->get<std::remove_reference_t<decltype(field)>>();
  };
  number("connectTimeout", o.connectTimeout);
  number("timeout", o.timeout);
  number("maxBytes", o.maxBytes);
  number("maxRedirects", o.maxRedirects);
  return o;
}

}  // namespace

WebClient::WebClient(World& world)
    : WorldSystem(world),
      defaultOptions_(optionsFromSettings(world)),
      settleLimit_(settleLimitFromSettings(world)),
      fetcher_(std::make_unique<WebFetcher>()) {}

WebClient::~WebClient() { fetcher_.reset(); }

WebRequest WebClient::get(std::string url, const WebRequestOptions& options,
                          std::function<void(const WebRequest&)> onDone) {
  auto state = std::make_shared<WebRequest::State>();
  state->url = url;
  state->options = options;
  state->onDone = std::move(onDone);
  WebRequest request(state);

  UrlTarget target = classifyUrl(url);
  if (target.kind == UrlKind::Invalid) {
    // A request that fails here still goes through pump(), so onDone does not run inside get(),
    // before the caller has the returned request.
    immediate_.emplace_back(request, WebResult{0, {}, target.error});
    return request;
  }
  if (target.kind == UrlKind::Web && !world().system<Reachability>().isReachable()) {
    immediate_.emplace_back(request, WebResult{0, {}, "network not reachable"});
    return request;
  }
  uint64_t id = nextId_++;
  waiting_.emplace(id, request);
  fetcher_->submit(FetchJob{id, std::move(url), options});
  return request;
}

std::size_t WebClient::pump() {
  if (waiting_.empty() && immediate_.empty()) return 0;  // the usual frame: nothing to do
  // Callbacks may issue new requests: work on lists taken out first.
  std::vector<std::pair<WebRequest, WebResult>> now;
  now.swap(immediate_);
  std::vector<FetchResult> finished = settleLimit_ > 0 ? settle() : fetcher_->takeFinished();
  std::size_t delivered = 0;
  for (auto& [request, result] : now) {
    request.complete(std::move(result));
    ++delivered;
  }
  for (FetchResult& f : finished) {
    auto it = waiting_.find(f.id);
    if (it == waiting_.end()) continue;
    // The entry goes before complete() runs, because onDone may call get(), whose insertion into
    // waiting_ can rehash the map and invalidate the iterator.
    WebRequest request = std::move(it->second);
    waiting_.erase(it);
    late_.erase(f.id);
    request.complete(std::move(f.result));
    ++delivered;
  }
  return delivered;
}

std::vector<FetchResult> WebClient::settle() {
  std::vector<FetchResult> finished = fetcher_->takeFinished();
  if (waiting_.empty()) return finished;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(settleLimit_);
  // Results taken here stay listed in waiting_ until pump() delivers them, so done keeps them from
  // being counted as awaited.
  std::unordered_set<uint64_t> done;
  for (const FetchResult& f : finished) done.insert(f.id);
  for (;;) {
    std::size_t awaited = 0;
    for (const auto& [id, request] : waiting_)
      if (!done.count(id) && !late_.count(id)) ++awaited;
    const int held = ServerHolds::count();
    // Only counts are compared, not which request is held: with 3 awaited and 2 held the loop goes
    // on, and once one more result arrives, 2 against 2 ends it.
    if (awaited == 0 || static_cast<long>(awaited) <= held) return finished;
    if (std::chrono::steady_clock::now() >= deadline) {
      char limit[32];
      std::snprintf(limit, sizeof limit, "%g", settleLimit_);
      // insert().second is true only for a newly added id, so a request is warned about once.
      for (const auto& [id, request] : waiting_)
        if (!done.count(id) && late_.insert(id).second)
          world().log().warning("web: " + request.url() + " is still running after " + limit +
                                " s of real time; the run goes on without waiting for it");
      return finished;
    }
    // Short slices: a server of this process may start holding a response meanwhile.
    fetcher_->waitForFinished(std::chrono::milliseconds(2));
    for (FetchResult& f : fetcher_->takeFinished()) {
      done.insert(f.id);
      finished.push_back(std::move(f));
    }
  }
}

bool WebClient::waitFor(const WebRequest& request, std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    pump();
    if (request.isDone() || !request.valid()) return request.isDone();
    auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    // The cast below cuts fractions of a millisecond, so 0.4 ms left would become a wait of 0 and
    // a busy loop; the added 1 ms prevents that.
    auto slice = std::min<std::chrono::steady_clock::duration>(deadline - now, std::chrono::milliseconds(20));
    fetcher_->waitForFinished(std::chrono::duration_cast<std::chrono::milliseconds>(slice) +
                              std::chrono::milliseconds(1));
  }
}

}  // namespace platform
