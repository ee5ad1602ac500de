/*
 * Declares the component that owns the banner view and exposes its load, show and destroy steps to
 * the main controller.
 */
#pragma once
// The Audience Network banner adapter: a banner view of height 50 at the configured edge.
#include "ads/mediation/live_instance.h"
#include "ads/mediation/sdk_object_slot.h"
#include "platform/core/component.h"
#include "platform/services/ad_networks/audience_network_sdk.h"

namespace MxtAdSdk {

class AdsFB_BannerController : public platform::Component {
 public:
  static constexpr int kBannerHeight = 50;
  static inline LiveInstance<AdsFB_BannerController> instance{};

  // True from showBanner() until DestroyBanner(); the controller's Load_Banner_Ad() does nothing
  // while it is set.
  bool is_fb_bannershow = false;

  void awake() override;
  void start() override;
  void update() override { adView.collect(); }
  void onDestroy() override;

  void LoadBanner();
  void loadbanner();
  void showBanner();
  void DestroyBanner();

  // The slot keeps ownership: LoadBanner() and DestroyBanner() dispose the view, so do not hold
  // this pointer across them.
  platform::AudienceNetworkSdk::AdView* view() const { return adView.get(); }

 private:
  SdkObjectSlot<platform::AudienceNetworkSdk::AdView> adView;
};

}  // namespace MxtAdSdk
