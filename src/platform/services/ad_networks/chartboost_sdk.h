#pragma once
// The Chartboost client SDK as the ad layer uses it: cached interstitials and rewarded videos by
// location, and the completed-video event. Every callback arrives on the main thread.
#include <string>

#include "platform/core/signal.h"

namespace platform {

class ChartboostSdk {
 public:
  static constexpr const char* kDefaultLocation = "Default";

  virtual ~ChartboostSdk() = default;
  virtual void createWithAppId(const std::string& appId, const std::string& appSignature) = 0;
  // When on, a shown ad is replaced in the cache by itself.
  virtual void setAutoCacheAds(bool autoCache) = 0;

  virtual void cacheInterstitial(const std::string& location) = 0;
  virtual bool hasInterstitial(const std::string& location) const = 0;
  virtual void showInterstitial(const std::string& location) = 0;
  virtual void cacheRewardedVideo(const std::string& location) = 0;
  virtual bool hasRewardedVideo(const std::string& location) const = 0;
  virtual void showRewardedVideo(const std::string& location) = 0;

  // A rewarded video was watched to the end: location and reward amount.
  Signal<const std::string&, int> didCompleteRewardedVideo;
};

}  // namespace platform
