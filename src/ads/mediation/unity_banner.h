#pragma once
// The Unity Ads banner adapter: the placement "banner", shown once it is ready.
#include "ads/mediation/live_instance.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace MxtAdSdk {

class UnityBanner : public platform::Component {
 public:
  static constexpr const char* kBanner = "banner";
  static constexpr double kPoll = 0.5;  // real seconds between readiness checks
  static inline LiveInstance<UnityBanner> BannerAds_ins{};

  bool unitybannershow = false;

  void start() override;

  void LoadBanner();
  void ShowUnityBanner();
  void HideBanner();
  platform::Routine ShowWhenReady();
};

}  // namespace MxtAdSdk
