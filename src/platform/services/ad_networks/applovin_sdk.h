#pragma once
// The AppLovin client SDK as the ad layer uses it: key and initialisation, a preloaded
// interstitial, a rewarded ("incentivised") interstitial, a banner at a screen edge, and events
// delivered as texts to the receiving object: "LOADED" and "LOADFAILED" when a load ends,
// "DISPLAYED", "CLICKED" and "HIDDEN" around a shown ad, and
// "REWARDAPPROVEDINFO|<amount>|<currency>" when a rewarded video was watched to the end.
// Each event also says which kind of ad it is about (an interstitial's "LOADED" is not the
// banner's). Events arrive on the main thread.
#include <functional>
#include <string>

#include "platform/services/ad_networks/ad_kind.h"

namespace platform {

class AppLovinSdk {
 public:
  enum class Position { Center, Left, Right, Top, Bottom };

  virtual ~AppLovinSdk() = default;
  virtual void setSdkKey(const std::string& key) = 0;
  virtual void initializeSdk() = 0;
  virtual void setTestAdsEnabled(const std::string& enabled) = 0;  // "true" / "false"
  // Name of the game object whose event handler receives the SDK's events.
  virtual void setUnityAdListener(const std::string& objectName) = 0;
  virtual void setRewardedVideoUsername(const std::string& userName) = 0;

  // An empty zone or placement means the default one.
  virtual void preloadInterstitial(const std::string& zoneId = {}) = 0;
  virtual bool hasPreloadedInterstitial(const std::string& zoneId = {}) const = 0;
  virtual void showInterstitial(const std::string& placement = {}) = 0;
  virtual void loadRewardedInterstitial(const std::string& zoneId = {}) = 0;
  virtual bool isIncentInterstitialReady() const = 0;
  virtual void showRewardedInterstitial(const std::string& placement = {}) = 0;

  // Loads the banner if needed and shows it at the given horizontal and vertical position.
  virtual void showAd(Position horizontal, Position vertical) = 0;
  virtual void hideAd() = 0;

  std::function<void(const std::string& event, AdKind about)> onEventReceived;
};

}  // namespace platform
