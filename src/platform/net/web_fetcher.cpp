/*
 * Runs file reads and HTTP transfers on one worker thread and hands back their results by job id.
 * submit() queues a job and wakes the worker; run() starts queued jobs with startJob(), drives the
 * curl transfers and passes their outcomes to finish(); the owner collects them with
 * takeFinished(). mutex_ guards queue_, finished_, stop_ and the creation of multi_, while the
 * list of running transfers belongs to the worker alone. The thread and the multi handle are
 * created by the first submit(), so a fetcher that gets no jobs starts no thread.
 */
#include "platform/net/web_fetcher.h"

#include <curl/curl.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "platform/core/data_paths.h"
#include "platform/net/local_url.h"

namespace platform {
namespace {

std::string formatSeconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g s", s);
  return buf;
}

// A tiny positive limit is raised to 1 ms, since cutting 0.0004 s down to 0 would remove the
// limit.
long toMillis(double seconds) {
  if (seconds <= 0) return 0;  // curl: 0 means no limit
  double ms = seconds * 1000.0;
  return ms < 1.0 ? 1 : static_cast<long>(ms);
}

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct WebFetcher::Transfer {
  uint64_t id = 0;
  WebRequestOptions options;
  CURL* easy = nullptr;
  std::vector<uint8_t> body;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  static size_t write(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // A chunk that would cross the limit is dropped whole: with maxBytes 10 and 8 bytes held, 3
    // more make 11 and abort, while 2 more still pass.
    if (t->body.size() + n > t->options.maxBytes) {
      t->tooLarge = true;
      return 0;  // aborts the transfer with CURLE_WRITE_ERROR
    }
    t->body.insert(t->body.end(), data, data + n);
    return n;
  }

  // Has to run while easy is alive, as it queries the handle, and only once, as it moves body out.
  // A status outside 200 to 299 gives an error but keeps the body.
  WebResult result(CURLcode code) {
    WebResult r;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    r.responseCode = status;
    if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      r.error = "response larger than " + std::to_string(options.maxBytes) + " bytes";
      return r;
    }
    if (code == CURLE_OK) {
      r.body = std::move(body);
      if (status < 200 || status > 299) r.error = "HTTP " + std::to_string(status);
      return r;
    }
    switch (code) {
      case CURLE_OPERATION_TIMEDOUT: {
        // Both timeouts share one curl code; a connect time of 0 means no connection was made, so
        // the connect limit is the one reported.
        curl_off_t connected = 0;
        curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connected);
        r.error = connected == 0 ? "connect timeout after " + formatSeconds(options.connectTimeout)
                                 : "timeout after " + formatSeconds(options.timeout);
        break;
      }
      case CURLE_COULDNT_CONNECT: {
        long osErrno = 0;
        curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &osErrno);
        r.error =
            osErrno == ECONNREFUSED ? std::string("connection refused") : "cannot connect: " + std::string(errorBuffer);
        break;
      }
      case CURLE_PEER_FAILED_VERIFICATION: r.error = "certificate not trusted: " + std::string(errorBuffer); break;
      case CURLE_TOO_MANY_REDIRECTS:
        r.error = "too many redirects (more than " + std::to_string(options.maxRedirects) + ")";
        break;
      default:
        r.error = curl_easy_strerror(code);
        if (errorBuffer[0]) r.error += std::string(": ") + errorBuffer;
        break;
    }
    return r;
  }
};

WebFetcher::WebFetcher() { initCurlOnce(); }

WebFetcher::~WebFetcher() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
  }
  // Joined without holding mutex_, which run() needs to see stop_; the multi handle is freed only
  // after the worker has removed its transfers from it.
  if (thread_.joinable()) thread_.join();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void WebFetcher::submit(FetchJob job) {
  // Counted before the job is queued, so takeFinished() cannot subtract it first and take the
  // counter below zero.
  ++outstanding_;
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(job));
  if (!multi_) {
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { run(); });
  } else {
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
  }
}

std::vector<FetchResult> WebFetcher::takeFinished() {
  std::vector<FetchResult> out;
  {
    std::lock_guard lock(mutex_);
    out.swap(finished_);
  }
  outstanding_ -= out.size();
  return out;
}

bool WebFetcher::waitForFinished(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return finishedCv_.wait_for(lock, limit, [this] { return !finished_.empty(); });
}

void WebFetcher::finish(FetchResult result) {
  {
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(result));
  }
  finishedCv_.notify_all();
}

void WebFetcher::startJob(FetchJob job, void* multiHandle, std::vector<Transfer*>& running) {
  UrlTarget target = classifyUrl(job.url);
  if (target.kind == UrlKind::Invalid) {
    finish({job.id, WebResult{0, {}, target.error}});
    return;
  }
  if (target.kind == UrlKind::File) {
    FileReadResult read = DataPaths::readFile(target.path, job.options.maxBytes);
    WebResult r;
    if (read.ok()) {
      r.body = std::move(read.bytes);
    } else {
      r.error = std::move(read.error);
    }
    finish({job.id, std::move(r)});
    return;
  }

  auto* t = new Transfer;
  t->id = job.id;
  t->options = job.options;
  t->easy = curl_easy_init();
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, job.url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, t);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::write);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // Only web schemes, also after redirects: a server must not be able to point us at local files.
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // With maxRedirects 0 a redirect answer is not followed and ends as "HTTP 302" or the like.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, job.options.maxRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(job.options.maxRedirects));
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, toMillis(job.options.connectTimeout));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, toMillis(job.options.timeout));
  if (job.options.maxBytes <= static_cast<std::size_t>(INT64_MAX)) {  // refuse announced oversize early
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.options.maxBytes));
  }
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_USERAGENT, "transporter/1.0");
  if (!job.options.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, job.options.caFile.c_str());
  curl_multi_add_handle(static_cast<CURLM*>(multiHandle), e);
  running.push_back(t);
}

void WebFetcher::run() {
  CURLM* multi = nullptr;
  {
    std::lock_guard lock(mutex_);
    multi = static_cast<CURLM*>(multi_);
  }
  std::vector<Transfer*> running;
  for (;;) {
    std::deque<FetchJob> jobs;
    {
      std::lock_guard lock(mutex_);
      if (stop_) break;
      // The queue is taken out whole so the lock is free during startJob(), which may call
      // finish() and lock mutex_ again.
      jobs.swap(queue_);
    }
    for (FetchJob& job : jobs) startJob(std::move(job), multi, running);

    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
      // The code is copied and the result built before the handle is removed, because removal
      // invalidates msg and cleanup ends the queries on easy.
      CURLcode code = msg->data.result;
      FetchResult done{t->id, t->result(code)};
      curl_multi_remove_handle(multi, t->easy);
      curl_easy_cleanup(t->easy);
      std::erase(running, t);
      delete t;
      finish(std::move(done));
    }
    // Sleeps until socket activity, a wake-up or at most 1 s; a wake-up sent before the poll
    // begins is kept, so a job queued in between is not delayed.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  // Unfinished transfers are freed without a result, and jobs still queued are not started.
  for (Transfer* t : running) {
    curl_multi_remove_handle(multi, t->easy);
    curl_easy_cleanup(t->easy);
    delete t;
  }
}

}  // namespace platform
