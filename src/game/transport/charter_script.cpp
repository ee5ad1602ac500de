/*
 * Moves its object from point to point at constant speed. awake gathers the children of pathsGiven
 * once, so points added later are not visited. Each update first checks what may halt the vehicle,
 * then steps toward Targets[counter] and chooses the next point on arrival.
 */
#include "game/transport/charter_script.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace game {

void CharterScript::awake() {
  Targets.clear();
  if (platform::GameObject* path = pathsGiven.get())
    for (const auto& child : path->children()) Targets.emplace_back(child.get());
  counter = 0;
}

void CharterScript::update() {
  platform::Transform& t = transform();
  hit = {};
  const bool seen = world().system<platform::Physics>().raycast(t.position() + frontoffSets, t.forward(), hit, 6);
  if (seen && hit.collider && hit.collider->name() == "pasted__polySurface1") return;
  if (isCollideWithPoliceCar || Targets.empty()) return;
  // Keeps the index below valid even if counter was set from outside; a bad value restarts the
  // route.
  if (counter < 0 || counter >= static_cast<int>(Targets.size())) counter = 0;
  platform::GameObject* point = Targets[static_cast<size_t>(counter)].get();
  if (!point) return;
  const platform::Vector3 target = point->transform().position();
  // The step scales with frame time and stops at the target instead of passing it: at speed 5 and
  // a 0.02 s frame it is at most 0.1 units.
  const platform::Vector3 next =
      platform::Vector3::moveTowards(t.position(), target, speed * static_cast<float>(world().time().deltaTime()));
  t.setPosition(next);
  // Aiming at the target's x and z but its own height keeps the vehicle level on slopes. The
  // distance test skips the turn when no horizontal direction is left.
  const platform::Vector3 look{target.x, next.y, target.z};
  if (platform::Vector3::distance(look, next) > 1e-5f) t.lookAt(look);
  if (platform::Vector3::distance(next, target) < 0.1f) {
    // With three points, arriving at index 2 sets isComplete and leaves counter at 2; the next
    // frame, still within 0.1, clears the flag and sets counter to 0.
    if (isComplete) {
      isComplete = false;
      counter = 0;
    } else if (counter == static_cast<int>(Targets.size()) - 1) {
      isComplete = true;
    } else {
      ++counter;
    }
  }
}

}  // namespace game

using game::CharterScript;
REGISTER_COMPONENT(CharterScript, platform::Component) {
  t.field("speed", &CharterScript::speed)
      .field("pathsGiven", &CharterScript::pathsGiven)
      .field("frontoffSets", &CharterScript::frontoffSets)
      .field("isCollideWithPoliceCar", &CharterScript::isCollideWithPoliceCar)
      .field("counter", &CharterScript::counter)
      .field("isComplete", &CharterScript::isComplete);
}
