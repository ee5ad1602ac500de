/*
 * Loads and shows the Unity Ads banner. Starting the component initializes the SDK, and a show
 * request starts a routine that polls until the banner is ready before showing it. SDK callbacks
 * report the outcome to the mediation controller's is_unitybanner flag: true once shown, false
 * when a load fails.
 */
#include "ads/mediation/unity_banner.h"

#include "ads/config/ad_ids.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/services.h"

namespace MxtAdSdk {

namespace {
void setUnityBanner(bool shown) {
  // Without a live controller the report is dropped.
  if (auto* c = live(AdsMainManagerController::instance)) c->is_unitybanner = shown;
}
}  // namespace

void UnityBanner::start() {
  unitybannershow = false;
  BannerAds_ins = platform::Ref<UnityBanner>(this);
  world().system<platform::Services>().unityAds().initializeAdvertisement(AdIDs::UnityAdID->str());
}

void UnityBanner::LoadBanner() {
  // The callbacks can arrive after this component is gone, so they hold a Ref and test it before
  // logging.
  platform::Ref<UnityBanner> self(this);
  world().system<platform::Services>().unityAds().loadBanner(
      kBanner,
      [self] {
        if (auto* b = self.get()) b->log("unityBannerLoad");
      },
      [self](const std::string&) {
        if (auto* b = self.get()) b->log("unityBannerLoad error");
        // Outside the test above, so the controller learns of the failure even without this
        // component.
        setUnityBanner(false);
      });
}

void UnityBanner::ShowUnityBanner() {
  unitybannershow = true;
  // Ends a wait still running from an earlier call, so that repeated requests leave a single
  // routine polling.
  stopRoutine("ShowWhenReady");
  startRoutine(ShowWhenReady(), "ShowWhenReady");
}

platform::Routine UnityBanner::ShowWhenReady() {
  auto& sdk = world().system<platform::Services>().unityAds();
  while (!sdk.isReady(kBanner)) co_await platform::realtimeSeconds(kPoll);
  platform::Ref<UnityBanner> self(this);
  sdk.showBanner(
      kBanner,
      [self] {
        if (auto* b = self.get()) b->log("unityBannerShow");
        setUnityBanner(true);
      },
      [self] {
        if (auto* b = self.get()) b->log("unityBannerhide");
      });
}

void UnityBanner::HideBanner() {
  unitybannershow = false;
  world().system<platform::Services>().unityAds().hideBanner(false);
}

}  // namespace MxtAdSdk

using MxtAdSdk::UnityBanner;
REGISTER_COMPONENT(UnityBanner, platform::Component) {
  t.field("unitybannershow", &UnityBanner::unitybannershow)
      .operation("LoadBanner", &UnityBanner::LoadBanner)
      .operation("ShowUnityBanner", &UnityBanner::ShowUnityBanner)
      .operation("HideBanner", &UnityBanner::HideBanner);
}
