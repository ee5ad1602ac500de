/*
 * The tag of the arriving character picks the hand-over: "Player1" brings up the ambush canvas and
 * the Player1 object and turns off the ambush camera, while "Player2" only hides this trigger's
 * object.
 */
#include "game/hazards/sitdown1.h"

#include "game/common/story_steps.h"
#include "game/hazards/enemy_attack.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider.h"

namespace game {

void Sitdown1::awake() { log("chel"); }

void Sitdown1::onTriggerEnter(platform::Collider& other) {
  log("run");
  if (other.compareTag("Player1")) {
    log("runs");
    EnemyAttack* ambush = GM_obj.get();
    // Without an EnemyAttack in GM_obj the character is still shown; just the canvas and camera
    // steps are skipped.
    if (ambush) setShown(ambush->PlayerCanvas, true);
    setShown(Player1, true);
    gameObject().setActive(false);
    if (ambush) setShown(ambush->camera, false);
  } else if (other.compareTag("Player2")) {
    gameObject().setActive(false);
  }
}

}  // namespace game

using game::Sitdown1;
REGISTER_COMPONENT(Sitdown1, platform::Component) {
  t.field("Player1", &Sitdown1::Player1).field("Player2", &Sitdown1::Player2).field("GM_obj", &Sitdown1::GM_obj);
}
