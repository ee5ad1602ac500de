/*
 * Each frame points the object along the root's horizontal heading, then negates the local pitch
 * this leaves, so the ball tilts against the aircraft. Yaw and roll keep what lookAt() gave.
 */
#include "game/aircraft/instruments/attitude_indicator.h"

#include "game/aircraft/flight/aircraft_body.h"
#include "platform/core/type_registry.h"

namespace game {

using platform::Vector3;

void AttitudeIndicator::update() {
  Vector3 forward = hierarchyRoot(gameObject()).transform().forward();
  Vector3 flat = Vector3{forward.x, 0, forward.z}.normalized();
  transform().lookAt(transform().position() + flat, Vector3::up());
  Vector3 e = transform().localEulerAngles();
  transform().setLocalEulerAngles({-e.x, e.y, e.z});
}

}  // namespace game

using game::AttitudeIndicator;
REGISTER_COMPONENT(AttitudeIndicator, platform::Component) {}
