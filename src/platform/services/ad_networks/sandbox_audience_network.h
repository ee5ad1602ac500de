#pragma once
// Audience Network served by the sandbox network "Audience Network". Native ads carry clearly
// marked test texts; a touch on a registered area (clickNative) counts as a click.
#include <memory>
#include <string>
#include <vector>

#include "platform/services/ad_networks/audience_network_sdk.h"
#include "platform/services/ad_networks/sandbox_ad_network.h"

namespace platform {

class SandboxAudienceNetwork final : public AudienceNetworkSdk {
 public:
  explicit SandboxAudienceNetwork(std::shared_ptr<SandboxAdNetwork> network, double screenHeight = 360,
                                  std::string adChoicesUrl = "https://www.example.com/adchoices");

  std::unique_ptr<InterstitialAd> createInterstitialAd(const std::string& placementId) override;
  std::unique_ptr<AdView> createAdView(const std::string& placementId, int height) override;
  std::unique_ptr<RewardedVideoAd> createRewardedVideoAd(const std::string& placementId) override;
  std::unique_ptr<NativeAd> createNativeAd(const std::string& placementId) override;
  double screenHeightInLayoutUnits() const override { return screenHeight_; }

  SandboxAdNetwork& network() { return *network_; }
  const std::string& adChoicesUrl() const { return adChoicesUrl_; }

  // The player touches a screen area of a native ad; true when the area was registered with a
  // loaded ad, which then reports a click.
  static bool clickNative(NativeAd& ad, const std::string& area);
  // The areas a native ad was registered with (media view, call-to-action, icon if any).
  static std::vector<std::string> registeredAreas(const NativeAd& ad);

 private:
  std::shared_ptr<SandboxAdNetwork> network_;
  double screenHeight_;
  std::string adChoicesUrl_;
};

}  // namespace platform
