#pragma once
// Per-address back-off of house-ad downloads: after a failed download an address is not asked
// again for a while, 2 s after the first failure, doubling with each further failure up to 64 s
// (real time). A success forgets the address. So a screen whose icons keep drawing games while
// the server is down asks the server a few times a minute at most, not once per frame.
#include <string>
#include <string_view>
#include <unordered_map>

namespace MxtAdSdk {

class DownloadBackoff {
 public:
  static constexpr double kFirstDelay = 2.0;
  static constexpr double kMaxDelay = 64.0;

  // Seconds until `url` may be asked again; 0 when it may be asked now.
  double waitBeforeRetry(std::string_view url, double now) const;
  // Returns the delay now in force for `url`.
  double failed(std::string_view url, double now);
  void succeeded(std::string_view url);

  // The one of the run, shared by every house-ad download.
  static DownloadBackoff& run();

 private:
  struct Entry {
    double delay = 0;
    double retryAt = 0;
  };
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace MxtAdSdk
