/*
 * Poses a lever each frame by turning it away from the rotation captured at start, through an
 * angle in proportion to its input.
 */
#include "game/aircraft/controls/throttle_stick.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void ThrottleStick::start() {
  InitialRotation = transform().localRotation();
  ThrottleAxis = ThrottleAxis.normalized();
}

void ThrottleStick::update() {
  // Negative input counts as 0, so the lever moves to one side of rest only: 0.5 gives 7.5 of the
  // default 15 degrees.
  float input = platform::mathf::clamp01(Controller.GetAxisInput(world()));
  transform().setLocalRotation(InitialRotation *
                               platform::Quaternion::angleAxis(input * MaxDeflectionDegrees, ThrottleAxis));
}

}  // namespace game

using game::ThrottleStick;
REGISTER_COMPONENT(ThrottleStick, platform::Component) {
  t.field("MaxDeflectionDegrees", &ThrottleStick::MaxDeflectionDegrees)
      .field("ThrottleAxis", &ThrottleStick::ThrottleAxis)
      .field("Controller", &ThrottleStick::Controller)
      .field("InitialRotation", &ThrottleStick::InitialRotation);
}
