/*
 * Creates interstitials and banner views that the caller owns, and keeps one rewarded video object
 * that lives as long as the factory.
 */
#pragma once
// AdMob served by the sandbox network "AdMob".
#include <memory>

#include "platform/services/ad_networks/admob_sdk.h"
#include "platform/services/ad_networks/sandbox_ad_network.h"

namespace platform {

class SandboxAdMob final : public AdMobSdk {
 public:
  explicit SandboxAdMob(std::shared_ptr<SandboxAdNetwork> network);
  ~SandboxAdMob() override;

  std::unique_ptr<Interstitial> createInterstitial(const std::string& adUnitId) override;
  std::unique_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size, AdPosition position) override;
  RewardBasedVideo& rewardBasedVideo() override;

  SandboxAdNetwork& network() { return *network_; }

 private:
  std::shared_ptr<SandboxAdNetwork> network_;
  // Null until rewardBasedVideo() is first called; references it returned end with this object.
  std::unique_ptr<RewardBasedVideo> rewarded_;
};

}  // namespace platform
