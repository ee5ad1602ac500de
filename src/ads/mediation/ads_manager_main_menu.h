#pragma once
// The AdMob adapter: the interstitial with its id ladder, the rewarded video on the SDK's shared
// object, the normal banner the mediation controller shows, the smart banner of the gameplay
// scenes and the medium-rectangle big banner beside a native ad panel. Every request, show and
// hide does nothing while ZorvikAds::AdmobFill is off, except show_interestitial,
// show_Big_banner and hide_Big_banner.
#include <string>

#include "ads/mediation/live_instance.h"
#include "ads/mediation/sdk_object_slot.h"
#include "platform/core/component.h"
#include "platform/core/signal.h"
#include "platform/services/ad_networks/admob_sdk.h"

namespace platform {
class World;
}

namespace MxtAdSdk {

class AdsManagerMainMenu : public platform::Component {
 public:
  static inline LiveInstance<AdsManagerMainMenu> instance{};
  // A big banner is meant to be on screen.
  static inline platform::RunStatic<bool> IsBigBannerShowing{false};

  bool checksmartbanner = false;
  bool checknormalbanner = false;
  bool checkbigbanner = false;
  bool is_admobban_show = false;
  bool check_interestitialAdmob = false;
  bool check_VideoAdmob = false;
  bool check1 = false;
  bool check2 = false;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  void Request_AdmobInterestitial();
  void request_interestitial();
  void show_interestitial();
  void request_rewardvideo();
  void showrewardvideo();
  bool getisrewardvideoavailable();
  void request_normal_banner();
  void show_normal_banner();
  void hide_normal_banner();
  void request_smart_banner();
  void showsmartbanner();
  void hidebanner();
  void request_Big_banner(std::string bannerKey);
  void show_Big_banner();
  void hide_Big_banner();
  bool hasBigBanner() const { return static_cast<bool>(big_bannerView); }

  // The ad views (for tests and the window).
  platform::AdMobSdk::Interstitial* interstitialView() const { return InterstitialView.get(); }
  platform::AdMobSdk::BannerView* normalBannerView() const { return nml_bannerView.get(); }
  platform::AdMobSdk::BannerView* smartBannerView() const { return bannerView.get(); }
  platform::AdMobSdk::BannerView* bigBannerView() const { return big_bannerView.get(); }

  // Seams: the live adapter, or nothing.
  static void request_interestitial(platform::World& world);
  static void request_smart_banner(platform::World& world);
  static void hidebanner(platform::World& world);
  static void request_Big_banner(platform::World& world, const std::string& bannerKey);
  static void show_Big_banner(platform::World& world);
  static void hide_Big_banner(platform::World& world);
  static bool hasBigBanner(platform::World& world);

 private:
  platform::AdMobSdk& sdk();
  std::unique_ptr<platform::AdMobSdk::BannerView> makeBanner(const std::string& adUnit, platform::AdMobSdk::AdSize size,
                                                             platform::AdMobSdk::AdPosition position);
  void attachNormalBannerHandlers();
  void attachSmartBannerHandlers();
  void attachBigBannerHandlers();
  void attachRewardedHandlers();

  SdkObjectSlot<platform::AdMobSdk::BannerView> bannerView;      // smart banner
  SdkObjectSlot<platform::AdMobSdk::BannerView> nml_bannerView;  // normal banner
  SdkObjectSlot<platform::AdMobSdk::BannerView> big_bannerView;  // big banner
  SdkObjectSlot<platform::AdMobSdk::Interstitial> InterstitialView;
  platform::AdMobSdk::RewardBasedVideo* rewardBasedVideo = nullptr;
  platform::Signal<>::Id rewardedHandlers_[4] = {0, 0, 0, 0};
};

}  // namespace MxtAdSdk
