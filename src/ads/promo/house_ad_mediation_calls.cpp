/*
 * Forwards the house ads' requests to the mediation classes and holds no state of its own. Answers
 * come straight from those classes' static flags, so they are as current as the moment of the
 * call.
 */
#include "ads/promo/house_ad_mediation_calls.h"

#include "ads/mediation/ad_calling_helper.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "ads/mediation/ads_manager_main_menu.h"
#include "ads/mediation/native_ad_test.h"

namespace MxtAdSdk {

// The two kinds of banner are hidden by separate calls. The big one is touched only when its flag
// is set, and a caller can still read that flag afterwards to decide whether to bring it back.
void HouseAdMediationCalls::hideBanners(platform::World& world) {
  if (bigBannerMeant()) AdsManagerMainMenu::hide_Big_banner(world);
  AdsMainManagerController::hide_Banner(world);
}

bool HouseAdMediationCalls::bigBannerMeant() { return *AdsManagerMainMenu::IsBigBannerShowing; }

void HouseAdMediationCalls::raiseCrossButton(platform::World& world) {
  AdsMainManagerController::raise_fullinster_crossbtn_Event(world);
}

bool HouseAdMediationCalls::nativeShowing() { return *NativeAdTest::nativeShowing; }

bool HouseAdMediationCalls::panelActive() { return *AdCallingHelper::PanelActivate; }

void HouseAdMediationCalls::showNativeAgain(platform::World&) {
  // The latest panel, if it still exists (an ended scene took its panel with it).
  if (NativeAdTest* panel = *NativeAdTest::native_ins) panel->showfbNative();
}

void HouseAdMediationCalls::showBigBanner(platform::World& world) { AdsManagerMainMenu::show_Big_banner(world); }

}  // namespace MxtAdSdk
