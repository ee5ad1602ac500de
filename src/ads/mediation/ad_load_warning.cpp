/*
 * Runs an overlay and an ad request side by side. CallAdWarning finds or makes the overlay,
 * restarts it and passes the placement kind on; activating the overlay triggers onEnable, whose
 * routine waits and then switches the object off through LoadIT.
 */
#include "ads/mediation/ad_load_warning.h"

#include "ads/mediation/ad_calling.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "platform/core/prefab.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace MxtAdSdk {

void AdLoadWarning::onEnable() { startRoutine(Animate(), "Animate"); }

platform::Routine AdLoadWarning::Animate() {
  co_await platform::realtimeSeconds(animationSeconds);
  LoadIT();
}

void AdLoadWarning::LoadIT() { gameObject().setActive(false); }

AdLoadWarning& AdLoadWarning::Instance(platform::World& world) {
  if (auto* w = live(_instance)) return *w;
  world.log().info("Null");
  platform::GameObject& overlay = world.instantiate(platform::PrefabRef{kPrefab});
  auto* warning = overlay.getComponent<AdLoadWarning>();
  // A prefab that lacks the component still works: it gets one here with the default of 1.5
  // seconds.
  if (!warning) warning = &overlay.addComponent<AdLoadWarning>();
  _instance = platform::Ref<AdLoadWarning>(warning);
  return *warning;
}

void AdLoadWarning::CallAdWarning(platform::World& world, AdType _type) {
  if (!AdsMainManagerController::adManagerExists(world)) return;
  AdLoadWarning& warning = Instance(world);
  world.log().info("Activing");
  warning.LoadType = _type;
  // Shown again from the start of its animation.
  warning.gameObject().setActive(false);
  // Since the object was just switched off, this is a real change of state even if the overlay was
  // already up, and onEnable starts the timer again.
  warning.gameObject().setActive(true);
  AdCalling::showAd(world, warning.LoadType);
}

}  // namespace MxtAdSdk

using MxtAdSdk::AdLoadWarning;
REGISTER_COMPONENT(AdLoadWarning, platform::Component) {
  t.field("LoadType", &AdLoadWarning::LoadType)
      .field("animationSeconds", &AdLoadWarning::animationSeconds)
      .operation("LoadIT", &AdLoadWarning::LoadIT)
      .routine("Animate", &AdLoadWarning::Animate);
}
