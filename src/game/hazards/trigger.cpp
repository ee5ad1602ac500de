/*
 * Shows DummyEnemy when a collider tagged "Enemy" enters; it neither hides the arriving enemy nor
 * hides the dummy again.
 */
#include "game/hazards/trigger.h"

#include "game/common/story_steps.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider.h"

namespace game {

void trigger::onTriggerEnter(platform::Collider& other) {
  if (other.compareTag("Enemy")) setShown(DummyEnemy, true);
}

}  // namespace game

using game::trigger;
REGISTER_COMPONENT(trigger, platform::Component) { t.field("DummyEnemy", &trigger::DummyEnemy); }
