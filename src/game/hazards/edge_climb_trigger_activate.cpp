/*
 * Enables the linked box collider on entry and does not disable it again, so further entries
 * change nothing while it stays on.
 */
#include "game/hazards/edge_climb_trigger_activate.h"

#include "platform/core/type_registry.h"
#include "platform/physics/box_collider.h"

namespace game {

void EdgeClimbTriggerActivate::onTriggerEnter(platform::Collider&) {
  // With no collider linked, the entry has no effect.
  if (platform::BoxCollider* box = triggerToActivate.get()) box->setEnabled(true);
}

}  // namespace game

using game::EdgeClimbTriggerActivate;
REGISTER_COMPONENT(EdgeClimbTriggerActivate, platform::Component) {
  t.field("triggerToActivate", &EdgeClimbTriggerActivate::triggerToActivate);
}
