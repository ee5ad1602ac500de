#pragma once
// The Audience Network rewarded-video adapter, with the id ladder; a video watched to its end
// calls the controller's give_Reward once.
#include <string>

#include "ads/mediation/live_instance.h"
#include "ads/mediation/sdk_object_slot.h"
#include "platform/core/component.h"
#include "platform/services/ad_networks/audience_network_sdk.h"

namespace MxtAdSdk {

class AdsFB_RewardVideoController : public platform::Component {
 public:
  static inline LiveInstance<AdsFB_RewardVideoController> instance{};

  bool isLoaded = false;
  bool check1 = false;
  bool check2 = false;
  std::string interID;

  void awake() override;
  void start() override;
  void update() override { rewardedVideoAd.collect(); }
  void onDestroy() override;

  void LoadRewardedVideo();
  void loadrewardedvideo();
  void ShowRewardedVideo();

 private:
  SdkObjectSlot<platform::AudienceNetworkSdk::RewardedVideoAd> rewardedVideoAd;
};

}  // namespace MxtAdSdk
