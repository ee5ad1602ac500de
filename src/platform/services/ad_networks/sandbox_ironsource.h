#pragma once
// IronSource served by the sandbox network "IronSource". After init() the SDK keeps a rewarded
// video available by itself: one load at a time, a new one after every show, and after a failed
// load a retry that waits longer each time (2 s, doubling up to 64 s, back to 2 s once a video
// loads), so a network without fill is not asked again every few frames. Interstitials load on
// request. While the application is paused no load makes progress.
#include <memory>
#include <string>

#include "platform/services/ad_networks/ironsource_sdk.h"
#include "platform/services/ad_networks/sandbox_ad_network.h"
#include "platform/services/ad_networks/sandbox_ad_slot.h"

namespace platform {

class SandboxIronSource final : public IronSourceSdk {
 public:
  explicit SandboxIronSource(std::shared_ptr<SandboxAdNetwork> network);

  void reportAppStarted() override { appStarted_ = true; }
  void setClientSideCallbacks(bool enabled) override { clientSideCallbacks_ = enabled; }
  std::string advertiserId() const override { return "00000000-0000-0000-0000-000000000000"; }
  void validateIntegration() override { integrationValidated_ = true; }
  void setUserId(const std::string& userId) override { userId_ = userId; }
  void init(const std::string& appKey) override;
  void onApplicationPause(bool paused) override { network_->setPaused(paused); }

  bool isInterstitialReady() const override { return interstitial_.ad().isLoaded(); }
  void loadInterstitial() override;
  void showInterstitial() override;
  bool isRewardedVideoAvailable() const override { return rewarded_.ad().isLoaded(); }
  void showRewardedVideo() override;
  // The wait before the next rewarded retry, should the next load fail.
  double nextRetrySeconds() const { return nextRetrySeconds_; }

  SandboxAdNetwork& network() { return *network_; }
  bool initialized() const { return initialized_; }
  bool appStarted() const { return appStarted_; }
  bool clientSideCallbacks() const { return clientSideCallbacks_; }
  bool integrationValidated() const { return integrationValidated_; }
  const std::string& userId() const { return userId_; }
  const std::string& appKey() const { return appKey_; }

 private:
  std::shared_ptr<SandboxAdNetwork> network_;
  SandboxAdSlot interstitial_, rewarded_;
  void retryRewardedLater();

  static constexpr double kFirstRetrySeconds = 2, kLongestRetrySeconds = 64;
  double nextRetrySeconds_ = kFirstRetrySeconds;
  bool retryPending_ = false;
  // Lets a retry the network runs later find out whether this SDK object still exists.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
  bool initialized_ = false, appStarted_ = false, clientSideCallbacks_ = false, integrationValidated_ = false;
  std::string userId_, appKey_;
};

}  // namespace platform
