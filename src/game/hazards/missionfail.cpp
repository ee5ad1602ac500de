/*
 * Checks the tag of whatever enters and opens the failed panel on an exact "Playerr", spelled with
 * a double r.
 */
#include "game/hazards/missionfail.h"

#include "game/hazards/failed_panel.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider.h"

namespace game {

void Missionfail::onTriggerEnter(platform::Collider& other) {
  log("check");
  if (other.compareTag("Playerr")) {
    log("fail");
    openFailedPanel(world());
  }
}

}  // namespace game

using game::Missionfail;
REGISTER_COMPONENT(Missionfail, platform::Component) {}
