#include "platform/services/ad_networks/sandbox_ironsource.h"

namespace platform {

SandboxIronSource::SandboxIronSource(std::shared_ptr<SandboxAdNetwork> network)
    : network_(network),
      interstitial_(network, AdKind::Interstitial, "interstitial"),
      rewarded_(network, AdKind::Rewarded, "rewardedVideo") {
  rewarded_.failed = [this](const std::string&) { rewarded_.ensureLoaded(); };
  rewarded_.closed = [this](bool) { rewarded_.ensureLoaded(); };
}

void SandboxIronSource::init(const std::string& appKey) {
  if (initialized_) return;
  appKey_ = appKey;
  initialized_ = true;
  rewarded_.ensureLoaded();
}

void SandboxIronSource::loadInterstitial() { interstitial_.ensureLoaded(); }

void SandboxIronSource::showInterstitial() { interstitial_.ad().show(); }
void SandboxIronSource::showRewardedVideo() { rewarded_.ad().show(); }

}  // namespace platform
