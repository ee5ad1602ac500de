/*
 * Declares the ChartboostSdk implementation that works on a shared sandbox network. Public calls
 * name a location, and the private helpers turn it into a slot for the right ad kind. Application
 * id and automatic caching are plain state that can be read back. Automatic caching acts when an
 * ad closes, so the first load for a location still has to be requested.
 */
#pragma once
// Chartboost served by the sandbox network "Chartboost": one cached interstitial and one cached
// rewarded video per location. With automatic caching a shown ad is cached again after it closes.
#include <map>
#include <memory>
#include <string>

#include "platform/services/ad_networks/chartboost_sdk.h"
#include "platform/services/ad_networks/sandbox_ad_network.h"
#include "platform/services/ad_networks/sandbox_ad_slot.h"

namespace platform {

class SandboxChartboost final : public ChartboostSdk {
 public:
  explicit SandboxChartboost(std::shared_ptr<SandboxAdNetwork> network) : network_(std::move(network)) {}

  void createWithAppId(const std::string& appId, const std::string& appSignature) override;
  void setAutoCacheAds(bool autoCache) override { autoCache_ = autoCache; }
  void cacheInterstitial(const std::string& location) override;
  bool hasInterstitial(const std::string& location) const override;
  void showInterstitial(const std::string& location) override;
  void cacheRewardedVideo(const std::string& location) override;
  bool hasRewardedVideo(const std::string& location) const override;
  void showRewardedVideo(const std::string& location) override;

  SandboxAdNetwork& network() { return *network_; }
  bool created() const { return created_; }
  const std::string& appId() const { return appId_; }
  bool autoCache() const { return autoCache_; }

 private:
  // Creates the slot when it is missing; find() returns null instead, which lets the const queries
  // leave the map alone.
  SandboxAdSlot& slot(AdKind kind, const std::string& location);
  const SandboxAdSlot* find(AdKind kind, const std::string& location) const;
  void show(AdKind kind, const std::string& location);

  std::shared_ptr<SandboxAdNetwork> network_;
  // The kind is part of the key, so an interstitial and a rewarded video may use the same location
  // name.
  std::map<std::pair<AdKind, std::string>, std::unique_ptr<SandboxAdSlot>> slots_;
  bool created_ = false;
  bool autoCache_ = false;
  std::string appId_;
};

}  // namespace platform
