/*
 * Chooses which door animators to switch on from the tag of the collider that enters. The tags
 * form one else-if chain, so an arrival starts one group of doors at most, and an unlisted tag
 * only logs "door1". Nothing here switches an animator off again, so leaving the trigger changes
 * nothing.
 */
#include "game/transport/d_open_trigger.h"

#include "game/common/story_steps.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider.h"

namespace game {

void DOpenTrigger::onTriggerEnter(platform::Collider& other) {
  log("door1");
  if (other.compareTag("fails")) {
    log("door2");
    enableAnimator(OpenDoor.get());
  } else if (other.compareTag("dooropen")) {
    log("door3");
    enableAnimator(OpenDoor_1.get());
    enableAnimator(OpenDoor_2.get());
  } else if (other.compareTag("Vehicle")) {
    enableAnimator(OpenDoor1.get());
  } else if (other.compareTag("HandleTrigger")) {
    enableAnimator(OpenDoor3.get());
    enableAnimator(OpenDoor4.get());
  }
}

}  // namespace game

using game::DOpenTrigger;
REGISTER_COMPONENT(DOpenTrigger, platform::Component) {
  t.field("OpenDoor", &DOpenTrigger::OpenDoor)
      .field("OpenDoor_1", &DOpenTrigger::OpenDoor_1)
      .field("OpenDoor_2", &DOpenTrigger::OpenDoor_2)
      .field("OpenDoor1", &DOpenTrigger::OpenDoor1)
      .field("OpenDoor3", &DOpenTrigger::OpenDoor3)
      .field("OpenDoor4", &DOpenTrigger::OpenDoor4);
}
