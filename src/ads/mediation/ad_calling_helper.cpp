/*
 * Turns a request for a placement kind into a delayed call to the mediation controller. ShowAd
 * starts the AdCalled routine, which reads the delay, waits and then asks for the interstitial.
 * Requests are neither queued nor merged, so two calls within the delay run two routines. The
 * component publishes itself in a shared reference for its callers, while HideBigBanner is static
 * and needs no instance.
 */
#include "ads/mediation/ad_calling_helper.h"

#include "ads/config/ad_ids.h"
#include "ads/mediation/ad_delay.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "ads/mediation/ads_manager_main_menu.h"
#include "ads/mediation/bool_text.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/analytics/analytics_event.h"

namespace MxtAdSdk {

// The final return covers a number outside the three kinds, which an enum variable can still hold.
const char* adTypeName(AdType type) {
  switch (type) {
    case AdType::SELECTION: return "SELECTION";
    case AdType::GP: return "GP";
    case AdType::EXIT: return "EXIT";
  }
  return "?";
}

// Published as soon as it exists: a scene that starts in the frame the ad manager is made may ask
// for an ad before the helper's first frame.
void AdCallingHelper::awake() { AdCallingHelper_ins = platform::Ref<AdCallingHelper>(this); }
void AdCallingHelper::start() { AdCallingHelper_ins = platform::Ref<AdCallingHelper>(this); }

void AdCallingHelper::ShowAd(AdType order) {
  log("*************ShowAd**************");
  startRoutine(AdCalled(order));
}

platform::Routine AdCallingHelper::AdCalled(AdType order) {
  log("*************AdCalled**************");
  // Read for each request, so a changed configuration applies from the next call on. A value of
  // "1.5" waits one and a half seconds; "1.5s" logs the error and ends the routine.
  std::optional<double> delay = parseAdDelay(AdIDs::AdDelayValue->str());
  if (!delay) {
    world().log().error("AdIDs.AdDelayValue \"" + AdIDs::AdDelayValue->str() +
                        "\" is not a number of seconds: no interstitial for this call");
    co_return;
  }
  co_await platform::realtimeSeconds(*delay);
  log("*************WaitForSecondsRealtime Completed for ad**************");
  platform::analyticsEvent(world(), "Direct Ad Calling Without Mopub");
  log(std::string("*************Load_Instertitial from Helper  ") + adTypeName(order) + "  **************");
  AdsMainManagerController::Load_Interstitial(world(), order);
}

void AdCallingHelper::HideBigBanner(platform::World& world) {
  world.log().info(std::string("!!!!!!!!!!!!!!!!!!!!!! HideBigBanner PanelActivate Flag ") + boolText(*PanelActivate));
  if (AdsManagerMainMenu::hasBigBanner(world)) AdsManagerMainMenu::hide_Big_banner(world);
  // Cleared even when there was no big banner to hide, because the flag describes the panel, not
  // the banner.
  PanelActivate = false;
}

}  // namespace MxtAdSdk

using MxtAdSdk::AdCallingHelper;
REGISTER_COMPONENT(AdCallingHelper, platform::Component) {
  t.operation("ShowAd", &AdCallingHelper::ShowAd).routine("AdCalled", &AdCallingHelper::AdCalled);
}
