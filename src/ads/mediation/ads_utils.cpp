/*
 * Publishes the banner positions set on a component, so that static callers can read them without
 * holding the object. The handle is set in start, so a query made earlier gets the defaults,
 * bottom and left.
 */
#include "ads/mediation/ads_utils.h"

#include "platform/core/type_registry.h"

namespace MxtAdSdk {

void AdsUtils::start() { instance = platform::Ref<AdsUtils>(this); }

AdsUtils::BannerPosition AdsUtils::bannerPosition() {
  auto* u = live(instance);
  return u ? u->GameBannerPositionObj : BannerPosition::BOTTOM;
}

AdsUtils::BIGBannerPosition AdsUtils::bigBannerPosition() {
  auto* u = live(instance);
  return u ? u->GameBIGBannerPositionObj : BIGBannerPosition::LEFT;
}

}  // namespace MxtAdSdk

using MxtAdSdk::AdsUtils;
REGISTER_COMPONENT(AdsUtils, platform::Component) {
  t.field("GameBannerPositionObj", &AdsUtils::GameBannerPositionObj)
      .field("GameBIGBannerPositionObj", &AdsUtils::GameBIGBannerPositionObj);
}
