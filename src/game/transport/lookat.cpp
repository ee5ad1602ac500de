/*
 * Aims at the player's current transform on each update; with no player set, the object keeps its
 * rotation.
 */
#include "game/transport/lookat.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void Lookat::update() {
  if (platform::GameObject* p = player.get()) transform().lookAt(p->transform());
}

}  // namespace game

using game::Lookat;
REGISTER_COMPONENT(Lookat, platform::Component) { t.field("player", &Lookat::player); }
