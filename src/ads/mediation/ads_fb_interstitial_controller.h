#pragma once
// The Audience Network interstitial adapter: one ad object at a time, disposed before the next
// load, its id chosen by the placement set (`fb_idSelector`) and the id ladder.
#include <string>

#include "ads/mediation/live_instance.h"
#include "ads/mediation/sdk_object_slot.h"
#include "platform/core/component.h"
#include "platform/services/ad_networks/audience_network_sdk.h"

namespace platform {
class World;
}

namespace MxtAdSdk {

class AdsFBInterstitialController : public platform::Component {
 public:
  static inline LiveInstance<AdsFBInterstitialController> instance{};
  // Id set: 0 level interstitial, 1 exit, 2 panel.
  static inline platform::RunStatic<int> fb_idSelector{0};

  bool isLoaded = false;
  bool check1 = false;
  bool check2 = false;
  std::string interID;

  void awake() override;
  void start() override;
  void update() override { interstitialAd.collect(); }
  void onDestroy() override;

  void LoadInterstitial();
  void loadinterstitial();
  void ShowInterstitial();

  platform::AudienceNetworkSdk::InterstitialAd* ad() const { return interstitialAd.get(); }

  static void LoadInterstitial(platform::World& world);

 private:
  SdkObjectSlot<platform::AudienceNetworkSdk::InterstitialAd> interstitialAd;
};

}  // namespace MxtAdSdk
