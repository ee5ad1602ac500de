/*
 * Keeps one entry per failing address: failed() lengthens its delay, waitBeforeRetry() reads what
 * is left of it, and succeeded() erases it. The caller passes the clock in.
 */
#include "ads/promo/download_backoff.h"

#include <algorithm>

#include "platform/core/run_static.h"

namespace MxtAdSdk {

double DownloadBackoff::waitBeforeRetry(std::string_view url, double now) const {
  auto it = entries_.find(std::string(url));
  if (it == entries_.end()) return 0;
  return std::max(0.0, it->second.retryAt - now);
}

double DownloadBackoff::failed(std::string_view url, double now) {
  Entry& e = entries_[std::string(url)];
  // A new entry has delay 0, so the delays run 2, 4, 8, 16, 32, 64 and then stay at 64.
  e.delay = e.delay <= 0 ? kFirstDelay : std::min(kMaxDelay, e.delay * 2);
  e.retryAt = now + e.delay;
  return e.delay;
}

void DownloadBackoff::succeeded(std::string_view url) { entries_.erase(std::string(url)); }

DownloadBackoff& DownloadBackoff::run() {
  static platform::RunStatic<DownloadBackoff> backoff{};
  return backoff.get();
}

}  // namespace MxtAdSdk
