/*
 * A "Plane" trigger opens the failed panel directly; a "fails" collision queues it and then pauses
 * another component of this object, found through its registered operations rather than by type.
 */
#include "game/hazards/planefail.h"

#include "game/hazards/failed_panel.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"

namespace game {

void Planefail::msfails() { openFailedPanel(world()); }

void Planefail::onTriggerEnter(platform::Collider& other) {
  log("check");
  if (other.compareTag("Plane")) {
    log("fail");
    msfails();
  }
}

void Planefail::onCollisionEnter(platform::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag("fails")) return;
  log("Boom");
  // Queued before the search, so the mission fails even when nothing here can be paused.
  invoke("msfails", 3);
  // The path follower on this object stops where it is.
  for (auto& c : gameObject().components()) {
    if (c.get() == this || c->destroyed()) continue;
    // Both spellings are tried, and the first match ends the search, so one component is paused.
    for (const char* op : {"Pause", "pause"})
      if (c->typeInfo().findOperation(op)) {
        world().callOperation(*c, op);
        return;
      }
  }
}

}  // namespace game

using game::Planefail;
REGISTER_COMPONENT(Planefail, platform::Component) { t.operation("msfails", &Planefail::msfails); }
