/*
 * Serves the AppLovinSdk interface from ad slots on one shared SandboxAdNetwork. Interstitial
 * slots live in a map looked up by zone, while the rewarded ad and the banner are members that
 * last as long as the object. The configuration setters just record what they are given, and the
 * public accessors read it back; none of them touches a slot. Readiness is asked of the slot's ad
 * at the time of the call, so there is no second flag to keep in step.
 */
#pragma once
// AppLovin served by the sandbox network "AppLovin": interstitials preloaded per zone, one
// rewarded interstitial, and a banner; outcomes are reported as event texts (see applovin_sdk.h).
#include <map>
#include <memory>
#include <string>

#include "platform/services/ad_networks/applovin_sdk.h"
#include "platform/services/ad_networks/sandbox_ad_network.h"
#include "platform/services/ad_networks/sandbox_ad_slot.h"

namespace platform {

class SandboxAppLovin final : public AppLovinSdk {
 public:
  explicit SandboxAppLovin(std::shared_ptr<SandboxAdNetwork> network);

  // Keeps whether a key was given, not the key itself. Passing an empty key later turns the flag
  // back to false.
  void setSdkKey(const std::string& key) override { sdkKeySet_ = !key.empty(); }
  void initializeSdk() override { initialized_ = true; }
  // The text is stored as received and not parsed into a bool.
  void setTestAdsEnabled(const std::string& enabled) override { testAds_ = enabled; }
  void setUnityAdListener(const std::string& objectName) override { listenerObject_ = objectName; }
  void setRewardedVideoUsername(const std::string& userName) override { userName_ = userName; }

  void preloadInterstitial(const std::string& zoneId = {}) override;
  bool hasPreloadedInterstitial(const std::string& zoneId = {}) const override;
  void showInterstitial(const std::string& placement = {}) override;
  void loadRewardedInterstitial(const std::string& zoneId = {}) override;
  bool isIncentInterstitialReady() const override { return rewarded_.ad().isLoaded(); }
  void showRewardedInterstitial(const std::string& placement = {}) override;
  void showAd(Position horizontal, Position vertical) override;
  void hideAd() override;

  // Dereferences network_ without a check, so the object must be built with a non-null network.
  SandboxAdNetwork& network() { return *network_; }
  bool sdkKeySet() const { return sdkKeySet_; }
  bool initialized() const { return initialized_; }
  const std::string& testAds() const { return testAds_; }
  const std::string& listenerObject() const { return listenerObject_; }
  const std::string& rewardedVideoUsername() const { return userName_; }

 private:
  void send(std::string event, AdKind about);
  void reportOutcomes(SandboxAdSlot& slot, AdKind about);
  SandboxAdSlot& interstitial(const std::string& zoneId);

  std::shared_ptr<SandboxAdNetwork> network_;
  // Slots are held by pointer, so a reference to one stays usable while other zones are added.
  std::map<std::string, std::unique_ptr<SandboxAdSlot>> interstitials_;
  // Declared after network_, so both slots are built after that pointer and destroyed before it.
  SandboxAdSlot rewarded_, banner_;
  std::string bannerPlacement_;
  bool bannerWanted_ = false;
  bool sdkKeySet_ = false, initialized_ = false;
  std::string testAds_, listenerObject_, userName_;
};

}  // namespace platform
