/*
 * Drives the rewarded video by slot events: init() starts the first load, closing an ad asks for
 * the next, and a failure schedules a retry. A successful load resets the wait. The interstitial
 * has no such handlers and is loaded on request.
 */
#include "platform/services/ad_networks/sandbox_ironsource.h"

#include <algorithm>

namespace platform {

SandboxIronSource::SandboxIronSource(std::shared_ptr<SandboxAdNetwork> network)
    : network_(network),
      interstitial_(network, AdKind::Interstitial, "interstitial"),
      rewarded_(network, AdKind::Rewarded, "rewardedVideo") {
  rewarded_.loaded = [this] { nextRetrySeconds_ = kFirstRetrySeconds; };
  rewarded_.failed = [this](const std::string&) { retryRewardedLater(); };
  rewarded_.closed = [this](bool) { rewarded_.ensureLoaded(); };
}

void SandboxIronSource::retryRewardedLater() {
  // One retry may be outstanding; further failures meanwhile neither queue another nor lengthen
  // the wait.
  if (retryPending_) return;
  retryPending_ = true;
  // Taken before doubling: the first failure waits 2 and leaves 4 for the next, and 64 stays 64.
  const double wait = nextRetrySeconds_;
  nextRetrySeconds_ = std::min(nextRetrySeconds_ * 2, kLongestRetrySeconds);
  std::weak_ptr<char> alive = alive_;
  network_->postAfter(wait, [this, alive] {
    // The weak pointer expires with the SDK object, so this must come before any member is used.
    if (alive.expired()) return;
    retryPending_ = false;
    rewarded_.ensureLoaded();
  });
}

void SandboxIronSource::init(const std::string& appKey) {
  // A second call is ignored, even with a different key.
  if (initialized_) return;
  appKey_ = appKey;
  initialized_ = true;
  rewarded_.ensureLoaded();
}

void SandboxIronSource::loadInterstitial() { interstitial_.ensureLoaded(); }

void SandboxIronSource::showInterstitial() { interstitial_.ad().show(); }
void SandboxIronSource::showRewardedVideo() { rewarded_.ad().show(); }

}  // namespace platform
