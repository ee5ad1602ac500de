/*
 * Holds one subscription to a shared signal from start() until the component is disabled or
 * destroyed, with id 0 standing for none.
 */
#include "game/flow/ad_banner_companion.h"

#include "ads/mediation/ads_main_manager_controller.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void AdBannerCompanion::start() {
  subscription_ = MxtAdSdk::AdsMainManagerController::crossbtn->add([this] { onCrossButton(); });
  world().time().setTimeScale(1);
  onCompanionStart();
}

void AdBannerCompanion::unsubscribe() {
  // Clearing the id below makes a second call harmless, as when onDestroy() follows onDisable().
  // The handler captures this, so it must not outlive the component.
  if (subscription_ == 0) return;
  MxtAdSdk::AdsMainManagerController::crossbtn->remove(subscription_);
  subscription_ = 0;
}

void AdBannerCompanion::onCrossButton() {
  if (!*MxtAdSdk::AdsMainManagerController::is_nativebanercheck)
    MxtAdSdk::AdsMainManagerController::Load_Banner_Ad(world());
}

void AdBannerCompanion::onDisable() { unsubscribe(); }
void AdBannerCompanion::onDestroy() { unsubscribe(); }

}  // namespace game

using game::AdBannerCompanion;
REGISTER_COMPONENT(AdBannerCompanion, platform::Component) {}
