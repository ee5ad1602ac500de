#pragma once
// The AppLovin adapter: an interstitial preloaded for the default zone, a rewarded
// ("incentivised") interstitial, and a banner at the configured edge. The SDK's events arrive as
// texts; banner load events mark the controller's AppLovin banner only while the banner is meant
// to be shown, and only when they are about the banner.
#include <string>

#include "ads/mediation/live_instance.h"
#include "platform/core/component.h"
#include "platform/services/ad_networks/ad_kind.h"

namespace MxtAdSdk {

class ApplovinMainMenu : public platform::Component {
 public:
  static inline LiveInstance<ApplovinMainMenu> ApplovinMainMenu_ins{};

  std::string SDK_KEY;
  bool IsPreloadingRewardedVideo = false;
  bool bannershow = false;

  ApplovinMainMenu();
  void start() override;
  void onDestroy() override;

  void ShowInterstitial();
  void LoadRewardedInterstitial();
  void ShowRewardedInterstitial();
  void PreloadOrShowRewardedInterstitial();
  void ShowBanner();
  void hideBanner();
  void onAppLovinEventReceived(const std::string& ev, platform::AdKind about = platform::AdKind::Banner);
  void Back();

 private:
  bool wired_ = false;
};

}  // namespace MxtAdSdk
