/*
 * Lets a run's text replace the scene's id before it is logged and stored, so both show the same
 * value.
 */
#include "ads/boot/game_id.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace MxtAdSdk {

void GameId::awake() {
  if (runText->has_value()) gameid = **runText;
  world().log().info(gameid);
  world().prefs().setString("GameId", gameid);
}

}  // namespace MxtAdSdk

using MxtAdSdk::GameId;
REGISTER_COMPONENT(GameId, platform::Component) { t.field("gameid", &GameId::gameid); }
