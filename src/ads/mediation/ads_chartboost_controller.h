#pragma once
// The Chartboost adapter: an interstitial and a rewarded video cached at the SDK's default
// location; a completed video calls the controller's give_Reward whatever amount it reports.
#include <string>

#include "ads/mediation/live_instance.h"
#include "platform/core/component.h"
#include "platform/core/signal.h"

namespace platform {
class World;
}

namespace MxtAdSdk {

class AdsChartboostController : public platform::Component {
 public:
  static inline LiveInstance<AdsChartboostController> instance{};

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;

  void cacherewardedvideo();
  void casheinstertital();
  void showinstertitial();
  void showrewardedvideo();
  bool is_Chartboost_interestAvailable();
  bool is_Chartboost_VideoAvailable();
  void didCompleteRewardedVideo(const std::string& location, int reward);

  static void casheinstertital(platform::World& world);

 private:
  platform::Signal<const std::string&, int>::Id subscription_ = 0;
};

}  // namespace MxtAdSdk
