/*
 * Reacts to whatever collider crosses the trigger, with no tag test. Entry logs the collider's
 * name and hides f1; exit looks the lift up by tag and does nothing when no check component is
 * found.
 */
#include "game/transport/main_script.h"

#include "game/common/story_steps.h"
#include "game/transport/check.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

namespace game {

void MainScript::onTriggerEnter(platform::Collider& other) {
  log("check" + other.name());
  log("check");
  setShown(f1, false);
}

void MainScript::onTriggerExit(platform::Collider&) {
  if (check* lift = componentOnTagged<check>(world(), "LIft")) lift->down();
}

}  // namespace game

using game::MainScript;
REGISTER_COMPONENT(MainScript, platform::Component) { t.field("f1", &MainScript::f1); }
