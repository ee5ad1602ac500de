/*
 * Keeps ad slots keyed by kind and location, and creates them on the first cache request. Caching
 * goes through slot(), which also attaches the handlers for closing and for rewards. Queries and
 * shows look up existing slots without creating any, so a location must be cached before it can be
 * shown.
 */
#include "platform/services/ad_networks/sandbox_chartboost.h"

#include <cmath>

namespace platform {

void SandboxChartboost::createWithAppId(const std::string& appId, const std::string&) {
  // The signature is a credential: it is not kept.
  created_ = true;
  appId_ = appId;
}

SandboxAdSlot& SandboxChartboost::slot(AdKind kind, const std::string& location) {
  // The lookup inserts a null entry for a new key, which the block below fills at once.
  auto& s = slots_[{kind, location}];
  if (!s) {
    s = std::make_unique<SandboxAdSlot>(network_, kind, location);
    SandboxAdSlot* raw = s.get();
    raw->closed = [this, raw](bool) {
      // The setting is read when the ad closes, so changing it also affects slots made earlier.
      // The raw pointer stays good because slots are never erased.
      if (autoCache_) raw->ensureLoaded();
    };
    if (kind == AdKind::Rewarded)
      raw->completed = [this, location] {
        // Rounds to the nearest whole number, halves away from zero: 2.5 is reported as 3.
        int amount = static_cast<int>(std::lround(network_->settings(AdKind::Rewarded).rewardAmount));
        didCompleteRewardedVideo.raise(location, amount);
      };
  }
  return *s;
}

const SandboxAdSlot* SandboxChartboost::find(AdKind kind, const std::string& location) const {
  auto it = slots_.find({kind, location});
  return it == slots_.end() ? nullptr : it->second.get();
}

void SandboxChartboost::cacheInterstitial(const std::string& location) {
  slot(AdKind::Interstitial, location).ensureLoaded();
}
void SandboxChartboost::cacheRewardedVideo(const std::string& location) {
  slot(AdKind::Rewarded, location).ensureLoaded();
}

bool SandboxChartboost::hasInterstitial(const std::string& location) const {
  auto* s = find(AdKind::Interstitial, location);
  return s && s->ad().isLoaded();
}

bool SandboxChartboost::hasRewardedVideo(const std::string& location) const {
  auto* s = find(AdKind::Rewarded, location);
  return s && s->ad().isLoaded();
}

void SandboxChartboost::show(AdKind kind, const std::string& location) {
  auto it = slots_.find({kind, location});
  // A location never cached is ignored, and the result of the show is not passed on.
  if (it != slots_.end()) it->second->ad().show();
}

void SandboxChartboost::showInterstitial(const std::string& location) { show(AdKind::Interstitial, location); }
void SandboxChartboost::showRewardedVideo(const std::string& location) { show(AdKind::Rewarded, location); }

}  // namespace platform
