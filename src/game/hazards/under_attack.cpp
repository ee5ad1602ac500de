/*
 * A "fails" arrival shows the warning objects, points the minimap at `player` and starts the obj
 * routine, which hides the warning again; the map keeps its new target. `instance` is a shared
 * handle to the first component that wakes.
 */
#include "game/hazards/under_attack.h"

#include "game/common/story_steps.h"
#include "platform/core/type_registry.h"
#include "platform/packages/minimap_controller.h"
#include "platform/physics/collider.h"

namespace game {

void UnderAttack::awake() {
  if (!instance) instance = this;
}

void UnderAttack::onDestroy() {
  // A later duplicate never took the handle, so its destruction must not clear it for the holder.
  if (instance == this) instance = nullptr;
}

void UnderAttack::onTriggerEnter(platform::Collider& other) {
  if (!other.compareTag("fails")) return;
  setShown(Msg, true);
  setShown(Damage_Img, true);
  if (auto* map = componentOf<platform::MinimapController>(Minimap)) map->setTarget(player.get());
  startRoutine("obj");
}

platform::Routine UnderAttack::obj() {
  co_await platform::seconds(18);
  setShown(Msg, false);
  setShown(Damage_Img, false);
}

}  // namespace game

using game::UnderAttack;
REGISTER_COMPONENT(UnderAttack, platform::Component) {
  t.field("Msg", &UnderAttack::Msg)
      .field("Damage_Img", &UnderAttack::Damage_Img)
      .field("Minimap", &UnderAttack::Minimap)
      .field("player", &UnderAttack::player)
      .routine("obj", &UnderAttack::obj);
}
