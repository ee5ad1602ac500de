/*
 * Maps the entering tag to an index, "Player1" to 0 and "Player2" to 1, then hides this object and
 * shows that entry of `Player`; other tags give -1 and are ignored.
 */
#include "game/hazards/player_active.h"

#include "game/common/story_steps.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider.h"

namespace game {

void PlayerActive::onTriggerEnter(platform::Collider& other) {
  int index = other.compareTag("Player1") ? 0 : other.compareTag("Player2") ? 1 : -1;
  if (index < 0) return;
  gameObject().setActive(false);
  setShownAt(Player, index, true);
}

}  // namespace game

using game::PlayerActive;
REGISTER_COMPONENT(PlayerActive, platform::Component) { t.field("Player", &PlayerActive::Player); }
