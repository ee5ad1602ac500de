/*
 * Contacts are matched by tag and act on the FlightSystem of this same object, if it has one. The
 * first crash latches `fail`, zeroes the speed and schedules msfails, which opens the failed
 * panel; start clears the latch.
 */
#include "game/hazards/plane_fail.h"

#include "game/aircraft/flight/flight_system.h"
#include "game/hazards/failed_panel.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"

namespace game {

void PlaneFail::msfails() { openFailedPanel(world()); }

void PlaneFail::start() { fail = false; }

void PlaneFail::onTriggerEnter(platform::Collider& other) {
  log("horha");
  if (other.compareTag("parking")) {
    if (auto* f = getComponent<FlightSystem>()) f->MinSpeed2();
    log("MinSpeed2");
  }
}

void PlaneFail::onCollisionEnter(platform::Collision& collision) {
  // `fail` drops repeat contacts, so the delayed msfails is queued once; contacts with other tags
  // leave the latch untouched.
  if (!collision.gameObject || !collision.gameObject->compareTag("Player") || fail) return;
  invoke("msfails", 3);
  fail = true;
  if (sideFireJoy) sideFireJoy->setActive(true);
  if (auto* f = getComponent<FlightSystem>()) f->Speed = 0;
  log("Player");
}

}  // namespace game

using game::PlaneFail;
REGISTER_COMPONENT(PlaneFail, platform::Component) {
  t.field("sideFireTilt", &PlaneFail::sideFireTilt)
      .field("sideFireJoy", &PlaneFail::sideFireJoy)
      .field("flight", &PlaneFail::flight)
      .field("fail", &PlaneFail::fail)
      .operation("msfails", &PlaneFail::msfails);
}
