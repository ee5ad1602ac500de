/*
 * Shows and hides the lift's parts by the tag of the collider crossing the trigger. For "dooropen"
 * the change outlasts the visit: leaving only logs, and the "mobilecontrols" object that
 * check::floorButton hid for the ride is shown again. For "SF_Door" the elevator object is shown
 * on entry and hidden on exit.
 */
#include "game/transport/door1.h"

#include "game/common/story_steps.h"
#include "game/transport/mission_dialogs.h"
#include "platform/anim/animation.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider.h"

namespace game {

void door1::doorop() {
  if (auto* anim = componentOf<platform::Animation>(thedoor)) anim->play("open");
}

void door1::onTriggerEnter(platform::Collider& other) {
  if (other.compareTag("dooropen")) {
    log("Destination Collider" + other.name());
    setShown(elevator, true);
    setShown(thedoor, false);
    showMissionDialogsObject(world(), "mobilecontrols", true);
  } else if (other.compareTag("SF_Door")) {
    setShown(elevator, true);
  }
}

void door1::onTriggerExit(platform::Collider& other) {
  if (other.compareTag("dooropen")) {
    log("door close");
  } else if (other.compareTag("SF_Door")) {
    setShown(elevator, false);
  }
}

}  // namespace game

using game::door1;
REGISTER_COMPONENT(door1, platform::Component) {
  t.field("thedoor", &door1::thedoor).field("elevator", &door1::elevator).operation("doorop", &door1::doorop);
}
