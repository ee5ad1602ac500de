#pragma once
// The IronSource client SDK as the ad layer uses it: start-up calls, the paused state, and
// interstitials (ready, load, show) and rewarded videos (available, show) called directly. The SDK
// keeps a rewarded video available by itself once initialised. No SDK event is handled.
#include <string>

namespace platform {

class IronSourceSdk {
 public:
  virtual ~IronSourceSdk() = default;
  virtual void reportAppStarted() = 0;
  virtual void setClientSideCallbacks(bool enabled) = 0;
  virtual std::string advertiserId() const = 0;
  virtual void validateIntegration() = 0;
  virtual void setUserId(const std::string& userId) = 0;
  virtual void init(const std::string& appKey) = 0;
  virtual void onApplicationPause(bool paused) = 0;

  virtual bool isInterstitialReady() const = 0;
  virtual void loadInterstitial() = 0;
  virtual void showInterstitial() = 0;
  virtual bool isRewardedVideoAvailable() const = 0;
  virtual void showRewardedVideo() = 0;
};

}  // namespace platform
