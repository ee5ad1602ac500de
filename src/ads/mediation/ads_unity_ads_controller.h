#pragma once
// The Unity Ads adapter: the interstitial placement "video" and the rewarded placement
// "rewardedVideo", each shown by a routine that waits until the placement is ready. One show
// waits at a time per placement: asking again while one waits adds nothing, so one request never
// shows several ads.
#include "ads/mediation/live_instance.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/services/ad_networks/unity_ads_sdk.h"

namespace MxtAdSdk {

class AdsUnityAdsController : public platform::Component {
 public:
  static constexpr const char* kVideo = "video";
  static constexpr const char* kRewardedVideo = "rewardedVideo";
  static constexpr double kInterstitialPoll = 0.25;  // real seconds between readiness checks
  static inline LiveInstance<AdsUnityAdsController> instance{};

  void awake() override;
  void start() override;

  bool is_unityadready();
  void show_interestAd();
  bool is_unityrewardvideo_Available();
  void ShowRewardedAd();
  platform::Routine WaitForAd();
  platform::Routine ShowInterstitialWhenReady();
  void HandleRewardResult(platform::UnityAdsSdk::ShowResult result);
  void HandleInterstitialResult(platform::UnityAdsSdk::ShowResult result);

  bool interstitialShowPending() const { return interstitialPending_; }
  bool rewardedShowPending() const { return rewardedPending_; }

 private:
  platform::UnityAdsSdk& sdk();
  bool interstitialPending_ = false;
  bool rewardedPending_ = false;
};

}  // namespace MxtAdSdk
