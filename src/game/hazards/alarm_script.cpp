/*
 * Enables the AudioSource on its own object at a matching collision; this component does not turn
 * it off again.
 */
#include "game/hazards/alarm_script.h"

#include "platform/core/type_registry.h"
#include "platform/physics/collision.h"

namespace game {

void alarm_script::onCollisionEnter(platform::Collision& collision) {
  // A collision may come without a game object, so that is tested before the tag.
  if (!collision.gameObject || !collision.gameObject->compareTag("alarm")) return;
  log("alarm");
  if (platform::Component* sound = gameObject().getComponent("AudioSource")) sound->setEnabled(true);
}

}  // namespace game

using game::alarm_script;
REGISTER_COMPONENT(alarm_script, platform::Component) {}
