#pragma once
// The StartApp adapter: a full-page ad and a rewarded video, each loaded with its own listener.
// Every operation does nothing while ZorvikAds::AD_DisableStartApp is set. A full-page ad counts
// as available from its arrival until it is shown.
#include <memory>

#include "ads/mediation/live_instance.h"
#include "platform/core/component.h"
#include "platform/services/ad_networks/startapp_sdk.h"

namespace platform {
class World;
}

namespace MxtAdSdk {

class AdsStartappAdController : public platform::Component {
 public:
  static inline LiveInstance<AdsStartappAdController> instance{};

  bool is_interstAvailable = false;
  bool is_videoAvailble = false;
  bool is_videocomplete = false;

  std::shared_ptr<platform::StartAppSdk::AdEventListener> adEventListener;
  std::shared_ptr<platform::StartAppSdk::AdEventListener> adEventListenervideo;
  std::shared_ptr<platform::StartAppSdk::VideoListener> videoListener;
  std::shared_ptr<platform::StartAppSdk::AdDisplayListener> adDisplayListener;

  void awake() override;
  void start() override;

  void request_interstad();
  void show_interestitialad();
  void request_rewardvideoad();
  void show_rewardad();

  // Listener events.
  void adReceived();
  void adFailedToReceive();
  void rewardVideoReceived();
  void videoCompleted();

  static void request_interstad(platform::World& world);

 private:
  platform::StartAppSdk& sdk();
};

}  // namespace MxtAdSdk
