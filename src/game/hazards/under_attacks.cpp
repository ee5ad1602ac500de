/*
 * Shows the Enemyshoot object on a "fails" arrival; whatever shooting follows is up to the
 * components on that object.
 */
#include "game/hazards/under_attacks.h"

#include "game/common/story_steps.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider.h"

namespace game {

void UnderAttacks::onTriggerEnter(platform::Collider& other) {
  if (other.compareTag("fails")) setShown(Enemyshoot, true);
}

}  // namespace game

using game::UnderAttacks;
REGISTER_COMPONENT(UnderAttacks, platform::Component) { t.field("Enemyshoot", &UnderAttacks::Enemyshoot); }
