/*
 * Both contact handlers end in msfails, which opens the failed panel: the trigger calls it
 * directly, while the collision shows `blast` first and goes through a delayed invoke.
 */
#include "game/hazards/msfail.h"

#include "game/common/story_steps.h"
#include "game/hazards/failed_panel.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"

namespace game {

void msfail::msfails() { openFailedPanel(world()); }

void msfail::onTriggerEnter(platform::Collider& other) {
  log("check");
  if (other.compareTag("fail")) {
    log("fail");
    msfails();
  }
}

void msfail::onCollisionEnter(platform::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag("fails")) return;
  log("Boom");
  setShown(blast, true);
  // The string must match the operation name registered below.
  invoke("msfails", 3);
}

}  // namespace game

using game::msfail;
REGISTER_COMPONENT(msfail, platform::Component) {
  t.field("blast", &msfail::blast).operation("msfails", &msfail::msfails);
}
