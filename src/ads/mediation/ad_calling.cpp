/*
 * Counts a direct ad request before looking for a live helper, so a request made without one is
 * still counted and then dropped.
 */
#include "ads/mediation/ad_calling.h"

#include "ads/mediation/ad_calling_helper.h"
#include "platform/services/analytics/analytics_event.h"

namespace MxtAdSdk {

void AdCalling::showAd(platform::World& world, AdType order) {
  platform::analyticsEvent(world, "Direct Ad Calling Without Mopub");
  if (auto* helper = live(AdCallingHelper::AdCallingHelper_ins)) helper->ShowAd(order);
}

}  // namespace MxtAdSdk
