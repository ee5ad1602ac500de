#include "ads/promo/house_ad_mediation_calls.h"

#include "ads/mediation/ad_calling_helper.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "ads/mediation/ads_manager_main_menu.h"
#include "ads/mediation/native_ad_test.h"

namespace MxtAdSdk {

bool HouseAdMediationCalls::hideBanners(platform::World& world) {
  const bool bigBanner = *AdsManagerMainMenu::IsBigBannerShowing;
  AdsMainManagerController::hide_Banner(world);
  return bigBanner;
}

void HouseAdMediationCalls::raiseCrossButton(platform::World&) {
  AdsMainManagerController::crossbtn->raise();
}

bool HouseAdMediationCalls::nativeShowing() { return *NativeAdTest::nativeShowing; }

bool HouseAdMediationCalls::panelActive() { return *AdCallingHelper::PanelActivate; }

void HouseAdMediationCalls::showNativeAgain(platform::World&) {
  // The latest panel, if it still exists (an ended scene took its panel with it).
  if (NativeAdTest* panel = *NativeAdTest::native_ins) panel->showfbNative();
}

void HouseAdMediationCalls::showBigBanner(platform::World&) {}

}  // namespace MxtAdSdk
