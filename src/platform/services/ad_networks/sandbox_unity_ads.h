#pragma once
// Unity Ads served by the sandbox network "Unity Ads". Once initialised the placements "video"
// (interstitial) and "rewardedVideo" keep themselves loaded: after every show and after every
// failed load a new load starts. A show ends with Finished when the ad ran to its end before the
// player closed it, Skipped when closed earlier, Failed when nothing was ready.
#include <map>
#include <memory>
#include <string>

#include "platform/services/ad_networks/sandbox_ad_network.h"
#include "platform/services/ad_networks/sandbox_ad_slot.h"
#include "platform/services/ad_networks/unity_ads_sdk.h"

namespace platform {

class SandboxUnityAds final : public UnityAdsSdk, public std::enable_shared_from_this<SandboxUnityAds> {
 public:
  static constexpr const char* kVideo = "video";
  static constexpr const char* kRewardedVideo = "rewardedVideo";
  static constexpr const char* kBanner = "banner";

  explicit SandboxUnityAds(std::shared_ptr<SandboxAdNetwork> network);

  bool isSupported() const override { return supported_; }
  void initialize(const std::string& gameId, bool testMode) override;
  bool isInitialized() const override { return initialized_; }
  bool isReady(const std::string& placementId) const override;
  std::shared_ptr<PlacementContent> getPlacementContent(const std::string& placementId) override;

  void initializeAdvertisement(const std::string& gameId) override;
  void loadBanner(const std::string& placementId, std::function<void()> loaded,
                  std::function<void(const std::string& message)> error) override;
  void showBanner(const std::string& placementId, std::function<void()> shown, std::function<void()> hidden) override;
  void hideBanner(bool destroy) override;

  SandboxAdNetwork& network() { return *network_; }
  void setSupported(bool supported) { supported_ = supported; }
  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }
  bool advertisementInitialized() const { return advertisementInitialized_; }

  // Used by placement content.
  void showPlacement(const std::string& placementId, std::function<void(ShowResult)> finished);

 private:
  SandboxAdSlot* slot(const std::string& placementId) const;
  void addPlacement(const std::string& placementId, AdKind kind);

  std::shared_ptr<SandboxAdNetwork> network_;
  std::map<std::string, std::unique_ptr<SandboxAdSlot>> placements_;
  std::unique_ptr<SandboxAdSlot> banner_;
  std::function<void()> bannerHidden_;
  bool supported_ = true;
  bool initialized_ = false;
  bool testMode_ = false;
  bool advertisementInitialized_ = false;
  std::string gameId_;
};

}  // namespace platform
