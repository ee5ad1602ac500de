/*
 * Answers HTTP GET requests from bodies registered in memory or from a folder on disk, with forced
 * statuses, delays and stalls per URL path. start() binds the port and runs the listen loop on
 * thread_, and each request then enters handle() on a server thread. The per-path maps, the holds,
 * the game time and the stopping flag are shared with the controlling thread under mutex_, and
 * changed_ wakes the responses that wait. handle() copies what it needs under the lock and lets go
 * before it reads files, waits or logs.
 */
#include "app/config_server/config_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/net/server_holds.h"

namespace configserver {

namespace fs = std::filesystem;

namespace {

// 16777216 bytes; readWhole() checks the size first, so a larger file is not loaded and handle()
// treats it as not found.
constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;

// Goes by the ending of the path, case included, so "/a.PNG" falls through to the general binary
// type.
std::string contentType(const std::string& path) {
  auto ends = [&](const char* ext) {
    std::string e(ext);
    return path.size() >= e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0;
  };
  if (ends(".txt")) return "text/plain; charset=utf-8";
  if (ends(".xml")) return "application/xml";
  if (ends(".html")) return "text/html; charset=utf-8";
  if (ends(".png")) return "image/png";
  if (ends(".jpg") || ends(".jpeg")) return "image/jpeg";
  if (ends(".gif")) return "image/gif";
  return "application/octet-stream";
}

std::string wallClock() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  int ms =
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec, ms);
  return buf;
}

bool readWhole(const fs::path& path, std::string& out) {
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  if (ec || size > kMaxFileBytes) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return static_cast<bool>(in) || in.eof();
}

}  // namespace

ConfigServer::ConfigServer(ServerOptions options) : options_(std::move(options)) {}

ConfigServer::~ConfigServer() { stop(); }

// Compares whole segments: "/a/../b" yields "a" and then ".." and is refused, while "/..a" passes.
// Links are not seen here; handle() checks the resolved path.
std::string ConfigServer::checkUrlPath(const std::string& urlPath) {
  if (urlPath.empty() || urlPath[0] != '/') return "the path does not start with /";
  if (urlPath.find('\0') != std::string::npos) return "the path holds a NUL byte";
  if (urlPath.find('\\') != std::string::npos) return "the path holds a backslash";
  std::size_t start = 1;
  while (start <= urlPath.size()) {
    std::size_t end = urlPath.find('/', start);
    if (end == std::string::npos) end = urlPath.size();
    if (urlPath.compare(start, end - start, "..") == 0) return "the path leaves the served folder";
    start = end + 1;
  }
  return {};
}

std::string ConfigServer::start() {
  if (server_) return "the server runs already";
  server_ = std::make_unique<httplib::Server>();
  // Not SO_REUSEPORT (the library's default): a second server on a port in use must fail, not
  // share the requests with the first.
  server_->set_socket_options([](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&yes), sizeof yes);
  });
  // Headers and body go out in separate writes; with Nagle's algorithm the body then waits for
  // the client's delayed acknowledgement (40 ms on Linux loopback) on every response.
  server_->set_tcp_nodelay(true);
  server_->Get(R"(.*)", [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
  if (options_.port > 0) {
    // Binding happens here, before the thread starts, so a port in use is reported to the caller
    // and port_ is known on return. Dropping server_ keeps the failed attempt from counting as a
    // running server.
    if (!server_->bind_to_port(options_.host, options_.port)) {
      server_.reset();
      return "cannot listen on " + options_.host + ":" + std::to_string(options_.port) +
             " (is another server running there?)";
    }
    port_ = options_.port;
  } else {
    port_ = server_->bind_to_any_port(options_.host);
    if (port_ <= 0) {
      server_.reset();
      return "cannot listen on a free port of " + options_.host;
    }
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Waits up to about 2 seconds (1000 times 2 ms) for the listen loop, so that a caller may send
  // requests as soon as start() returns.
  for (int i = 0; i < 1000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  if (!server_->is_running()) {
    stop();
    return "the server on port " + std::to_string(port_) + " did not start";
  }
  return {};
}

// May be called repeatedly, as the destructor calls it once more. The flag is set under the mutex
// and announced first: a response waiting in holdFor() or in a stall would otherwise keep its
// thread busy and the join waiting.
void ConfigServer::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

std::string ConfigServer::baseUrl() const { return "http://" + options_.host + ":" + std::to_string(port_); }

void ConfigServer::setFile(const std::string& urlPath, std::string body) {
  std::lock_guard lock(mutex_);
  files_[urlPath] = std::move(body);
}

void ConfigServer::setStatus(const std::string& urlPath, int status) {
  std::lock_guard lock(mutex_);
  statuses_[urlPath] = status;
}

void ConfigServer::setDelay(const std::string& urlPath, double gameSeconds) {
  std::lock_guard lock(mutex_);
  delays_[urlPath] = gameSeconds;
}

void ConfigServer::setStall(const std::string& urlPath) {
  std::lock_guard lock(mutex_);
  stalls_[urlPath] = true;
}

int ConfigServer::requestCount(const std::string& urlPath) const {
  std::lock_guard lock(mutex_);
  auto it = counts_.find(urlPath);
  return it == counts_.end() ? 0 : it->second;
}

void ConfigServer::advanceGameTime(double seconds) {
  bool any = false;
  {
    std::lock_guard lock(mutex_);
    // The argument is the absolute game time, not a step. A hold made at 3 with a delay of 2.5 is
    // due at 5.5: 5.4 leaves it waiting, 5.5 releases it.
    gameTime_ = seconds;
    for (Hold* h : holds_) {
      if (!h->released && h->due <= gameTime_) {
        h->released = true;
        platform::ServerHolds::release();
        any = true;
      }
    }
  }
  if (any) changed_.notify_all();
}

void ConfigServer::holdFor(double delay) {
  std::unique_lock lock(mutex_);
  Hold hold;
  hold.due = gameTime_ + delay;
  // The list points at this stack object, so the entry must be erased before the function returns.
  // The wait takes the mutex again before it ends, which keeps advanceGameTime() away from the
  // list during the erase.
  holds_.push_back(&hold);
  platform::ServerHolds::hold();
  changed_.wait(lock, [&] { return hold.released || stopping_; });
  // Only when stopping ended the wait; otherwise advanceGameTime() has released it already, and
  // each hold() is matched by one release().
  if (!hold.released) platform::ServerHolds::release();
  std::erase(holds_, &hold);
}

void ConfigServer::logAccess(const httplib::Request& request, int status, std::size_t bytes) {
  if (!options_.accessLog) return;
  options_.accessLog("[" + wallClock() + "] " + request.remote_addr + " \"" + request.method + " " + request.path +
                     "\" " + std::to_string(status) + " " + std::to_string(bytes));
}

void ConfigServer::handle(const httplib::Request& request, httplib::Response& response) {
  const std::string& path = request.path;
  std::string refused = checkUrlPath(path);
  std::string body;
  bool found = false;
  int status = 200;
  double delay = 0;
  bool stall = false;
  {
    std::lock_guard lock(mutex_);
    // Counted before anything is decided, so refused and missing paths count too.
    ++counts_[path];
    if (auto it = files_.find(path); it != files_.end()) {
      body = it->second;
      found = true;
    }
    if (auto it = statuses_.find(path); it != statuses_.end()) status = it->second;
    if (auto it = delays_.find(path); it != delays_.end()) delay = it->second;
    stall = stalls_.count(path) > 0;
  }
  if (!refused.empty()) {
    response.status = 403;
    response.set_content("refused: " + refused + "\n", "text/plain; charset=utf-8");
    logAccess(request, 403, response.body.size());
    return;
  }
  if (!found && !options_.root.empty()) {
    std::error_code ec;
    fs::path root = fs::weakly_canonical(options_.root, ec);
    // substr(1) drops the leading slash, because joining an absolute path would replace root.
    fs::path file = fs::weakly_canonical(root / fs::path(path.substr(1)), ec);
    if (!ec && fs::is_directory(file, ec)) file /= "index.html";
    // A link inside the folder that points out of it is refused like "..".
    auto [rootEnd, fileIt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    // Compared by path components: with root /srv/ads, /srv/ads2 does not pass, as it would with a
    // plain text prefix.
    if (rootEnd != root.end()) {
      response.status = 403;
      response.set_content("refused: the path leaves the served folder\n", "text/plain; charset=utf-8");
      logAccess(request, 403, response.body.size());
      return;
    }
    found = fs::is_regular_file(file, ec) && readWhole(file, body);
  }
  if (delay > 0) holdFor(delay);
  // A forced status other than 200 goes out even without a file, then with an empty body.
  if (!found && status == 200) {
    response.status = 404;
    response.set_content("not found: " + path + "\n", "text/plain; charset=utf-8");
    logAccess(request, 404, response.body.size());
    return;
  }
  response.status = status;
  if (stall) {
    // Promises more than is sent, so the client keeps waiting: a body of 1000 bytes announces 5096
    // and sends 500. The shared pointer keeps that half alive because the provider runs after
    // handle() has returned.
    auto promised = body.size() + 4096;
    auto first = std::make_shared<std::string>(body.substr(0, body.size() / 2));
    response.set_content_provider(promised, contentType(path),
                                  [this, first](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                    if (offset == 0) sink.write(first->data(), first->size());
                                    std::unique_lock lock(mutex_);
                                    // Ends after 60 real seconds or at stop(); returning false
                                    // then aborts the response.
                                    changed_.wait_for(lock, std::chrono::seconds(60), [this] { return stopping_; });
                                    return false;
                                  });
    logAccess(request, status, first->size());
    return;
  }
  response.set_content(body, contentType(path));
  logAccess(request, status, body.size());
}

}  // namespace configserver
